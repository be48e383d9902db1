// How the front end turns keyboard messages into the game's keys: a special key (an
// arrow, a function key, the keypad's movement keys) becomes a sequence the macro layer
// matches as a trigger. Plain rules, no Win32.
#pragma once

#include <cstddef>

#include "core/types.h"

// The virtual keys sent as sequences: clear, pause, page up and down, end, home, the
// arrows, select, print, execute, print screen, insert, delete, help, F1 to F24.
inline constexpr byte special_key_list[] = {0x0C, 0x13, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
                                            0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x70, 0x71, 0x72, 0x73, 0x74,
                                            0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
                                            0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0};

inline constexpr std::size_t KEY_SEQUENCE_MAX = 8;

// The sequence of a special key: 31, then 'C', 'S' and 'A' for the modifiers held, 'x',
// the scan code (bits 16-23 of the key message's lParam) as two upper-case hex digits,
// and 13. Returns its length.
std::size_t special_key_sequence(bool control, bool shift, bool alt, unsigned long lparam,
                                 byte out[KEY_SEQUENCE_MAX]);
