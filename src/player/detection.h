// Magic mapping, the detections and the magic that changes the player's own grid.
//
// Every detection works on the same area around the player: 22 rows up and down and 40
// columns either way, of which only the level's inner grids are examined. Each returns
// whether anything was found; with aware, finding nothing is said too.
#pragma once

// Remembers the walls, doors, stairs and traps of the area, not its plain floor.
void map_area();

// Reveals and remembers the traps and marks the area as searched for them. Always true.
bool detect_traps(bool aware);
// Reveals secret doors and remembers the doors and stairs.
bool detect_doorstairs(bool aware);
// Uncovers the treasure in veins and notices the floor objects.
bool detect_treasure(bool aware);
// Notices the floor objects that are magical: artifacts, egos, devices, scrolls, potions,
// jewellery, books, and objects with bonuses.
bool detect_objects_magic(bool aware);
// Shows the monsters that are not invisible, those that are, or the evil ones, until the
// player's next turn; the last two teach the race's lore that trait.
bool detect_monsters_normal(bool aware);
bool detect_monsters_invis(bool aware);
bool detect_monsters_evil(bool aware);
// Traps, doors and stairs, treasure and objects, then every monster. Always true.
bool detect_all(bool aware);

// Puts a glyph of warding on the player's grid when it is clear floor.
void warding_glyph();
// Turns the player's grid into a staircase: down in the town, up where a quest or the
// bottom of the dungeon bars the way down, else either way.
void stair_creation();
