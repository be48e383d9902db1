// Projection paths: the straight line of grids a bolt, beam, ball or missile travels, the
// test whether a projection can reach a grid, and the random scatter of a grid nearby.
#pragma once

#include "world/grid.h"

// The projection flags a path reads; the projection engine owns the rest of the word.
inline constexpr int PROJECT_PAST_TARGET = 0x04;     // go on past the target grid
inline constexpr int PROJECT_STOP_AT_MONSTER = 0x08; // end at the first monster or the player

// The longest path projectable and the targeting code ask for.
inline constexpr int PROJECT_RANGE = 18;

// Fills path (room for at least `range` codes) with the grids from (y1, x1) toward
// (y2, x2), the source left out, and returns how many. The path ends at the range
// (counted in game distance), on the first wall, on the target unless
// PROJECT_PAST_TARGET, and with PROJECT_STOP_AT_MONSTER on the first grid holding a
// monster or the player; the grid where it ends is its last. 0 when source and target
// are the same grid.
int project_path(grid_code *path, int range, int y1, int x1, int y2, int x2, int flg);

// Whether a path of PROJECT_RANGE with those flags ends exactly on (y2, x2), and that
// grid is not a wall.
bool projectable(int y1, int x1, int y2, int x2, int flg);

// A random grid within distance d of (y, x), inside the level's border and in line of
// sight of the centre, which must itself lie inside the border.
void scatter(int *yp, int *xp, int y, int x, int d);
