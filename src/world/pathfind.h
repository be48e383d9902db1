// Travel routes and compass angles. A route is found inside a window of at most 49 x 49
// grids around the player, over the grids the player remembers as open and those the
// player has never seen, and kept as keypad digits for running to follow.
#pragma once

#include "core/types.h"

// The route: digits '1'-'9', written from the target back to the player, so the next
// step is pf_result[pf_result_index]; the index counts down and is negative once the
// route is used up.
inline constexpr int PF_RESULT_SIZE = 256;
extern char pf_result[PF_RESULT_SIZE];
extern int pf_result_index;

// A grid a route may cross: one the player does not remember, or remembers as open.
bool is_valid_pf(int y, int x);
// Sets the window around the player and marks which of its grids a route may cross.
void fill_terrain_info();
// Finds a route to grid (y, x); on failure rings the bell with the reason and returns
// false. The target itself may be anything, a wall included: the walk stops before it.
bool findpath(int y, int x);
// The cost sweeps the last findpath made, for measuring it.
int findpath_sweeps();

// Half the compass angle (0 east, 45 north, 90 west, 135 south) of offsets dy, dx of -20
// to 20, read [20 + dy][20 + dx]; 255 at the centre.
extern const byte (&get_angle_to_grid)[41][41];
// The angle from (y0, x0) toward (y1, x1), scaled into the table when farther than 20
// grids, or of keypad direction dir when it is one; -1 when the target has no entry.
int get_angle_to_target(int y0, int x0, int y1, int x1, int dir);
// The grid near (y, x) whose angle matches best: (y, x) itself when none is within 30;
// the outputs are left alone for an angle outside 0-179.
void get_grid_using_angle(int angle, int y, int x, int *ty, int *tx);
