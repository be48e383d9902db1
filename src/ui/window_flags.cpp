// What each subwindow flag bit shows.
#include "ui/window_flags.h"

// Entry i describes the flag 1 << i, so entry 6 belongs to PW_MESSAGE, 0x00000040. Entries 16 to
// 31 have no initializer and are therefore null like entry 13: test a description before printing
// it.
const char *const window_flag_desc[WINDOW_FLAG_BITS] = {
    "Display inven/equip",      // 0
    "Display equip/inven",      // 1
    "Display player (basic)",   // 2
    "Display player (extra)",   // 3
    "Display player (compact)", // 4
    "Display map view",         // 5
    "Display messages",         // 6
    "Display overhead view",    // 7
    "Display monster recall",   // 8
    "Display object recall",    // 9
    "Display monster list",     // 10
    "Display status",           // 11
    "Display item list",        // 12
    nullptr,                    // 13
    "Display vorkel messages",  // 14
    "Display vorkel status",    // 15
};
