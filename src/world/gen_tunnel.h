// Tunnels between rooms, the doors in them, mineral veins and destroyed areas.
#pragma once

// Sets the step toward the target, never diagonal.
void correct_dir(int *rdir, int *cdir, int y1, int x1, int y2, int x2);
// One of the four orthogonal steps.
void rand_dir(int *rdir, int *cdir);
// Digs a wandering tunnel from the first grid toward the second (at most 2001 steps),
// recording in dun the grids where it met corridors, for doors.
void build_tunnel(int row1, int col1, int row2, int col2);
// Orthogonal neighbours that are corridor floor (0-4).
int next_to_corr(int y1, int x1);
// Whether a door fits the grid: between two walls, with corridor on two sides.
bool possible_doorway(int y, int x);
// Now and then a random door on a corridor grid where a door fits.
void try_door(int y, int x);

void place_secret_door(int y, int x);
// A closed door: mostly plain, sometimes locked, rarely stuck.
void place_closed_door(int y, int x);
// Any door: open, broken, secret or closed.
void place_random_door(int y, int x);

// Runs one vein of the feature (magma or quartz) across the level's granite; one grid in
// chance shows treasure.
void build_streamer(int feat, int chance);
// Wrecks one to five circular areas: everything but permanent walls, staircases, shop
// entrances and artifacts.
void destroy_level();
