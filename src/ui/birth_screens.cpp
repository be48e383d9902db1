// The birth screens: they draw each stage the birth announces and turn keys into the
// commands the birth asks for. The character itself lives in the player record only.
#include "ui/birth_screens.h"

#include <cstring>
#include <initializer_list>

#include "core/color.h"
#include "core/memory.h"
#include "core/rand.h"
#include "core/strings.h"
#include "core/term.h"
#include "game/game_command.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/redraw.h"
#include "ui/button.h"
#include "ui/char_sheet.h"
#include "ui/game_event.h"
#include "ui/inkey.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/region.h"
#include "ui/show_file.h"
#include "ui/target_dir.h"
#include "ui/text_out.h"

// Birth runs here as two halves joined by current_stage: an announced stage makes
// birth_stage_changed draw its screen and record the stage, and each later request for a command
// reaches ui_get_birth_command, which picks the question for the recorded stage. The sex, race,
// class and method stages share one menu type and menu_question, while the point-based and roller
// stages add event handlers of their own that redraw the character after each change. Menu texts
// are heap copies owned through menu_data, from init_birth_menu until the menu is rebuilt or birth
// is left. A stage must therefore be announced before its command is asked for.
static constexpr char KEY_CTRL_X = 0x18;

// The stage last announced.
static int current_stage = BIRTH_RESET;

// What each menu shows: copied from the stage's event, which lasts only while it runs.
struct birth_menu_data {
    // The row the cursor starts on each time the menu is asked; menu_question moves a local copy
    // and leaves this alone.
    int selection;
    char **items;
    // Null when the stage brought no help texts; otherwise it has count entries, like items.
    char **help;
    char *hint;
    bool allow_random;
    // The length of items and help. free_birth_menu walks this many entries, so it must match what
    // was allocated.
    int count;
};

static menu_type sex_menu, race_menu, class_menu, roller_menu;
// The owning pointers, indexed by menu_slot; each menu's row_data is only a second pointer to the
// same record.
static birth_menu_data *menu_data[4];
static menu_type *current_menu = nullptr;

static constexpr region gender_region = {2, 10, 15, -2};
static constexpr region race_region = {14, 10, 15, -2};
static constexpr region class_region = {29, 10, 19, -2};
static constexpr region roller_region = {44, 10, 21, -2};

// Whether the roller has a previous roll to go back to.
static bool prev_roll = false;
// The statistic row the point-based cursor is on; kept between visits.
static int stats_cursor = 0;

// Maps a menu to its place in menu_data by address. Any pointer other than the first three gives
// 3, the roller's slot, so a fifth menu would need its own test here.
static int menu_slot(const menu_type *menu)
{
    if (menu == &sex_menu) return 0;
    if (menu == &race_menu) return 1;
    if (menu == &class_menu) return 2;
    return 3;
}

// Valid only between init_birth_menu and free_birth_menu, which sets row_data to null.
static birth_menu_data *data_of(const menu_type *menu)
{
    return static_cast<birth_menu_data *>(menu->row_data);
}

static void birthmenu_display(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                              int width)
{
    const birth_menu_data *data = data_of(menu);
    c_put_str(curs_attrs[1][is_cursor ? 1 : 0], data->items[row], screen_row, screen_col);
    (void)width;
}

static bool birthmenu_handler(byte, void *, int)
{
    return true;
}

static constexpr menu_iter birth_iter = {nullptr, nullptr, birthmenu_display, birthmenu_handler};

// Frees the copies and the record, then clears both pointers to it, so a second call finds an
// empty slot and returns. That lets init_birth_menu call it on a menu that was never filled.
static void free_birth_menu(menu_type *menu)
{
    birth_menu_data *data = menu_data[menu_slot(menu)];
    if (!data) return;
    for (int i = 0; i < data->count; i++) {
        string_free(data->items[i]);
        if (data->help) string_free(data->help[i]);
    }
    delete[] data->items;
    delete[] data->help;
    string_free(data->hint);
    delete data;
    menu_data[menu_slot(menu)] = nullptr;
    menu->row_data = nullptr;
}

