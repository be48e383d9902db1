// Rooms: the rectangle primitives, the scatterers of objects, traps and monsters, and the
// room builders, each drawing around a centre grid.
#pragma once

#include "core/types.h"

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

// Whether a room of types 1 to 4 is lit: always at depth 1, never from depth 26 on. The
// builders draw it first.
bool room_lit();

// The simple room: a lit or dark rectangle, now and then with pillars or a ragged edge.
void build_type1(int yval, int xval);
// Two overlapping rectangles, the walls inside their union removed.
void build_type2(int yval, int xval);
// A cross of two arms around a centre square that may hold a pillar, a block or a sealed
// treasure chamber.
void build_type3(int yval, int xval);
// A large room around an inner room: plain, a treasure chamber, pillars with perhaps a
// small vault, a checkerboard maze, or four small rooms.
void build_type4(int yval, int xval);
// A monster nest: an inner room full of awake monsters of one kind.
void build_type5(int yval, int xval);
// A monster pit: an inner room of awake monsters of one kind in rings, the strongest at
// the centre.
void build_type6(int yval, int xval);
// A lesser and a greater vault drawn from the vault templates.
void build_type7(int yval, int xval);
void build_type8(int yval, int xval);
// Draws a vault map of height rows of width characters centred on the grid: terrain
// first, then monsters and objects.
void build_vault(int yval, int xval, int ymax, int xmax, const char *data);

// The filters of nests and pits: whether a race may live in one (never a unique).
bool vault_aux_jelly(int race_idx);
bool vault_aux_animal(int race_idx);
bool vault_aux_undead(int race_idx);
bool vault_aux_orc(int race_idx);
bool vault_aux_troll(int race_idx);
bool vault_aux_giant(int race_idx);
bool vault_aux_dragon(int race_idx);
bool vault_aux_demon(int race_idx);
// The breath spells (the whole spell_flags0 word) a dragon pit's races must have.
extern u32b vault_aux_dragon_mask0;
