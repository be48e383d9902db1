// The window procedures: keys, clicks, menus, sizes, repaints and closing.
#include "platform/win/win_local.h"

#include "core/fatal.h"
#include "game/game_state.h"
#include "platform/win/key_sequence.h"
#include "ui/inkey.h"

static term_data *window_td(HWND hwnd)
{
    return reinterpret_cast<term_data *>(GetWindowLongPtrA(hwnd, 0));
}

static bool key_down(int vk)
{
    return (GetKeyState(vk) & 0x8000) != 0;
}

// A special key becomes its sequence on the active terminal; true when it was one.
static bool special_keydown(WPARAM vk, LPARAM lparam)
{
    if (vk >= 256 || !special_key[vk]) return false;
    byte seq[KEY_SEQUENCE_MAX];
    const std::size_t n = special_key_sequence(key_down(VK_CONTROL), key_down(VK_SHIFT), key_down(VK_MENU),
                                               static_cast<unsigned long>(lparam), seq);
    for (std::size_t i = 0; i < n; ++i)
        Term_keypress(seq[i]);
    return true;
}

static void mouse_click(const term_data *td, LPARAM lparam, int button)
{
    const int x = static_cast<short>(LOWORD(lparam));
    const int y = static_cast<short>(HIWORD(lparam));
    Term_mousepress(x / td->tile_wid, y / td->tile_hgt, button);
}

// Shared by both procedures: input and repaint messages; true when handled.
static bool common_message(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, LRESULT &result)
{
    switch (msg) {
    case WM_NCCREATE: SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(my_td)); return false;
    case WM_PAINT:
        handle_wm_paint(hwnd);
        result = 0;
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (!special_keydown(wparam, lparam)) return false;
        result = 0;
        return true;
    case WM_CHAR:
        Term_keypress(static_cast<int>(wparam));
        result = 0;
        return true;
    default: return false;
    }
}

// Closing the main window: allowed before a character exists and at the command prompt,
// where the game is saved first; a failed save keeps the game going.
void close_main_window()
{
    if (game_in_progress && character_generated) {
        if (!inkey_flag) {
            plog("You may not do that right now.");
            return;
        }
        if (!save_game_for_exit()) return;
    }
    quit(nullptr);
}

LRESULT CALLBACK CarnvelWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = 0;
    if (common_message(hwnd, msg, wparam, lparam, result)) return result;
    term_data *td = window_td(hwnd);
    switch (msg) {
    case WM_CREATE: return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (td) mouse_click(td, lparam, msg == WM_LBUTTONDOWN ? 1 : msg == WM_RBUTTONDOWN ? 2 : 3);
        break;
    case WM_COMMAND: process_menus(LOWORD(wparam)); return 0;
    case WM_CLOSE: close_main_window(); return 0;
    default: break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}

LRESULT CALLBACK CarnvelListProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    LRESULT result = 0;
    if (common_message(hwnd, msg, wparam, lparam, result)) return result;
    term_data *td = window_td(hwnd);
    switch (msg) {
    case WM_CREATE: return 0;
    case WM_CLOSE:
        // Hidden, never destroyed: the terminal stays and the game may draw into it.
        if (td && td->visible) {
            td->visible = false;
            ShowWindow(hwnd, SW_HIDE);
        }
        return 0;
    default: break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}
