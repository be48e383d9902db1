// Build helper: writes the game's binary assets from their text drawings.
//
//   carnvel_assets bdf DRAWING FACE OUT   a BDF bitmap font (fontforge turns it into a .FON)
//   carnvel_assets icon DRAWING OUT       a 32-bit Windows icon
//   carnvel_assets tones OUTDIR           the sounds, short tones as 16-bit PCM
//   carnvel_assets tiles FONT8x13 FONT6x10 OUTDIR
//                                         the tile sheets and masks of the three tile modes
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/front_end.h"
#include "font_drawing.h"
#include "tile_layout.h"

namespace {

// Turns text drawings and a table of tones into font, icon, bitmap and sound files, one kind per
// run. main picks the branch from the first argument and the exact argument count, has the
// drawings read, and hands them to a writer that returns false on failure. The font is streamed
// out as text; the binary writers first build the bytes in a vector through put16 and put32,
// because their headers hold sizes and offsets. The exit status is 0 for success, 1 for a failed
// read or write and 2 for wrong arguments.
bool write_bdf(const font_drawing &font, const std::string &face, const std::string &out_path)
{
    std::ofstream out(out_path);
    if (!out) return false;
    // Rows below the baseline. A font 13 high with an ascent of 10 has 3, and the bounding boxes
    // then start at -3.
    const int descent = font.height - font.ascent;
    out << "STARTFONT 2.1\n";
    out << "FONT -carnvel-" << face << "-medium-r-normal--" << font.height << "-" << font.height * 10
        << "-75-75-c-" << font.width * 10 << "-iso8859-1\n";
    out << "SIZE " << font.height << " 75 75\n";
    out << "FONTBOUNDINGBOX " << font.width << " " << font.height << " 0 " << -descent << "\n";
    // The number must match the property lines up to ENDPROPERTIES, so adding or removing one
    // means changing it.
    out << "STARTPROPERTIES 6\n";
    out << "FAMILY_NAME \"" << face << "\"\n";
    out << "FONT_ASCENT " << font.ascent << "\n";
    out << "FONT_DESCENT " << descent << "\n";
    out << "DEFAULT_CHAR 32\n";
    out << "SPACING \"C\"\n";
    out << "COPYRIGHT \"Drawn for Carnvel\"\n";
    out << "ENDPROPERTIES\n";
    // Every code is present, so no character falls back to a substitute; the undrawn
    // ones are blank.
    out << "CHARS 256\n";
    // A bitmap row is padded to whole bytes: widths 6 and 8 take one byte, width 10 takes two.
    const int row_bytes = (font.width + 7) / 8;
    for (int code = 0; code < 256; ++code) {
        char name[16];
        std::snprintf(name, sizeof name, "c%02X", code);
        out << "STARTCHAR " << name << "\nENCODING " << code << "\n";
        // SWIDTH is in thousandths of the font size, DWIDTH in pixels: a glyph 8 wide and 13 high
        // gets 8000 / 13 = 615 and 8.
        out << "SWIDTH " << font.width * 1000 / font.height << " 0\nDWIDTH " << font.width << " 0\n";
        out << "BBX " << font.width << " " << font.height << " 0 " << -descent << "\nBITMAP\n";
        for (int y = 0; y < font.height; ++y) {
            std::vector<unsigned> bytes(row_bytes, 0);
            // The leftmost pixel is the highest bit of the first byte: x 0 sets 0x80 in byte 0, x
            // 9 sets 0x40 in byte 1.
            for (int x = 0; x < font.width; ++x)
                if (font.ink(code, x, y)) bytes[x / 8] |= 0x80u >> (x % 8);
            for (unsigned b : bytes) {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%02X", b);
                out << hex;
            }
            out << "\n";
        }
        out << "ENDCHAR\n";
    }
    out << "ENDFONT\n";
    return static_cast<bool>(out);
}

// One pixel key of the icon drawing and its colour. The transparent key '.' has no entry, as
// write_icon handles it before looking here.
struct legend_colour {
    char key;
    std::uint8_t r, g, b;
};

// The icon's colours are the game's own basic colours.
constexpr legend_colour icon_legend[] = {
    {'k', 0x00, 0x00, 0x00}, {'d', 0x60, 0x60, 0x60}, {'s', 0x80, 0x80, 0x80}, {'l', 0xC0, 0xC0, 0xC0},
    {'u', 0x80, 0x40, 0x00}, {'o', 0xFF, 0x80, 0x00}, {'y', 0xFF, 0xFF, 0x00}, {'w', 0xFF, 0xFF, 0xFF},
};

// Appends the low 16 bits, low byte first, as the Windows formats want: 0x1234 becomes 34 12.
// Higher bits are dropped.
void put16(std::vector<std::uint8_t> &v, unsigned x)
{
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}

// Appends the low half before the high one, so 40 becomes 28 00 00 00.
void put32(std::vector<std::uint8_t> &v, std::uint32_t x)
{
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// Builds the image before the directory in front of it, which needs the image's size. The output
// is opened only once each pixel has found its colour, so a bad drawing sets the error and leaves
// an existing icon file untouched.
bool write_icon(const picture_drawing &pic, const std::string &out_path, std::string &error)
{
    if (pic.width != 32 || pic.height != 32) {
        error = "the icon must be 32 by 32 pixels";
        return false;
    }
    const int n = 32;
    std::vector<std::uint8_t> image;
    // The image: a bitmap header of twice the height (colour rows, then the mask rows).
    put32(image, 40);
    put32(image, n);
    put32(image, 2 * n);
    put16(image, 1);
    put16(image, 32);
    put32(image, 0);
    // 32 * 32 pixels of four bytes and 32 mask rows of four bytes: 4096 + 128 = 4224.
    put32(image, n * n * 4 + n * 4);
    for (int i = 0; i < 4; ++i)
        put32(image, 0);
    std::vector<std::uint8_t> mask;
    // Bitmap rows are stored bottom-up, so the colours and the mask are both gathered from the
    // last row to the first.
    for (int y = n - 1; y >= 0; --y) {
        std::uint32_t mask_row = 0;
        for (int x = 0; x < n; ++x) {
            const char key = pic.rows[y][x];
            // A transparent pixel needs both halves: zero colour and alpha here, and a set bit in
            // the mask, where x 0 is the top bit.
            if (key == '.') {
                put32(image, 0);
                mask_row |= 0x80000000u >> x;
                continue;
            }
            const legend_colour *found = nullptr;
            for (const legend_colour &c : icon_legend)
                if (c.key == key) found = &c;
            if (!found) {
                error = std::string("no colour for the pixel key '") + key + "'";
                return false;
            }
            // Blue comes first in the file, and the last byte makes the pixel opaque.
            image.push_back(found->b);
            image.push_back(found->g);
            image.push_back(found->r);
            image.push_back(0xFF);
        }
        // The mask goes high byte first so that the leftmost pixels lead; put32 would reverse the
        // four bytes. A row of 32 bits needs no padding.
        for (int shift = 24; shift >= 0; shift -= 8)
            mask.push_back((mask_row >> shift) & 0xFF);
    }
    image.insert(image.end(), mask.begin(), mask.end());

    std::vector<std::uint8_t> file;
    put16(file, 0);
    put16(file, 1); // an icon
    put16(file, 1); // one image
    file.push_back(n);
    file.push_back(n);
    file.push_back(0);
    file.push_back(0);
    put16(file, 1);
    put16(file, 32);
    put32(file, static_cast<std::uint32_t>(image.size()));
    // The image starts after the 6-byte header and the single 16-byte directory entry.
    put32(file, 22);
    file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(out_path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) error = "cannot write " + out_path;
    return static_cast<bool>(out);
}

// An 8-bit BMP with a 40-byte header: the palette given, then rows bottom-up.
bool write_bmp8(const std::string &path, int width, int height, const std::vector<std::uint32_t> &palette,
                const std::vector<std::uint8_t> &pixels)
{
    // Rows are padded to a multiple of four bytes: width 5 takes 8, width 8 stays 8.
    const std::uint32_t row = (static_cast<std::uint32_t>(width) + 3) & ~3u;
    const std::uint32_t table = static_cast<std::uint32_t>(palette.size()) * 4;
    // The pixels follow the 14-byte file header, the 40-byte bitmap header and four bytes per
    // palette entry: a two-colour mask starts them at 62.
    const std::uint32_t offset = 14 + 40 + table;
    std::vector<std::uint8_t> f = {'B', 'M'};
    put32(f, offset + row * static_cast<std::uint32_t>(height));
    put32(f, 0);
    put32(f, offset);
    put32(f, 40);
    put32(f, static_cast<std::uint32_t>(width));
    put32(f, static_cast<std::uint32_t>(height));
    put16(f, 1);
    put16(f, 8);
    put32(f, 0);
    put32(f, row * static_cast<std::uint32_t>(height));
    put32(f, 2835);
    put32(f, 2835);
    put32(f, static_cast<std::uint32_t>(palette.size()));
    put32(f, 0);
    // A palette value is 0xRRGGBB, written as blue, green, red and a zero byte.
    for (std::uint32_t rgb : palette) {
        f.push_back(rgb & 0xFF);
        f.push_back((rgb >> 8) & 0xFF);
        f.push_back((rgb >> 16) & 0xFF);
        f.push_back(0);
    }
    // The pixels come top row first and must number width * height; the file wants the last row
    // first.
    for (int y = height - 1; y >= 0; --y) {
        f.insert(f.end(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * width,
                 pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * width);
        f.resize(f.size() + (row - static_cast<std::uint32_t>(width)), 0);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(f.data()), static_cast<std::streamsize>(f.size()));
    return static_cast<bool>(out);
}

// The glyph of a tile fitted to a cell: the large font at the largest whole scale that
// fits, or, in cells too small for it, the small font's body, centred either way.
struct glyph_fit {
    // Points at the caller's font, which must outlive the fit.
    const font_drawing *font;
    // Pixels of the cell per font pixel, the glyph's offset in the cell, and the font row shown at
    // its top.
    int scale, left, top, first_row;
};

// With fonts of 8x13 and 6x10, a 16 by 16 cell gets the large font at scale 1, offset 4 and 1, and
// a 32 by 32 cell at scale 2, offset 8 and 3. An 8 by 8 cell gives 8 / 13 = 0 and falls to the
// small font.
glyph_fit fit_glyph(const font_drawing &large, const font_drawing &small, int cell_w, int cell_h)
{
    const int scale = std::min(cell_w / large.width, cell_h / large.height);
    if (scale >= 1)
        return {&large, scale, (cell_w - large.width * scale) / 2, (cell_h - large.height * scale) / 2, 0};
    // The small font's top row is always blank; its last row is the second descender row.
    const int rows = std::min(small.height - 2, cell_h);
    // For an 8 by 8 cell, left is (8 - 6) / 2 + 1 = 2, so the six columns end flush with the right
    // edge, and font rows 1 to 8 fill the height.
    return {&small, 1, (cell_w - small.width) / 2 + 1, (cell_h - rows) / 2, 1};
}

bool glyph_ink(const glyph_fit &fit, int code, int x, int y)
{
    // Without this check, division rounding towards zero would turn an offset of -1 at scale 2
    // into column 0 and smear the glyph's edge. The far sides are left to ink, which is also asked
    // for columns past the glyph: x 15 in a 16-pixel cell is column 11.
    if (x < fit.left || y < fit.top) return false;
    return fit.font->ink(code, (x - fit.left) / fit.scale, (y - fit.top) / fit.scale + fit.first_row);
}

// What tile (column, row) shows: a glyph and its colour, or nothing.
bool tile_picture(int column, int row, int *code, int *colour)
{
    // The slots come before the plain characters, so a slot overrides whatever its four columns,
    // one before it to two after, would otherwise show. The first match wins.
    for (const lit_tile_slot &slot : lit_tile_slots) {
        const int offset = column - slot.column;
        if (offset < -1 || offset > 2) continue;
        *code = static_cast<unsigned char>(slot.glyph);
        *colour = offset == 0 ? row : offset == 1 ? TILE_DARK_COLOUR : TILE_LIT_COLOUR;
        return true;
    }
    // Other columns show the character with their own number, if it is printable ASCII. When
    // nothing is shown, the outputs keep their values.
    if (column < 32 || column > 126) return false;
    *code = column;
    *colour = row;
    return true;
}

// Draws each tile into one large picture and a mask of the same size. A tile's row doubles as its
// palette index, except in the fixed dark and lit columns beside a slot. An empty mask path means
// that no mask is written.
bool write_sheet(const font_drawing &large, const font_drawing &small, int cell_w, int cell_h,
                 const std::string &sheet_path, const std::string &mask_path)
{
    const int width = TILE_SHEET_COLUMNS * cell_w;
    const int height = TILE_SHEET_ROWS * cell_h;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * height, 0);
    // The mask starts as 1, white, for background; inked pixels become 0, black.
    std::vector<std::uint8_t> mask(sheet.size(), 1);
    // One fit serves the whole sheet, since it depends only on the font and cell sizes.
    const glyph_fit fit = fit_glyph(large, small, cell_w, cell_h);
    for (int row = 0; row < TILE_SHEET_ROWS; ++row)
        for (int column = 0; column < TILE_SHEET_COLUMNS; ++column) {
            int code = 0, colour = 0;
            if (!tile_picture(column, row, &code, &colour)) continue;
            for (int y = 0; y < cell_h; ++y)
                for (int x = 0; x < cell_w; ++x) {
                    if (!glyph_ink(fit, code, x, y)) continue;
                    // Both pictures are single arrays, row after row across the full sheet: with 8
                    // by 8 cells, pixel (2, 0) of column 1 in row 0 is at 10.
                    const std::size_t at =
                        static_cast<std::size_t>(row * cell_h + y) * width + column * cell_w + x;
                    sheet[at] = static_cast<std::uint8_t>(colour);
                    mask[at] = 0;
                }
        }
    std::vector<std::uint32_t> palette;
    // The palette keeps the table's order, because the pixels hold indexes into it. Elements 1 to
    // 3 are red, green and blue.
    for (const auto &c : carnvel_default_colors)
        palette.push_back((std::uint32_t{c[1]} << 16) | (std::uint32_t{c[2]} << 8) | c[3]);
    if (!write_bmp8(sheet_path, width, height, palette, sheet)) return false;
    return mask_path.empty() || write_bmp8(mask_path, width, height, {0x000000, 0xFFFFFF}, mask);
}

// A short sound: a sum of tone sweeps and a noise burst under an envelope that falls from
// its peak, as 16-bit mono PCM at 22050 samples a second.
struct tone_part {
    double start, length;  // seconds
    double from_hz, to_hz; // a sweep; 0 for noise
    // Scales this part before the parts are added; a sum above 1 is clipped in tone_samples.
    double level;
};

struct tone_sound {
    const char *file;
    double length;
    // Unused places are zero-filled, and their zero length tells tone_samples to skip them.
    tone_part parts[4];
};

constexpr tone_sound tone_sounds[] = {
    {"hit.wav", 0.09, {{0, 0.09, 0, 0, 0.5}, {0, 0.09, 140, 70, 0.6}}},
    {"miss.wav", 0.12, {{0, 0.12, 1400, 500, 0.35}}},
    {"door.wav", 0.2, {{0, 0.2, 210, 150, 0.4}, {0.02, 0.1, 0, 0, 0.15}}},
    {"level.wav", 0.36, {{0, 0.12, 523, 523, 0.4}, {0.12, 0.12, 659, 659, 0.4}, {0.24, 0.12, 784, 784, 0.4}}},
    {"death.wav", 0.7, {{0, 0.7, 330, 90, 0.5}}},
    {"bell.wav", 0.4, {{0, 0.4, 880, 880, 0.35}, {0, 0.4, 1760, 1760, 0.12}}},
    {"coin.wav", 0.14, {{0, 0.06, 1900, 1900, 0.3}, {0.07, 0.07, 2500, 2500, 0.3}}},
};

std::vector<std::int16_t> tone_samples(const tone_sound &s)
{
    constexpr double rate = 22050;
    const int n = static_cast<int>(s.length * rate);
    std::vector<double> mix(static_cast<std::size_t>(n), 0.0);
    // A fixed seed makes the noise, and so the files, the same on each run.
    std::uint32_t noise = 12345;
    for (const tone_part &p : s.parts) {
        if (p.length <= 0) continue;
        const int first = static_cast<int>(p.start * rate);
        const int count = static_cast<int>(p.length * rate);
        double phase = 0;
        // The second condition cuts a part off at the end of the sound, so rounded or overlong
        // times cannot write past mix.
        for (int i = 0; i < count && first + i < n; ++i) {
            const double t = i / static_cast<double>(count);
            // The level climbs from zero over the first 40 samples, about 2 ms, which avoids a
            // click, and falls by the square: halfway through, a quarter is left.
            const double envelope = (1 - t) * (1 - t) * std::min(1.0, i / 40.0);
            double v;
            if (p.from_hz == 0) {
                noise = noise * 1103515245u + 12345u;
                // Takes 15 bits of the generator, 0 to 32767, to a value from -1 to just under 1.
                v = ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
            } else {
                // The phase is summed step by step, so the wave stays continuous while the
                // frequency moves from from_hz to to_hz.
                phase += 2 * 3.14159265358979 * (p.from_hz + (p.to_hz - p.from_hz) * t) / rate;
                v = std::sin(phase);
            }
            mix[static_cast<std::size_t>(first + i)] += v * envelope * p.level;
        }
    }
    std::vector<std::int16_t> out;
    // Clamping comes before the cast, as an overlap such as hit.wav's 0.5 + 0.6 could pass 1. The
    // peak of 32000 fits in 16 bits.
    for (double v : mix)
        out.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 32000));
    return out;
}

