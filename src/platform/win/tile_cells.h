// Where a picture cell's tile lies on the sheet, and the cells of the overhead map view.
// Plain rules, no Win32.
#pragma once

#include "core/types.h"

// The level the map view shows, in grids.
inline constexpr int MAP_VIEW_WID = 198;
inline constexpr int MAP_VIEW_HGT = 66;

// The tile of a picture cell: its character (bit 7 off) is the column and its attribute
// (bit 7 off) the row, in cells of the sheet's size.
void tile_source(byte attr, char ch, int cell_wid, int cell_hgt, int *x, int *y);

// The map view's cell: the window's cell area divided among the level's grids, never
// below one pixel.
void map_view_cell(int cols, int rows, int tile_wid, int tile_hgt, int *wid, int *hgt);
