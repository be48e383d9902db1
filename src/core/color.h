// The sixteen terminal colours by number, shared by the terminal, the message log and
// every screen.
#pragma once

#include "core/types.h"

// The number of terminal colours, and their letters in order (screen dumps, preference
// files, golden screens).
inline constexpr int COLOR_COUNT = 16;
inline constexpr char color_letters[] = "dwsorgbuDWvyRGBU";
static_assert(sizeof(color_letters) - 1 == COLOR_COUNT);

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
