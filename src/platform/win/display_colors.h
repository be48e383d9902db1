// The front end's colours: each of the 256 colour-table entries as a GDI colour, and the
// 16-colour display index of each. Plain rules, no Win32.
#pragma once

#include "core/types.h"

// The GDI colour of each entry (palette-relative: the flag 0x02000000 over red + 256 green
// + 65536 blue), and the 16-colour display index of each.
extern u32b win_clr[256];
extern byte win_pal[256];

// The display indices the basic colours start with: dark, white, slate, orange, red,
// green, blue, umber, light dark, light slate, violet, yellow, light red, light green,
// light blue, light umber.
inline constexpr byte win_pal_default[16] = {0, 7, 3, 12, 4, 2, 1, 6, 8, 11, 5, 14, 13, 10, 9, 6};

// The palette-relative GDI colour of red, green and blue.
constexpr u32b win_colour(byte r, byte g, byte b)
{
    return 0x02000000u + r + 256u * g + 65536u * b;
}

// Fills win_pal with its defaults, then each win_clr[i] from the red, green and blue of
// table[i], and stores win_pal[i] as byte 0 of table[i].
void win_colors_build(byte table[256][4]);
