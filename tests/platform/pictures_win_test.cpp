// Tiles under GDI, drawn into memory: a monster over its floor, a floor over itself, tiles
// stretched into text-sized cells and big tiles two cells wide; with repaint timings.
#include "platform/win/win_local.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "core/front_end.h"
#include "font_drawing.h"
#include "platform/win/display_colors.h"
#include "tile_layout.h"

namespace {

std::string staged(const char *leaf)
{
    std::string path = std::string("Z:") + CARNVEL_STAGED_LIB + "xtra/graf/" + leaf;
    for (char &c : path)
        if (c == '/') c = '\\';
    return path;
}

// Pixels read as 0xRRGGBB here. The mark differs from each colour the tests expect to be drawn, so
// finding it proves that a pixel was left alone.
constexpr DWORD MARK = 0x123456; // what the bitmap holds before drawing
constexpr DWORD RED = 0xC00000;  // the game's red
constexpr DWORD WHITE = 0xFFFFFF;

// Draws into a small bitmap in memory and reads its pixels back, so no window is made. A test
// loads a sheet, sets the cell size in td, draws at cell 0,0 and looks at the result with at().
class PicturesUnderGdi : public ::testing::Test {
protected:
    // Wide enough for a big tile of two 16-pixel cells with 8 columns to spare, where drawing
    // beyond the tile would show.
    static constexpr int W = 40, H = 20;
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    DWORD *px = nullptr;
    term_data td{};
    font_drawing font;

    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(font_drawing_read(std::string(CARNVEL_TOOLS_DIR) + "font/8x13.txt", font, error));
        dc = CreateCompatibleDC(nullptr);
        BITMAPINFO bi{};
        // The negative height puts the top row first in memory, and 32-bit rows need no padding,
        // so a pixel is at y * W + x.
        bi.bmiHeader = {sizeof bi.bmiHeader, W, -H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = nullptr;
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        px = static_cast<DWORD *>(bits);
        old = SelectObject(dc, bmp);
        for (int i = 0; i < W * H; ++i)
            px[i] = MARK;
        td.tile_wid = td.tile_hgt = 16;
    }

    void TearDown() override
    {
        // The bitmap must leave the DC before it can be deleted. The sheets and the mode flags are
        // global, so they are dropped here and not carried into the next test.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
        release_graphics();
        use_graphics = 0;
        use_bigtile = false;
    }

    // Reads the sheet and the mask of mode 2 or 3. The cell size must match the sheet, 16 or 32
    // pixels, because it turns a row and column into a place on the sheet.
    void load(int mode)
    {
        use_graphics = arg_graphics = mode;
        ASSERT_TRUE(ReadDIB(nullptr, staged(mode == 3 ? "32x32.bmp" : "16X16.BMP").c_str(), &infGraph));
        ASSERT_TRUE(ReadDIB(nullptr, staged(mode == 3 ? "mask32.bmp" : "mask.bmp").c_str(), &infMask));
        infGraph.cell_wid = infGraph.cell_hgt = static_cast<byte>(mode == 3 ? 32 : 16);
    }

    DWORD at(int x, int y) const
    {
        // Drawing may still be batched in GDI, so it is flushed before memory is read. The top
        // byte is not part of the colour and is masked off.
        GdiFlush();
        return px[y * W + x] & 0xFFFFFF;
    }

    // Draws a single cell at the origin: the first pair of bytes is the picture in front, the
    // second the terrain behind it.
    void draw(byte a, char c, byte ta, char tc) { term_draw_picts(dc, &td, 0, 0, 1, &a, &c, &ta, &tc); }

    // The 8x13 glyph's ink in a 16x16 tile (centred at (4, 1)).
    bool glyph_ink(char c, int x, int y) const { return font.ink(c, x - 4, y - 1); }
};

constexpr char tile(char c)
{
    // The high bit marks a tile and not text, and the low seven bits are the sheet's column: '@'
    // is 0x40 and becomes 0xC0.
    return static_cast<char>(0x80 | c);
}

} // namespace

