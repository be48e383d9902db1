// What the player knows of one grid, and the picture that makes of it: every view of the
// level (the main map, the map subwindows, the reduced map, the front end's overhead
// map) draws each grid from map_info and grid_data_as_text.
#pragma once

#include "core/types.h"

// How a floor-like grid is lit, for its colour or tile.
enum grid_light_type : s32b {
    LIGHT_TORCH = 0, // seen by the player's own light
    LIGHT_GLOW = 1,  // lit, or anything that is not floor
    LIGHT_DARK = 2,  // remembered, not lit or not seeable now
};

// One grid as the player knows it; filled by map_info.
struct grid_data {
    u32b m_idx;       // visible monster, 0 none (1 for an imagined one while hallucinating)
    u32b f_idx;       // feature to draw: the mimic, FEAT_FLOOR for floor-like ones, FEAT_NONE unknown
    u32b first_k_idx; // kind of the first noticed, unhidden object, 0 none (1 imagined)
    bool multiple_objects;
    grid_light_type lighting;
    bool in_view; // the grid is seen now
    bool is_player;
    bool hallucinate;
    bool trap_border; // on the edge of a trap-detected area
};

// Gathers what the player knows about grid (y, x), which must lie in the level.
void map_info(int y, int x, grid_data *g);

// The display attr and char of the grid (a, c), and the terrain beneath them (ta, tc) for
// front ends that draw tiles over terrain. The same variables may be passed for both
// pairs: the display pair is written last.
void grid_data_as_text(const grid_data *g, byte *a, char *c, byte *ta, char *tc);

// The grid is trap-detected and a neighbour across one of its sides, inside the level's
// border, is not.
bool dtrap_edge(int y, int x);

// Random pictures for a hallucinating player: attr * 256 + char of a named race, or of a
// named kind with a picture.
u16b hallucinatory_monster();
u16b hallucinatory_object();
