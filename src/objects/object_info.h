// The records the object data files fill: object kinds, artifacts, ego items and
// flavours, with the arrays and pools that hold them once loaded.
#pragma once

#include "core/types.h"

// One object kind (a record of k_info).
struct object_kind {
    u32b name; // offset into k_name: the kind's name template
    u32b text; // offset into k_text: its description
    byte tval;
    byte sval;
    s16b pval;
    s16b p2val;
    s16b to_h;
    s16b to_d;
    s16b to_a;
    s16b ac;
    byte dd; // damage dice and their sides
    byte ds;
    s16b weight; // tenths of a pound
    s32b cost;   // base value
    u32b flags1;
    u32b flags2;
    u32b flags3;
    u32b flags4;
    byte d_attr; // default colour and glyph
    byte d_char;
    byte alloc_prob; // chance of being generated, between the depths alloc_min and alloc_max
    byte alloc_min;
    byte alloc_max;
    byte level;
    u16b effect;    // effect number when used or activated
    s16b time_base; // recharge time: base plus time_dice rolls of time_sides
    s16b time_dice;
    s16b time_sides;
    byte charge_base; // charges when created: base plus charge_dice rolls of charge_sides
    byte charge_dice;
    byte charge_sides;
    byte stack_prob; // percent chance of a stack when created, of stack_dice rolls of stack_sides
    byte stack_dice;
    byte stack_sides;

    // Run time; zero in the file.
    u16b flavour; // index into flavor_info, 0 none
    byte x_attr;  // colour and glyph in use
    byte x_char;
    byte aware;   // the player knows the kind
    byte tried;   // an object of the kind was used without learning it
    byte squelch; // objects of the kind are squelched
    byte seen;    // the kind has been described while aware
};

// One fixed artifact (a record of a_info).
struct artifact_type {
    u32b name; // offset into a_name
    u32b text; // offset into a_text
    byte tval;
    byte sval;
    s16b pval;
    s16b p2val;
    s16b to_h;
    s16b to_d;
    s16b to_a;
    s16b ac;
    byte dd;
    byte ds;
    s16b weight;
    s32b cost;
    u32b flags1;
    u32b flags2;
    u32b flags3;
    u32b flags4;
    byte level;
    byte rarity;
    byte cur_num;    // run time: 1 once the artifact exists
    u16b effect;     // activation
    u32b effect_msg; // offset into a_text of the activation message
    s16b time_base;
    s16b time_dice;
    s16b time_sides;
};

// The classes and subclass ranges an ego item can be applied to.
inline constexpr int EGO_TVALS_MAX = 3;
// The deepest level an ego item may have: allocation keeps one counter per level up to it.
inline constexpr int EGO_LEVEL_MAX = 127;

// One ego-item kind (a record of e_info).
struct ego_item_type {
    u32b name; // offset into e_name
    u32b text; // offset into e_text
    s32b cost; // value added to the object's
    u32b flags1;
    u32b flags2;
    u32b flags3;
    u32b flags4;
    byte level;
    byte rarity;
    byte rating;
    byte tval[EGO_TVALS_MAX];
    byte min_sval[EGO_TVALS_MAX];
    byte max_sval[EGO_TVALS_MAX];
    byte max_to_h; // limits of the random bonuses
    byte max_to_d;
    byte max_to_a;
    byte max_pval;
    byte c_fifth; // the fifth value of the bonus line
    byte xtra;    // EGO_XTRA_* random extra ability
    byte seen;    // run time: the player has learnt this ego
};

// Random extra abilities of an ego item.
enum : byte {
    EGO_XTRA_NONE = 0,
    EGO_XTRA_SUSTAIN = 1,
    EGO_XTRA_LOW_RESIST = 2,
    EGO_XTRA_HIGH_RESIST = 3,
    EGO_XTRA_POWER = 4,
};

// The sval of a flavour that any kind of its class may receive.
inline constexpr byte SV_FLAVOR_ANY = 255;

// One unidentified appearance (a record of flavor_info); flavours have no names.
struct flavor_type {
    u32b text; // offset into flavor_text: the flavour's words
    byte tval; // the class it belongs to
    byte sval; // the kind it is fixed to, or SV_FLAVOR_ANY
    byte d_attr;
    byte d_char;
    byte x_attr; // run time
    byte x_char;
};

// The loaded arrays and their pools; null until loaded. Their sizes are the k_max, a_max,
// e_max and flavor_max fields of z_info.
extern object_kind *k_info;
extern char *k_name;
extern char *k_text;
extern artifact_type *a_info;
extern char *a_name;
extern char *a_text;
extern ego_item_type *e_info;
extern char *e_name;
extern char *e_text;
extern flavor_type *flavor_info;
extern char *flavor_name;
extern char *flavor_text;
