// Monster turns: each monster with the energy for it wakes, recovers, breeds, casts or
// moves, opening and bashing doors, breaking runes, tunnelling, striking the player, killing
// or pushing past other monsters and taking or crushing what lies in its way.
#pragma once

#include "core/types.h"

struct monster_type;

// Gives a turn to every monster whose energy reaches the threshold, from the highest slot
// down, until the player leaves the level. Each pays 100 energy, even when it stays idle.
void process_monsters(byte minimum_energy);

// Runs monster m_idx's turn.
void process_monster(int m_idx);

// -1, 0 or 1 as the first monster's race is worth less, as much or more experience than the
// second's.
int compare_monsters(const monster_type *a, const monster_type *b);

// Whether monster m_idx hears the player along the current noise flow.
bool monster_can_flow(int m_idx);
