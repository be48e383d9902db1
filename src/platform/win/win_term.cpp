// The eight windows and their terminals: creation, fonts, and the hooks the terminal
// layer draws and reads input through.
#include "platform/win/win_local.h"

#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/fatal.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/memory.h"
#include "core/strings.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "platform/win/display_colors.h"
#include "platform/win/font_names.h"
#include "platform/win/gamma_table.h"
#include "player/player.h"
#include "ui/visuals.h"

// Owns the window table and ties each entry to a terminal: term_data_link installs hooks that draw
// with GDI and pump messages, and front_data leads a hook back to its entry. init_windows applies
// defaults, preferences, styles and fonts in that order before creating windows, since each step
// builds on the one before. The drawing hooks work on the active terminal, so redrawing another
// one means activating it and then restoring the old one. release_windows undoes the fonts,
// windows and terminals.
term_data data[MAX_TERM_DATA];
// The entry whose window is being created, for WM_NCCREATE to pick up; null outside create_window.
term_data *my_td;

// GDI objects made and not yet deleted, kept by gdi_made and gdi_delete, so each object passed to
// one must go through the other.
int gdi_objects_live;

HGDIOBJ gdi_made(HGDIOBJ obj)
{
    // A failed creation gives null and is not counted; the null is passed on to the caller.
    if (obj) ++gdi_objects_live;
    return obj;
}

void gdi_delete(HGDIOBJ obj)
{
    if (obj && DeleteObject(obj)) --gdi_objects_live;
}

static HBRUSH cursor_brush;

static constexpr char DEFAULT_FONT[] = "8X13.FON";

static term_data *active_td()
{
    return static_cast<term_data *>(Term->front_data);
}

// The GDI colour text of attribute attr is drawn in.
static COLORREF text_colour(byte attr)
{
    if (colors16) return PALETTEINDEX(win_pal[attr]);
    // Here the sixteen colours repeat: attribute 20 uses entry 20 & 15 = 4.
    if (paletted) return win_clr[attr & 15];
    return win_clr[attr];
}

// Gives the pixels of n cells in one row. With 8 by 13 tiles and borders of 2, x 3, y 2 and n 4
// give left 26, right 58, top 28 and bottom 41.
static RECT cell_rect(const term_data *td, int x, int y, int n)
{
    RECT rc;
    rc.left = x * td->tile_wid + td->border_left;
    rc.right = rc.left + n * td->tile_wid;
    rc.top = y * td->tile_hgt + td->border_top;
    rc.bottom = rc.top + td->tile_hgt;
    return rc;
}

static void fill_black(HDC hdc, const RECT &rc)
{
    SetBkColor(hdc, RGB(0, 0, 0));
    // With ETO_OPAQUE and no text, the call just fills the rectangle with the background colour,
    // so no brush is needed.
    ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
}

// Terminal hooks.

static errr Term_user_win(int)
{
    return 0;
}

// Dispatches one message; with wait, waits for it. The end of the queue ends the program.
static void pump_one(bool wait)
{
    MSG msg;
    if (wait) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // GetMessageA reports an error as -1, which a plain test for nonzero would take for a
        // message.
        if (got == -1) {
            show_win_error();
            quit("Cannot read the window messages");
        }
        if (got == 0) quit(nullptr);
    } else if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        return;
    }
    // TranslateMessage posts the WM_CHAR that common_message turns into a key press; without it
    // ordinary keys would be lost.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

static void pump_all()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

static void clear_window(const term_data *td)
{
    if (!td->window) return;
    HDC hdc = GetDC(td->window);
    RECT rc = cell_rect(td, 0, 0, td->cols);
    // cell_rect is one row high, so the bottom is moved down to take in all the rows.
    rc.bottom = rc.top + td->rows * td->tile_hgt;
    fill_black(hdc, rc);
    ReleaseDC(td->window, hdc);
}

