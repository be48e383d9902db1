// Drawing the level on the map views: the main map of the main terminal and every
// subwindow that shows the map.
#pragma once

#include "core/types.h"

struct term;

// The main map's place on the main terminal: below the message line, right of the
// sidebar, up to one row and one column short of the terminal's edges.
inline constexpr int ROW_MAP = 1;
inline constexpr int COL_MAP = 13;

// Puts the cursor on grid (y, x) on every map subwindow that shows it, and on the main
// map of the active terminal when the grid lies in its panel.
void move_cursor_relative(int y, int x);

// Draws character c in attr a on grid (y, x) of every map view that shows it.
void print_rel(char c, byte a, int y, int x);

// Redraws every shown grid of every map subwindow, then of the main map.
void prt_map();

// Redraws the map of one view: t is the main terminal or a map subwindow.
void prt_map_view(term *t);

// Draws grid (y, x) on one view when the view shows it.
void map_draw_grid(term *t, int y, int x);
