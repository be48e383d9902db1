// The Windows program's entry: window classes, start-up checks, colours, windows, the
// command line, and then the game.
#include "platform/win/win_local.h"

#include "core/fatal.h"
#include "core/front_end.h"
#include "game/game_command.h"
#include "game/game_loop.h"
#include "platform/win/display_colors.h"
#include "ui/display.h"
#include "ui/inkey.h"

// Brings the program up in a fixed order, then hands control to the game. A plain pair of warning
// and quit hooks serves until init_windows has run; the pair that uses the main window and saves
// the preferences replaces it afterwards. The command source is in place before play_game starts.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int)
{
    if (!previous) {
        if (const int failed = register_window_classes(instance)) ExitProcess(static_cast<UINT>(failed));
    }
    hInstance = instance;
    plog_aux = hack_plog;
    quit_aux = hack_quit;

    init_stuff();

    set_special_keys();

    HDC hdc = GetDC(nullptr);
    colors16 = GetDeviceCaps(hdc, BITSPIXEL) == 4;
    paletted = (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0;
    ReleaseDC(nullptr, hdc);

    win_colors_build(carnvel_color_table);

    init_windows();

    plog_aux = hook_plog;
    quit_aux = hook_quit;
    CARNVEL_SYS = "win";
    sound_hook = Term_xtra_win_sound;

    // A savefile named here sets cmd, so get_init_cmd returns without waiting for the menu.
    check_for_save_file(command_line);
    get_game_command = get_init_cmd;
    init_display();

    // Until this is set the menu refuses New and Open.
    initialized = true;
    play_game();
    quit(nullptr);
}
