// What each subwindow flag bit shows.
#pragma once

#include "core/types.h"

// Bits of a subwindow's flag word (player_other::window_flag). Savefiles and preference
// files store the bit numbers: a bit keeps its meaning for good.
inline constexpr int WINDOW_FLAG_BITS = 32;
inline constexpr u32b PW_INVEN = 0x00000001;         // the pack (the equipment while swapped)
inline constexpr u32b PW_EQUIP = 0x00000002;         // the equipment (the pack while swapped)
inline constexpr u32b PW_PLAYER_0 = 0x00000004;      // the character sheet's first page
inline constexpr u32b PW_PLAYER_1 = 0x00000008;      // the character sheet's flag page
inline constexpr u32b PW_PLAYER_2 = 0x00000010;      // the sidebar's fields, one per row
inline constexpr u32b PW_MAP = 0x00000020;           // the map, from the window's top-left cell
inline constexpr u32b PW_MESSAGE = 0x00000040;       // the newest messages, newest at the bottom
inline constexpr u32b PW_OVERHEAD = 0x00000080;      // the whole level scaled down
inline constexpr u32b PW_MONSTER = 0x00000100;       // the recall of the tracked monster race
inline constexpr u32b PW_OBJECT = 0x00000200;        // settable, shows nothing
inline constexpr u32b PW_MONLIST = 0x00000400;       // the monsters the player perceives
inline constexpr u32b PW_STATUS = 0x00000800;        // settable, shows nothing
inline constexpr u32b PW_ITEMLIST = 0x00001000;      // the objects the player perceives
                                                     // 0x00002000 means nothing
inline constexpr u32b PW_VORKEL_MSG = 0x00004000;    // settable, shows nothing
inline constexpr u32b PW_VORKEL_STATUS = 0x00008000; // settable, shows nothing

// The description of each bit, null for a bit that means nothing (and can be neither set
// nor saved).
extern const char *const window_flag_desc[WINDOW_FLAG_BITS];
