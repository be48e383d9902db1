// The player's target: a monster or a grid.
#pragma once

#include "core/types.h"

// A target exists; target_who is its monster (0 for a grid target) and target_y, target_x
// its grid (for a monster, where it was last targetable). All zero without a target.
extern bool target_set;
extern s16b target_who;
extern s16b target_y;
extern s16b target_x;

// Whether the monster may be targeted: a live, perceived monster a projection from the
// player reaches, while the player does not hallucinate.
bool target_able(int m_idx);
// Targets the monster when it may be targeted; otherwise, and for 0, forgets the target.
void target_set_monster(int m_idx);
// The targeted monster, 0 for none or a grid target.
s16b target_get_monster();