TEST_F(PicturesUnderGdi, MonsterOverItsFloorAndFloorOverItself)
{
    load(2);
    const char floor = tile(static_cast<char>(lit_tile_column('.')));
    draw(0x84, tile('@'), 0x81, floor); // a red '@' on a white floor
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The order of the tests is the order of the layers: the monster's ink hides the
            // floor's, the floor's shows through elsewhere, and the rest is black.
            const DWORD want = glyph_ink('@', x, y) ? RED : glyph_ink('.', x, y) ? WHITE : 0;
            if (at(x, y) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(at(16, 0), MARK) << "one cell only";

    // Drawn over the first result without clearing, so this also proves that nothing of the red
    // '@' survives.
    draw(0x81, floor, 0x81, floor);
    wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (at(x, y) != (glyph_ink('.', x, y) ? WHITE : 0)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST_F(PicturesUnderGdi, StretchedIntoTextCellsAndBigTiles)
{
    load(2);
    td.tile_wid = 8;
    td.tile_hgt = 13;
    draw(0x84, tile('@'), 0x81, tile(static_cast<char>(lit_tile_column('.'))));
    int red = 0;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 8; ++x)
            red += at(x, y) == RED;
    // Shrinking a 16x16 tile to 8x13 drops or merges pixels, so exact ones cannot be expected;
    // enough red shows that the picture arrived.
    EXPECT_GT(red, 5);
    // The first pixels to the right of and below the cell must be untouched, or stretched tiles
    // would spill into their neighbours.
    EXPECT_EQ(at(8, 0), MARK);
    EXPECT_EQ(at(0, 13), MARK);

    // Two cells wide, one step on.
    use_bigtile = true;
    td.tile_wid = td.tile_hgt = 16;
    draw(0x84, tile('@'), 0x84, tile('@'));
    int right_half = 0;
    // Only the second cell is counted, x from 16 to 31: a tile drawn at normal width would leave
    // no red there.
    for (int y = 0; y < 16; ++y)
        for (int x = 16; x < 32; ++x)
            right_half += at(x, y) == RED;
    EXPECT_GT(right_half, 10);
    EXPECT_EQ(at(32, 0), MARK);
}

TEST_F(PicturesUnderGdi, UnmaskedOldTilesCopied)
{
    use_graphics = arg_graphics = 1;
    ASSERT_TRUE(ReadDIB(nullptr, staged("8X8.BMP").c_str(), &infGraph));
    infGraph.cell_wid = infGraph.cell_hgt = 8;
    td.tile_wid = td.tile_hgt = 8;
    // No mask is loaded in this mode and the terrain bytes are zero, so the tile has to be copied
    // as it is, background included.
    draw(0x8B, tile('#'), 0, 0);
    int yellow = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            yellow += at(x, y) == 0xFFFF00;
    EXPECT_GT(yellow, 8);
}

// Figures for the closing notes: a full 80x24 screen of tiles per mode, at the sheet's own
// cell and stretched into 8x13 cells.
TEST_F(PicturesUnderGdi, RepaintTimings)
{
    // The fixture's bitmap is too small for a full screen, so this test makes its own: 80 by 24
    // cells of the largest size, 32 pixels, or 2560x768. The smaller modes use a part of it.
    HDC screen = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof bi.bmiHeader, 80 * 32, -24 * 32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HBITMAP big = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ prev = SelectObject(screen, big);
    byte a[80], ta[80];
    char c[80], tc[80];
    for (int x = 0; x < 80; ++x) {
        // Rows and columns vary along the line so that neighbours differ, and the terrain differs
        // from the picture, which makes the masked modes draw both layers.
        a[x] = static_cast<byte>(0x80 | (x % 16));
        c[x] = tile(static_cast<char>('A' + x % 26));
        ta[x] = 0x81;
        tc[x] = tile(static_cast<char>(lit_tile_column('.')));
    }
    for (int mode = 1; mode <= 3; ++mode) {
        // The sheets of the mode before are given up before new ones are read into the same
        // globals; the last pair is left to TearDown.
        release_graphics();
        use_graphics = arg_graphics = mode;
        const char *sheet = mode == 1 ? "8X8.BMP" : mode == 2 ? "16X16.BMP" : "32x32.bmp";
        ASSERT_TRUE(ReadDIB(nullptr, staged(sheet).c_str(), &infGraph));
        if (mode > 1) {
            ASSERT_TRUE(ReadDIB(nullptr, staged(mode == 2 ? "mask.bmp" : "mask32.bmp").c_str(), &infMask));
        }
        const int cell = mode == 1 ? 8 : mode == 2 ? 16 : 32;
        infGraph.cell_wid = infGraph.cell_hgt = static_cast<byte>(cell);
        for (bool stretched : {false, true}) {
            td.tile_wid = stretched ? 8 : cell;
            td.tile_hgt = stretched ? 13 : cell;
            constexpr int rounds = 3;
            const auto t0 = std::chrono::steady_clock::now();
            // Each round sends 24 lines of 80 cells, and the time is averaged over the three
            // rounds.
            for (int r = 0; r < rounds; ++r)
                for (int y = 0; y < 24; ++y)
                    term_draw_picts(screen, &td, 0, y, 80, a, c, ta, tc);
            // Without the flush, work still waiting in GDI's batch would fall outside the measured
            // time.
            GdiFlush();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() /
                rounds;
            // The figures are only printed. No limit is checked, so a slow machine cannot fail the
            // test.
            std::printf("80x24 tiles, mode %d, %s: %.2f ms\n", mode,
                        stretched ? "stretched to 8x13" : "own size", ms);
        }
    }
    SelectObject(screen, prev);
    DeleteObject(big);
    DeleteDC(screen);
}
