// The window procedures: keys, clicks, menus, sizes, repaints and closing.
#include "platform/win/win_local.h"

#include "core/fatal.h"
#include "game/game_state.h"
#include "platform/win/cell_metrics.h"
#include "platform/win/key_sequence.h"
#include "ui/cmd_redraw.h"
#include "ui/inkey.h"

// Turns Windows messages into key presses, clicks, menu commands and size changes. Both window
// procedures offer a message to common_message first; what it declines goes to the procedure's own
// switch and, if not settled there, to DefWindowProcA. A window finds its term_data through a
// pointer at offset 0 of its extra bytes, stored from my_td on WM_NCCREATE, so my_td must be set
// while the window is created. An entry's size_hack flag makes the size handlers ignore size
// messages that the program causes itself.
static term_data *window_td(HWND hwnd)
{
    return reinterpret_cast<term_data *>(GetWindowLongPtrA(hwnd, 0));
}

static bool key_down(int vk)
{
    // The high bit of the 16-bit result means the key is down; the low bit is the toggle state and
    // is masked out.
    return (GetKeyState(vk) & 0x8000) != 0;
}

// A special key becomes its sequence on the active terminal; true when it was one.
static bool special_keydown(WPARAM vk, LPARAM lparam)
{
    // The range test comes first so that the table is not indexed at 256 or above. Ordinary keys
    // return false here and arrive as WM_CHAR instead.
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
    // Mouse coordinates are signed 16-bit values: the cast to short turns 0xFFFF into -1, where
    // LOWORD alone would give 65535.
    const int x = static_cast<short>(LOWORD(lparam));
    const int y = static_cast<short>(HIWORD(lparam));
    Term_mousepress(cell_of_pixel(x, td->tile_wid), cell_of_pixel(y, td->tile_hgt), button);
}