// Returns 0 for a request it knows and 1 for another. The input requests return no key themselves:
// they dispatch messages, and the window procedures queue the keys.
static errr Term_xtra_win(int request, int value)
{
    switch (request) {
    case TERM_XTRA_EVENT: pump_one(value != 0); return 0;
    case TERM_XTRA_FLUSH: pump_all(); return 0;
    case TERM_XTRA_CLEAR: clear_window(active_td()); return 0;
    case TERM_XTRA_NOISE: MessageBeep(MB_ICONASTERISK); return 0;
    case TERM_XTRA_IDLE: pump_one(false); return 0;
    case TERM_XTRA_REACT: Term_xtra_win_react(); return 0;
    case TERM_XTRA_DELAY:
        // A negative value cast to DWORD would be a huge wait; -1 would be INFINITE.
        if (value > 0) Sleep(static_cast<DWORD>(value));
        return 0;
    default: return 1;
    }
}

static errr frame_cells(int x, int y, int n)
{
    term_data *td = active_td();
    if (!td->window) return 0;
    RECT rc = cell_rect(td, x, y, n);
    // While the map is active the frame follows the map's tile size and covers one tile, whatever
    // n is.
    if (td->map_active) {
        rc.left = td->border_left + x * td->map_tile_wid;
        rc.top = td->border_top + y * td->map_tile_hgt;
        rc.right = rc.left + td->map_tile_wid;
        rc.bottom = rc.top + td->map_tile_hgt;
    }
    HDC hdc = GetDC(td->window);
    FrameRect(hdc, &rc, cursor_brush);
    ReleaseDC(td->window, hdc);
    return 0;
}

static errr Term_curs_win(int x, int y)
{
    return frame_cells(x, y, 1);
}

static errr Term_bigcurs_win(int x, int y)
{
    return frame_cells(x, y, 2);
}

static errr Term_wipe_win(int x, int y, int n)
{
    term_data *td = active_td();
    if (!td->window) return 0;
    HDC hdc = GetDC(td->window);
    fill_black(hdc, cell_rect(td, x, y, n));
    ReleaseDC(td->window, hdc);
    return 0;
}

void term_draw_text(HDC hdc, const term_data *td, int x, int y, int n, byte attr, const char *s)
{
    RECT rc = cell_rect(td, x, y, n);
    SetBkColor(hdc, RGB(0, 0, 0));
    SetTextColor(hdc, text_colour(attr));
    // The old font is selected back at the end, so td->font is not left in the device context when
    // term_force_font deletes it.
    HGDIOBJ old_font = SelectObject(hdc, td->font);
    // One call can draw the whole string only if the font's cell equals the tile; otherwise each
    // character needs its own position.
    if (td->bizarre || td->tile_wid != td->font_wid || td->tile_hgt != td->font_hgt) {
        // One character at a time, each centred in its cell.
        ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
        // A 16 by 26 tile with an 8 by 13 font gives offsets (16 - 8) / 2 = 4 and (26 - 13) / 2 =
        // 6. The strip was filled black first because these smaller rectangles leave gaps between
        // them.
        rc.left += (td->tile_wid - td->font_wid) / 2;
        rc.top += (td->tile_hgt - td->font_hgt) / 2;
        rc.right = rc.left + td->font_wid;
        rc.bottom = rc.top + td->font_hgt;
        for (int i = 0; i < n; ++i) {
            ExtTextOutA(hdc, rc.left, rc.top, ETO_CLIPPED, &rc, s + i, 1, nullptr);
            // The step is the tile's width, not the font's, which keeps the characters on the
            // grid.
            OffsetRect(&rc, td->tile_wid, 0);
        }
    } else {
        ExtTextOutA(hdc, rc.left, rc.top, ETO_OPAQUE | ETO_CLIPPED, &rc, s, static_cast<UINT>(n), nullptr);
    }
    SelectObject(hdc, old_font);
}

