// Terrain feature records: what each feature of the grid is called and how it is drawn.
#pragma once

#include "core/types.h"

// Feature numbers the game relies on: indices into f_info, which the terrain file fills in
// exactly this order.
enum : byte {
    FEAT_NONE = 0, // nothing known: what the map shows for a grid the player does not know
    FEAT_FLOOR = 1,
    FEAT_HIDDEN_TRAP = 2, // shown as floor until found
    FEAT_GLYPH = 3,
    FEAT_OPEN_DOOR = 4,
    FEAT_BROKEN_DOOR = 5,
    FEAT_UP_STAIR = 6,
    FEAT_DOWN_STAIR = 7,
    FEAT_SHOP_FIRST = 8, // entrance of store n is FEAT_SHOP_FIRST + n
    FEAT_SHOP_LAST = 15,
    FEAT_TRAP_FIRST = 16, // known trap of kind k is FEAT_TRAP_FIRST + k
    FEAT_TRAP_LAST = 31,
    FEAT_CLOSED_DOOR = 32,       // the first feature that blocks sight
    FEAT_LOCKED_DOOR_FIRST = 33, // locked doors of power 1-7
    FEAT_LOCKED_DOOR_LAST = 39,
    FEAT_STUCK_DOOR_FIRST = 40, // stuck doors of power 0-7
    FEAT_STUCK_DOOR_LAST = 47,
    FEAT_SECRET_DOOR = 48,
    FEAT_RUBBLE = 49,
    FEAT_MAGMA = 50,
    FEAT_QUARTZ = 51,
    FEAT_MAGMA_HIDDEN_GOLD = 52,
    FEAT_QUARTZ_HIDDEN_GOLD = 53,
    FEAT_MAGMA_GOLD = 54,
    FEAT_QUARTZ_GOLD = 55,
    FEAT_GRANITE_FILL = 56,
    FEAT_GRANITE_INNER = 57,
    FEAT_GRANITE_OUTER = 58,
    FEAT_GRANITE_SOLID = 59,
    FEAT_PERM_BUILDING = 60, // the first permanent wall
    FEAT_PERM_INNER = 61,
    FEAT_PERM_OUTER = 62,
    FEAT_PERM_SOLID = 63,
    FEAT_COUNT = 64, // the features the game knows; a grid never holds a higher number
};

// The classes of the numbering that the map code tests.
constexpr bool feat_is_floor_like(int feat)
{
    return feat <= FEAT_HIDDEN_TRAP; // shown as floor, under the floor memory and light rules
}
constexpr bool feat_blocks_sight(int feat)
{
    return feat >= FEAT_CLOSED_DOOR;
}
constexpr bool feat_is_open_ground(int feat)
{
    return feat <= FEAT_STUCK_DOOR_LAST; // floor, glyph, stairs, shops, traps, every door but secret ones
}
constexpr bool feat_passes_flow(int feat)
{
    return feat <= FEAT_SECRET_DOOR; // noise gets through every kind of door
}
constexpr bool feat_is_permanent(int feat)
{
    return feat >= FEAT_PERM_BUILDING;
}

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