bool write_wav(const std::string &path, const std::vector<std::int16_t> &samples)
{
    std::vector<std::uint8_t> f = {'R', 'I', 'F', 'F'};
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, plus the samples.
    put32(f, 36 + data_bytes);
    for (char c : std::string("WAVEfmt "))
        f.push_back(static_cast<std::uint8_t>(c));
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, 22050);
    // Bytes per second, from two bytes per sample on one channel; the next two values are the
    // bytes per sample and the bits.
    put32(f, 22050 * 2);
    put16(f, 2);
    put16(f, 16);
    for (char c : std::string("data"))
        f.push_back(static_cast<std::uint8_t>(c));
    put32(f, data_bytes);
    // The cast keeps the two's complement bits of a negative sample: -1 is written as FF FF.
    for (std::int16_t v : samples)
        put16(f, static_cast<std::uint16_t>(v));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(f.data()), static_cast<std::streamsize>(f.size()));
    return static_cast<bool>(out);
}

// Returns the exit status as well, so main can end with it directly.
int usage()
{
    std::fprintf(stderr,
                 "usage: carnvel_assets bdf DRAWING FACE OUT | icon DRAWING OUT | tiles F8x13 F6x10 DIR\n");
    return 2;
}

} // namespace

// A known word with the wrong number of arguments matches no branch and ends at the usage text,
// like an unknown word.
int main(int argc, char **argv)
{
    if (argc < 2) return usage();
    std::string error;
    const std::string what = argv[1];
    if (what == "bdf" && argc == 5) {
        font_drawing font;
        if (!font_drawing_read(argv[2], font, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (!write_bdf(font, argv[3], argv[4])) {
            std::fprintf(stderr, "cannot write %s\n", argv[4]);
            return 1;
        }
        return 0;
    }
    if (what == "icon" && argc == 4) {
        picture_drawing pic;
        // The icon is written only if the drawing was read; whichever step fails has left its
        // reason in error.
        if (!picture_drawing_read(argv[2], pic, error) || !write_icon(pic, argv[3], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (what == "tones" && argc == 3) {
        // Stops at the first sound that cannot be written; those before it stay on disk.
        for (const tone_sound &s : tone_sounds)
            if (!write_wav(std::string(argv[2]) + "/" + s.file, tone_samples(s))) {
                std::fprintf(stderr, "cannot write %s\n", s.file);
                return 1;
            }
        return 0;
    }
    if (what == "tiles" && argc == 5) {
        font_drawing large, small;
        if (!font_drawing_read(argv[2], large, error) || !font_drawing_read(argv[3], small, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const std::string dir = std::string(argv[4]) + "/";
        // The sheets are written in order until one fails. The 8 by 8 sheet gets an empty mask
        // path and so has no mask file.
        const bool ok = write_sheet(large, small, 8, 8, dir + "8X8.BMP", "") &&
                        write_sheet(large, small, 16, 16, dir + "16X16.BMP", dir + "mask.bmp") &&
                        write_sheet(large, small, 32, 32, dir + "32x32.bmp", dir + "mask32.bmp");
        if (!ok) std::fprintf(stderr, "cannot write the tile sheets in %s\n", argv[4]);
        return ok ? 0 : 1;
    }
    return usage();
}
