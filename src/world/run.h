// Running: repeated steps in one direction that follow corridors round their bends and stop
// at anything worth the player's attention; travel follows a found route the same way.
#pragma once

// With a direction, starts a run that way and takes its first step; with 0, takes the
// next step of the run or of the travel route, or ends it.
void run_step(int dir);
// Sets up the run state for a run starting in direction dir.
void run_init(int dir);
// True when the run must stop before the next step; otherwise it may turn the run.
bool run_test();
// The grid one step from (y, x) in direction dir is a wall the player remembers. A step
// off the level is not a wall.
bool see_wall(int dir, int y, int x);
