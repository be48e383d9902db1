// The death screen and its menu.
#include "ui/death_screen.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/paths.h"
#include "debug/spoilers.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_info.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "player/history.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/update.h"
#include "save/savefile.h"
#include "ui/char_dump.h"
#include "ui/char_sheet.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/item_prompt.h"
#include "ui/message_browser.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/scores.h"
#include "ui/text_out.h"
#include "ui/visuals.h"

// Runs everything that follows a character's end, then holds the player in a menu until they agree
// to quit. death_screen drives a fixed sequence: a winner's final values are set first, then come
// the save, the tombstone, the identification of belongings and the score entry, and last the
// menu. The moment of death is taken once, after the save, and both the tombstone and the score
// entry use it. The menu is driven by a table whose rows carry their own handlers, most of which
// save the screen, draw over it and restore it, so the tombstone is still there when they return.
std::time_t death_time;

// Quit has no handler and must stay the last row, because run_death_menu recognises it by its
// position, DEATH_MENU_ROWS - 1. Rows added or removed must be matched in that constant.
menu_action_row death_actions[DEATH_MENU_ROWS] = {
    {'i', "Information", death_info, nullptr},      {'m', "Messages", death_messages, nullptr},
    {'f', "File dump", death_file, nullptr},        {'v', "View scores", death_scores, nullptr},
    {'x', "Examine items", death_examine, nullptr}, {'h', "History", death_history, nullptr},
    {'s', "Spoilers", death_spoilers, nullptr},     {'q', "Quit", nullptr, nullptr},
};

menu_type death_menu;

static char death_menu_tag(const menu_type *menu, int row)
{
    // The menu carries its rows as an untyped pointer, so this cast holds only while row_data
    // points to menu_action_row entries, as run_death_menu sets it.
    return static_cast<char>(static_cast<const menu_action_row *>(menu->row_data)[row].id);
}

static void death_menu_display(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                               int width)
{
    (void)width;
    const menu_action_row &r = static_cast<const menu_action_row *>(menu->row_data)[row];
    c_prt(is_cursor ? COLOR_L_BLUE : COLOR_WHITE, r.label, screen_row, screen_col);
}

const menu_iter death_iter = {death_menu_tag, nullptr, death_menu_display, nullptr};

// Centres by whole columns, rounding halves down: between 8 and 39 the middle is 31 / 2 + 8 = 23,
// so "the" starts at 23 - 3 / 2 = 22. The two columns only give the middle and do not clip, so a
// text wider than the span runs past both. Text beyond 255 characters is cut.
void put_str_centred(int row, int left, int right, const char *fmt, ...)
{
    char text[256];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(text, sizeof text, fmt, vp);
    va_end(vp);
    const int len = static_cast<int>(std::strlen(text));
    put_str(text, row, (right - left) / 2 + left - len / 2);
}

// The time in the standard textual form: "Tue Jan  2 12:00:00 2024".
static void time_text(char *buf, std::size_t size, std::time_t when)
{
    static constexpr const char *days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char *months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Zeroed first, so that the fields have defined values whatever the conversion fills in.
    std::tm t{};
    wall_clock_local(when, &t);
    // The checks keep the table lookups in range; an impossible weekday or month falls back to the
    // first name.
    const int day = t.tm_wday >= 0 && t.tm_wday < 7 ? t.tm_wday : 0;
    const int month = t.tm_mon >= 0 && t.tm_mon < 12 ? t.tm_mon : 0;
    // The width of 3 for the day supplies the space before it, so day 2 gives "Jan  2" and day 12
    // gives "Jan 12", and the text stays 24 characters long for a four-digit year.
    strnfmt(buf, size, "%s %s%3d %02d:%02d:%02d %d", days[day], months[month], t.tm_mday, t.tm_hour, t.tm_min,
            t.tm_sec, t.tm_year + 1900);
}

// Writes the lines of a picture of the file directory from the row down; a missing file
// leaves the screen as it is.
static void print_picture(const char *leaf, int row)
{
    char path[1024];
    // A length that reaches the buffer size counts as a path that did not fit, and the picture is
    // skipped.
    if (!CARNVEL_DIR_FILE || path_build(path, sizeof path, CARNVEL_DIR_FILE, leaf) >= sizeof path) return;
    file_handle *f = file_open(path, MODE_READ, -1);
    if (!f) return;
    char line[1024];
    for (int y = row; file_getl(f, line, sizeof line); y++)
        put_str(line, y, 0);
    file_close(f);
}

