// A game ready for level generation: the real limits and monster races loaded, the race
// allocation table and the monster list built, a new character's quests and the player at
// a depth.
#pragma once

#include "support/content.h"

// Loads and builds everything generation needs; the player stands nowhere yet, at depth.
content_load level_setup(int depth);
