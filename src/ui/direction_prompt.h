// The direction prompts: aimed commands ask through get_aim_dir, which also offers the
// target, and commands on an adjacent grid through get_rep_dir. Two orthogonal keys typed
// within lazymove_delay (ui/target_dir.h) of each other make the diagonal between them.
#pragma once

#include "core/types.h"

// [direction so far][the next key's direction]: the combined direction, 0 for none. Two
// opposite keys make 5.
extern const int dir_transitions[10][10];

// A direction 1-9 for an aimed command, 5 meaning the target: the command's own, a stored
// answer of a repeated command, the target under option use_old_target, or asked. False
// when cancelled. A confused player's direction is always a random one.
bool get_aim_dir(int *dir);

// A direction 1-9 other than 5 for a command on an adjacent grid: a stored answer, the
// command's own, or asked (a click gives the direction toward the grid). False when
// cancelled. Confusion is the command's own business (confuse_dir).
bool get_rep_dir(int *dir);

// A confused player's direction: 5, or any other with a chance of 75 in 100, becomes a
// random one of the eight. True, with "You are confused.", when it changed.
bool confuse_dir(int *dir);

// The direction from grid (y1, x1) to grid (y2, x2): 5 for the same grid, else the
// orthogonal or diagonal direction toward it.
int motion_dir(int y1, int x1, int y2, int x2);