void print_tomb()
{
    // The picture goes down first because the texts are written over it; the rows and the columns
    // 8 to 39 used below have to match the blank part of the stone in dead.txt.
    Term_clear();
    print_picture("dead.txt", 0);

    // A winner gets a fixed title. Others get their class's title for each five levels: levels 1
    // to 5 use entry 0, and level 27 uses (27 - 1) / 5 = 5.
    const bool winner = p_ptr->total_winner != 0;
    // The name is passed as an argument and not as the format, so a '%' in it is printed as it is.
    put_str_centred(7, 8, 39, "%s", op_ptr->full_name);
    put_str_centred(8, 8, 39, "the");
    if (winner)
        put_str_centred(9, 8, 39, "Magnificent");
    else if (cp_ptr)
        put_str_centred(9, 8, 39, "%s", c_text + cp_ptr->titles[(p_ptr->level - 1) / 5]);
    if (cp_ptr) put_str_centred(11, 8, 39, "%s", c_name + cp_ptr->name);
    put_str_centred(12, 8, 39, "Level: %d", p_ptr->level);
    put_str_centred(13, 8, 39, "Exp: %d", p_ptr->exp);
    put_str_centred(14, 8, 39, "AU: %d", p_ptr->gold);
    put_str_centred(15, 8, 39, "Killed on Level %d", p_ptr->depth);
    put_str_centred(16, 8, 39, "by %s.", p_ptr->died_from);
    char when[32];
    time_text(when, sizeof when, death_time);
    put_str_centred(18, 8, 39, "by %-.24s", when);
}

void display_winner()
{
    int width = 0, height = 0;
    Term_get_size(&width, &height);
    Term_clear();

    // The row moves down with each picture line, so the hail lands directly below the crown, or on
    // row 2 when there is no file.
    int row = 2;
    char path[1024];
    file_handle *f = nullptr;
    if (CARNVEL_DIR_FILE && path_build(path, sizeof path, CARNVEL_DIR_FILE, "crown.txt") < sizeof path)
        f = file_open(path, MODE_READ, -1);
    if (f) {
        char line[1024];
        int picture = 0;
        // The first line of crown.txt is the picture's width, not part of the picture. Zero, a
        // negative number or text that is no number gives 25. On an 80-column screen that starts
        // the lines at 40 - 12 = 28.
        if (file_getl(f, line, sizeof line)) picture = std::atoi(line);
        if (picture <= 0) picture = 25;
        while (file_getl(f, line, sizeof line))
            put_str(line, row++, width / 2 - picture / 2);
        file_close(f);
    }

    // Centred over the full screen width, unlike the tombstone's texts.
    put_str_centred(row, 0, width, "All Hail the Mighty %s!", sp_ptr ? sp_ptr->winner : "");
    flush();
    pause_line(height - 1);
}

// Runs before the menu opens, so that its lists and item descriptions show everything. As the save
// is already written by then, the knowledge gained here is not in it.
void death_knowledge()
{
    for (int i = 0; inventory && i < INVEN_TOTAL; i++) {
        object_type *o = &inventory[i];
        // Pack and equipment share this array, and a slot without an object kind is empty.
        if (!o->k_idx) continue;
        object_aware(o);
        object_known(o);
    }
    if (store) {
        store_type &home = store[STORE_IDX_HOME];
        for (int i = 0; i < home.stock_num; i++) {
            object_aware(&home.stock[i]);
            object_known(&home.stock[i]);
        }
    }
    // Newly known bonuses may change the character's totals, so they are recomputed at once,
    // before the score entry and the character sheet read them.
    p_ptr->update |= PU_BONUS;
    handle_stuff();
}

// The rest of the death sequence, once the character is final.
static void run_death_menu()
{
    // Starts from a cleared menu, so no setting survives from an earlier use of this global.
    death_menu = menu_type{};
    death_menu.row_data = death_actions;
    death_menu.row_count = DEATH_MENU_ROWS;
    death_menu.flags = MENU_ANY_CASE_TAGS;
    static constexpr char arrows[] = {static_cast<char>(KEY_ARROW_LEFT), static_cast<char>(KEY_ARROW_RIGHT),
                                      0};
    death_menu.command_keys = arrows;
    const region area = {51, 2, 0, DEATH_MENU_ROWS};
    menu_init(&death_menu, MENU_SKIN_SCROLL, &death_iter, &area);

    // Kept outside the loop, so the menu comes back on the row last used.
    int cursor = 0;
    for (;;) {
        const ui_event_data e = menu_select(&death_menu, &cursor, 0);
        // Escape asks from any row, and so does whatever event ends the selection while the cursor
        // is on Quit. A refusal shows the menu again.
        if (e.type == UE_ESCAPE || cursor == DEATH_MENU_ROWS - 1) {
            if (get_check("Do you want to quit? ")) return;
        } else if (e.type == UE_SELECT && cursor >= 0 && cursor < DEATH_MENU_ROWS &&
                   death_actions[cursor].action) {
            death_actions[cursor].action(death_actions[cursor].data, nullptr);
        }
    }
}

