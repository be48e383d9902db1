// The item effect table: for every effect number, whether it needs an aiming direction,
// what it adds to an object's power rating and the sentence ending that describes it.
#pragma once

#include "core/types.h"
#include "data/effect_list.h"

// One row of the effect table; row i describes effect i.
struct effect_info {
    u16b index; // the effect's own number
    bool aim;   // the user must give a direction
    u16b power; // added to the power rating of an object that carries the effect
    // Completes "When used, it " and its variants, without a final full stop (the rows of
    // the spell-like effects from EF_FIRE_HAND on are whole sentences); null for none.
    const char *desc;
};

extern const effect_info effects[EF_MAX];

// The accessors: effects 1 to EF_MAX - 1 read their row; 0 and any other number give
// false, 0 or null.
bool effect_aim(int effect);
int effect_power(int effect);
const char *effect_desc(int effect);
// True only for EF_IDENTIFY: an item with an obvious effect is known before it runs.
bool effect_obvious(int effect);
