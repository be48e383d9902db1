// The item squelch options screen with its quality and per-kind menus.
#include "ui/squelch_menu.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/term.h"
#include "data/limits.h"
#include "objects/obj_desc.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "ui/knowledge.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/region.h"
#include "ui/text_out.h"

#include <cstddef>
#include <iterator>
#include <vector>

// Keys the quality and per-kind menus hand to their rows.
static constexpr const char *SQUELCH_MENU_KEYS = " \n\r";

static bool is_enter(byte key)
{
    return key == '\n' || key == '\r';
}

// The rows under the classes: a separator, then these.
struct extra_item_option {
    char tag;
    const char *name;
    void (*action)(void *data, const char *title);
};

static void open_knowledge_objects(void *data, const char *title)
{
    do_cmd_knowledge_objects(data, title);
}

static constexpr extra_item_option extra_item_options[] = {
    {'Q', "Quality squelching options", quality_menu},
    {'{', "Autoinscription setup", open_knowledge_objects},
};

// The screen lists the classes, one separator and the extra options. With 20 classes, rows 0 to 19
// are classes, row 20 is the separator and rows 21 and 22 are the options. Adding a class or an
// option moves the later rows by itself.
static constexpr int CLASS_ROWS = static_cast<int>(std::size(sval_dependent));
static constexpr int SEPARATOR_ROW = CLASS_ROWS;
static constexpr int OPTIONS_ITEM_ROWS = CLASS_ROWS + 1 + static_cast<int>(std::size(extra_item_options));

// Tells whether the player has seen at least one kind of the class. Kind 0 stands for no object
// and is skipped, and without loaded tables the answer is false.
bool seen_tval(int tval)
{
    if (!k_info || !z_info) return false;
    for (int k = 1; k < z_info->k_max; ++k)
        if (k_info[k].seen && k_info[k].tval == tval) return true;
    return false;
}

// Quality levels.

static void quality_subdisplay(const menu_type *, int row, bool is_cursor, int screen_row, int screen_col,
                               int)
{
    c_put_str(curs_attrs[1][is_cursor], quality_names[row], screen_row, screen_col);
}

// Changes nothing itself: quality_choose_level reads the chosen level from the cursor once
// menu_select returns.
static bool quality_subaction(byte key, void *, int)
{
    return is_enter(key);
}

// Asks for the level of one class in a box beside its row; Escape keeps the old one.
static void quality_choose_level(int type)
{
    // Jewelry offers only the first two levels.
    const int levels = type == SQUELCH_JEWELRY ? 2 : SQUELCH_LEVELS;
    // The box covers the old level name: quality_menu starts its list at row 5 and column 1, and
    // the class name with its colon takes 23 columns, so the level begins at column 24.
    const region area = {24, 5 + type, 26, levels};

    static const menu_iter levels_iter = {nullptr, nullptr, quality_subdisplay, quality_subaction};
    menu_type menu{};
    menu.command_keys = "\n\r";
    menu.row_count = levels;
    menu.row_data = nullptr;
    menu_init(&menu, MENU_SKIN_SCROLL, &levels_iter, &area);

    screen_save();
    // The frame lies outside the list, one row above and one below.
    window_make(area.col - 2, area.row - 1, area.col + area.width + 1, area.row + area.height);
    // A stored level outside the shorter jewelry list would put the cursor past its end, so it
    // falls back to the first row.
    int cursor = squelch_level[type] < levels ? squelch_level[type] : 0;
    const ui_event_data ev = menu_select(&menu, &cursor, 0);
    if (ev.type != UE_ESCAPE && ev.type != UE_BACK) squelch_level[type] = static_cast<byte>(cursor);
    screen_load();
}

static void quality_display(const menu_type *, int row, bool is_cursor, int screen_row, int screen_col, int)
{
    char line[80];
    strnfmt(line, sizeof line, "%-20s : %s", type_names[row], quality_names[squelch_level[row]]);
    c_put_str(curs_attrs[1][is_cursor], line, screen_row, screen_col);
}

static bool quality_action(byte key, void *, int row)
{
    // Accepts both a menu selection and the Enter keys; other keys are reported as not handled.
    if (key != MENU_KEY_SELECT && !is_enter(key)) return false;
    quality_choose_level(row);
    return true;
}

void quality_menu(void *, const char *)
{
    screen_save();
    Term_clear();
    prt("Quality squelch menu", 0, 0);
    c_put_str(COLOR_L_RED, "Use the movement keys to navigate, and Enter to change settings.", 1, 1);

    static const menu_iter quality_iter = {nullptr, nullptr, quality_display, quality_action};
    menu_type menu{};
    menu.command_keys = SQUELCH_MENU_KEYS;
    menu.row_count = SQUELCH_TYPES;
    const region area = {1, 5, 0, 0};
    menu_init(&menu, MENU_SKIN_SCROLL, &quality_iter, &area);

    int cursor = 0;
    // The body is empty because quality_action makes the changes while the menu runs. The loop
    // reopens the menu on the same row after each event until Escape.
    while (menu_select(&menu, &cursor, 0).type != UE_ESCAPE) {
    }
    screen_load();
}

// Kinds of one class.

static const std::vector<int> *sval_kinds; // the kinds the open per-kind menu lists

static void sval_display(const menu_type *, int row, bool is_cursor, int screen_row, int screen_col, int)
{
    const int k = (*sval_kinds)[static_cast<std::size_t>(row)];
    char name[80];
    object_kind_name(name, sizeof name, k, true);
    char line[90];
    strnfmt(line, sizeof line, "[ ] %s", name);
    c_put_str(curs_attrs[1][is_cursor], line, screen_row, screen_col);
    // The star goes over the blank between the brackets, so a squelched kind reads "[*]".
    if (k_info[k].squelch) c_put_str(COLOR_L_RED, "*", screen_row, screen_col + 1);
}