void death_screen()
{
    // These changes must come before the save and the tombstone, so that both hold the final
    // values. Experience and level go back to their highest, which undoes any drain, and the depth
    // of 0 with the new cause of death is what the tombstone prints.
    if (p_ptr->total_winner) {
        p_ptr->depth = 0;
        my_strcpy(p_ptr->died_from, "Ripe Old Age", sizeof p_ptr->died_from);
        p_ptr->exp = p_ptr->max_exp;
        p_ptr->level = p_ptr->max_level;
        p_ptr->gold += 10000000L;
        display_winner();
    }

    // A failed save is reported but does not stop the sequence; the flush makes the message seen
    // before the tombstone clears the screen.
    if (!old_save()) {
        msg_print("death save failed!");
        message_flush();
    }

    // Must be set before print_tomb, which reads it, and before its address goes to enter_score.
    death_time = wall_clock();
    print_tomb();
    death_knowledge();
    enter_score(&death_time);
    flush();
    message_flush();

    run_death_menu();
}

// One screen of the character's pack or equipment, after the heading.
static void show_list(void (*show)(), const char *heading)
{
    Term_clear();
    // This flag is shared with other item lists, so it is raised only around the call and lowered
    // straight after.
    item_tester_full = true;
    show();
    item_tester_full = false;
    prt(heading, 0, 0);
    inkey();
}

// The home's stock twelve to a page, a key between pages.
static void show_home()
{
    const store_type &home = store[STORE_IDX_HOME];
    // The caller must have checked that the stores exist. Thirty objects make pages starting at 0,
    // 12 and 24, the last with six lines; the letters start again at 'a' on each page.
    for (int first = 0, page = 1; first < home.stock_num; first += 12, page++) {
        Term_clear();
        for (int i = 0; i < 12 && first + i < home.stock_num; i++) {
            const object_type *o = &home.stock[first + i];
            char label[8];
            strnfmt(label, sizeof label, "%c) ", 'a' + i);
            // The label is three characters wide, so from column 4 it ends just before the name at
            // column 7.
            put_str(label, 2 + i, 4);
            char name[80];
            object_desc(name, sizeof name, o, true, ODESC_FULL);
            c_put_str(tval_attr(o->tval), name, 2 + i, 7);
        }
        char heading[64];
        strnfmt(heading, sizeof heading, "Your home contains (page %d): -more-", page);
        prt(heading, 0, 0);
        inkey();
    }
}

void death_info(void *, const char *)
{
    // One save and one load enclose all the pages, which may therefore clear the screen freely.
    screen_save();
    display_player(0);
    prt("Hit any key to see more information: ", 0, 0);
    inkey();
    // Empty parts are skipped, so the player is not asked for a key at a bare heading.
    if (p_ptr->equip_cnt) show_list(show_equip, "You are using: -more-");
    if (p_ptr->inven_cnt) show_list(show_inven, "You are carrying: -more-");
    if (store && store[STORE_IDX_HOME].stock_num) show_home();
    screen_load();
}

void death_messages(void *, const char *)
{
    screen_save();
    do_cmd_messages();
    screen_load();
}

void death_file(void *, const char *)
{
    char name[80];
    char path[1024];
    strnfmt(name, sizeof name, "%s.txt", op_ptr->base_name);
    // Giving up here comes before screen_save, so there is nothing to restore.
    if (!get_file(name, path, sizeof path)) return;
    screen_save();
    // file_character reports success as 0. The screen is restored before the message, which would
    // otherwise be wiped with the dump's display.
    const bool dumped = file_character(path, false) == 0;
    screen_load();
    msg_print(dumped ? "Character dump successful." : "Character dump failed!");
    message_flush();
}

void death_scores(void *, const char *)
{
    screen_save();
    show_scores();
    screen_load();
}

void death_examine(void *, const char *)
{
    int item = 0;
    // Asks again after each object, until the player cancels or has nothing to choose. Only pack
    // and equipment are offered, so the answer can index inventory directly.
    while (get_item(&item, "Examine which item? ", "You have nothing to examine.",
                    GET_ITEM_PACK | GET_ITEM_EQUIP | GET_ITEM_HARMLESS)) {
        const object_type *o = &inventory[item];
        screen_save();
        Term_gotoxy(0, 0);
        // The text_out calls below write through this hook, so it is set before the first of them.
        text_out_hook = text_out_to_screen;
        object_info_header(o);
        // A false result means there was nothing to tell, and the fallback line keeps the page
        // from being only a header.
        if (!object_info(o, true)) text_out("This item does not possess any special abilities.");
        text_out_c(COLOR_L_BLUE, "\n\n[Press any key to continue]\n");
        inkey();
        screen_load();
    }
}

void death_history(void *, const char *)
{
    history_display();
}

void death_spoilers(void *, const char *)
{
    do_cmd_spoilers();
}
