// The player's turn: everything up to and including one action that uses energy.
#pragma once

#include "core/types.h"

// Keeps the display current, drops an overflowing pack object, and takes one action
// from the first source that applies: paralysis, a pending pickup, a rest, a run, a
// repeated command or a new one. Free actions loop to the next. Returns once energy was
// used or the level is being left.
void process_player();

// The game turn of the last look at the keyboard during an activity.
extern s32b last_poll_turn;
