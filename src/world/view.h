// The field of view: which grids the player has in line of sight (INFO_VIEW) and which of
// those the player sees (INFO_SEEN), from a table of one octant built once at start-up.
#pragma once

#include "core/types.h"

inline constexpr int VIEW_RADIUS = 20;          // the farthest the player sees, in game distance
inline constexpr int VIEW_GRID_COUNT = 161;     // grids of one octant within the radius
inline constexpr int VIEW_SLOPE_COUNT = 126;    // distinct sight-line slopes through them
inline constexpr int VIEW_SLOPE_SCALE = 100000; // a slope is rise over run times this

// One grid of the octant 0 <= dy <= dx.
struct vinfo_entry {
    s16b grids[8]; // grid-code offset of this grid in each of the eight octants
    // The slopes (ranked 0-125) whose sight lines pass through the grid: slope k is bit
    // k % 32 of bits[3 - k / 32].
    u32b bits[4];
    const vinfo_entry *next_east; // the grid (dy, dx + 1), or vinfo[0] when out of range
    const vinfo_entry *next_diag; // the grid (dy + 1, dx + 1), or vinfo[0]
    byte dy, dx;
    byte dist; // dx + dy / 2
};

// The octant table: vinfo[0] is the player's own grid (no slopes), vinfo[1] is (0, 1) and
// vinfo[2] is (1, 1).
extern vinfo_entry vinfo[VIEW_GRID_COUNT];

// Builds vinfo; returns 0, or ends the program when the counts do not come out.
errr vinfo_init();

// Recomputes the view from the player's grid and light radius, remembers what is newly
// seen and redraws every grid whose seen state changed.
void update_view();
// Clears the view, redrawing every grid that was in it.
void forget_view();

// Sorting hooks for an array of signed 32-bit values (u), for crv_sort.
bool crv_sort_comp_hook_longs(void *u, void *v, int a, int b);
void crv_sort_swap_hook_longs(void *u, void *v, int a, int b);
