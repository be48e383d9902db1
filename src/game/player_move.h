// The player's single step onto an adjacent grid, and searching around the player.
#pragma once

// Steps in direction 1-9: an attack on a monster there, the automatic door or trap action,
// a bump into something solid, or the move itself with its search, pickup and traps.
void move_player(int dir);

// One search of the 3 by 3 block around the player, the player's grid included, for
// hidden traps, secret doors and chest traps.
void search();
// The search a step makes by itself: by chance of the searching skill's frequency, and once
// more in search mode.
void search_on_step();
