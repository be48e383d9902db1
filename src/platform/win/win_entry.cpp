// The Windows program's entry: window classes, start-up checks, colours, windows, the
// command line, and then the game.
#include "platform/win/win_local.h"

#include "core/fatal.h"
#include "core/front_end.h"
#include "game/game_command.h"
#include "game/game_loop.h"
#include "platform/win/key_sequence.h"
#include "platform/win/display_colors.h"
#include "ui/display.h"

static bool register_class(HINSTANCE instance, WNDPROC proc, const char *menu, const char *name)
{
    WNDCLASSA wc{};
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(term_data *);
    wc.hInstance = instance;
    wc.hIcon = hIcon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int)
{
    if (!previous) {
        hIcon = LoadIconA(instance, "CARNVEL");
        if (!register_class(instance, CarnvelWndProc, "CARNVEL", AppName)) ExitProcess(1);
        if (!register_class(instance, CarnvelListProc, nullptr, CrvList)) ExitProcess(2);
    }
    hInstance = instance;
    plog_aux = hack_plog;
    quit_aux = hack_quit;

    init_stuff();

    for (const byte *k = special_key_list; *k; ++k)
        special_key[*k] = true;

    HDC hdc = GetDC(nullptr);
    colors16 = GetDeviceCaps(hdc, BITSPIXEL) == 4;
    paletted = (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0;
    ReleaseDC(nullptr, hdc);

    win_colors_build(carnvel_color_table);

    init_windows();

    plog_aux = hook_plog;
    quit_aux = hook_quit;
    CARNVEL_SYS = "win";

    check_for_save_file(command_line);
    get_game_command = get_init_cmd;
    init_display();

    initialized = true;
    play_game();
    quit(nullptr);
}
