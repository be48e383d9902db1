// The game's progress flags that every subsystem may read.
#pragma once

#include "core/types.h"

// Set once play begins: a character exists. Before that messages are not logged and
// the redraw pass does nothing.
extern bool character_generated;

// Set once the current level is complete and in play; while it is clear (during
// generation and loading) terrain changes are neither remembered nor redrawn.
extern bool character_dungeon;

// Raised while a level is being set up: the derived state is rebuilt without telling the
// player about it.
extern bool character_xtra;

// How many screens are saved (screen_save raises it, screen_load lowers it). Non-zero
// means a full-screen view covers the map, and the map and sidebar redraws wait.
extern u16b character_icky;

// The game-turn counter: one pass of the turn loop. Saved with the game; a loaded game
// whose counter is 0 never ran.
extern s32b turn;

// The wizard switch of the command line: a dead character loaded with it is revived.
extern bool arg_wizard;

// A floor object whose colour shimmers is on the level: the player's turn redraws them.
extern bool shimmer_objects;
