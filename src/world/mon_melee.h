// Monster melee: the blows a monster strikes at the player beside it.
#pragma once

// Monster m_idx strikes the player with its blows; false when its race never strikes.
// Blows are not dealt yet: always false, and the attempt still uses the monster's turn.
bool make_attack_normal(int m_idx);
