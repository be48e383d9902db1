// The object record: one object or a stack of identical ones, on the floor, in the pack
// or in a store. The field widths are those the savefile keeps.
#pragma once

#include "core/types.h"

struct object_type {
    s16b k_idx; // kind index into k_info; 0 marks an empty record
    byte y;     // grid of a floor object
    byte x;
    byte tval; // class and subclass, copied from the kind
    byte sval;
    s16b pval;   // main modifier; also charges, a rod stack's recharge span, a chest's level
                 // or an amount of gold
    s16b p2val;  // second modifier, set only from artifacts
    s16b weight; // of one object, in tenths of a pound
    byte name1;  // artifact index into a_info, 0 none
    byte name2;  // ego-item index into e_info, 0 none
    u32b flags1; // the object's own flag words; the curses of word 4 count only here
    u32b flags2;
    u32b flags3;
    u32b flags4;
    s16b ac;
    s16b to_ac;
    s16b to_hit;
    s16b to_dam;
    byte dice_num;
    byte dice_sides;
    s16b timeout;         // turns until recharged, or turns of fuel
    byte number;          // stack size, at most 99
    byte pseudo;          // pseudo-identification feeling, 0 none
    byte ident;           // IDENT_* bits
    byte marked;          // the player has noticed this floor object
    s16b next_object;     // next object of the same pile or monster chain, 0 at the end
    s16b held_by_monster; // the carrying monster, 0 on the floor
    byte origin;          // ORIGIN_* code
    byte origin_depth;
    u16b origin_race;
    u32b inscription; // quark of the player's inscription, 0 none
};

// Knowledge bits of `ident`.
enum : byte {
    IDENT_SENSED = 0x01,  // a feeling is known
    IDENT_TRIED = 0x02,   // used or worn without learning everything: the obvious flags are known
    IDENT_EMPTY = 0x04,   // a device was found to be empty
    IDENT_KNOWN = 0x08,   // fully identified
    IDENT_STORE = 0x10,   // store stock, described as known
    IDENT_ATTACK = 0x20,  // to-hit and to-damage seen in combat
    IDENT_DEFENCE = 0x40, // armour bonus seen
};

// How an object was found.
enum : byte {
    ORIGIN_NONE = 0,
    ORIGIN_MIXED = 1, // a stack merged from different origins
    ORIGIN_BIRTH = 2,
    ORIGIN_STORE = 3,
    ORIGIN_FLOOR = 4,
    ORIGIN_DROP = 5, // dropped by the monster of origin_race
    ORIGIN_DROP_UNKNOWN = 6,
    ORIGIN_ACQUIRE = 7,
    ORIGIN_CHEAT = 8,
    ORIGIN_CHEST = 9,
};

// The level's object list: z_info->o_max records, index 0 never used. o_max is one past
// the highest index handed out (1 when the list is empty).
extern object_type *o_list;
extern s16b o_max;

// Walking a floor pile or a monster's chain: the first object of the grid's pile, and
// the one after o; null at the end.
object_type *get_first_object(int y, int x);
object_type *get_next_object(const object_type *o);
