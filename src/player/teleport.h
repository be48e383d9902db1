// Moving the player by magic.
#pragma once

// Moves the player to a random empty floor grid outside vaults, about dis grids away; the
// search widens until it finds one. The player stays put on a level without such a grid.
void teleport_player(int dis);
