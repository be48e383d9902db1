// The player's memory of each monster race: one record per race in l_list, kept across
// characters by the savefile.
#pragma once

#include "core/types.h"

struct monster_race;

struct monster_lore {
    s16b times_seen;           // times a monster of the race came into view, at most 32767
    s16b player_deaths;        // characters killed by the race
    s16b kills_this_life;      // monsters of the race the current character killed
    s16b kills_total;          // monsters of the race all characters killed
    byte times_woken;          // wakings seen, at most 255
    byte times_ignored;        // times one noticed the player and slept on
    byte max_gold_drop;        // most piles of gold seen dropped by one death
    byte max_item_drop;        // most objects seen dropped by one death
    byte innate_casts;         // innate attacks (spells 1-32) seen
    byte spell_casts;          // other spells (33-96) seen
    byte blows_seen[4];        // times each of the race's blows was seen
    u32b known_flags[3];       // learnt race flags, laid out as flags0..flags2
    u32b known_spell_flags[3]; // learnt spells, laid out as spell_flags0..spell_flags2
};

// z_info->r_max records, one per race; null until allocated.
extern monster_lore *l_list;

// Allocates the lore records, all zero; once at start-up, after the races are loaded.
void lore_list_init();
void lore_list_free();

// What the lore learns from one death's drops, when the player saw it: the largest counts of
// objects and of gold seen, and whether the race drops good or great objects.
void lore_treasure(int m_idx, int item_count, int gold_count);
// The lore knows every flag and spell of the race.
void lore_learn_flags(monster_lore *lore, const monster_race *race);
// A probed monster teaches everything of its race: all its flags, spells and blows. The
// counts stay as they were.
void lore_do_probe(int m_idx);
