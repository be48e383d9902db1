// The live monsters of the level: the monster record, the monster list and placement.
#pragma once

#include "core/types.h"

// One live monster (a record of mon_list).
struct monster_type {
    s16b race_idx; // index into r_info; 0 marks a free slot
    byte grid_y;   // the monster's grid, which also stands for its carried objects
    byte grid_x;
    s16b hp; // below 0 once killed
    s16b max_hp;
    s16b sleep_count; // asleep while above 0
    byte speed;       // 110 is normal
    byte energy;      // a turn costs 100
    byte stun_count;
    byte confusion_count;
    byte fear_count;  // afraid while above 0
    byte player_dist; // distance to the player, at most 255
    byte mflag;       // MFLAG_* state bits
    byte visible;     // the player perceives the monster now
    s16b held_o_idx;  // o_list index of the first object it carries, 0 none
    u32b smart;       // the player's protections the monster has learnt
};

// The level's monsters: z_info->m_max records, allocated at start-up; index 0 is never
// used. Records below mon_max may be in use.
extern monster_type *mon_list;
// One past the highest slot handed out since the list was wiped; 1 when empty.
extern s16b mon_max;
// Live monsters.
extern s16b mon_cnt;

// Removes every monster of the level and resets the counters.
void wipe_mon_list();
// Removes live monster i.
void delete_monster_idx(int i);
// Removes the monster on the grid, if any; a grid outside the level, without a monster or
// with the player is left alone.
void delete_monster(int y, int x);

// Puts one monster of the race on the grid, asleep when asked (and the race sleeps at
// all). With groups its friends and escorts would follow; those are not generated yet.
// False when it cannot be placed.
bool place_monster_aux(int y, int x, int race_idx, bool asleep, bool groups);
// A race for the depth (get_mon_num) placed on the grid; false when none is placed.
bool place_monster(int y, int x, int depth, bool asleep, bool groups);
// A monster for the depth on a random empty floor grid farther than dis from the player
// (up to 9999 draws); false when every draw failed.
bool alloc_monster(int dis, bool asleep, int depth);
// One awake monster of the summon kind (0: any race) near the grid, its race drawn at
// level (level + depth) / 2 + 5; false when no grid or race was found.
bool summon_specific(int y1, int x1, int level, int type);

// Exchanges the occupants (a monster, the player or nobody) of two grids.
void monster_swap(int y1, int x1, int y2, int x2);
// Puts the player on the grid when no monster stands there; false otherwise.
bool player_place(int y, int x);