// The help text of the choice under the cursor, beside the menu.
static void birth_help(int row, void *row_data, int col)
{
    const birth_menu_data *data = static_cast<const birth_menu_data *>(row_data);
    // Tested before the hook and the indent are touched, so the early return has nothing to
    // restore.
    if (!data->help || !data->help[row]) return;
    const text_out_hook_fn old_hook = text_out_hook;
    text_out_hook = text_out_to_screen;
    // Wrapped lines of the help start at the indent, which keeps them out of the menu's columns.
    text_out_indent = col;
    Term_gotoxy(col, 10);
    // The text goes through "%s", so a percent sign in a help text is not taken for a format.
    text_out_c(COLOR_WHITE, "%s", data->help[row]);
    text_out_indent = 0;
    text_out_hook = old_hook;
}

// Column 29 is 14 + 15 from race_region, just past the menu.
static void race_help(int row, void *row_data, const region *)
{
    birth_help(row, row_data, 29);
}

// Column 50 leaves a small gap after class_region, where 29 + 19 = 48.
static void class_help(int row, void *row_data, const region *)
{
    birth_help(row, row_data, 50);
}

// Rebuilds a menu from the event. Everything the menu shows later, even after the event has ended,
// comes from the copies made here, because birth_stage_changed refreshes older menus when the
// player steps back.
static void init_birth_menu(menu_type *menu, const event_birthstage *stage, const region *loc,
                            bool allow_random, void (*help_fn)(int, void *, const region *))
{
    // The previous copies go first; filling the slot without this would lose the only owning
    // pointer to them.
    free_birth_menu(menu);
    *menu = menu_type{};
    menu->tag_letters = "abcdefghijklmnopqrstuvwxyz";
    menu->flags = MENU_MOVE_FIRST;
    menu->row_count = stage->n_choices;
    // The keys that menu_question handles besides plain selection. A key added to its switch
    // belongs in this string too; \x18 is KEY_CTRL_X.
    menu->command_keys = "?=*\r\n\x18";

    birth_menu_data *data = new birth_menu_data{};
    data->selection = stage->initial_choice;
    data->allow_random = allow_random;
    data->count = stage->n_choices;
    data->hint = string_make(stage->hint ? stage->hint : "");
    data->items = new char *[data->count];
    for (int i = 0; i < data->count; i++)
        data->items[i] = string_make(stage->choices[i]);
    if (stage->helptexts) {
        data->help = new char *[data->count];
        for (int i = 0; i < data->count; i++)
            data->help[i] = string_make(stage->helptexts[i]);
    }
    // Both pointers are set before menu_init, so the display callback can find its rows from then
    // on.
    menu_data[menu_slot(menu)] = data;
    menu->row_data = data;
    menu->cursor_info_fn = help_fn;
    menu_init(menu, MENU_SKIN_SCROLL, &birth_iter, loc);
}

// Clears the whole screen, so menus drawn earlier have to be refreshed after it, as the
// BIRTH_METHOD stage does.
static void print_menu_instructions()
{
    Term_clear();
    const text_out_hook_fn old_hook = text_out_hook;
    text_out_hook = text_out_to_screen;
    text_out_indent = 2;
    Term_gotoxy(2, 1);
    text_out_e(
        "{lightblue}Please select your character from the menu below:{/}\n\n"
        "Use the {lightgreen}movement keys{/} to scroll the menu, {lightgreen}Enter{/} to select the "
        "current menu item, '{lightgreen}*{/}' for a random menu item, '{lightgreen}ESC{/}' to step back "
        "through the birth process, '{lightgreen}={/}' for the birth options, '{lightgreen}?{/} for help, "
        "or '{lightgreen}Ctrl-X{/}' to quit.");
    text_out_indent = 0;
    text_out_hook = old_hook;
}

// Builds a zeroed command with the choice argument. get_name_command overwrites that argument with
// its string.
static game_command command(game_command_code code, int choice = 0)
{
    game_command cmd{};
    cmd.command = code;
    cmd.argument.choice = choice;
    return cmd;
}

