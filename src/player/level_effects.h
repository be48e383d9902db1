// Effects that act on the level as a whole around a grid: earthquakes, aggravation, the
// lighting and darkening of rooms and areas, and traps made around the player.
#pragma once

// Shakes the level within distance r (at most 12) of (cy, cx): grids fall in or open up,
// the player and the monsters caught dodge to a safe grid nearby or are crushed. The town
// only shakes.
void earthquake(int cy, int cx, int r);
// Wakes the monsters within 40 grids of the player and hastes those in view; the monster
// who (0 or -1 for none) is left alone.
void aggravate_monsters(int who);
// Hidden traps on the bare floor around the player; true when the player noticed.
bool trap_creation();

// Lights or darkens the room that holds the grid, with its walls: nothing in a corridor.
void lite_room(int y1, int x1);
void unlite_room(int y1, int x1);
// Light or darkness of radius rad and power dam around the player, then the player's room.
// True.
bool lite_area(int dam, int rad);
bool unlite_area(int dam, int rad);
