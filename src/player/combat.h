// The rolls the player's attacks share: the hit roll (monsters and traps use it too), the
// critical hits of melee and missiles, and the multiplier of slays and brands.
#pragma once

#include "core/types.h"

struct monster_type;
struct object_type;

// Whether an attack of the chance hits an armour class; an unseen target halves the
// chance. One roll in ten is a flat 5% hit or 5% miss.
bool test_hit(int chance, int ac, bool visible);

// Melee damage after a possible critical hit by a weapon of the weight (tenths of a
// pound) and to-hit plus, with its sound and message.
int critical_norm(int weight, int plus, int dam);
// The same for a missile or a thrown object: three tiers, silent but for the message.
int critical_shot(int weight, int plus, int dam);

// The best multiplier of the object's slays and brands against the monster, 1 when none
// applies. *verb becomes the ranged or melee verb of the last row that applies, and each
// applying row's flag joins *slays_seen. A visible monster's lore learns the race flags
// that made a row apply or turned a brand aside.
int get_brand_mult(const object_type *o, const monster_type *mon, const char **verb, u32b *slays_seen,
                   bool ranged);
