// The hit roll shared by the player's attacks, monsters and traps.
#pragma once

// Whether an attack of the chance hits an armour class; an unseen target halves the
// chance. One roll in ten is a flat 5% hit or 5% miss.
bool test_hit(int chance, int ac, bool visible);
