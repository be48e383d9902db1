// Pixels and cells of a window: where a click falls, and how many cells a client area
// holds. Plain rules, no Win32.
#pragma once

// The cell a click at pixel p falls in; clicks are counted from the client edge, borders
// included. A cell size below 1 counts as 1.
int cell_of_pixel(int p, int cell_size);

// The cells a client extent holds past its leading border, within 1-255 and at least least.
int cells_in_client(int client, int border, int cell_size, int least);
