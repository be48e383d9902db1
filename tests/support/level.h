// A game ready for level generation: the real limits and monster races loaded, the race
// allocation table and the monster list built, a new character's quests and the player at
// a depth.
#pragma once

#include "support/content.h"

// Loads and builds everything generation needs; the player stands nowhere yet, at depth.
content_load level_setup(int depth);

// Every grid of the level becomes the feature inside a permanent border, with no marks,
// objects or monsters; the player stands nowhere.
void level_fill(int feat);
// Marks the rectangle as floor.
void level_floor(int y1, int x1, int y2, int x2);
