// Decoding screenshots into cells.
#include "screen_text.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "core/front_end.h"

// Turns a binary PPM image into rows of characters and colour numbers by exact comparison of glyph
// shapes. screenshot_read_ppm fills a screenshot, screen_text samples it through pixel() and
// returns a screen_cells, and text, find and dump query that grid. A pixel is ink when it is not
// black, so a glyph matches in whatever other colour it is drawn.
std::uint32_t screenshot::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Rows lie top to bottom, three bytes per pixel: with width 80, (2, 1) starts at byte (80 + 2)
    // * 3 = 246.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

static bool read_token(std::istream &in, int &value)
{
    std::string token;
    while (in >> token) {
        if (token[0] == '#') {
            std::getline(in, token);
            continue;
        }
        value = std::stoi(token);
        return true;
    }
    return false;
}

bool screenshot_read_ppm(const std::string &path, screenshot &shot)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    if (!(in >> magic) || magic != "P6" || !read_token(in, shot.width) || !read_token(in, shot.height) ||
        !read_token(in, maxval) || maxval != 255 || shot.width <= 0 || shot.height <= 0)
        return false;
    // Exactly one whitespace byte parts the header from the pixels; skipping more could swallow
    // pixel bytes that look like blanks.
    in.get();
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    in.read(reinterpret_cast<char *>(shot.rgb.data()), static_cast<std::streamsize>(shot.rgb.size()));
    // A file with too few pixel bytes sets the stream's fail bit, so it is refused here.
    return static_cast<bool>(in);
}

std::string screen_cells::text(int x, int y, int n) const
{
    if (y < 0 || y >= static_cast<int>(rows.size()) || x < 0) return "";
    // substr throws when the start lies past the end, so x is held to the row's length and yields
    // "".
    return rows[y].substr(std::min<std::size_t>(x, rows[y].size()), n);
}

bool screen_cells::find(const std::string &want, int *x, int *y) const
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::size_t at = rows[row].find(want);
        if (at == std::string::npos) continue;
        if (x) *x = static_cast<int>(at);
        if (y) *y = static_cast<int>(row);
        return true;
    }
    return false;
}

std::string screen_cells::dump() const
{
    std::string out;
    for (const std::string &row : rows)
        out += "|" + row + "|\n";
    return out;
}

static int basic_colour(std::uint32_t rgb)
{
    for (int i = 0; i < 16; ++i) {
        const byte *c = carnvel_default_colors[i];
        // The colour's bytes start at c[1]; when two entries are equal, the lower index wins.
        if (rgb == ((std::uint32_t{c[1]} << 16) | (std::uint32_t{c[2]} << 8) | c[3])) return i;
    }
    return -1;
}

screen_cells screen_text(const screenshot &shot, const font_drawing &font, int left, int top, int cols,
                         int rows)
{
    // Each glyph's ink as a string of bits, for one lookup per cell.
    std::map<std::string, char> by_ink;
    for (int code = 32; code < 127; ++code) {
        std::string ink;
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                ink += font.ink(code, x, y) ? '1' : '0';
        // emplace keeps the first code for a shape, so a glyph with no ink decodes as the space,
        // code 32, if that is blank too.
        by_ink.emplace(ink, static_cast<char>(code));
    }
    screen_cells cells;
    for (int cy = 0; cy < rows; ++cy) {
        std::string row;
        std::vector<int> colours;
        for (int cx = 0; cx < cols; ++cx) {
            std::string ink;
            std::uint32_t colour = 0;
            for (int y = 0; y < font.height; ++y)
                for (int x = 0; x < font.width; ++x) {
                    const std::uint32_t p =
                        shot.pixel(left + cx * font.width + x, top + cy * font.height + y);
                    ink += p ? '1' : '0';
                    // The first ink pixel, row by row, gives the whole cell its colour; 0 can mean
                    // "none yet" because black is never ink.
                    if (p && !colour) colour = p;
                }
            const auto found = by_ink.find(ink);
            row += found == by_ink.end() ? '?' : found->second;
            colours.push_back(colour ? basic_colour(colour) : -1);
        }
        cells.rows.push_back(row);
        cells.colours.push_back(colours);
    }
    return cells;
}
