// Making monsters: one of a race with its rolled hit points, speed, energy and sleep; the
// group it comes in and the escorts of a leader; a monster for a depth on a far grid;
// summons of a kind near a grid; and the offspring of a breeder. Every new monster comes
// through these, and every race not fixed by the caller through get_mon_num.
#pragma once

// Summon kinds: the races summon_specific accepts for each (a kind not listed accepts
// none). Kinds marked "not unique" refuse unique races.
enum : int {
    SUMMON_ANY = 0,
    SUMMON_ANIMAL = 11,    // animals, not unique
    SUMMON_SPIDER = 12,    // 'S', not unique
    SUMMON_HOUND = 13,     // 'C' or 'Z', not unique
    SUMMON_HYDRA = 14,     // 'M', not unique
    SUMMON_ANGEL = 15,     // 'A', not unique
    SUMMON_DEMON = 16,     // demons, not unique
    SUMMON_UNDEAD = 17,    // undead, not unique
    SUMMON_DRAGON = 18,    // dragons, not unique
    SUMMON_HI_DEMON = 26,  // 'U'
    SUMMON_HI_UNDEAD = 27, // 'L', 'V' or 'W'
    SUMMON_HI_DRAGON = 28, // 'D'
    SUMMON_WRAITH = 31,    // 'W', unique only
    SUMMON_UNIQUE = 32,    // unique only
    SUMMON_KIN = 33,       // the glyph summon_kin_type, not unique
};

// The leader whose escorts are being drawn, read by place_monster_okay.
extern int place_monster_idx;
// The kind being summoned, read by summon_specific_okay.
extern int summon_specific_type;
// The glyph SUMMON_KIN must match.
extern char summon_kin_type;

// One monster of the race on the grid, awake unless asleep is asked and the race sleeps at
// all; no group. False, with nothing changed, for a grid outside the level, walled,
// occupied or warded, or a race that may not be placed now.
bool place_monster_one(int y, int x, int race_idx, bool asleep);
// Grows a group of the race around the grid, which holds its first member: 1 to 32 in
// all, more for a race shallower than the level. The level rating stays as it was. True.
bool place_monster_group(int y, int x, int race_idx, bool asleep);
// The escort filter: the leader's glyph, not deeper than the leader, not unique, not the
// leader's own race.
bool place_monster_okay(int race_idx);
// One monster of the race and, with groups, its friends and its escorts; whether the first
// monster was placed.
bool place_monster_aux(int y, int x, int race_idx, bool asleep, bool groups);
// A race drawn for the depth placed with place_monster_aux; false when none was drawn or
// placed.
bool place_monster(int y, int x, int depth, bool asleep, bool groups);
// A monster for the depth on a random empty floor grid farther than min_dist from the
// player (up to 9999 draws), groups allowed; false when no grid was found or none placed.
bool alloc_monster(int min_dist, bool asleep, int depth);
// The summon filter for summon_specific_type.
bool summon_specific_okay(int race_idx);
// One awake monster of the summon kind, with its group and escorts, near the grid; its
// race drawn at level (level + depth) / 2 + 5. False when no free grid or race was found.
bool summon_specific(int y1, int x1, int level, int type);
// One offspring of the monster on a free grid next to it, awake and alone; false when all
// 18 picks found the grid taken.
bool multiply_monster(int m_idx);
