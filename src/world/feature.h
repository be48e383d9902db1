// Terrain feature records: what each feature of the grid is called and how it is drawn.
#pragma once

#include "core/types.h"

// Bits of a feature's `flags`, set by the terrain file's keywords.
enum : u32b {
    FF_PWALK = 1u << 0,     // the player can walk through
    FF_PPASS = 1u << 1,     // the player can pass through by a special power
    FF_MWALK = 1u << 2,     // monsters can walk through
    FF_MPASS = 1u << 3,     // monsters can pass through by a special power
    FF_LOOK = 1u << 4,      // interesting to look at
    FF_DIG = 1u << 5,       // can be dug
    FF_DOOR = 1u << 6,      // a door
    FF_EXIT_UP = 1u << 7,   // leads up
    FF_EXIT_DOWN = 1u << 8, // leads down
    FF_PERM = 1u << 9,      // never changes
    FF_TRAP = 1u << 10,     // a trap
    FF_SHOP = 1u << 11,     // a store entrance
    FF_HIDDEN = 1u << 12,   // looks like something else until found
    FF_BORING = 1u << 13,   // not worth noticing
};

// One terrain feature (a record of f_info).
struct feature_type {
    u32b name;     // offset into f_name
    u32b text;     // offset into f_text; the terrain file has no texts
    byte mimic;    // the feature shown in place of this one (itself unless the file says)
    byte priority; // display priority on the reduced map
    byte extra[4]; // values for the map code
    u32b effect;   // effect number, for traps
    u32b flags;    // FF_* bits
    byte d_attr;   // default colour and glyph
    byte d_char;
    byte x_attr; // colour and glyph in use
    byte x_char;
};

// The loaded features (z_info->f_max of them) and their pools; null until loaded.
extern feature_type *f_info;
extern char *f_name;
extern char *f_text;
