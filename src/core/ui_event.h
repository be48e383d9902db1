// One input event: a key, a click, a resize, or a kind the menus and the key reader add.
#pragma once

#include "core/types.h"

// Event kinds are single bits so that handlers can be offered a mask of them; an event
// carries exactly one. Every kind of the whole game is listed here, so no two collide.
enum ui_event_type : u32b {
    UE_NONE = 0x0,        // no event
    UE_ESCAPE = 0x1,      // a menu saw an Escape it did not use
    UE_KEY = 0x2,         // a key from the terminal
    UE_MOUSE = 0x4,       // a click from the terminal
    UE_BACK = 0x8,        // a menu was left backwards
    UE_MOVE = 0x10,       // a menu's cursor moved
    UE_SELECT = 0x20,     // a menu row was chosen
    UE_BUTTON = 0x40,     // a click on an on-screen button, made by the key reader
    UE_REFRESH = 0x200,   // a menu is asked to draw itself
    UE_RESIZE = 0x400,    // the terminal changed size
    UE_AGAIN = 0x4000000, // the event loop's start event went unused
    UE_STOP = 0x8000000,  // the event loop is asked to end
};

struct ui_event_data {
    u32b type;    // one ui_event_type bit, 0 for none
    byte mouse_x; // column of a click
    byte mouse_y; // row of a click
    byte key;     // key code of a keypress; 255 for a click
    s16b index;   // button of a click (1 left, 2 right, 3 middle); 0 for a keypress
};
