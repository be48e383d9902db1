// The main window's menu commands.
#include "platform/win/win_local.h"

#include <commdlg.h>

#include <cstring>

#include "core/fatal.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "platform/win/menu_ids.h"
#include "save/savefile.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/save_game.h"

bool save_game_for_exit()
{
    msg_flag = false;
    do_cmd_save_game();
    return character_saved;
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
    ofn.lpstrFilter = "Save Files (*.)\0*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = savefile;
    ofn.nMaxFile = sizeof savefile;
    ofn.lpstrInitialDir = CARNVEL_DIR_SAVE;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    if (GetOpenFileNameA(&ofn)) {
        validate_file(savefile);
        cmd.command = CMD_LOAD_GAME;
    }
}

void process_menus(int command)
{
    switch (command) {
    case IDM_FILE_NEW:
        if (may_choose_game("You can't start a new game while you're still playing!"))
            cmd.command = CMD_NEW_GAME;
        break;
    case IDM_FILE_OPEN: open_game(); break;
    case IDM_FILE_SAVE:
        if (game_in_progress && character_generated && inkey_flag) {
            msg_flag = false;
            do_cmd_save_game();
        } else {
            plog("You may not do that right now.");
        }
        break;
    case IDM_FILE_EXIT: close_main_window(); break;
    default: break;
    }
}
