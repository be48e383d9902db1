// The player's attacks: what they share with the rest of the game.
#pragma once

struct object_type;

// The percent chance that a thrown or fired object breaks: never an artifact.
int breakage_chance(const object_type *o);

// Attacks the monster on the grid in melee. The blows come with the combat rules; until
// then the step's turn is spent and nothing more happens.
void py_attack(int y, int x);
