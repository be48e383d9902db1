// Walking, travelling and resting.
#pragma once

#include "core/types.h"

// Rest modes of player_type::resting; a positive value is a count of turns.
inline constexpr s16b REST_COMPLETE = -1;    // until hit points and mana are both full
inline constexpr s16b REST_AS_NEEDED = -2;   // until nothing more is gained by resting
inline constexpr s16b REST_SOME_POINTS = -3; // until hit points or mana are full
// The longest rest counted in turns.
inline constexpr s16b REST_MAX_TURNS = 9999;

// A count typed before a repeatable command makes it run that many times in all: the
// repeats left become the count less one.
void command_count_to_repeat();

// Whether a step onto the grid should be tried: never into something the player knows
// stops it (a door only with option easy_alter), telling why.
bool do_cmd_walk_test(int y, int x);
// The walk and jump body: a direction, the test, the turn, confusion, the count, the step.
void walk();
// One step in a chosen direction; a count walks that many.
void do_cmd_walk();
// A step that leaves doors and known traps as they are: into a trap, against a door.
void do_cmd_jump();
// Runs in a chosen direction until something worth stopping for.
void do_cmd_run();
// Stays put for a turn: searches, picks up, or on a shop entrance goes in next.
void do_cmd_hold();
// Picks up from the pile underfoot, a tenth of a turn an object.
void do_cmd_pickup();
// Searches the grids around for a turn; a count searches that many.
void do_cmd_search();
// Turns search mode on or off, at no cost.
void do_cmd_toggle_search();
// Takes the staircase underfoot to the level above or below.
void do_cmd_go_up();
void do_cmd_go_down();
// Travels to the grid along the route the path finder gives, taking the first step; a
// confused player is told so and stays.
void do_cmd_pathfind(int y, int x);
// Rests for a count of turns or in a mode, asking which without a count.
void do_cmd_rest();
