// Effects that act on the level as a whole around a grid: earthquakes, aggravation,
// banishment, probing, destruction, and the lighting and darkening of rooms and areas.
#pragma once

// Shakes the level within distance r (at most 12) of (cy, cx): grids fall in or open up,
// the player and the monsters caught dodge to a safe grid nearby or are crushed. The town
// only shakes.
void earthquake(int cy, int cx, int r);
// Wakes the monsters within 40 grids of the player and hastes those in view; the monster
// who (0 or -1 for none) is left alone.
void aggravate_monsters(int who);
// Removes every monster of a symbol the player chooses but the uniques, at a cost in hit
// points; false when the player cancels.
bool banishment();
// Removes every monster but the uniques within 20 grids, at a cost; true when any went.
bool mass_banishment();
// Tells the hit points of every seen monster in view and teaches all about its race;
// true when there was any.
bool probing();
// Destroys the level within distance r of (y1, x1): monsters, objects and terrain, but not
// the centre, the player's grid or what lasts; a player inside is dazzled. The town only
// shakes. full is unused.
void destroy_area(int y1, int x1, int r, bool full);

// Lights or darkens the room that holds the grid, with its walls: nothing in a corridor.
void lite_room(int y1, int x1);
void unlite_room(int y1, int x1);
// Light or darkness of radius rad and power dam around the player, then the player's room.
// True.
bool lite_area(int dam, int rad);
bool unlite_area(int dam, int rad);
