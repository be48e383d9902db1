// Changing the level's terrain, remembering what the player sees, and the map-wide
// lighting operations.
#pragma once

// True when the player's own grid is not seen: in the dark, or blind.
bool no_lite();

// Whether destruction, earthquakes and stair creation may overwrite the grid: not a
// permanent wall, a staircase or a shop entrance, and no artifact in its pile.
bool cave_valid_bold(int y, int x);

// Sets the grid's feature and keeps INFO_WALL in step; once the level is in play
// (character_dungeon), also remembers and redraws the grid.
void cave_set_feat(int y, int x, int feat);

// The map memory rule for a grid the player sees: its objects are noticed, its feature
// remembered unless it is floor-like and the lighting options say otherwise.
void note_spot(int y, int x);

// Asks every map display to redraw the grid (the GE_MAP event).
void lite_spot(int y, int x);

// Lights and remembers the whole level; wiz_dark forgets it all again.
void wiz_lite();
void wiz_dark();

// Day or night in the town: lights or darkens its floor; walls, buildings and the grids
// around the shop entrances stay lit and remembered either way.
void town_illuminate(bool daytime);
