// Terminal helpers shared by the drawing and refresh files of src/core only.
#pragma once

#include "core/types.h"

struct term;

// Marks every row of t dirty over its full width.
void term_mark_all_dirty(term *t);

// The right half of a double-width tile, drawn by the cell to its left.
inline bool term_is_right_half(byte a, char c)
{
    return a == 255 && static_cast<byte>(c) == 255;
}
