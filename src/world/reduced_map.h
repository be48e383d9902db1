// The whole level scaled down to one terminal: the full map command and the overhead
// subwindow. Several grids share each cell, which shows the most important of them.
#pragma once

#include "core/types.h"

// A feature whose picture ranks on the reduced map; the table ends with priority 0.
struct feature_priority {
    byte feat;
    byte priority;
};
extern const feature_priority priority_table[14];

// The rank of a picture: that of the first listed feature drawn with it, else 20.
byte priority(byte a, char c);

// Draws the scaled level inside a border on the active terminal; the terminal row and
// column of the player's cell go to cy and cx when they are given.
void display_map(int *cy, int *cx);

// The full map command: the reduced map on a saved screen until a key.
void do_cmd_view_map();
