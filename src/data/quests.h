// The quests: the dungeon levels whose quest monsters must die for the game to be won.
#pragma once

#include "core/types.h"

struct quest_type {
    byte level; // dungeon level of an open quest, 0 for a record without one
};

inline constexpr int MAX_Q_IDX = 4;
extern quest_type q_list[MAX_Q_IDX];
