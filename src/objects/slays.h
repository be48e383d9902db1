// The slays and brands: which creatures each one hurts, by how much, and the words the
// game uses for it. Combat, the object information text, the power rating and the random
// artifacts all read this one table.
#pragma once

#include "core/types.h"

struct slay_type {
    u32b slay_flag;    // the object's bit of flag word 2
    u32b monster_flag; // the race flags2 bit it hits; 0 for brands
    u32b resist_flag;  // the race flags2 bit that turns a brand aside; 0 for slays
    int mult;          // damage multiplier
    const char *range_verb;
    const char *melee_verb;
    const char *desc;  // the creatures it hurts
    const char *brand; // the brand's name; null for slays
};

// Slays, then brands, then kills, and an all-zero row that ends the table. Where several
// rows match a creature the later one is the stronger.
inline constexpr int SLAY_ROWS = 20;
extern const slay_type slay_table[SLAY_ROWS + 1];

// The rows with the end row: 21.
int num_slays();
