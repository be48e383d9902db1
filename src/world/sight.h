// Distance and line of sight between two grids of the level.
#pragma once

// The game distance: the longer axis plus half the shorter, so a diagonal of n grids
// counts n + n/2.
int distance(int y1, int x1, int y2, int x2);

// Whether the straight line between the two grids crosses no INFO_WALL grid; the end
// grids themselves are not tested, and adjacent grids always see each other.
bool los(int y1, int x1, int y2, int x2);
