// The player's memory of each monster race: one record per race, kept across characters.
#pragma once

#include "core/types.h"

struct monster_lore {
    s16b times_seen;      // times a monster of the race came into view
    s16b player_deaths;   // characters the race has killed
    s16b kills_this_life; // killed by the current character
    s16b kills_total;     // killed by every character
    byte times_woken;
    byte times_ignored;        // noticed the player and slept on
    byte max_gold_drop;        // most piles of gold seen dropped by one death
    byte max_item_drop;        // most objects seen dropped by one death
    byte innate_casts;         // innate spells seen cast
    byte spell_casts;          // other spells seen cast
    byte blows_seen[4];        // per blow of the race
    u32b known_flags[3];       // learnt race flags, laid out as the race's flag words
    u32b known_spell_flags[3]; // learnt spells, laid out as the race's spell words
};

// r_max records (of z_info), one per race; null until allocated.
extern monster_lore *l_list;