// Asks the current menu until a key yields a command. Events and keys that mean nothing here go
// round the loop again with the cursor where it was.
static game_command menu_question()
{
    birth_menu_data *data = data_of(current_menu);
    int cursor = data->selection;
    // The hint is written on row 7; clearing rows 7 to 9 removes what a longer hint of the
    // previous stage may have left there.
    for (int row = 7; row <= 9; row++)
        Term_erase(0, row, 255);
    c_put_str(COLOR_YELLOW, data->hint, 7, 2);

    for (;;) {
        const ui_event_data ke = menu_select(current_menu, &cursor, 0);
        if (ke.type == UE_ESCAPE || ke.type == UE_BACK) return command(CMD_STEP_BACK);
        if (ke.type != UE_SELECT) continue;
        switch (ke.key) {
        case MENU_KEY_SELECT:
        case '\r':
        case '\n': return command(CMD_CHOOSE, cursor);
        case '*':
            // This break leaves only the switch, so on a menu without random choice the key is
            // ignored and the question goes on.
            if (!data->allow_random) break;
            // Rand_div gives 0 to count - 1, so each row can come up. The menu is then redrawn
            // with the cursor on the drawn row, which stays visible beside the next menu.
            cursor = Rand_div(data->count);
            current_menu->cursor = cursor;
            menu_refresh(current_menu);
            return command(CMD_CHOOSE, cursor);
        case '=': return command(CMD_OPTIONS);
        case KEY_CTRL_X: return command(CMD_QUIT);
        case '?': return command(CMD_HELP);
        default: break;
        }
    }
}

// Answers with choice 1 for yes and 0 for no; Enter counts as no.
static game_command quickstart_question()
{
    for (;;) {
        // The prompt and the buttons are set up again on each pass, so they return after the help
        // file or a wrong key.
        put_str("Quick-start character based on previous one (y/n)? ", 2, 2);
        button_kill_all();
        button_add("[Exit]", KEY_CTRL_X);
        button_add("[ESC]", KEY_ESCAPE);
        button_add("[y]", 'y');
        button_add("[n]", 'n');
        button_add("[Help]", '?');
        const ui_event_data ke = inkey_ex();
        if (ke.type != UE_KEY) continue;
        switch (ke.key) {
        case KEY_CTRL_X: return command(CMD_QUIT);
        case 'N':
        case 'n':
        case '\r':
        case '\n': return command(CMD_CHOOSE, 0);
        case 'Y':
        case 'y': return command(CMD_CHOOSE, 1);
        case '?': show_file("birth.hlp", nullptr, 0, 0); break;
        default: bell("Illegal answer!"); break;
        }
    }
}

static void point_based_stats(game_event_type, event_payload *, void *)
{
    display_player_stat_info();
}

static void point_based_misc(game_event_type, event_payload *, void *)
{
    display_player_xtra_info();
}

// Lists what each statistic costs and the total. The budget is not sent as such but is spent plus
// remaining: with 18 spent and 2 left the line reads "Total Cost 18/20".
static void point_based_points(game_event_type, event_payload *data, void *)
{
    const event_birthstats &stats = data->birthstats;
    int sum = 0;
    put_str("Cost", 1, 74);
    for (int i = 0; i < A_MAX; i++) {
        put_str(format("%4d", stats.points[i]), 2 + i, 74);
        sum += stats.points[i];
    }
    put_str(format("Total Cost %2d/%2d.  Use 2/8 to move, 4/6 to modify, 'Enter' to accept.", sum,
                   sum + stats.remaining),
            0, 0);
}

// Draws the first screen directly, since the handlers act only on later events. Each handler added
// here must be removed by point_based_stop with the same arguments.
static void point_based_start()
{
    Term_clear();
    display_player_xtra_info();
    display_player_stat_info();
    event_add_handler(GE_STATS, point_based_stats, nullptr);
    event_add_handler(GE_GOLD, point_based_misc, nullptr);
    event_add_handler(GE_BIRTH_POINTS, point_based_points, nullptr);
}

static void point_based_stop()
{
    event_remove_handler(GE_STATS, point_based_stats, nullptr);
    event_remove_handler(GE_GOLD, point_based_misc, nullptr);
    event_remove_handler(GE_BIRTH_POINTS, point_based_points, nullptr);
}

static game_command point_based_command()
{
    for (;;) {
        // Costs fill columns 74 to 77 from row 2 down, so the cursor stands just after the cost of
        // the selected row.
        Term_gotoxy(78, stats_cursor + 2);
        const char key = inkey();
        if (key == '\r' || key == '\n') return command(CMD_ACCEPT_STATS);
        if (key == KEY_CTRL_X) return command(CMD_QUIT);
        if (key == KEY_ESCAPE) return command(CMD_STEP_BACK);
        switch (target_dir(key)) {
        // Adding A_MAX - 1 instead of subtracting 1 keeps the operand of % from going negative:
        // row 0 wraps to A_MAX - 1.
        case 8: stats_cursor = (stats_cursor + A_MAX - 1) % A_MAX; break;
        case 2: stats_cursor = (stats_cursor + 1) % A_MAX; break;
        case 4: return command(CMD_SELL_STAT, stats_cursor);
        case 6: return command(CMD_BUY_STAT, stats_cursor);
        default: break;
        }
    }
}

