// The live monsters of a level: one record each in mon_list, addressed by index.
#pragma once

#include "core/types.h"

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
extern s16b mon_max;
