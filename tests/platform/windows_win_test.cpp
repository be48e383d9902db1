// The windows under Wine, driven by messages as Windows sends them: keys, clicks and sizes
// reaching the right terminal, sub-windows that hide but live on, closing refused inside a
// prompt, centred drawing, font fallback, steady GDI use, and the settings written back.
#include "win_fixture.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/front_end.h"
#include "core/memory.h"
#include "data/paths.h"
#include "font_drawing.h"
#include "game/game_state.h"
#include "platform/win/display_colors.h"
#include "support/temp_dir.h"
#include "ui/inkey.h"

// Sends messages straight to the front end's window procedures; SendMessageA returns once the
// message is handled, so a check can follow at once. Tests that use the eight windows call start
// first, and write any INI text before that, because start reads it. Input lands in the active
// terminal and is taken out through events or keys. Globals that TearDown does not reset, such as
// arg_graphics, paletted and character_generated, are put back by the tests that change them.
class WindowsUnderWine : public WineWindows {};

// A sent message presses no real key, so the thread's own key table is changed instead;
// GetKeyState reads that table. The high bit, 0x80, means the key is down. The state lasts until
// changed again, so a test has to release the key itself.
static void set_shift(bool down)
{
    BYTE state[256];
    GetKeyboardState(state);
    state[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(state);
}

TEST_F(WindowsUnderWine, KeysAndClicksReachTheActiveTerminal)
{
    start();
    ASSERT_EQ(Term, &data[0].t);
    set_shift(true);
    // Bits 16 to 23 of the last argument hold the scan code, here 0x47, whose two hex digits
    // appear as '4' and '7' in the expected keys; the low 1 is the repeat count.
    SendMessageA(data[0].window, WM_KEYDOWN, VK_HOME, 0x00470001);
    set_shift(false);
    EXPECT_EQ(keys(), std::string({31, 'S', 'x', '4', '7', 13}));

    // A letter is no special key: it comes as its character only, even through a sub-window.
    EXPECT_EQ(SendMessageA(data[0].window, WM_KEYDOWN, 'A', 0x001E0001), 0);
    // Sent to window 3 but read from window 0's terminal, which is the active one.
    SendMessageA(data[3].window, WM_CHAR, 'a', 0x001E0001);
    EXPECT_EQ(keys(), "a");

    // In cells of 8 by 13, pixel 100,40 is column 12, row 3. The left button arrives as index 1
    // and the right one as 2.
    SendMessageA(data[0].window, WM_LBUTTONDOWN, 0, MAKELPARAM(100, 40));
    SendMessageA(data[0].window, WM_RBUTTONDOWN, 0, MAKELPARAM(20, 20));
    const std::vector<ui_event_data> clicks = events();
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].type, UE_MOUSE);
    EXPECT_EQ(clicks[0].mouse_x, 12);
    EXPECT_EQ(clicks[0].mouse_y, 3);
    EXPECT_EQ(clicks[0].index, 1);
    EXPECT_EQ(clicks[1].index, 2);
}

TEST_F(WindowsUnderWine, SizesInCellsWithinTheirLimits)
{
    start();
    // Two pixels go to the border: 900 by 600 gives 898 / 8 = 112 columns and 598 / 13 = 46 rows.
    // A width of 2600 stops at 255, and 100 by 50 is raised to 80 by 24.
    struct size_case {
        int w, h, cols, rows;
    } cases[] = {{644, 314, 80, 24}, {2600, 314, 255, 24}, {100, 50, 80, 24}, {900, 600, 112, 46}};
    for (const size_case &c : cases) {
        SendMessageA(data[0].window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.w, c.h));
        EXPECT_EQ(data[0].t.width, c.cols) << c.w;
        EXPECT_EQ(data[0].t.height, c.rows) << c.h;
        EXPECT_EQ(data[0].cols, c.cols);
    }
    // A sub-window's size goes to its own terminal, the main one staying active.
    SendMessageA(data[2].window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(329, 131));
    // A sub-window loses one pixel to its border: 328 / 8 = 41 and 130 / 13 = 10.
    EXPECT_EQ(data[2].t.width, 41);
    EXPECT_EQ(data[2].t.height, 10);
    EXPECT_EQ(Term, &data[0].t);
    events();
}

TEST_F(WindowsUnderWine, SubWindowsHideButLiveOn)
{
    start();
    // A click on the title bar's close box arrives as WM_NCLBUTTONDOWN with HTCLOSE, other ways of
    // closing as WM_CLOSE; both must only hide the window.
    for (UINT msg : {WM_NCLBUTTONDOWN, WM_CLOSE}) {
        term_data *td = &data[1];
        // Sub-windows start hidden by default, so the window is shown first; otherwise the checks
        // for hiding would pass without any work done.
        td->visible = true;
        ShowWindow(td->window, SW_SHOW);
        SendMessageA(td->window, msg, msg == WM_NCLBUTTONDOWN ? HTCLOSE : 0, 0);
        EXPECT_FALSE(td->visible) << msg;
        EXPECT_FALSE(IsWindowVisible(td->window)) << msg;
        ASSERT_TRUE(IsWindow(td->window)) << msg;

        // The game still draws into it.
        Term_activate(&td->t);
        EXPECT_EQ(Term_putstr(0, 0, -1, 1, "still here"), 0);
        Term_fresh();
        Term_activate(&data[0].t);
    }
}

