// Squelch: the player's settings of uninteresting objects, which the game hides, drops and
// destroys on request. One test, squelch_item_ok, decides it for every caller.
#pragma once

#include "core/types.h"

struct object_type;

// The classes of wearables squelched by quality.
enum : int {
    SQUELCH_MELEE = 0,
    SQUELCH_MISSILE = 1,
    SQUELCH_AMMO = 2,
    SQUELCH_ARMOR = 3,
    SQUELCH_JEWELRY = 4,
    SQUELCH_DIGGER = 5,
    SQUELCH_TYPES = 6,
};

// Quality levels of squelch_level.
enum : int {
    SQUELCH_NONE = 0,
    SQUELCH_BAD = 1,
    SQUELCH_AVERAGE = 2,
    SQUELCH_GOOD = 3,
    SQUELCH_EXCELLENT = 4,
    SQUELCH_ALL = 5, // everything but artifacts
    SQUELCH_LEVELS = 6,
};

// One quality class a tval belongs to.
struct squelch_type_tval {
    int type;
    int tval;
};
// One class squelched kind by kind, with its menu name.
struct squelch_class {
    int tval;
    const char *name;
};

extern const char *const type_names[SQUELCH_TYPES];
extern const squelch_type_tval type_tvals[18];
extern const char *const quality_names[SQUELCH_LEVELS];
extern const squelch_class sval_dependent[14];

// The quality level of each class; 0 for a new character, kept in the savefile.
extern byte squelch_level[SQUELCH_TYPES];

// The quality class of a tval, or -1.
int squelch_type_of(int tval);
// Whether the object is squelched.
bool squelch_item_ok(const object_type *o);
// Whether the object is squelched and the option hide_squelchable hides it.
bool squelch_hide_item(const object_type *o);
// Whether the tval is squelched kind by kind.
bool squelch_tval(int tval);
// Destroys every squelched object but artifacts under the player and in the pack, and
// says how many went.
void squelch_items();
// Drops every squelched object of the pack not inscribed "!d" or "!*".
void squelch_drop();
