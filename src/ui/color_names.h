// The sixteen terminal colours by letter and by name.
#pragma once

#include "core/types.h"

// The number of terminal colours, with the letters "dwsorgbuDWvyRGBU" in order.
inline constexpr int COLOR_COUNT = 16;

// The colours by number.
inline constexpr byte COLOR_DARK = 0;
inline constexpr byte COLOR_WHITE = 1;
inline constexpr byte COLOR_SLATE = 2;
inline constexpr byte COLOR_ORANGE = 3;
inline constexpr byte COLOR_RED = 4;
inline constexpr byte COLOR_GREEN = 5;
inline constexpr byte COLOR_BLUE = 6;
inline constexpr byte COLOR_UMBER = 7;
inline constexpr byte COLOR_L_DARK = 8;
inline constexpr byte COLOR_L_SLATE = 9;
inline constexpr byte COLOR_VIOLET = 10;
inline constexpr byte COLOR_YELLOW = 11;
inline constexpr byte COLOR_L_RED = 12;
inline constexpr byte COLOR_L_GREEN = 13;
inline constexpr byte COLOR_L_BLUE = 14;
inline constexpr byte COLOR_L_UMBER = 15;

// Full names of the colours ("Dark" ... "Light Umber"), for dumps and editors.
extern const char *const color_names[COLOR_COUNT];

// The colour of a letter (case-sensitive), or -1.
int color_char_to_attr(char c);
// The colour of a name, any case ("slate", "gray" and "grey" are one colour), or -1.
int color_text_to_attr(const char *name);
// The short name of a colour ("L.Red"), or "Icky" for any other number.
const char *attr_to_text(int attr);
