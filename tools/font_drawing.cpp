// Reading the text drawings of fonts and pictures.
#include "font_drawing.h"

#include <cstdio>
#include <fstream>
#include <sstream>

// Parses text drawings into rows with one character per pixel, and tells whether a font pixel is
// inked. Both readers open the path, reset the output struct, read the size, then take the rows;
// the font reader also takes an ascent and repeats header and rows until the input ends. A failing
// step puts path, line and reason into the error string and returns false, after which the output
// may be partly filled.
bool font_drawing::ink(int code, int x, int y) const
{
    const std::vector<std::string> &rows = glyphs[code & 0xFF];
    if (rows.empty() || y < 0 || y >= height || x < 0 || x >= width) return false;
    return rows[y][x] == '#';
}

namespace {

struct line_reader {
    std::ifstream in;
    int number = 0;
    std::string text;

    // The next line that is neither blank nor a comment.
    bool next_content()
    {
        while (std::getline(in, text)) {
            ++number;
            // getline removes only the newline, so a CRLF file would otherwise make each row one
            // character too wide.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (!text.empty() && text[0] != '#') return true;
        }
        return false;
    }
    // The next line as it stands (pixel rows may start with '#').
    bool next_raw()
    {
        if (!std::getline(in, text)) return false;
        ++number;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        return true;
    }
};

bool fail(std::string &error, const std::string &path, int line, const std::string &why)
{
    error = path + ":" + std::to_string(line) + ": " + why;
    return false;
}

bool read_size(line_reader &lines, const std::string &path, int &w, int &h, std::string &error)
{
    if (!lines.next_content() || std::sscanf(lines.text.c_str(), "size %d %d", &w, &h) != 2)
        return fail(error, path, lines.number, "expected \"size W H\"");
    if (w < 1 || w > 64 || h < 1 || h > 64) return fail(error, path, lines.number, "size out of range");
    return true;
}

// Takes exactly h raw lines; an empty allowed string accepts any character.
bool read_rows(line_reader &lines, const std::string &path, int w, int h, const std::string &allowed,
               std::vector<std::string> &rows, std::string &error)
{
    rows.clear();
    for (int y = 0; y < h; ++y) {
        if (!lines.next_raw()) return fail(error, path, lines.number, "the drawing ends inside a block");
        // The exact width lets ink index rows[y][x] after checking only against width and height.
        if (static_cast<int>(lines.text.size()) != w)
            return fail(error, path, lines.number, "a row must be " + std::to_string(w) + " pixels wide");
        if (!allowed.empty() && lines.text.find_first_not_of(allowed) != std::string::npos)
            return fail(error, path, lines.number, "a pixel must be one of \"" + allowed + "\"");
        rows.push_back(lines.text);
    }
    return true;
}

} // namespace

bool font_drawing_read(const std::string &path, font_drawing &font, std::string &error)
{
    line_reader lines;
    lines.in.open(path);
    if (!lines.in) return fail(error, path, 0, "cannot open the drawing");
    // Reset only once the file is open, so a failed open leaves the caller's font alone; leftover
    // glyphs would be reported as drawn twice.
    font = font_drawing{};
    if (!read_size(lines, path, font.width, font.height, error)) return false;
    if (!lines.next_content() || std::sscanf(lines.text.c_str(), "ascent %d", &font.ascent) != 1 ||
        font.ascent < 1 || font.ascent > font.height)
        return fail(error, path, lines.number, "expected \"ascent A\" within the height");
    while (lines.next_content()) {
        unsigned code = 0;
        // "char 0x41 A" yields 65; whatever follows the number is ignored.
        if (std::sscanf(lines.text.c_str(), "char 0x%x", &code) != 1 || code > 255)
            return fail(error, path, lines.number, "expected \"char 0xNN\"");
        // The height is at least 1, so a glyph already read is never empty.
        if (font.drawn(static_cast<int>(code)))
            return fail(error, path, lines.number, "the character is drawn twice");
        if (!read_rows(lines, path, font.width, font.height, "#.", font.glyphs[code], error)) return false;
    }
    return true;
}

bool picture_drawing_read(const std::string &path, picture_drawing &picture, std::string &error)
{
    line_reader lines;
    lines.in.open(path);
    if (!lines.in) return fail(error, path, 0, "cannot open the drawing");
    picture = picture_drawing{};
    if (!read_size(lines, path, picture.width, picture.height, error)) return false;
    // Rows start right after the size line, so a blank or '#' line there counts as a row; anything
    // after the last row is not read.
    return read_rows(lines, path, picture.width, picture.height, "", picture.rows, error);
}