static errr Term_text_win(int x, int y, int n, byte attr, const char *s)
{
    term_data *td = active_td();
    if (!td->window) return 0;
    HDC hdc = GetDC(td->window);
    term_draw_text(hdc, td, x, y, n, attr, s);
    ReleaseDC(td->window, hdc);
    return 0;
}

static byte gamma_corrected(byte component)
{
    // init_windows builds the table only for a correction above 0, so it is read only under the
    // same condition.
    return gamma_correction > 0 ? gamma_table[component] : component;
}

// Colours from the colour table, sound, the tile mode asked for, and each window's
// terminal at its window's size.
void Term_xtra_win_react()
{
    // Column 0 of the colour table serves as the index for a 16-colour display; columns 1 to 3 are
    // the components for the others.
    if (colors16) {
        for (int i = 0; i < 256; ++i)
            win_pal[i] = carnvel_color_table[i][0];
    } else {
        bool changed = false;
        for (int i = 0; i < 256; ++i) {
            const u32b c = win_colour(gamma_corrected(carnvel_color_table[i][1]),
                                      gamma_corrected(carnvel_color_table[i][2]),
                                      gamma_corrected(carnvel_color_table[i][3]));
            changed = changed || c != win_clr[i];
            win_clr[i] = c;
        }
        // The palette is rebuilt once, after the whole table is stored, and not at all if no entry
        // differs.
        if (changed) new_palette();
    }
    if (op_ptr->opt[OPT_use_sound] && !init_sound()) {
        plog("Cannot initialize sound!");
        op_ptr->opt[OPT_use_sound] = false;
    }
    // The old bitmaps are freed before others are loaded. If loading fails, both modes end at 0,
    // so the next call does not try again.
    if (use_graphics != arg_graphics) {
        use_transparency = false;
        FreeDIB(&infGraph);
        FreeDIB(&infMask);
        if (arg_graphics && !init_graphics()) {
            plog("Cannot initialize graphics!");
            arg_graphics = 0;
        }
        use_graphics = arg_graphics;
        reset_visuals();
    }
    for (term_data &td : data) {
        // A terminal that already has its window's size is passed over, which avoids a needless
        // redraw.
        if (!td.t.wanted || (td.cols == td.t.width && td.rows == td.t.height)) continue;
        term *old = Term;
        Term_activate(&td.t);
        Term_resize(td.cols, td.rows);
        Term_redraw();
        Term_activate(old);
    }
}

// Set-up.

void term_data_link(term_data *td)
{
    term *t = &td->t;
    term_init(t, td->cols, td->rows, static_cast<int>(td->queue_size));
    t->soft_cursor = true;
    t->high_bit_pict = true;
    t->blank_attr = 1;
    t->blank_char = ' ';
    t->user_hook = Term_user_win;
    t->xtra_hook = Term_xtra_win;
    t->curs_hook = Term_curs_win;
    t->bigcurs_hook = Term_bigcurs_win;
    t->wipe_hook = Term_wipe_win;
    t->text_hook = Term_text_win;
    t->pict_hook = Term_pict_win;
    // active_td reads this, so it must be set before a drawing hook runs. The entries lie in a
    // fixed array, so the pointer stays valid.
    t->front_data = td;
}

void term_getsize(term_data *td)
{
    // Keeps the cell area from shrinking to nothing.
    if (td->cols < 1) td->cols = 1;
    if (td->rows < 1) td->rows = 1;
    RECT rc;
    rc.left = 0;
    rc.top = 0;
    rc.right = td->cols * td->tile_wid + td->border_left + td->border_right;
    rc.bottom = td->rows * td->tile_hgt + td->border_top + td->border_bottom;
    // The rectangle goes in as the client area and comes out as the whole window, frame included:
    // 80 by 24 cells of 8 by 13 with borders of 2 go in as 644 by 316.
    AdjustWindowRectEx(&rc, td->style, TRUE, td->ex_style);
    td->size_wid = rc.right - rc.left;
    td->size_hgt = rc.bottom - rc.top;
    // The window may have been moved since the position was stored, so the present one is taken.
    if (td->window) {
        GetWindowRect(td->window, &rc);
        td->pos_x = rc.left;
        td->pos_y = rc.top;
    }
}