TEST_F(WindowsUnderWine, ClosingInsideAPromptIsRefused)
{
    start();
    // Together these make a game in progress that is not waiting for a command, the state in which
    // closing is refused.
    game_in_progress = true;
    character_generated = true;
    inkey_flag = false;
    SendMessageA(data[0].window, WM_CLOSE, 0, 0);
    // Comparing the whole list also proves that the warning was given just once.
    EXPECT_EQ(warnings, std::vector<std::string>{"You may not do that right now."});
    EXPECT_TRUE(IsWindow(data[0].window));
    character_generated = false;
}

TEST_F(WindowsUnderWine, FontsFromTheSettingsWithTheirFallback)
{
    // NOPE.FON cannot be loaded, so window 0 falls back to 8X13.FON with its 8 by 13 cell, and
    // bizarre comes out true in spite of Bizarre=0.
    ini("[Term-0]\nFont=NOPE.FON\nBizarre=0\n[Term-3]\nFont=6x10.fon\n[Term-4]\nFont=8x13.fon\nTileWid=0\n");
    start();
    EXPECT_STREQ(data[0].font_file, "8X13.FON");
    EXPECT_EQ(data[0].tile_wid, 8);
    EXPECT_EQ(data[0].tile_hgt, 13);
    EXPECT_TRUE(data[0].bizarre);
    EXPECT_STREQ(data[3].font_file, "6X10.FON");
    EXPECT_EQ(data[3].tile_wid, 6);
    EXPECT_EQ(data[3].tile_hgt, 10);
    EXPECT_TRUE(data[3].bizarre);
    EXPECT_EQ(data[3].t.width, 80);
    // A cell size of 0 takes the font's own, never a divisor of 0.
    EXPECT_EQ(data[4].tile_wid, 8);
}

TEST_F(WindowsUnderWine, BizarreDrawingCentresEachCharacter)
{
    term_data td{};
    ASSERT_EQ(
        term_force_font(&td, windows_path(std::string(CARNVEL_STAGED_LIB) + "xtra/font/6X10.FON").c_str()),
        0);
    // A 6 by 10 character in an 8 by 13 cell leaves 2 columns and 3 rows over; half of each,
    // rounded down, puts it 1 pixel in from the left and 1 from the top.
    td.tile_wid = 8;
    td.tile_hgt = 13;
    td.bizarre = true;
    font_drawing drawing;
    std::string error;
    ASSERT_TRUE(font_drawing_read(std::string(CARNVEL_TOOLS_DIR) + "font/6x10.txt", drawing, error));

    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    // The negative height stores the top row first, and 32-bit pixels need no row padding, so
    // pixel x,y is px[y * 16 + x]. The width of 16 holds two cells.
    bi.bmiHeader = {sizeof bi.bmiHeader, 16, -13, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bmp);
    win_colors_build(carnvel_color_table);
    term_draw_text(dc, &td, 0, 0, 2, 1, "@B");
    // GDI may hold drawing calls back in a batch; they must be carried out before the bitmap's
    // memory is read directly.
    GdiFlush();
    const auto *px = static_cast<const DWORD *>(bits);
    int wrong = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 16; ++x) {
            const int cell = x / 8;
            // Taking 1 off each coordinate undoes the centring. Margin pixels ask for places
            // outside the drawing, such as x = -1 at pixel 8, and must be unlit.
            const bool want = drawing.ink(cell ? 'B' : '@', x % 8 - 1, y - 1);
            // The top byte of a 32-bit pixel is no part of the colour, so it is masked off.
            const bool lit = (px[y * 16 + x] & 0xFFFFFF) != 0;
            if (want != lit) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    // This term_data is the test's own and not one of the front end's windows, so its font and
    // name are released here.
    gdi_delete(td.font);
    string_free(td.font_file);
}

TEST_F(WindowsUnderWine, RepaintsMakeNoGdiObjects)
{
    start();
    Term_putstr(0, 0, -1, 11, "a line of text to repaint");
    Term_fresh();
    // Counted after a first drawing, so that objects made once and kept are already included.
    const int before = gdi_objects_live;
    EXPECT_GT(before, 0);
    for (int i = 0; i < 1000; ++i) {
        InvalidateRect(data[0].window, nullptr, FALSE);
        // Paints at once. Without it the 1000 invalidations would merge into a single pending
        // repaint and test little.
        UpdateWindow(data[0].window);
    }
    EXPECT_EQ(gdi_objects_live, before);
}

