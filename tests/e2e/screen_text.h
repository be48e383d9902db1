// Reads a screenshot of the game back into characters and colours, cell by cell, through
// the font drawings the game's fonts are made from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font_drawing.h"

// An RGB screenshot (from a binary PPM file).
struct screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    std::uint32_t pixel(int x, int y) const; // 0xRRGGBB; black outside the image
};

bool screenshot_read_ppm(const std::string &path, screenshot &shot);

// What a grid of cells shows: one string per row ('?' for a cell no glyph matches) and
// the game colour of each cell's ink (-1 for none or a colour that is not a basic one).
struct screen_cells {
    std::vector<std::string> rows;
    std::vector<std::vector<int>> colours;

    // The text of row y from column x, n characters ("" outside).
    std::string text(int x, int y, int n) const;
    // True when some row holds the text; its cell in *x, *y.
    bool find(const std::string &text, int *x = nullptr, int *y = nullptr) const;
    // Every row, one per line, for failure messages.
    std::string dump() const;
};

// Decodes cols by rows cells of the font's size whose first cell starts at (left, top).
screen_cells screen_text(const screenshot &shot, const font_drawing &font, int left, int top, int cols,
                         int rows);
