// Where the parts of a BMP file lie, read from its headers and checked against the file's
// size before anything is used. Plain rules, no Win32: the front end reads tile sheets
// with it.
#pragma once

#include <cstddef>
#include <cstdint>

struct bmp_layout {
    std::uint32_t header_size; // 12 (core), 40, or a longer (V4, V5) info header
    std::int32_t width;
    std::int32_t height;       // rows, whatever the order
    bool top_down;             // the first row in the file is the top one
    int bits;                  // 1, 4, 8, 16, 24 or 32
    std::uint32_t compression; // 0 plain, or 3 (bit fields) for 16 and 32 bits
    int colours;               // colour-table entries, at most 256
    int colour_entry;          // bytes per entry: 3 in a core file, else 4
    std::size_t table_offset;  // from the start of the file
    std::size_t pixel_offset;
    std::size_t row_size;   // bytes per row, padded to 4
    std::size_t image_size; // row_size * height
};

// Reads the layout of the size bytes of a BMP file; false when the file is not one this
// reader can use safely: another type, an unknown header or depth, compression, a width or
// height out of 1-32767, more than 256 colours, or a colour table or pixels past the end.
bool bmp_layout_read(const std::uint8_t *file, std::size_t size, bmp_layout &out);
