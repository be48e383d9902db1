// Tile and map-view cells.
#include "platform/win/tile_cells.h"

#include <algorithm>

// Turns picture codes into sheet pixels and shares a window among grids; with 32-pixel cells,
// attribute 0x83 and character 0x85 give x 160, y 96.
void tile_source(byte attr, char ch, int cell_wid, int cell_hgt, int *x, int *y)
{
    *x = (static_cast<byte>(ch) & 0x7F) * cell_wid;
    *y = (attr & 0x7F) * cell_hgt;
}

// Multiplying first matters: 80 columns of 8 pixels give 640 / 198 = 3.
void map_view_cell(int cols, int rows, int tile_wid, int tile_hgt, int *wid, int *hgt)
{
    *wid = std::max(cols * tile_wid / MAP_VIEW_WID, 1);
    *hgt = std::max(rows * tile_hgt / MAP_VIEW_HGT, 1);
}
