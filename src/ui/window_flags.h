// What each subwindow flag bit shows.
#pragma once

#include "core/types.h"

// Bits of a subwindow's flag word (player_other::window_flag).
inline constexpr int WINDOW_FLAG_BITS = 32;
inline constexpr u32b PW_INVEN = 0x00000001; // the pack (the equipment while swapped)
inline constexpr u32b PW_EQUIP = 0x00000002; // the equipment (the pack while swapped)

// The description of each bit, null for a bit that means nothing (and can be neither set
// nor saved).
extern const char *const window_flag_desc[WINDOW_FLAG_BITS];
