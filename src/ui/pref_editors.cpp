// The macro, keymap, visual and colour editors.
#include "ui/pref_editors.h"

#include <cstring>
#include <iterator>

#include "core/check.h"
#include "core/color.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/memory.h"
#include "core/strings.h"
#include "core/term.h"
#include "core/wrap.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "player/player.h"
#include "ui/color_names.h"
#include "ui/inkey.h"
#include "ui/key_text.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/pref_file.h"
#include "ui/prompt.h"
#include "ui/visuals.h"

// The three menus are blank until editor_menus_init fills them; run_editor reads their row_count
// and row_data, so that call must come before an editor opens.
menu_type macro_menu;
menu_type visual_menu;
menu_type color_menu;
// Indexes carnvel_color_table directly. It starts at 0 and modify_colors changes it only through
// wrap_index with 256, so it stays within 0 to 255.
int color_being_edited = 0;

namespace {

// The commands of the editors' rows.
enum editor_command : int {
    // These ids tie a menu row to a case in the perform functions. They are unique across the
    // three editors, except that EDIT_LOAD_PREFS appears in each menu and each perform function
    // handles it with its own prompt row.
    EDIT_APPEND_MACROS = 101,
    EDIT_QUERY_MACRO = 103,
    EDIT_REMOVE_MACRO = 104,
    EDIT_CREATE_MACRO = 105,
    EDIT_APPEND_KEYMAPS = 106,
    EDIT_QUERY_KEYMAP = 107,
    EDIT_REMOVE_KEYMAP = 108,
    EDIT_CREATE_KEYMAP = 109,
    EDIT_NEW_ACTION = 110,
    EDIT_LOAD_PREFS = 111,
    EDIT_DUMP_MONSTERS = 112,
    EDIT_DUMP_OBJECTS = 113,
    EDIT_DUMP_FEATURES = 114,
    EDIT_DUMP_FLAVORS = 115,
    EDIT_DUMP_COLORS = 120,
    EDIT_MODIFY_COLORS = 121,
    EDIT_RESET_VISUALS = 122,
};

// The order here is only the order on screen. run_editor passes on the id of the chosen row, not
// its position, so rows can move without touching perform_macro_command; a new id needs a case
// there, or choosing it does nothing.
menu_action_row macro_actions[] = {
    {EDIT_LOAD_PREFS, "Load a user pref file", nullptr, nullptr},
    {EDIT_APPEND_MACROS, "Append macros to a file", nullptr, nullptr},
    {EDIT_QUERY_MACRO, "Query a macro", nullptr, nullptr},
    {EDIT_CREATE_MACRO, "Create a macro", nullptr, nullptr},
    {EDIT_REMOVE_MACRO, "Remove a macro", nullptr, nullptr},
    {EDIT_APPEND_KEYMAPS, "Append keymaps to a file", nullptr, nullptr},
    {EDIT_QUERY_KEYMAP, "Query a keymap", nullptr, nullptr},
    {EDIT_CREATE_KEYMAP, "Create a keymap", nullptr, nullptr},
    {EDIT_REMOVE_KEYMAP, "Remove a keymap", nullptr, nullptr},
    {EDIT_NEW_ACTION, "Enter a new action", nullptr, nullptr},
};

menu_action_row visual_menu_items[] = {
    {EDIT_LOAD_PREFS, "Load a user pref file", nullptr, nullptr},
    {EDIT_DUMP_MONSTERS, "Dump monster attr/chars", nullptr, nullptr},
    {EDIT_DUMP_OBJECTS, "Dump object attr/chars", nullptr, nullptr},
    {EDIT_DUMP_FEATURES, "Dump feature attr/chars", nullptr, nullptr},
    {EDIT_DUMP_FLAVORS, "Dump flavor attr/chars", nullptr, nullptr},
    {EDIT_RESET_VISUALS, "Reset visuals", nullptr, nullptr},
};

menu_action_row color_events[] = {
    {EDIT_LOAD_PREFS, "Load a user pref file", nullptr, nullptr},
    {EDIT_DUMP_COLORS, "Dump colors", nullptr, nullptr},
    {EDIT_MODIFY_COLORS, "Modify colors", nullptr, nullptr},
};

// The macro editor draws below its menu: the current action at rows 13 and 14, prompts and results
// from 15 down to 22. The same region is given to editor_menu_init and to run_editor.
constexpr region MACRO_MENU_REGION = {0, 0, 0, 12};

// Key text of raw codes, and the longest action an editor offers.
constexpr std::size_t ACTION_TEXT_SIZE = 1024;

// Resets the whole menu before setting its fields, so nothing from an earlier use survives. The
// rows are kept by pointer, which is why they are arrays that last as long as the program;
// run_editor casts row_data back to menu_action_row, so no other row type may be passed.
void editor_menu_init(menu_type *menu, const char *title, menu_action_row *rows, int count, const region *loc)
{
    *menu = menu_type{};
    menu->title = title;
    menu->tag_letters = "abcdefghijklmnopqrstuvwxyz";
    menu->command_keys = "\x8b\x8c";
    menu->row_count = count;
    menu->row_data = rows;
    menu_init(menu, MENU_SKIN_SCROLL, &menu_iter_actions, loc);
}

// Runs an editor: its menu over a saved screen, each chosen row's command, until Escape.
// decorate draws what the editor shows besides its menu.
template <typename draw_fn, typename act_fn>
void run_editor(menu_type *menu, const region *loc, draw_fn decorate, act_fn perform)
{
    // Lives as long as the editor is open: the menu returns to the row last chosen after a
    // command, and a newly opened editor starts at the first row.
    int cursor = 0;
    screen_save();
    menu_layout(menu, loc);
    while (true) {
        // Each pass wipes what the previous command drew, so commands need not clean up after
        // themselves. The decoration is drawn again before the menu, which also shows any change
        // the command made to it.
        clear_from(0);
        decorate();
        const ui_event_data e = menu_select(menu, &cursor, 0);
        // The only way out of the loop, so the screen_load below is reached once for the
        // screen_save above. Events other than a selection just draw the editor again.
        if (e.type == UE_ESCAPE || e.type == UE_STOP) break;
        if (e.type != UE_SELECT) continue;
        // cursor indexes the raw row array on the next line, which has no bounds of its own.
        CRV_CHECK(cursor >= 0 && cursor < menu->row_count);
        perform(static_cast<const menu_action_row *>(menu->row_data)[cursor].id);
        // Comes before the next pass clears the screen, so a result from report is dealt with
        // while its line is still there.
        message_flush();
    }
    screen_load();
}

// The result line: the top line cleared first.
void report(const char *text)
{
    prt("", 0, 0);
    msg_print(text);
}

// Edits an action as key text at the cursor; the raw codes go back into action.
bool edit_action(char *action, std::size_t size)
{
    char text[ACTION_TEXT_SIZE];
    ascii_to_text(text, sizeof text, action);
    // On a cancelled prompt only the local text has been edited; action is converted back after
    // this point, so it keeps its old codes.
    if (!askfor_aux(text, sizeof text, nullptr)) return false;
    text_to_ascii(action, size, text);
    return true;
}

void show_action(const char *action, int row)
{
    char text[ACTION_TEXT_SIZE];
    ascii_to_text(text, sizeof text, action);
    prt(text, row, 0);
}

// Keymaps are kept in one table per key set. Query, create and remove all go through this choice,
// so they touch only the set the player is using now; a keymap made in one set is not found after
// the option is switched.
int keymap_mode()
{
    return op_ptr->opt[OPT_rogue_like_commands] ? KEYMAP_MODE_ROGUE : KEYMAP_MODE_STANDARD;
}

// The rows of the macro editor's commands.
constexpr int COMMAND_ROW = 16, PROMPT_ROW = 18, ACTION_ROW = 20, RESULT_ROW = 22;

// A macro that is found is copied into macro_buffer, the current action shared by the whole
// editor. The main screen then shows it, and the next create command offers it as the text to
// edit, so query followed by create copies an action to another trigger.
void query_macro()
{
    prt("Command: Query a macro", COMMAND_ROW, 0);
    prt("Trigger: ", PROMPT_ROW, 0);
    char pat[ACTION_TEXT_SIZE] = "";
    do_cmd_macro_aux(pat, sizeof pat);
    const int k = macro_find_exact(pat);
    if (k < 0) {
        report("Found no macro.");
        return;
    }
    my_strcpy(macro_buffer, macro_act[k], sizeof macro_buffer);
    show_action(macro_buffer, RESULT_ROW);
    report("Found a macro.");
}

void create_macro()
{
    prt("Command: Create a macro", COMMAND_ROW, 0);
    prt("Trigger: ", PROMPT_ROW, 0);
    char pat[ACTION_TEXT_SIZE] = "";
    do_cmd_macro_aux(pat, sizeof pat);
    clear_from(ACTION_ROW);
    prt("Action: ", ACTION_ROW, 0);
    // The prompt starts from the current action and writes the edited one back to macro_buffer.
    // Cancelling returns before macro_add, so the macro table is unchanged.
    if (!edit_action(macro_buffer, sizeof macro_buffer)) return;
    // A full table has said so itself.
    if (macro_add(pat, macro_buffer) == 0) report("Added a macro.");
}

void remove_macro()
{
    prt("Command: Remove a macro", COMMAND_ROW, 0);
    prt("Trigger: ", PROMPT_ROW, 0);
    char pat[ACTION_TEXT_SIZE] = "";
    do_cmd_macro_aux(pat, sizeof pat);
    // The trigger standing for itself acts as if no macro were defined.
    macro_add(pat, pat);
    report("Removed a macro.");
}

// Reads the key of a keymap command; 0 for none.
byte read_keymap_key(const char *command)
{
    prt(command, COMMAND_ROW, 0);
    prt("Keypress: ", PROMPT_ROW, 0);
    char key[2] = "";
    do_cmd_macro_aux_keymap(key);
    // The cast keeps the value usable as an index into keymap_act. Where char is signed, a key
    // stored as -56 becomes 200 instead of a negative index.
    return static_cast<byte>(key[0]);
}

void query_keymap()
{
    const byte key = read_keymap_key("Command: Query a keymap");
    const char *act = keymap_act[keymap_mode()][key];
    if (!act) {
        report("Found no keymap.");
        return;
    }
    // As with macros, the action found becomes the current action, ready for create_keymap to
    // offer.
    my_strcpy(macro_buffer, act, sizeof macro_buffer);
    show_action(macro_buffer, RESULT_ROW);
    report("Found a keymap.");
}

void create_keymap()
{
    const byte key = read_keymap_key("Command: Create a keymap");
    clear_from(ACTION_ROW);
    prt("Action: ", ACTION_ROW, 0);
    // Must come before the old keymap is freed: a cancelled prompt then leaves the existing one in
    // force.
    if (!edit_action(macro_buffer, sizeof macro_buffer)) return;
    // A reference to the table slot itself, so the assignment below replaces the entry. The table
    // owns its strings: the old one is freed and a fresh copy of macro_buffer stored, since that
    // buffer changes with later commands.
    char *&act = keymap_act[keymap_mode()][key];
    string_free(act);
    act = string_make(macro_buffer);
    report("Added a keymap.");
}

void remove_keymap()
{
    const byte key = read_keymap_key("Command: Remove a keymap");
    char *&act = keymap_act[keymap_mode()][key];
    string_free(act);
    // Null is what query_keymap takes as no keymap; leaving the old pointer would let a later
    // query read freed memory or a later create free it twice.
    act = nullptr;
    report("Removed a keymap.");
}

void enter_new_action()
{
    prt("Command: Enter a new action", COMMAND_ROW, 0);
    // edit_action reads at the cursor and prints no label, so the cursor must be placed first. A
    // cancelled edit leaves the current action as it was.
    Term_gotoxy(0, RESULT_ROW);
    edit_action(macro_buffer, sizeof macro_buffer);
}

void perform_macro_command(int id)
{
    switch (id) {
    case EDIT_LOAD_PREFS: do_cmd_pref_file_hack(COMMAND_ROW); break;
    // The title names the section that prefs_save replaces, so each writer needs its own: two
    // writers under one title would overwrite each other's output. Row 15 puts the file prompt at
    // row 17, below the action shown at row 14.
    case EDIT_APPEND_MACROS: dump_pref_file(macro_dump, PREF_TITLE_MACROS, 15); break;
    case EDIT_QUERY_MACRO: query_macro(); break;
    case EDIT_CREATE_MACRO: create_macro(); break;
    case EDIT_REMOVE_MACRO: remove_macro(); break;
    case EDIT_APPEND_KEYMAPS: dump_pref_file(keymap_dump, PREF_TITLE_KEYMAPS, 15); break;
    case EDIT_QUERY_KEYMAP: query_keymap(); break;
    case EDIT_CREATE_KEYMAP: create_keymap(); break;
    case EDIT_REMOVE_KEYMAP: remove_keymap(); break;
    case EDIT_NEW_ACTION: enter_new_action(); break;
    default: break;
    }
}

void perform_visual_command(int id)
{
    switch (id) {
    case EDIT_LOAD_PREFS: do_cmd_pref_file_hack(15); break;
    case EDIT_DUMP_MONSTERS: dump_pref_file(dump_monsters, PREF_TITLE_MONSTERS, 15); break;
    case EDIT_DUMP_OBJECTS: dump_pref_file(dump_objects, PREF_TITLE_OBJECTS, 15); break;
    case EDIT_DUMP_FEATURES: dump_pref_file(dump_features, PREF_TITLE_FEATURES, 15); break;
    case EDIT_DUMP_FLAVORS: dump_pref_file(dump_flavors, PREF_TITLE_FLAVORS, 15); break;
    case EDIT_RESET_VISUALS:
        reset_visuals();
        report("Visual attr/char tables reset.");
        break;
    default: break;
    }
}

// Shows a colour change at once.
void colors_changed()
{
    Term_xtra(TERM_XTRA_REACT, 0);
    Term_redraw();
}

// One byte of a colour entry one step up or down, wrapping.
void step_byte(byte *b, int step)
{
    *b = static_cast<byte>(wrap_index(*b + step, 256));
}

void modify_colors()
{
    prt("Command: Modify colors", 8, 0);
    while (true) {
        // Clears from row 10 only, so the command line at row 8 stays while the rest is drawn
        // again for each key.
        clear_from(10);
        const int c = color_being_edited;
        for (int i = 0; i < COLOR_COUNT; i++) {
            // Samples stand four columns apart, three wide: entry 15 covers columns 60 to 62. Row
            // 20 repeats the edited colour, while row 22 shows each numbered colour in itself.
            Term_putstr(4 * i, 20, -1, static_cast<byte>(c), "###");
            Term_putstr(4 * i, 22, -1, static_cast<byte>(i), format("%3d", i));
        }
        // The edited colour can go up to 255, but names are looked up only below COLOR_COUNT.
        const char *name = c < COLOR_COUNT ? color_names[c] : "undefined";
        Term_putstr(5, 10, -1, COLOR_WHITE, format("Color = %d, Name = %s", c, name));
        // Points into the live table, so each step takes effect at once and Escape keeps the
        // changes. Byte 0 is shown as K, bytes 1 to 3 as red, green and blue.
        byte *entry = carnvel_color_table[c];
        Term_putstr(
            5, 12, -1, COLOR_WHITE,
            format("K = 0x%02x / R,G,B = 0x%02x,0x%02x,0x%02x", entry[0], entry[1], entry[2], entry[3]));
        prt("Command (n/N/k/K/r/R/g/G/b/B): ", 14, 0);
        const char key = inkey();
        if (key == KEY_ESCAPE) break;
        switch (key) {
        // Lower case steps up and upper case down, both wrapping: from colour 255 'n' goes to 0,
        // and from 0 'N' goes to 255. The component keys wrap the same way, so 0xff plus one is
        // 0x00.
        case 'n': color_being_edited = wrap_index(c + 1, 256); break;
        case 'N': color_being_edited = wrap_index(c - 1, 256); break;
        case 'k': step_byte(&entry[0], 1); break;
        case 'K': step_byte(&entry[0], -1); break;
        case 'r': step_byte(&entry[1], 1); break;
        case 'R': step_byte(&entry[1], -1); break;
        case 'g': step_byte(&entry[2], 1); break;
        case 'G': step_byte(&entry[2], -1); break;
        case 'b': step_byte(&entry[3], 1); break;
        case 'B': step_byte(&entry[3], -1); break;
        default: break;
        }
        colors_changed();
    }
}

void perform_color_command(int id)
{
    switch (id) {
    case EDIT_LOAD_PREFS:
        do_cmd_pref_file_hack(8);
        // A preference file may have changed the colour table, so the screen is refreshed here as
        // after a manual edit.
        colors_changed();
        break;
    case EDIT_DUMP_COLORS: dump_pref_file(dump_colors, PREF_TITLE_COLORS, 15); break;
    case EDIT_MODIFY_COLORS: modify_colors(); break;
    default: break;
    }
    Term_clear();
}

// "<base>.prf", the name the prompts offer.
void default_pref_name(char *buf, std::size_t size)
{
    strnfmt(buf, size, "%s.prf", op_ptr->base_name);
}

} // namespace