static void roller_newchar(game_event_type, event_payload *data, void *)
{
    display_player(0);
    // For the roller the remaining field serves as a flag: non-zero means there is an earlier
    // roll, which enables 'p' in roller_command.
    prev_roll = data->birthstats.remaining != 0;
    Term_fresh();
}

static void roller_start()
{
    prev_roll = false;
    Term_clear();
    event_add_handler(GE_BIRTH_POINTS, roller_newchar, nullptr);
}

static void roller_stop()
{
    event_remove_handler(GE_BIRTH_POINTS, roller_newchar, nullptr);
}

// Handles one event per call. Help, a wrong key or an event that is no key returns CMD_NULL, and
// the prompt is drawn anew on the next call.
static game_command roller_command()
{
    game_command cmd = command(CMD_NULL);
    button_add("[ESC]", KEY_ESCAPE);
    button_add("[Enter]", '\r');
    button_add("[r]", 'r');
    if (prev_roll) button_add("[p]", 'p');
    clear_from(Term->height - 2);
    redraw_stuff();
    Term_gotoxy(2, 23);
    Term_addstr(-1, COLOR_WHITE, "[");
    Term_addstr(-1, COLOR_WHITE, "'r' to reroll");
    if (prev_roll) Term_addstr(-1, COLOR_WHITE, ", 'p' for prev");
    Term_addstr(-1, COLOR_WHITE, ", or 'Enter' to accept");
    Term_addstr(-1, COLOR_WHITE, "]");

    const ui_event_data ke = inkey_ex();
    if (ke.type == UE_KEY) {
        switch (ke.key) {
        case KEY_ESCAPE:
            button_kill('r');
            button_kill('p');
            cmd = command(CMD_STEP_BACK);
            break;
        case '\r':
        case '\n': cmd = command(CMD_ACCEPT_STATS); break;
        case ' ':
        case 'r': cmd = command(CMD_REROLL); break;
        case 'p':
            // The key is checked against prev_roll again, since it can be typed even while neither
            // button nor prompt offers it.
            if (prev_roll)
                cmd = command(CMD_PREVIOUS_ROLL);
            else
                bell("Illegal roller command!");
            break;
        case KEY_CTRL_X: cmd = command(CMD_QUIT); break;
        case '?': do_cmd_help(); break;
        default: bell("Illegal roller command!"); break;
        }
    }
    // The buttons live only for this call; killing 'p' when it was not added finds no button and
    // changes nothing.
    button_kill(KEY_ESCAPE);
    button_kill('\r');
    button_kill('r');
    button_kill('p');
    redraw_stuff();
    return cmd;
}

static game_command get_name_command()
{
    char name[32];
    my_strcpy(name, op_ptr->full_name, sizeof name);
    if (!get_name(name, sizeof name)) return command(CMD_STEP_BACK);
    game_command cmd = command(CMD_SET_NAME);
    // The command outlives the local buffer, so it carries a heap copy, which is not freed here.
    cmd.argument.string = string_make(name);
    return cmd;
}

static game_command get_confirm_command()
{
    static const char prompt[] = "['ESC' to step back, 'S' to start over, or any other key to continue]";
    const int len = static_cast<int>(std::strlen(prompt));
    // Centres the prompt: its 69 characters on an 80-column terminal start at 40 - 34 = 6.
    put_str(prompt, Term->height - 1, Term->width / 2 - len / 2);
    button_kill_all();
    button_add("[Continue]", 'q');
    button_add("[ESC]", KEY_ESCAPE);
    button_add("[S]", 'S');
    redraw_stuff();

    // Acceptance is the default; only 'S', Ctrl-X and Escape replace it, so the 'q' sent by the
    // Continue button accepts like any other key.
    game_command cmd = command(CMD_ACCEPT_CHARACTER);
    const ui_event_data ke = inkey_ex();
    if (ke.type == UE_KEY) {
        if (ke.key == 'S')
            cmd = command(CMD_START_OVER);
        else if (ke.key == KEY_CTRL_X)
            cmd = command(CMD_QUIT);
        else if (ke.key == KEY_ESCAPE)
            cmd = command(CMD_STEP_BACK);
    }
    button_kill_all();
    redraw_stuff();
    clear_from(23);
    return cmd;
}

