// The options menu and its option pages.
#include "ui/options_menu.h"

#include <cstdint>
#include <iterator>

#include "core/check.h"
#include "core/wrap.h"
#include "core/formatter.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/pref_dump.h"
#include "ui/pref_editors.h"
#include "ui/number_prompts.h"
#include "ui/show_file.h"
#include "ui/squelch_menu.h"

// Runs the options menu, whose rows are a table of actions, and the pages of yes/no options opened
// from it. do_cmd_options picks a row and calls its action with the row's data and label, so one
// signature serves pages, editors and single commands. Every page shares option_toggle_menu:
// do_cmd_options_aux gives it the page's option numbers as a filter, and the row hooks then work
// on those numbers. Both menus must have been built by options_menus_init before either command
// runs.
menu_type option_menu;
menu_type option_toggle_menu;
int option_menu_cursor = 0;

// Page numbers travel as the action's data.
static void *page_data(int page)
{
    // Going through intptr_t widens the int to pointer size first. The result is only a number in
    // disguise and must not be dereferenced; page 0 is a null pointer.
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(page));
}

static void load_pref_file_action(void *data, const char *)
{
    do_cmd_pref_file_hack(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
}

// A row's action that is a command of its own.
template <void (*command)()> static void run_command(void *, const char *)
{
    // The command is a template argument, so each use in the table is a separate function with the
    // action signature, and the row needs no data.
    command();
}

// id: the row's letter; a row without a label is a gap.
static menu_action_row option_actions[] = {
    {'a', "Interface options", do_cmd_options_aux, page_data(0)},
    {'b', "Display options", do_cmd_options_aux, page_data(1)},
    {'e', "Warning and disturbance options", do_cmd_options_aux, page_data(2)},
    {'f', "Birth (difficulty) options", do_cmd_options_aux, page_data(3)},
    {'g', "Cheat options", do_cmd_options_aux, page_data(4)},
    {0, nullptr, nullptr, nullptr},
    {'w', "Subwindow display settings", do_cmd_options_win, nullptr},
    {'s', "Item squelch settings", do_cmd_options_item, nullptr},
    {'d', "Set base delay factor", run_command<do_cmd_delay>, nullptr},
    {'h', "Set hitpoint warning", run_command<do_cmd_hp_warn>, nullptr},
    {'i', "Set movement delay", run_command<do_cmd_lazymove_delay>, nullptr},
    {'l', "Load a user pref file", load_pref_file_action, page_data(20)},
    {'o', "Save options", do_dump_options, nullptr},
    {0, nullptr, nullptr, nullptr},
    {'m', "Interact with macros (advanced)", run_command<do_cmd_macros>, nullptr},
    {'v', "Interact with visuals (advanced)", run_command<do_cmd_visuals>, nullptr},
    {'c', "Interact with colours (advanced)", run_command<do_cmd_colors>, nullptr},
};
// The two gaps count as rows: 15 choices and 2 gaps. The menu's row_count comes from the same
// array.
static_assert(std::size(option_actions) == 17);

// Write every empty slot out as 255: a slot left off the end of a row would be 0, which is taken
// as an option number and not as empty.
const unsigned char option_page[OPTION_PAGES][OPTION_PAGE_SIZE] = {
    {OPT_use_sound, OPT_rogue_like_commands, OPT_use_old_target, OPT_pickup_always, OPT_pickup_inven,
     OPT_pickup_detail, OPT_hide_squelchable, OPT_squelch_worthless, OPT_easy_alter, OPT_easy_open,
     OPT_show_lists, OPT_mouse_movement, OPT_mouse_buttons, 255, 255, 255},
    {OPT_hp_changes_color, OPT_hilite_player, OPT_center_player, OPT_show_piles, OPT_show_flavors,
     OPT_show_labels, OPT_view_yellow_lite, OPT_view_bright_lite, OPT_view_granite_lite,
     OPT_view_special_lite, OPT_view_perma_grids, OPT_view_torch_grids, 255, 255, 255, 255},
    {OPT_disturb_move, OPT_disturb_near, OPT_disturb_detect, OPT_disturb_state, OPT_quick_messages,
     OPT_auto_more, OPT_ring_bell, OPT_flush_failure, OPT_flush_disturb, 255, 255, 255, 255, 255, 255, 255},
    {OPT_birth_maximize, OPT_birth_randarts, OPT_birth_money, OPT_birth_ai_sound, OPT_birth_ai_smell,
     OPT_birth_ai_packs, OPT_birth_ai_learn, OPT_birth_ai_cheat, OPT_birth_ai_smart, OPT_birth_ironman,
     OPT_birth_no_stores, OPT_birth_no_artifacts, OPT_birth_no_stacking, OPT_birth_no_preserve,
     OPT_birth_no_stairs, OPT_birth_feelings},
    {OPT_cheat_peek, OPT_cheat_hear, OPT_cheat_room, OPT_cheat_xtra, OPT_cheat_know, OPT_cheat_live, 255, 255,
     255, 255, 255, 255, 255, 255, 255, 255},
};

static char tag_opt_main(const menu_type *menu, int row)
{
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    return static_cast<char>(rows[row].id);
}

static int valid_opt_main(const menu_type *menu, int row)
{
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    // The label alone decides this, so a gap in the table needs no other mark.
    return rows[row].label ? MENU_ROW_VALID : MENU_ROW_INVALID;
}

static void display_opt_main(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                             int width)
{
    (void)width;
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    if (rows[row].label) c_prt(curs_attrs[1][is_cursor ? 1 : 0], rows[row].label, screen_row, screen_col);
}

// The last hook, which update_option fills for the pages, is empty here; do_cmd_options runs the
// row's action itself.
static const menu_iter options_iter = {tag_opt_main, valid_opt_main, display_opt_main, nullptr};

// The row passed is the option's number: the page is the menu's filter.
static void display_option(const menu_type *menu, int opt, bool is_cursor, int screen_row, int screen_col,
                           int width)
{
    (void)menu;
    (void)width;
    // The text is padded to 45 characters and "no " to the width of "yes", so the names in
    // brackets line up.
    c_prt(curs_attrs[1][is_cursor ? 1 : 0],
          format("%-45s: %s  (%s)", option_desc(opt), op_ptr->opt[opt] ? "yes" : "no ", option_name(opt)),
          screen_row, screen_col);
}

static bool update_option(byte key, void *data, int opt)
{
    (void)data;
    // The sideways arrows must be caught here, or the default case below would flip the option.
    if (key == KEY_ARROW_LEFT || key == KEY_ARROW_RIGHT) return true;
    // Letters are folded to capitals, so 'y' and 'Y' reach the same case.
    switch (key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key) {
    case '?': show_file(format("option.txt#%s", option_name(opt)), nullptr, 0, 0); break;
    case 'N': option_set(opt, false); break;
    case 'Y': option_set(opt, true); break;
    // 't' and Enter have no case of their own and flip the option here.
    default: option_set(opt, !op_ptr->opt[opt]); break;
    }
    return true;
}

static const menu_iter options_toggle_iter = {nullptr, nullptr, display_option, update_option};

// The cheat options set now stay on the character's record for good.
static void mark_cheat_scores()
{
    // Each cheat option has its score copy at the same offset: OPT_CHEAT + 2 marks OPT_SCORE + 2.
    // A mark is only ever set here, so switching the cheat off later does not clear it.
    for (int opt = OPT_CHEAT; opt < OPT_ADULT; opt++)
        if (op_ptr->opt[opt]) op_ptr->opt[opt + OPT_SCORE - OPT_CHEAT] = true;
}

void options_menus_init()
{
    option_menu = menu_type{};
    option_menu.title = "Options Menu";
    option_menu.flags = MENU_ANY_CASE_TAGS;
    option_menu.command_keys = "\x8b\x8c";
    option_menu.row_count = static_cast<int>(std::size(option_actions));
    option_menu.row_data = option_actions;
    menu_init(&option_menu, MENU_SKIN_SCROLL, &options_iter, &SCREEN_REGION);

    option_toggle_menu = menu_type{};
    option_toggle_menu.prompt = "Set option (y/n/t), '?' for information";
    option_toggle_menu.command_keys = "?YyNnTt\n\r\x8c";
    // n, t and y are left out because they set or flip an option; the 23 letters that remain cover
    // a page of 16.
    option_toggle_menu.tag_letters = "abcdefghijklmopqrsuvwxz";
    option_toggle_menu.flags = MENU_MOVE_FIRST;
    // This is the size of a full page; the filter narrows it to the options a page really has.
    option_toggle_menu.row_count = OPTION_PAGE_SIZE;
    menu_init(&option_toggle_menu, MENU_SKIN_SCROLL, &options_toggle_iter, &SCREEN_REGION);
}

void do_cmd_options_aux(void *data, const char *title)
{
    const int page = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
    // The page comes out of an untyped pointer and indexes option_page below, so its range is
    // checked first.
    CRV_CHECK(page >= 0 && page < OPTION_PAGES);
    menu_type *menu = &option_toggle_menu;
    menu->title = title;
    screen_save();
    clear_from(0);

    // This array lives only as long as the call, and the filter set from it is released before the
    // return.
    int opts[OPTION_PAGE_SIZE];
    int n = 0;
    for (unsigned char opt : option_page[page])
        if (opt != OPTION_PAGE_EMPTY) opts[n++] = opt;
    menu_set_filter(menu, opts, n);
    menu_layout(menu, &SCREEN_REGION);

    int cursor = 0;
    while (true) {
        const ui_event_data e = menu_select(menu, &cursor, UE_MOVE);
        if (e.type == UE_ESCAPE || e.type == UE_STOP) break;
        if (e.type == UE_MOVE) cursor = e.index;
        // An explicit yes or no steps down, so a page can be answered in one run; a flip stays on
        // its row.
        if (e.type == UE_SELECT && (e.key == 'y' || e.key == 'Y' || e.key == 'n' || e.key == 'N')) cursor++;
        // On the cheat page n is 6: answering row 5 gives 6, which wraps to row 0.
        cursor = wrap_index(cursor, n);
    }
    menu_release_filter(menu);
    // This runs on leaving any page, not just the cheat page.
    mark_cheat_scores();
    screen_load();
}

void do_cmd_options()
{
    // A reference, so each move is kept in the global for the next opening.
    int &cursor = option_menu_cursor;
    screen_save();
    menu_layout(&option_menu, &SCREEN_REGION);
    while (true) {
        // Cleared on every round because an action may have drawn over the menu, and gap rows
        // paint nothing themselves.
        clear_from(0);
        const ui_event_data e = menu_select(&option_menu, &cursor, 0);
        if (e.type == UE_ESCAPE || e.type == UE_STOP) break;
        if (e.type == UE_SELECT) {
            const menu_action_row &row = option_actions[cursor];
            if (row.action) row.action(row.data, row.label);
        }
        // A message left by the action must be read before the next round clears row 0.
        message_flush();
    }
    screen_load();
}

void do_dump_options(void *data, const char *title)
{
    (void)data;
    (void)title;
    dump_pref_file(option_dump, PREF_TITLE_OPTIONS, 20);
}
