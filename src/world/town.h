// The town: a walled square with the eight store buildings, laid out the same on every
// visit of a game from its town seed.
#pragma once

#include "core/types.h"

// The town seed, drawn once for a new character and kept with it.
extern u32b seed_town;

// Whether it is day in the town: the first half of every day of game turns.
bool town_daytime();
// Builds the town into the cleared level: buildings, the arrival staircase under the
// player, the lighting of the hour and the residents.
void town_gen();
// Lays out the stores and the player's staircase from the town seed; the game's own
// random sequence is left as it was.
void town_gen_hack();
// Draws store n's building and entrance in slot (yy, xx): two rows of four slots.
void build_store(int n, int yy, int xx);
