// The level's grid store: the per-grid arrays every subsystem reads and writes, the grid
// codes of the view and scratch lists, the per-grid flag bits and the keypad tables.
//
// Two strides: the flag bytes (cave_info, cave_info2) have rows of 256 so that a grid code
// (row * 256 + column) indexes them directly; every other array has rows of the true width.
// Both are hidden behind grid_array, read row first as a[y][x]; only the flag bytes also
// take a grid_code, a type of its own so that a code is never mistaken for a row.
#pragma once

#include "core/types.h"

// The level: 66 rows by 198 columns. The town uses the top-left 22 by 66 of it.
inline constexpr int DUNGEON_HGT = 66;
inline constexpr int DUNGEON_WID = 198;
inline constexpr int TOWN_HEIGHT = 22;
inline constexpr int TOWN_WIDTH = 66;

// Inside the level.
constexpr bool in_bounds(int y, int x)
{
    return y >= 0 && y < DUNGEON_HGT && x >= 0 && x < DUNGEON_WID;
}
// Inside the permanent wall that surrounds every level.
constexpr bool in_bounds_fully(int y, int x)
{
    return y >= 1 && y < DUNGEON_HGT - 1 && x >= 1 && x < DUNGEON_WID - 1;
}

// One grid as a 16-bit code: row * 256 + column.
enum class grid_code : u16b {};
constexpr grid_code grid_of(int y, int x)
{
    return static_cast<grid_code>(y * 256 + x);
}
constexpr int grid_y(grid_code g)
{
    return static_cast<u16b>(g) >> 8;
}
constexpr int grid_x(grid_code g)
{
    return static_cast<u16b>(g) & 0xFF;
}

// One per-grid array of DUNGEON_HGT rows of Stride elements, read as a[y][x].
template <typename T, int Stride> struct grid_array {
    T *cells = nullptr; // null until grid_store_init
    T *operator[](int y) const { return cells + y * Stride; }
};

// A flag-byte array: rows of 256, so it also takes a grid code.
struct grid_flags : grid_array<byte, 256> {
    using grid_array<byte, 256>::operator[];
    byte &operator[](grid_code g) const { return cells[static_cast<u16b>(g)]; }
};

// Bits of cave_info: the grid as the player knows and sees it.
enum : byte {
    INFO_MARK = 0x01, // remembered on the player's map
    INFO_GLOW = 0x02, // permanently lit
    INFO_VAULT = 0x04,
    INFO_ROOM = 0x08,
    INFO_SEEN = 0x10, // seen this turn: in view and lit, or within the player's light
    INFO_VIEW = 0x20, // in line of sight this turn (listed in view_g)
    INFO_TEMP = 0x40, // scratch mark of the view update
    INFO_WALL = 0x80, // blocks sight and projections; always (feature >= FEAT_CLOSED_DOOR)
};
// Bits of cave_info2.
enum : byte {
    INFO2_DTRAP = 0x01, // inside a trap-detected area
};

extern grid_flags cave_info;
extern grid_flags cave_info2;
extern grid_array<byte, DUNGEON_WID> cave_feat;  // feature index into f_info
extern grid_array<s16b, DUNGEON_WID> cave_m_idx; // monster index, 0 none, negative for the player
extern grid_array<s16b, DUNGEON_WID> cave_o_idx; // first object of the grid's pile, 0 none
extern grid_array<byte, DUNGEON_WID> cave_cost;  // noise flow: steps from the player
extern grid_array<byte, DUNGEON_WID> cave_when;  // noise flow: stamp of the flood that got here

// The grids in view (view_n of them) and the scratch list. temp_y and temp_x are the
// scratch list's storage seen as two byte lists; one user at a time takes either form,
// with the count temp_n.
inline constexpr int VIEW_MAX = 1536;
inline constexpr int TEMP_MAX = 1536;
extern grid_code *view_g;
extern int view_n;
extern grid_code *temp_g;
extern byte *temp_y;
extern byte *temp_x;
extern int temp_n;

// Allocates every array above, zeroed; once at start-up (a second call does nothing).
void grid_store_init();
// Releases them; the pointers become null.
void grid_store_free();
// Zeroes every per-grid array, for a new level.
void grid_store_clear();

// True when the level's features are all below 64 and its outer rows and columns are all
// permanent walls: the border the view, the projection paths and the noise flow step to
// without a bounds test. Checked wherever a level comes from outside (a savefile).
bool level_boundary_ok();

// Keypad directions 1-9 (5 and 0 none; rows grow southward).
inline constexpr int ddx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1}; // column offset of direction 0-9
inline constexpr int ddy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1}; // row offset of direction 0-9
inline constexpr int ddd[9] = {2, 8, 6, 4, 3, 1, 9, 7, 5};        // orthogonal first, none last
inline constexpr int ddx_ddd[9] = {0, 0, 1, -1, 1, -1, 1, -1, 0}; // column offsets in ddd order
inline constexpr int ddy_ddd[9] = {1, -1, 0, 0, 1, 1, -1, -1, 0}; // row offsets in ddd order
// The eight directions counterclockwise, twice over, and each direction's index in its
// middle run, so cycle[chome[d] + n] turns n eighths from d.
inline constexpr int cycle[17] = {1, 2, 3, 6, 9, 8, 7, 4, 1, 2, 3, 6, 9, 8, 7, 4, 1};
inline constexpr int chome[10] = {0, 8, 9, 10, 7, 0, 11, 6, 5, 4};
