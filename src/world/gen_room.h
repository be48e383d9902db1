// Rooms: the rectangle primitives, the scatterers of objects, traps and monsters, and the
// room builders, each drawing around a centre grid.
#pragma once

// Over the grids from (y1, x1) to (y2, x2) inclusive: marks them INFO_ROOM (and INFO_GLOW
// when lit); fills them with the feature; draws their border; draws the middle row and
// column; sets the four side midpoints; sets one side midpoint at random.
void generate_room(int y1, int x1, int y2, int x2, bool light);
void generate_fill(int y1, int x1, int y2, int x2, int feat);
void generate_draw(int y1, int x1, int y2, int x2, int feat);
void generate_plus(int y1, int x1, int y2, int x2, int feat);
void generate_open(int y1, int x1, int y2, int x2, int feat);
void generate_hole(int y1, int x1, int y2, int x2, int feat);

// num objects (three in four) or piles of gold on floor near the grid.
void vault_objects(int y, int x, int level, int num);
// A trap on empty floor within (yd, xd) of the grid, in up to 6 tries.
void vault_trap_aux(int y, int x, int yd, int xd);
void vault_traps(int y, int x, int yd, int xd, int num);
// num sleeping monsters (with their groups) near the grid.
void vault_monsters(int y1, int x1, int level, int num);

// The simple room: a lit or dark rectangle, now and then with pillars or a ragged edge.
void build_type1(int yval, int xval);