static bool sval_action(byte key, void *, int row)
{
    if (!is_enter(key)) return false;
    object_kind *kind = &k_info[(*sval_kinds)[static_cast<std::size_t>(row)]];
    // The flag is switched in the kind table at once, so leaving with Escape keeps the change.
    kind->squelch = !kind->squelch;
    return true;
}

// Needs text_out_hook to point at the screen already, which sval_menu sees to. The wrap and indent
// are shared globals and go back to 0 at the end, so that later text is not laid out with these
// margins.
static void sval_menu_help()
{
    Term_gotoxy(1, 0);
    text_out_wrap = 79;
    text_out_indent = 1;
    text_out_c(COLOR_WHITE, "Use the ");
    text_out_c(COLOR_L_GREEN, "movement keys");
    text_out_c(COLOR_WHITE, " to scroll the list or ");
    text_out_c(COLOR_L_GREEN, "ESC");
    text_out_c(COLOR_WHITE, " to return to the previous menu.  ");
    text_out_c(COLOR_L_BLUE, "Enter");
    text_out_c(COLOR_WHITE, " toggles the current setting.");
    text_out_wrap = 0;
    text_out_indent = 0;
}

bool sval_menu(int tval, const char *)
{
    std::vector<int> kinds;
    // k_info is tested before z_info is read. Without the table the loop does not run, and the
    // empty list leads to the return below.
    for (int k = 1; k_info && k < z_info->k_max; ++k) {
        const object_kind *kind = &k_info[k];
        if (kind->name && kind->seen && kind->tval == tval) kinds.push_back(k);
    }
    // Returns before the screen is saved or cleared, so a class with nothing to list leaves the
    // display untouched.
    if (kinds.empty()) return false;

    screen_save();
    Term_clear();
    text_out_hook = text_out_to_screen;
    sval_menu_help();

    static const menu_iter sval_iter = {nullptr, nullptr, sval_display, sval_action};
    menu_type menu{};
    menu.command_keys = SQUELCH_MENU_KEYS;
    menu.row_count = static_cast<int>(kinds.size());
    // The row callbacks get only a row number and find the kinds through this pointer, so it must
    // be set before the menu first draws.
    sval_kinds = &kinds;
    const region area = {1, 5, 0, 0};
    menu_init(&menu, MENU_SKIN_SCROLL, &sval_iter, &area);

    int cursor = 0;
    while (menu_select(&menu, &cursor, 0).type != UE_ESCAPE) {
    }
    // kinds is a local of this call, so the pointer is dropped before the vector is destroyed.
    sval_kinds = nullptr;
    screen_load();
    return true;
}

// The options screen.

static char tag_options_item(const menu_type *, int row)
{
    // Classes are lettered in order, row 2 being 'c'. The extra options use a capital and a brace,
    // which cannot clash with these letters.
    if (row < CLASS_ROWS) return static_cast<char>('a' + row);
    if (row == SEPARATOR_ROW) return 0;
    return extra_item_options[row - SEPARATOR_ROW - 1].tag;
}

static int valid_options_item(const menu_type *, int row)
{
    return row == SEPARATOR_ROW ? MENU_ROW_INVALID : MENU_ROW_VALID;
}

static void display_options_item(const menu_type *, int row, bool is_cursor, int screen_row, int screen_col,
                                 int)
{
    if (row < CLASS_ROWS) {
        // A class with nothing seen is drawn in the other colour set but can still be chosen;
        // sval_menu then finds no kinds and returns at once.
        const bool seen = seen_tval(sval_dependent[row].tval);
        c_prt(curs_attrs[seen][is_cursor], sval_dependent[row].name, screen_row, screen_col);
    } else if (row > SEPARATOR_ROW) {
        c_prt(curs_attrs[1][is_cursor], extra_item_options[row - SEPARATOR_ROW - 1].name, screen_row,
              screen_col);
    }
}

// There is no row action here: do_cmd_options_item acts on the selection after menu_select
// returns.
static const menu_iter options_item_iter = {tag_options_item, valid_options_item, display_options_item,
                                            nullptr};

void do_cmd_options_item(void *, const char *title)
{
    menu_type menu{};
    menu.title = title;
    menu.row_count = OPTIONS_ITEM_ROWS;
    const region area = SCREEN_REGION;
    menu_init(&menu, MENU_SKIN_SCROLL, &options_item_iter, &area);

    screen_save();
    int cursor = 0;
    for (;;) {
        // Cleared on each pass so the list is drawn afresh after a submenu. cursor lives outside
        // the loop, so the player comes back to the row just used.
        Term_clear();
        const ui_event_data ev = menu_select(&menu, &cursor, 0);
        if (ev.type == UE_ESCAPE) break;
        if (ev.type != UE_SELECT || cursor < 0 || cursor >= OPTIONS_ITEM_ROWS) continue;
        if (cursor < CLASS_ROWS) {
            sval_menu(sval_dependent[cursor].tval, sval_dependent[cursor].name);
        } else if (cursor > SEPARATOR_ROW) {
            // Subtracting the separator and one more turns the row into a table index: the first
            // row below the separator gives 0.
            const extra_item_option &extra = extra_item_options[cursor - SEPARATOR_ROW - 1];
            extra.action(nullptr, extra.name);
        }
    }
    screen_load();
    // Raised once on leaving, whether or not a setting changed; the toggles in the submenus do not
    // raise it themselves.
    p_ptr->notice |= PN_SQUELCH;
}