void term_window_resize(const term_data *td)
{
    if (!td->window) return;
    // SWP_NOMOVE makes Windows ignore the two zeros given as the position.
    SetWindowPos(td->window, nullptr, 0, 0, td->size_wid, td->size_hgt, SWP_NOMOVE | SWP_NOZORDER);
    InvalidateRect(td->window, nullptr, TRUE);
}

void term_remove_font(const char *name)
{
    char path[1024];
    std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_FONT, name);
    RemoveFontResourceA(path);
}

static bool font_used_elsewhere(const term_data *td, const char *name)
{
    // Windows may share a font file, and its resource may go only with the last user, so every
    // entry but td itself is compared by name.
    for (const term_data &other : data)
        if (&other != td && other.font_file && !std::strcmp(other.font_file, name)) return true;
    return false;
}

// Drops the entry's font and loads the one at path, returning 0 on success and 1 on failure. Apart
// from a null path, a failure leaves the entry with no font and no font_file, so the caller must
// load another. The tile size is left to the caller.
int term_force_font(term_data *td, const char *path)
{
    if (!path) return 1;
    gdi_delete(td->font);
    td->font = nullptr;
    if (td->font_file) {
        if (!font_used_elsewhere(td, td->font_file)) term_remove_font(td->font_file);
        string_free(td->font_file);
        td->font_file = nullptr;
    }

    char buf[1024];
    my_strcpy(buf, path, sizeof buf);
    int wid = 0;
    int hgt = 0;
    char *base = analyze_font(buf, &wid, &hgt);
    const std::size_t len = std::strlen(base);
    // The length is tested first, so that base + len - 4 cannot point before the string.
    if (len < 4 || std::strcmp(base + len - 4, ".FON") != 0) return 1;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return 1;
    if (!AddFontResourceA(path)) return 1;
    // Tells the other top-level windows that the list of fonts has changed.
    SendMessageA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);

    td->font_file = string_make(base);
    char face[1024];
    my_strcpy(face, base, sizeof face);
    // The face name is the file name without its extension: "8X13.FON" has length 8, and the cut
    // at 4 leaves "8X13".
    face[len - 4] = '\0';
    td->font = static_cast<HFONT>(
        gdi_made(CreateFontA(hgt, wid, 0, 0, FW_DONTCARE, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH, face)));
    // If either size is 0, both are replaced by the font's own measurements.
    if (!wid || !hgt) {
        HDC hdc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(hdc, td->font);
        TEXTMETRICA tm;
        GetTextMetricsA(hdc, &tm);
        SelectObject(hdc, old);
        ReleaseDC(nullptr, hdc);
        wid = tm.tmAveCharWidth;
        hgt = tm.tmHeight;
    }
    td->font_wid = wid;
    td->font_hgt = hgt;
    return 0;
}

static void set_defaults()
{
    for (int i = 0; i < MAX_TERM_DATA; ++i) {
        // The clearing below drops pointers without freeing them, so this may run only before the
        // entries own strings, fonts or windows.
        term_data *td = &data[i];
        *td = term_data{};
        td->title = carnvel_term_name[i];
        td->rows = 24;
        td->cols = 80;
        if (i == 0) {
            td->queue_size = 1024;
            td->visible = true;
            td->border_left = td->border_top = td->border_right = td->border_bottom = 2;
            td->pos_x = 30;
            td->pos_y = 20;
        } else {
            td->queue_size = 16;
            td->border_left = td->border_top = td->border_right = td->border_bottom = 1;
            // The sub-windows form a cascade: number 1 stands at 6 * 30 = 180, 6 * 20 = 120 and
            // number 7 at 0, 0.
            td->pos_x = (7 - i) * 30;
            td->pos_y = (7 - i) * 20;
        }
        td->bizarre = true;
        // Made with string_make, not pointed at the literal, because load_prefs_aux hands
        // font_want to string_free.
        td->font_want = string_make(DEFAULT_FONT);
        td->tile_wid = 8;
        td->tile_hgt = 13;
    }
}

