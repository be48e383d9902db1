// The current target of aimed attacks: a monster, followed as it moves, or a fixed grid.
#pragma once

#include "core/types.h"

extern bool target_set; // a target exists
extern s16b target_who; // the targeted monster's index, 0 for a grid target
extern s16b target_y;   // the target grid (a monster's where it was last targetable)
extern s16b target_x;

// The monster may be targeted: in use, seen, in the line of fire, and the player sane.
bool target_able(int m_idx);
// There is a usable target; a monster target's grid follows the monster.
bool target_okay();
// Targets the monster when it may be targeted; otherwise (and for 0) forgets the target.
void target_set_monster(int m_idx);
// Targets the grid when it lies inside the level's border; otherwise forgets the target.
void target_set_location(int y, int x);
// The target grid, column first.
void target_get(s16b *col, s16b *row);
// The targeted monster, 0 for none or a grid target.
s16b target_get_monster();
