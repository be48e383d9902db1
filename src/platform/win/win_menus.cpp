// The main window's menu: what it offers each time it opens, and its commands.
#include "platform/win/win_local.h"

#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>

#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/term.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "platform/win/menu_state.h"
#include "save/savefile.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/save_game.h"

// Decides what the menu offers and carries out what is chosen. setup_menus copies the present
// state into a menu_context and applies the answer of menu_states to each item; process_menus
// turns a command number back into an action. New and Open just leave a command in cmd for
// get_init_cmd, while changes of tiles queue a redraw key for the game. Many commands test the
// state again themselves and warn when they are refused.
bool low_priority;

// Control-R, the redraw command, queued after a change of tiles.
static constexpr int REDRAW_KEY = 18;

// The outcome is read from character_saved after the save command has run.
bool save_game_for_exit()
{
    msg_flag = false;
    do_cmd_save_game();
    return character_saved;
}

// Gathers the globals in one plain record, so that menu_states can work from its argument.
menu_context current_menu_context()
{
    menu_context c{};
    c.character_generated = character_generated;
    c.game_in_progress = game_in_progress;
    c.inkey_flag = inkey_flag;
    c.initialized = initialized;
    c.use_graphics = use_graphics;
    c.arg_graphics = arg_graphics;
    c.use_bigtile = use_bigtile;
    c.low_priority = low_priority;
    for (int i = 0; i < MAX_TERM_DATA; ++i) {
        c.visible[i] = data[i].visible;
        c.bizarre[i] = data[i].bizarre;
    }
    return c;
}

