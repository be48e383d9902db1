// Monster spells: whether a monster casts this turn, which spell, and what it does.
#pragma once

// Lets monster m_idx cast a spell at the player if it will; true when it used its turn so.
// No monster casts yet: always false.
bool make_attack_spell(int m_idx);