static void set_styles_after_prefs()
{
    // The main window is shown whatever the preferences say; only its maximized state is taken
    // from them.
    data[0].visible = true;
    data[0].style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | (data[0].maximized ? WS_MAXIMIZE : 0);
    data[0].ex_style = 0;
    for (int i = 1; i < MAX_TERM_DATA; ++i) {
        data[i].style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        data[i].ex_style = WS_EX_TOOLWINDOW;
    }
}

static void load_fonts()
{
    for (term_data &td : data) {
        char path[1024];
        std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_FONT, td.font_want);
        // The tile size is reset along with the font, since the one read from the preferences was
        // meant for the font that failed.
        if (term_force_font(&td, path)) {
            std::snprintf(path, sizeof path, "%s\\%s", CARNVEL_DIR_XTRA_FONT, DEFAULT_FONT);
            term_force_font(&td, path);
            td.tile_wid = 8;
            td.tile_hgt = 13;
            td.bizarre = true;
        }
        // No size from the INI file or the font's name: the font's own cell.
        if (td.tile_wid < 1) td.tile_wid = std::max(td.font_wid, 1);
        // At least 1, because handle_wm_paint divides by the tile size.
        if (td.tile_hgt < 1) td.tile_hgt = std::max(td.font_hgt, 1);
        // Worked out before the windows exist, as create_window needs the outer size.
        term_getsize(&td);
        term_window_resize(&td);
    }
}

static HWND create_window(term_data *td, const char *cls)
{
    my_td = td;
    HWND hwnd = CreateWindowExA(td->ex_style, cls, td->title, td->style, td->pos_x, td->pos_y, td->size_wid,
                                td->size_hgt, nullptr, nullptr, hInstance, nullptr);
    my_td = nullptr;
    return hwnd;
}

