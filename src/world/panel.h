// The map panel: the window of the level a map view shows, kept inside the level and
// around the player.
#pragma once

struct term;

// Sets the panel origin of a view, clamped to the level; true when it moved (and then
// the whole map is to be redrawn).
bool modify_panel(term *t, int wy, int wx);

// Recentres the main map on the player when the player comes within 3 grids of its edge,
// or on every call with option center_player while not running.
void verify_panel();
