// The game's fonts and pictures drawn as text: one character per pixel. The asset tool
// turns them into font and icon files, and the end-to-end tests read screenshots back
// into characters with the same drawings.
#pragma once

#include <array>
#include <string>
#include <vector>

// A fixed-cell font: every glyph is width by height pixels, the baseline ascent rows down.
struct font_drawing {
    int width = 0;
    int height = 0;
    int ascent = 0;
    // Row strings of '#' (ink) and '.' per character code; empty for a character not drawn.
    std::array<std::vector<std::string>, 256> glyphs;

    bool drawn(int code) const { return !glyphs[code & 0xFF].empty(); }
    // True when the glyph of code has ink at (x, y); undrawn characters are blank.
    bool ink(int code, int x, int y) const;
};

// Reads a font drawing: "size W H", "ascent A", then blocks "char 0xNN <name>" each
// followed by H rows of W pixels. Lines starting with '#' before the first block are
// comments. False with a message naming the line on any malformed input.
bool font_drawing_read(const std::string &path, font_drawing &font, std::string &error);

// A picture: "size W H", then H rows of W characters, each a key of its legend.
struct picture_drawing {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
};

bool picture_drawing_read(const std::string &path, picture_drawing &picture, std::string &error);