TEST_F(WindowsUnderWine, SettingsWrittenBack)
{
    start();
    ShowWindow(data[0].window, SW_MAXIMIZE);
    // The default is true, so a stored 0 can only come from this change.
    data[5].bizarre = false;
    arg_graphics = 2;
    save_prefs();
    arg_graphics = 0;
    EXPECT_EQ(profile_int("Term-0", "Maximized"), 1);
    EXPECT_EQ(profile_int("Term-0", "NumCols"), data[0].cols);
    EXPECT_EQ(profile_int("Term-5", "Bizarre"), 0);
    EXPECT_EQ(profile_int("Carnvel", "Graphics"), 2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(profile_int(("Term-" + std::to_string(i)).c_str(), "Visible"), i == 0 ? 1 : 0) << i;
}

// Figures for the closing notes: a full repaint of the main window (runs of 8 cells in one
// colour), drawn by runs and centred cell by cell, at 80x24 and at 200x60.
TEST_F(WindowsUnderWine, RepaintTimings)
{
    start();
    for (const auto &[cols, rows] : {std::pair{80, 24}, std::pair{200, 60}}) {
        Term_resize(cols, rows);
        // Fills the terminal with visible characters only: the remainder of 90 keeps them between
        // '!' and 'z'.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x)
                Term_putch(x, y, static_cast<byte>(1 + (x + y) % 15),
                           static_cast<char>('!' + (x * 7 + y) % 90));
        // Drawn once before the clock starts, so the timed rounds repeat the same full redraw.
        Term_fresh();
        for (bool bizarre : {false, true}) {
            data[0].bizarre = bizarre;
            constexpr int rounds = 5;
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < rounds; ++i)
                Term_redraw();
            // The mean of the five rounds. No limit is checked, so a slow machine cannot fail the
            // test.
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                rounds;
            std::printf("full repaint %dx%d %s: %.2f ms\n", cols, rows, bizarre ? "cell by cell" : "by runs",
                        ms);
            RecordProperty(std::to_string(cols) + "x" + std::to_string(rows) +
                               (bizarre ? "_bizarre" : "_runs"),
                           std::to_string(ms));
        }
    }
    events();
}

// A 1 by 1 8-bit BMP whose colour table holds the given number of colours.
static std::string bmp_of_colours(int colours)
{
    std::string f = "BM";
    // BMP numbers are little-endian, so the lowest byte is written first whatever the host's
    // order.
    auto put32 = [&f](unsigned x) {
        for (int i = 0; i < 4; ++i)
            f += static_cast<char>((x >> (8 * i)) & 0xFF);
    };
    auto put16 = [&f](unsigned x) {
        f += static_cast<char>(x & 0xFF);
        f += static_cast<char>((x >> 8) & 0xFF);
    };
    // The pixels follow the 14-byte file header, the 40-byte info header and 4 bytes for each
    // colour: 54 + 880 = 934 for 220 colours.
    const unsigned offset = 14 + 40 + 4u * static_cast<unsigned>(colours);
    put32(offset + 4);
    put32(0);
    put32(offset);
    put32(40);
    put32(1);
    put32(1);
    put16(1);
    put16(8);
    put32(0);
    put32(4);
    put32(2835);
    put32(2835);
    put32(static_cast<unsigned>(colours));
    put32(0);
    for (int i = 0; i < colours; ++i)
        put32(static_cast<unsigned>(i * 0x010203));
    // One row of one pixel: colour index 0, then three bytes that pad the row to a multiple of 4.
    put32(0);
    return f;
}

// A paletted display (forced here; Wine shows one only on an 8-bit X display) takes the
// 16-colour sheet and refuses one of more than 220 colours.
TEST_F(WindowsUnderWine, PaletteOfTheSheet)
{
    start();
    paletted = true;
    ASSERT_TRUE(ReadDIB(data[0].window,
                        windows_path(std::string(CARNVEL_STAGED_LIB) + "xtra/graf/16X16.BMP").c_str(),
                        &infGraph));
    EXPECT_TRUE(new_palette());
    EXPECT_NE(hPal, nullptr);
    // With no buffer given, GetPaletteEntries returns the number of entries in the palette.
    EXPECT_EQ(GetPaletteEntries(hPal, 0, 0, nullptr), 16u + 16u)
        << "the sheet's colours and the 16 basic ones";
    FreeDIB(&infGraph);

    // The largest sheet that is accepted and the smallest that is refused.
    for (const auto &[colours, ok] : {std::pair{220, true}, std::pair{221, false}}) {
        const std::string path = dir.write("many.bmp", bmp_of_colours(colours));
        // Reading succeeds for both sizes; the refusal comes from new_palette.
        ASSERT_TRUE(ReadDIB(data[0].window, path.c_str(), &infGraph)) << colours;
        warnings.clear();
        EXPECT_EQ(new_palette(), ok) << colours;
        const std::vector<std::string> want =
            ok ? std::vector<std::string>{}
               : std::vector<std::string>{"Please switch to high- or true-color mode."};
        EXPECT_EQ(warnings, want) << colours;
        FreeDIB(&infGraph);
    }
    paletted = false;
}