static game_command ui_get_birth_command()
{
    switch (current_stage) {
    case BIRTH_RESET: return quickstart_question();
    case BIRTH_SEX:
    case BIRTH_RACE:
    case BIRTH_CLASS:
    case BIRTH_METHOD: return menu_question();
    case BIRTH_POINTBASED: return point_based_command();
    case BIRTH_ROLLER: return roller_command();
    case BIRTH_NAME: return get_name_command();
    case BIRTH_CONFIRM: return get_confirm_command();
    default: return command(CMD_QUIT);
    }
}

// Tears down the old stage, then draws the new one. The tests on current_stage tell a step back
// from a step forward and depend on the numeric order of the stage constants.
static void birth_stage_changed(game_event_type, event_payload *data, void *)
{
    const event_birthstage &stage = data->birthstage;
    // Done even when the same stage is announced again, so its handlers are never registered
    // twice.
    if (current_stage == BIRTH_POINTBASED) point_based_stop();
    if (current_stage == BIRTH_ROLLER) roller_stop();

    switch (stage.stage) {
    case BIRTH_RESET: Term_clear(); break;
    case BIRTH_SEX:
        if (current_stage > BIRTH_METHOD) {
            Term_clear();
        } else if (current_stage >= BIRTH_SEX) {
            region_erase(&race_region);
        } else {
            print_menu_instructions();
        }
        init_birth_menu(&sex_menu, &stage, &gender_region, true, nullptr);
        current_menu = &sex_menu;
        break;
    case BIRTH_RACE:
        // A later stage means a step back, so the class menu to the right is wiped before race is
        // asked again.
        if (current_stage > BIRTH_RACE) region_erase(&class_region);
        init_birth_menu(&race_menu, &stage, &race_region, true, race_help);
        current_menu = &race_menu;
        break;
    case BIRTH_CLASS:
        if (current_stage > BIRTH_CLASS) region_erase(&roller_region);
        init_birth_menu(&class_menu, &stage, &class_region, true, class_help);
        current_menu = &class_menu;
        break;
    case BIRTH_METHOD:
        // The point-based and roller screens overwrote the menus. They are redrawn from their kept
        // copies, after the instructions because those clear the screen.
        if (current_stage > BIRTH_METHOD) {
            print_menu_instructions();
            menu_refresh(&sex_menu);
            menu_refresh(&race_menu);
            menu_refresh(&class_menu);
        }
        init_birth_menu(&roller_menu, &stage, &roller_region, false, nullptr);
        current_menu = &roller_menu;
        break;
    case BIRTH_POINTBASED: point_based_start(); break;
    case BIRTH_ROLLER: roller_start(); break;
    case BIRTH_NAME:
    case BIRTH_CONFIRM: display_player(0); break;
    default: break;
    }
    // Set last, because the tests above need the stage being left.
    current_stage = stage.stage;
}

static void free_birth_menus()
{
    for (menu_type *menu : {&sex_menu, &race_menu, &class_menu, &roller_menu})
        free_birth_menu(menu);
}

// Starts from BIRTH_RESET, so a stage left over from an earlier birth cannot make the first
// announcement look like a step back.
void ui_enter_birthscreen(game_event_type, event_payload *, void *)
{
    current_stage = BIRTH_RESET;
    event_add_handler(GE_BIRTH_STAGE, birth_stage_changed, nullptr);
    get_game_command = ui_get_birth_command;
}

void ui_leave_birthscreen(game_event_type, event_payload *, void *)
{
    free_birth_menus();
    event_remove_handler(GE_BIRTH_STAGE, birth_stage_changed, nullptr);
}

void ui_init_birthstate_handlers()
{
    event_add_handler(GE_ENTER_BIRTH, ui_enter_birthscreen, nullptr);
    event_add_handler(GE_LEAVE_BIRTH, ui_leave_birthscreen, nullptr);
}

// Event handlers and get_game_command are left as they are; only this file's own state is reset.
void birth_screens_reset()
{
    free_birth_menus();
    current_menu = nullptr;
    current_stage = BIRTH_RESET;
    prev_roll = false;
    stats_cursor = 0;
}
