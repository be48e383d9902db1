// The tiles' plain rules: the gamma table, BMP layouts a tile sheet may come in (and the
// ones refused before anything is read past the file), tile cells and map-view cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/bmp_layout.h"
#include "platform/win/gamma_table.h"
#include "platform/win/tile_cells.h"

TEST(GammaTable, TheSeriesAndItsRange)
{
    // 256 stands for a gamma of one, so each entry maps to itself.
    build_gamma_table(256);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(gamma_table[i], i);
    // At 128 the curve is a square root: 255 * sqrt(64 / 255) is about 127.7, kept as 127. At 384
    // the power is 1.5, and entry 128 comes to about 90.7, kept as 90.
    build_gamma_table(128);
    EXPECT_EQ(gamma_table[64], 127);
    EXPECT_EQ(gamma_table[254], 254);
    build_gamma_table(384);
    EXPECT_EQ(gamma_table[128], 90);

    // Beyond 26-486 the 32-bit series would overflow: such gammas act as the nearest end.
    struct range_case {
        int asked, acts_as;
    } cases[] = {{1, 26}, {25, 26}, {9999, 486}, {487, 486}};
    for (const range_case &c : cases) {
        build_gamma_table(c.acts_as);
        // Both builds write the same global table, so the first result is copied out before the
        // second call overwrites it.
        const std::vector<byte> want(gamma_table, gamma_table + 256);
        build_gamma_table(c.asked);
        EXPECT_EQ(std::vector<byte>(gamma_table, gamma_table + 256), want) << c.asked;
    }
    EXPECT_EQ(gamma_helper[1], -1420);
    EXPECT_EQ(gamma_helper[128], -178);
    EXPECT_EQ(gamma_helper[255], -1);
}

