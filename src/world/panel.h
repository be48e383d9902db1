// The map panel: the window of the level a map view shows, kept inside the level and
// around the player. The map views are the main map and every subwindow showing the map;
// every operation but modify_panel works on all of them at once.
#pragma once

struct term;
struct ui_event_data;

// Sets the panel origin of a view, clamped to the level; true when it moved (and then
// the whole map is to be redrawn).
bool modify_panel(term *t, int wy, int wx);

// Scrolls each view by half screens until grid (y, x) is inside it; true when any moved.
bool adjust_panel(int y, int x);

// Scrolls each view half a screen in keypad direction dir; true when any moved.
bool change_panel(int dir);

// Recentres each view on the player when the player comes within 3 grids of its edge,
// or on every call with option center_player while not running.
void verify_panel();

// The level grid under a click on the main map. False for a click that is not on the map
// region or whose grid is not one of the level's inner grids.
bool panel_click_grid(const ui_event_data &click, int *y, int *x);
