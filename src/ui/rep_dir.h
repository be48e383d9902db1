// The direction prompt of the commands that act on an adjacent grid, and confusion's
// scrambling of a chosen direction.
#pragma once

// A direction 1-9 other than 5 into dir: a stored answer of a repeated command, the
// command's own direction, or a key the player presses. False when cancelled. The
// direction is remembered in command_dir and stored for the repeat command.
bool get_rep_dir(int *dir);

// A confused player's direction: 5, or any other with a chance of 75 in 100, becomes a
// random one of the eight. True, with "You are confused.", when it changed.
bool confuse_dir(int *dir);