void init_windows()
{
    set_defaults();
    load_prefs();
    set_styles_after_prefs();
    load_fonts();

    // Created from the last to the first, with the main window after them, so each visible window
    // raised to the top covers those with higher numbers.
    for (int i = MAX_TERM_DATA - 1; i >= 1; --i) {
        term_data *td = &data[i];
        td->window = create_window(td, CrvList);
        if (!td->window) quit("Failed to create sub-window");
        if (td->visible) {
            // The terminal is not linked until after this, so sub_size must ignore the WM_SIZE
            // that showing the window sends.
            td->size_hack = true;
            ShowWindow(td->window, SW_SHOW);
            td->size_hack = false;
        }
        term_data_link(td);
        carnvel_term[i] = &td->t;
        if (td->visible) {
            SetActiveWindow(td->window);
            SetWindowPos(td->window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        }
    }

    term_data *main_td = &data[0];
    main_td->window = create_window(main_td, AppName);
    if (!main_td->window) quit_fmt("Failed to create %s window", AppName);
    term_data_link(main_td);
    carnvel_term[0] = &main_td->t;
    Term_activate(&main_td->t);
    SetActiveWindow(main_td->window);
    SetWindowPos(main_td->window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);

    if (gamma_correction > 0) build_gamma_table(gamma_correction);
    new_palette();
    // A brush keeps the colour it was made with, so a later change of win_clr[11] does not reach
    // the cursor frame.
    cursor_brush = static_cast<HBRUSH>(gdi_made(CreateSolidBrush(win_clr[11])));
    pump_all();
}

void release_windows()
{
    for (int i = MAX_TERM_DATA - 1; i >= 0; --i) {
        term_data *td = &data[i];
        // Each turn clears its own font_file, so the last entry using a shared font finds no other
        // user and removes the resource.
        if (td->font_file && !font_used_elsewhere(td, td->font_file)) term_remove_font(td->font_file);
        string_free(td->font_file);
        td->font_file = nullptr;
        gdi_delete(td->font);
        td->font = nullptr;
        string_free(td->font_want);
        td->font_want = nullptr;
        // The window goes before its terminal, since messages sent during destruction still reach
        // the window procedure with this entry.
        if (td->window) DestroyWindow(td->window);
        td->window = nullptr;
        // Set only if init_windows got as far as linking this terminal, so a start that failed
        // part way frees just what exists.
        if (carnvel_term[i] == &td->t) {
            term_nuke(&td->t);
            carnvel_term[i] = nullptr;
        }
    }
    gdi_delete(cursor_brush);
    cursor_brush = nullptr;
}

void term_change_font(term_data *td)
{
    char path[1024];
    my_strcpy(path, td->font_file ? td->font_file : "", 128);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = data[0].window;
    // The filter is pairs of description and pattern closed by an empty string; the literal's own
    // final zero completes the closing pair.
    ofn.lpstrFilter = "Carnvel Font Files (*.fon)\0*.fon\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = 128;
    ofn.lpstrInitialDir = CARNVEL_DIR_XTRA_FONT;
    // Without OFN_NOCHANGEDIR the dialog could leave the whole program in another current
    // directory.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    ofn.lpstrDefExt = "fon";
    // Cancelling leaves the present font and sizes untouched.
    if (!GetOpenFileNameA(&ofn)) return;
    // A failed load has usually dropped the old font already, so the default takes its place.
    if (term_force_font(td, path)) {
        char fallback[1024];
        std::snprintf(fallback, sizeof fallback, "%s\\%s", CARNVEL_DIR_XTRA_FONT, DEFAULT_FONT);
        term_force_font(td, fallback);
    }
    td->bizarre = true;
    // The cell count stays and the window changes: 80 columns going from 8 to 10 pixels widen the
    // cell area from 640 to 800.
    td->tile_wid = std::max(td->font_wid, 1);
    td->tile_hgt = std::max(td->font_hgt, 1);
    term_getsize(td);
    term_window_resize(td);
}

// Repainting.

void term_data_redraw(term_data *td)
{
    if (td->map_active) {
        windows_map_aux();
        return;
    }
    term *old = Term;
    Term_activate(&td->t);
    Term_redraw();
    Term_activate(old);
}

void term_data_redraw_section(term_data *td, int x1, int y1, int x2, int y2)
{
    // An active map is redrawn through windows_map_aux whatever section was asked for.
    if (td->map_active) {
        windows_map_aux();
        return;
    }
    term *old = Term;
    Term_activate(&td->t);
    Term_redraw_section(x1, y1, x2, y2);
    Term_activate(old);
}

void handle_wm_paint(HWND hwnd)
{
    auto *td = reinterpret_cast<term_data *>(GetWindowLongPtrA(hwnd, 0));
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even with no terminal to draw, because they mark the area as
    // painted; otherwise Windows would keep sending WM_PAINT.
    BeginPaint(hwnd, &ps);
    if (td && td->t.wanted) {
        const RECT &rc = ps.rcPaint;
        // The division leaves out the borders, so a cell is added on each side: with 8-pixel
        // tiles, pixel 100 is cell 12, passed as 11 on the left or 13 on the right. The left can
        // be -1 and the right can lie past the last cell.
        term_data_redraw_section(td, rc.left / td->tile_wid - 1, rc.top / td->tile_hgt - 1,
                                 rc.right / td->tile_wid + 1, rc.bottom / td->tile_hgt + 1);
    }
    EndPaint(hwnd, &ps);
}