namespace {

// BMP fields are little-endian, so the low byte goes first. Bits above 16 are dropped, which lets
// callers pass a wider value.
void put16(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// A BMP file: its header kind, size, depth, colour count and compression, with a table of
// the count's entries (2^bits when 0 and 8 bits or fewer) and the pixels, cut by `cut`.
struct bmp_spec {
    // The defaults describe a readable 5x3 sheet of 8 bits, so each case names only the fields in
    // which it differs.
    std::uint32_t header = 40;
    std::int32_t width = 5, height = 3;
    int bits = 8;
    std::uint32_t used = 0, compression = 0;
    std::size_t cut = 0;
    bool pixel_offset = true;
};

std::vector<std::uint8_t> make_bmp(const bmp_spec &s)
{
    // The info header is built apart from the file, since the 14-byte file header in front of it
    // must state sizes that depend on its length.
    std::vector<std::uint8_t> h;
    put32(h, s.header);
    // The 12-byte core header has 16-bit sizes and no compression or colour count, so those two
    // spec fields are not written for it.
    if (s.header == 12) {
        put16(h, static_cast<std::uint32_t>(s.width));
        put16(h, static_cast<std::uint32_t>(s.height));
        put16(h, 1);
        put16(h, static_cast<std::uint32_t>(s.bits));
    } else {
        put32(h, static_cast<std::uint32_t>(s.width));
        put32(h, static_cast<std::uint32_t>(s.height));
        put16(h, 1);
        put16(h, static_cast<std::uint32_t>(s.bits));
        put32(h, s.compression);
        put32(h, 0);
        put32(h, 2835);
        put32(h, 2835);
        put32(h, s.used);
        put32(h, 0);
        // The fields above fill exactly 40 bytes. A longer header, such as the 124-byte one, is
        // padded with zeros; for the odd size of 20 the loop adds nothing and only the stated size
        // is odd.
        while (h.size() < s.header)
            h.push_back(0);
    }
    const int colours = s.used ? static_cast<int>(s.used) : s.bits <= 8 ? 1 << s.bits : 0;
    const std::size_t entry = s.header == 12 ? 3 : 4;
    // With a 40-byte header, compression 3 puts three 4-byte colour masks between the header and
    // the pixels, hence the 12 bytes more.
    std::size_t table = colours * entry + (s.compression == 3 && s.header == 40 ? 12 : 0);
    // Rows are padded to whole 4-byte units: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 = 2
    // units, so 8 bytes.
    const std::size_t row = ((s.bits * s.width + 31) / 32) * 4;
    // A negative height only marks top-down order, so the pixel count uses its absolute value.
    const std::size_t pixels = row * static_cast<std::size_t>(s.height < 0 ? -s.height : s.height);
    std::vector<std::uint8_t> f = {'B', 'M'};
    put32(f, static_cast<std::uint32_t>(14 + h.size() + table + pixels));
    put32(f, 0);
    put32(f, s.pixel_offset ? static_cast<std::uint32_t>(14 + h.size() + table) : 0);
    f.insert(f.end(), h.begin(), h.end());
    f.resize(f.size() + table + pixels, 0x5A);
    // The cut comes after the sizes were written, so the headers still promise the bytes that are
    // no longer there.
    f.resize(f.size() - s.cut);
    return f;
}

} // namespace

TEST(BmpLayout, SheetsThatReadAndSheetsRefused)
{
    struct layout_case {
        const char *what;
        bmp_spec spec;
        bool ok;
        int colours;
        bool top_down;
    } cases[] = {
        {"8-bit, 40-byte header", {}, true, 256, false},
        {"8-bit with 16 colours used", {.used = 16}, true, 16, false},
        {"core header", {.header = 12, .bits = 4}, true, 16, false},
        {"V5 header", {.header = 124}, true, 256, false},
        {"top-down rows", {.height = -3}, true, 256, true},
        {"24-bit, no table", {.bits = 24}, true, 0, false},
        {"16-bit, no table", {.bits = 16}, true, 0, false},
        {"32-bit bit fields", {.bits = 32, .compression = 3}, true, 0, false},
        {"no pixel offset", {.pixel_offset = false}, true, 256, false},
        {"pixels cut short", {.cut = 1}, false, 0, false},
        {"table cut short", {.used = 16, .cut = 20}, false, 0, false},
        {"2^30 colours", {.used = 1u << 30}, false, 0, false},
        {"257 colours", {.used = 257}, false, 0, false},
        {"run-length coded", {.compression = 1}, false, 0, false},
        {"bit fields at 8 bits", {.compression = 3}, false, 0, false},
        {"odd depth", {.bits = 7}, false, 0, false},
        {"odd header", {.header = 20}, false, 0, false},
        {"no width", {.width = 0}, false, 0, false},
        {"too wide", {.width = 40000, .height = 1, .bits = 1}, false, 0, false},
    };
    for (const layout_case &c : cases) {
        const std::vector<std::uint8_t> file = make_bmp(c.spec);
        bmp_layout l;
        EXPECT_EQ(bmp_layout_read(file.data(), file.size(), l), c.ok) << c.what;
        if (!c.ok || !bmp_layout_read(file.data(), file.size(), l)) continue;
        EXPECT_EQ(l.colours, c.colours) << c.what;
        EXPECT_EQ(l.top_down, c.top_down) << c.what;
        // The top-down case asks for -3 and still reads back 3: the sign goes into top_down and
        // the height stays positive.
        EXPECT_EQ(l.height, 3) << c.what;
        // The table follows the 14-byte file header, the info header and the masks if there are
        // some: 54 for the plain case, 66 with bit fields.
        EXPECT_EQ(l.table_offset, 14 + c.spec.header + (c.spec.compression == 3 ? 12u : 0u)) << c.what;
        EXPECT_EQ(l.colour_entry, c.spec.header == 12 ? 3 : 4) << c.what;
        EXPECT_EQ(l.row_size, ((c.spec.bits * 5 + 31) / 32) * 4u) << c.what;
        // The pixels must end exactly at the end of the file. This holds in the case with a zero
        // pixel offset too, so there the offset has to come from the header and table: 14 + 40 +
        // 1024 = 1078, plus 24 bytes of pixels, gives 1102.
        EXPECT_EQ(l.pixel_offset + l.image_size, file.size()) << c.what;
    }
    // These 26 bytes are as long as a file header with a core header, but start with another
    // signature. The second call passes only 10 bytes, fewer than the file header alone.
    const std::vector<std::uint8_t> not_bmp = {'P', '6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bmp_layout l;
    EXPECT_FALSE(bmp_layout_read(not_bmp.data(), not_bmp.size(), l));
    EXPECT_FALSE(bmp_layout_read(not_bmp.data(), 10, l));
}

TEST(TileCells, SourcesAndMapViewCells)
{
    int x = 0, y = 0;
    // The low seven bits of the first byte pick the row and those of the second the column: 0x81
    // and 0x83 give row 1 and column 3, so y is 16 and x is 48.
    tile_source(0x81, static_cast<char>(0x83), 16, 16, &x, &y);
    EXPECT_EQ(x, 3 * 16);
    EXPECT_EQ(y, 1 * 16);
    tile_source(0xFF, static_cast<char>(0xFF), 8, 8, &x, &y);
    EXPECT_EQ(x, 127 * 8);
    EXPECT_EQ(y, 127 * 8);

    int w = 0, h = 0;
    map_view_cell(80, 24, 8, 13, &w, &h);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 4);
    map_view_cell(80, 24, 1, 1, &w, &h); // never a cell of no pixels
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
}