// Row counts are taken from the arrays, so adding a row needs no change here.
void editor_menus_init()
{
    editor_menu_init(&macro_menu, "Interact with macros", macro_actions,
                     static_cast<int>(std::size(macro_actions)), &MACRO_MENU_REGION);
    editor_menu_init(&visual_menu, "Interact with visuals", visual_menu_items,
                     static_cast<int>(std::size(visual_menu_items)), &SCREEN_REGION);
    editor_menu_init(&color_menu, "Interact with colors", color_events,
                     static_cast<int>(std::size(color_events)), &SCREEN_REGION);
}

// Only the bare name is asked for; path_build puts it under the user directory. The title serves
// three times: in the prompt, as the section's marker, and in the result, where the text after its
// first space is used, so "Dump Macros" reports "Dumped Macros". A title without a space is
// reported whole.
void dump_pref_file(pref_writer writer, const char *title, int row)
{
    prt(format("%s to a pref file", title), row, 0);
    prt("File: ", row + 2, 0);
    char name[80];
    default_pref_name(name, sizeof name);
    if (!askfor_aux(name, sizeof name, nullptr)) return;
    char path[1024];
    path_build(path, sizeof path, CARNVEL_DIR_USER, name);
    const bool saved = prefs_save(path, writer, title);
    const char *what = std::strchr(title, ' ');
    report(saved ? format("Dumped %s", what ? what + 1 : title) : "Failed");
}