void setup_menus()
{
    HMENU menu = GetMenu(data[0].window);
    if (!menu) return;
    menu_item_state items[MENU_ITEMS];
    const int n = menu_states(current_menu_context(), items);
    for (int i = 0; i < n; ++i) {
        // MF_BYCOMMAND looks the item up by its command number, so the order of items does not
        // have to match the menu's layout.
        EnableMenuItem(menu, static_cast<UINT>(items[i].command),
                       MF_BYCOMMAND | (items[i].enabled ? MF_ENABLED : MF_DISABLED | MF_GRAYED));
        CheckMenuItem(menu, static_cast<UINT>(items[i].command),
                      MF_BYCOMMAND | (items[i].checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

// New and Open are refused before play starts and once a game is under way.
static bool may_choose_game(const char *refusal)
{
    if (!initialized) {
        plog("You cannot do that yet...");
        return false;
    }
    if (game_in_progress) {
        plog(refusal);
        return false;
    }
    return true;
}

static void open_game()
{
    if (!may_choose_game("You can't open a new game while you're still playing!")) return;
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = data[0].window;
    // Pairs of label and pattern, ended by an empty string: the literal's own terminator supplies
    // the last null.
    ofn.lpstrFilter = "Save Files (*.)\0*\0";
    ofn.nFilterIndex = 1;
    // The dialog shows the present savefile as its first choice and writes the chosen path
    // straight into it, so there is no copy to make afterwards.
    ofn.lpstrFile = savefile;
    ofn.nMaxFile = sizeof savefile;
    ofn.lpstrInitialDir = CARNVEL_DIR_SAVE;
    // NOCHANGEDIR restores the current directory after the dialog, so relative paths keep their
    // meaning.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    if (GetOpenFileNameA(&ofn)) {
        validate_file(savefile);
        cmd.command = CMD_LOAD_GAME;
    }
}

void display_help(const char *name)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_HELP, name);
    if (file_exists(path)) {
        ShellExecuteA(data[0].window, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    } else {
        plog_fmt("Cannot find help file: %s", path);
        plog("Use the online help files instead.");
    }
}

// The sizes are worked out first, as term_window_resize only reads the record.
static void resize_window(term_data *td)
{
    term_getsize(td);
    term_window_resize(td);
}

static void toggle_window(int i)
{
    term_data *td = &data[i];
    // Window 0 is the main window and cannot be hidden.
    if (!i) {
        plog("You are not allowed to do that!");
        return;
    }
    // The choice is recorded even when there is no window to show or hide.
    td->visible = !td->visible;
    if (!td->window) return;
    // ShowWindow sends messages to the window procedure before it returns, so the flag has to be
    // up for the whole call.
    td->size_hack = true;
    ShowWindow(td->window, td->visible ? SW_SHOW : SW_HIDE);
    td->size_hack = false;
    if (td->visible) term_data_redraw(td);
}

// A cell is never less than one pixel either way.
static void step_cell(term_data *td, int dwid, int dhgt)
{
    // Narrowing a cell 1 pixel wide gives max(0, 1) = 1, so it stays as it is.
    td->tile_wid = std::max(td->tile_wid + dwid, 1);
    td->tile_hgt = std::max(td->tile_hgt + dhgt, 1);
    resize_window(td);
}

// Gives the warning itself, so callers simply stop on false.
static bool at_command_in_play()
{
    if (inkey_flag && initialized) return true;
    plog("You may not do that right now.");
    return false;
}

// A refusal is announced even for the mode already in use, because the state is tested first. The
// new mode is stored before the react request that acts on it, and the redraw key comes last.
static void choose_graphics(int mode)
{
    if (!at_command_in_play() || mode == arg_graphics) return;
    arg_graphics = mode;
    Term_xtra_win_react();
    Term_key_push(REDRAW_KEY);
}

// Commands that apply to one window are a base number plus the window's index, so MENU_FONT + 2
// means data[2]. These ranges are tried first and return at once; the switch handles the single
// commands.
void process_menus(int command)
{
    if (command >= MENU_VISIBLE && command < MENU_VISIBLE + MAX_TERM_DATA) {
        toggle_window(command - MENU_VISIBLE);
        return;
    }
    if (command >= MENU_FONT && command < MENU_FONT + MAX_TERM_DATA) {
        term_change_font(&data[command - MENU_FONT]);
        return;
    }
    if (command >= MENU_BIZARRE && command < MENU_BIZARRE + MAX_TERM_DATA) {
        term_data *td = &data[command - MENU_BIZARRE];
        td->bizarre = !td->bizarre;
        resize_window(td);
        return;
    }
    // Each row changes the cell by one pixel in one direction, and the loop finds the row whose
    // range holds the command.
    const struct {
        int base, dwid, dhgt;
    } steps[] = {{MENU_WIDER, 1, 0}, {MENU_NARROWER, -1, 0}, {MENU_TALLER, 0, 1}, {MENU_SHORTER, 0, -1}};
    for (const auto &s : steps)
        if (command >= s.base && command < s.base + MAX_TERM_DATA) {
            step_cell(&data[command - s.base], s.dwid, s.dhgt);
            return;
        }
    // The upper bound is included: modes 0 to 3 make four commands.
    if (command >= MENU_GRAPHICS && command <= MENU_GRAPHICS + 3) {
        choose_graphics(command - MENU_GRAPHICS);
        return;
    }

    switch (command) {
    case MENU_NEW:
        if (may_choose_game("You can't start a new game while you're still playing!"))
            cmd.command = CMD_NEW_GAME;
        break;
    case MENU_OPEN: open_game(); break;
    case MENU_SAVE:
        // Saving needs a game under way, a finished character and a game waiting for a key at its
        // command prompt.
        if (game_in_progress && character_generated && inkey_flag) {
            msg_flag = false;
            do_cmd_save_game();
        } else {
            plog("You may not do that right now.");
        }
        break;
    case MENU_EXIT: close_main_window(); break;
    case MENU_BIGTILE:
        if (!at_command_in_play()) break;
        use_bigtile = !use_bigtile;
        // The game repaints when it reads this key, so nothing is drawn here.
        Term_key_push(REDRAW_KEY);
        break;
    case MENU_LOW_PRIORITY:
        low_priority = !low_priority;
        SetPriorityClass(GetCurrentProcess(), low_priority ? IDLE_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS);
        break;
    case MENU_MAP:
        // Does not return until a key ends the map view.
        if (at_command_in_play()) windows_map();
        break;
    case MENU_HELP: display_help("carnvel.hlp"); break;
    default: break;
    }
}
