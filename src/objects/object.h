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

// The level's object list: z_info->o_max records, allocated at start-up; index 0 is never
// used, so an index of 0 means none. Records from o_max on are free, and so is any record
// below it whose k_idx is 0.
extern object_type *o_list;
extern s16b o_max; // one past the highest index handed out; 1 when the list is empty
extern s16b o_cnt; // live records

// Clears every field of the record.
void object_wipe(object_type *o);
// Copies the whole record.
void object_copy(object_type *dst, const object_type *src);
// Wipes the record and fills it from the kind: one object with the kind's base values, a
// staff's or wand's charges rolled, the kind's light curse made the object's own.
void object_prep(object_type *o, int k_idx);

// A free index of o_list, or 0 (with "Too many objects!" once a level exists) when none.
s16b o_pop();
// The first object of the grid's pile; null for none or a grid outside the dungeon.
object_type *get_first_object(int y, int x);
// The object after o in its pile or monster chain; null at the end.
object_type *get_next_object(const object_type *o);

// Bits of scan_floor's mode.
inline constexpr int SCAN_FLOOR_TESTED = 1; // only objects the item tester accepts
inline constexpr int SCAN_FLOOR_SEEN = 2;   // only objects the player has noticed and squelch leaves shown
inline constexpr int SCAN_FLOOR_FIRST = 4;  // stop after the first kept object

// Writes up to max indices of the grid's pile, head first, into items and returns how many;
// 0 for a grid outside the dungeon.
int scan_floor(int *items, int max, int y, int x, int mode);

// Unlinks record i from its monster chain or floor pile; the record itself stays.
void excise_object_idx(int i);
// Unlinks record i, redraws its grid when it lay on the floor, and frees it.
void delete_object_idx(int i);
// Frees every object of the grid's pile and redraws the grid; outside the dungeon nothing.
void delete_object(int y, int x);
// With 0, squeezes the free records out of the list, so the live ones fill 1 to o_cnt.
// With a positive size, first deletes that many objects (at most o_cnt), the least
// valuable and the farthest from the player first.
void compact_objects(int size);
// Moves record from into the free record to, repointing whatever referred to it.
void compact_objects_aux(int from, int to);
// Frees every object of the level; artifacts the player never learnt return to the pool.
void wipe_o_list();