// Shared by both procedures: input and repaint messages; true when handled.
static bool common_message(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam, LRESULT &result)
{
    switch (msg) {
    // The entry is stored before WM_CREATE arrives; returning false lets DefWindowProcA carry on
    // with the creation.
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
    case WM_PALETTECHANGED:
        // The window that changed the palette gets this message too, and realizing again in answer
        // could go round for ever.
        if (reinterpret_cast<HWND>(wparam) == hwnd) return false;
        [[fallthrough]];
    case WM_QUERYNEWPALETTE: {
        if (!paletted || !hPal) return false;
        HDC hdc = GetDC(hwnd);
        SelectPalette(hdc, hPal, FALSE);
        // RealizePalette returns how many entries changed, so a repaint is asked for only when
        // that is not 0.
        if (RealizePalette(hdc)) InvalidateRect(hwnd, nullptr, TRUE);
        ReleaseDC(hwnd, hdc);
        result = 0;
        return true;
    }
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

// The least outer size of the main window: 80 by 24 cells.
static LRESULT main_minmax(const term_data *td, MINMAXINFO *info)
{
    // Windows sends WM_GETMINMAXINFO before WM_NCCREATE, when the window has no entry yet and the
    // tile size is unknown.
    if (!td) return 1;
    // With 8 by 13 tiles and borders of 2 the client area is 80 * 8 + 4 = 644 by 24 * 13 + 4 + 1 =
    // 317 pixels; the frame, caption and menu bar are added next.
    RECT rc{0, 0, 80 * td->tile_wid + td->border_left + td->border_right,
            24 * td->tile_hgt + td->border_top + td->border_bottom + 1};
    AdjustWindowRectEx(&rc, td->style, TRUE, td->ex_style);
    // The adjusted left and top lie below zero, so the size is the distance between the edges, not
    // right and bottom alone.
    info->ptMinTrackSize.x = rc.right - rc.left;
    info->ptMinTrackSize.y = rc.bottom - rc.top;
    return 0;
}

// Stores a window's new size in cells; true when it changed.
static bool take_cells(term_data *td, LPARAM lparam, int least_cols, int least_rows)
{
    const int cols = cells_in_client(LOWORD(lparam), td->border_left, td->tile_wid, least_cols);
    const int rows = cells_in_client(HIWORD(lparam), td->border_top, td->tile_hgt, least_rows);
    // A drag that moves the edge by less than a cell can end here, which spares the caller a
    // resize and repaint.
    if (cols == td->cols && rows == td->rows) return false;
    td->cols = static_cast<byte>(cols);
    td->rows = static_cast<byte>(rows);
    return true;
}

static void show_sub_windows(bool show)
{
    for (int i = 1; i < MAX_TERM_DATA; ++i) {
        term_data *sub = &data[i];
        // A sub-window the player has hidden stays hidden when the main window is restored.
        if (!sub->window || !sub->visible) continue;
        // ShowWindow can send WM_SIZE before it returns; the flag makes sub_size ignore it.
        sub->size_hack = true;
        // SW_SHOWNA shows the window without activating it, so the main window keeps the keyboard.
        ShowWindow(sub->window, show ? SW_SHOWNA : SW_HIDE);
        sub->size_hack = false;
    }
}

static LRESULT main_size(term_data *td, WPARAM kind, LPARAM lparam, bool &handled)
{
    handled = true;
    // WM_SIZE also arrives during CreateWindowExA, before td->window is assigned and the terminal
    // is linked, so there is nothing to resize yet.
    if (!td || !td->window || td->size_hack) return 1;
    if (kind == SIZE_MINIMIZED) {
        show_sub_windows(false);
        return 0;
    }
    if (kind != SIZE_RESTORED && kind != SIZE_MAXIMIZED) {
        handled = false;
        return 0;
    }
    if (take_cells(td, lparam, 80, 24)) {
        // Term_resize works on the active terminal. Unlike in sub_size, the terminal activated
        // here stays active.
        Term_activate(&td->t);
        Term_resize(td->cols, td->rows);
        InvalidateRect(td->window, nullptr, TRUE);
    }
    // Runs even when the cell count is unchanged, as a return from the minimized state must bring
    // the sub-windows back.
    show_sub_windows(true);
    return 0;
}

static LRESULT sub_size(term_data *td, LPARAM lparam)
{
    if (!td || !td->window || td->size_hack) return 1;
    // Keeps a WM_SIZE raised during this work from entering the function again.
    td->size_hack = true;
    if (take_cells(td, lparam, 1, 1)) {
        term *old = Term;
        Term_activate(&td->t);
        Term_resize(td->cols, td->rows);
        // The earlier terminal comes back, so the game's later output does not land in this
        // sub-window.
        Term_activate(old);
        InvalidateRect(td->window, nullptr, TRUE);
        if (character_dungeon) do_cmd_redraw();
    }
    td->size_hack = false;
    return 0;
}

// A sub-window is hidden, never destroyed: its terminal stays and may still be drawn.
static void hide_sub_window(term_data *td, HWND hwnd)
{
    if (!td || !td->visible) return;
    td->visible = false;
    ShowWindow(hwnd, SW_HIDE);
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
    case WM_INITMENU: setup_menus(); return 0;
    case WM_COMMAND: process_menus(LOWORD(wparam)); return 0;
    // Returning 0 keeps the message from DefWindowProcA, which would destroy the window even when
    // the close was refused.
    case WM_CLOSE: close_main_window(); return 0;
    case WM_GETMINMAXINFO: return main_minmax(td, reinterpret_cast<MINMAXINFO *>(lparam));
    case WM_SIZE: {
        bool handled = false;
        const LRESULT r = main_size(td, wparam, lparam, handled);
        if (handled) return r;
        break;
    }
    case WM_ACTIVATE:
        if (wparam && !HIWORD(lparam)) {
            // Each sub-window is put directly behind the main window without being activated;
            // counting down leaves the lowest number nearest to it.
            for (int i = MAX_TERM_DATA - 1; i >= 1; --i)
                if (data[i].window)
                    SetWindowPos(data[i].window, hwnd, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
            SetFocus(hwnd);
            return 0;
        }
        break;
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
    case WM_CREATE:
    case WM_GETMINMAXINFO: return 0;
    case WM_SIZE: return sub_size(td, lparam);
    case WM_NCLBUTTONDOWN:
        // Caught on the button press: the close box and the caption icon both hide the window, and
        // DefWindowProcA does not start its own tracking.
        if (wparam == HTCLOSE || wparam == HTSYSMENU) {
            hide_sub_window(td, hwnd);
            return 0;
        }
        break;
    // The default answer to WM_CLOSE is DestroyWindow, which would leave td->window naming a dead
    // window.
    case WM_CLOSE: hide_sub_window(td, hwnd); return 0;
    default: break;
    }
    return DefWindowProcA(hwnd, msg, wparam, lparam);
}
