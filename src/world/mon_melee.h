// Monster melee: the blows a monster strikes at the player beside it.
#pragma once

// Monster m_idx strikes the player with its blows in slot order; false at once for a race
// that never strikes.
bool make_attack_normal(int m_idx);

// Whether the player resists a monster's blow or spell by the saving throw.
bool saving_throw();

// Whether a monster's blow of the power hits the player's armour.
bool check_hit(int power, int level);

// How severe a blow of the damage was for its dice: 0 none, up to 7 and beyond.
int monster_critical(int dice, int sides, int dam);
