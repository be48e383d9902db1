// What each subwindow flag bit shows.
#pragma once

// Bits of a subwindow's flag word (player_other::window_flag).
inline constexpr int WINDOW_FLAG_BITS = 32;

// The description of each bit, null for a bit that means nothing (and can be neither set
// nor saved).
extern const char *const window_flag_desc[WINDOW_FLAG_BITS];