void do_cmd_pref_file_hack(int row)
{
    prt("Command: Load a user pref file", row, 0);
    prt("File: ", row + 2, 0);
    char name[80];
    default_pref_name(name, sizeof name);
    if (!askfor_aux(name, sizeof name, nullptr)) return;
    // Unlike dump_pref_file, this passes the name as typed, without building a path. A result of 0
    // means success.
    const bool loaded = process_pref_file(name) == 0;
    report(format(loaded ? "Loaded '%s'." : "Failed to load '%s'!", name));
}

void do_cmd_macro_aux(char *buf, std::size_t len)
{
    // One key and the terminator need two bytes. The loop condition keeps the last byte for the
    // terminator, so a buffer of 1024 takes at most 1023 keys.
    CRV_CHECK(len >= 2);
    // Drops keys typed earlier, which would otherwise be taken as the start of the trigger.
    flush();
    int x, y;
    // Remembers where the caller's prompt left the cursor; the echo is drawn from there each time.
    Term_locate(&x, &y);
    std::size_t n = 0;
    buf[0] = '\0';
    // The keys of one special key arrive together: take what is pending after the first.
    for (bool first = true; n + 1 < len; first = false) {
        ui_event_data e{};
        if (first) {
            inkey_base = true;
            e = inkey_ex();
        } else if (Term_inkey(&e, false, true) != 0) {
            break;
        }
        // An event that is not a key, or a zero code, ends the trigger. If it is the first event,
        // buf stays the empty string set above.
        if (e.type != UE_KEY || !e.key) break;
        buf[n++] = static_cast<char>(e.key);
        buf[n] = '\0';
        char text[ACTION_TEXT_SIZE];
        ascii_to_text(text, sizeof text, buf);
        // The whole trigger is converted and drawn again after each key, so the old echo is erased
        // first in case the new text is shorter.
        Term_erase(x, y, 80);
        Term_putstr(x, y, -1, COLOR_WHITE, text);
    }
}

void do_cmd_macro_aux_keymap(char *buf)
{
    flush();
    // Whatever inkey returns is stored, Escape included: there is no cancelling here.
    buf[0] = inkey();
    buf[1] = '\0';
    char text[16];
    ascii_to_text(text, sizeof text, buf);
    Term_addstr(-1, COLOR_WHITE, text);
    // Drops the remaining codes of a key that sends several, which would otherwise run into the
    // action prompt that follows in create_keymap.
    flush();
}

void do_cmd_macros()
{
    run_editor(
        &macro_menu, &MACRO_MENU_REGION,
        [] {
            prt("Current action (if any) shown below:", 13, 0);
            // Reads macro_buffer on every pass, so an action found or entered by the last command
            // appears here as soon as the menu returns.
            show_action(macro_buffer, 14);
        },
        perform_macro_command);
}

void do_cmd_visuals()
{
    run_editor(
        &visual_menu, &SCREEN_REGION, [] {}, perform_visual_command);
}

void do_cmd_colors()
{
    run_editor(
        &color_menu, &SCREEN_REGION, [] {}, perform_color_command);
}
