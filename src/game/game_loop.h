// The top of the game: start-up, the loop over levels, and the game turns of one level.
#pragma once

#include "core/types.h"

// A list is compacted once fewer records than this are left free, and squeezed once more
// holes than this lie among the live records.
inline constexpr int LIST_MARGIN = 32;
// How many records one compaction of a nearly full list frees.
inline constexpr int LIST_COMPACT_COUNT = 64;

// Runs the whole game: loads or makes the character, then plays level after level until
// the character stays dead or the player quits, and ends with close_game. The caller
// quits afterwards.
void play_game();
// Sets up the current level and plays game turns until the player leaves it; returns at
// once after the set-up when the character is already dead.
void dungeon();
// One game turn: compaction, the player and the faster monsters, the other monsters, the
// world, and the energy everyone gains. False once the level is being left.
bool game_turn();
// Reads "user.prf", then the character's own "<base name>.prf".
void process_some_user_pref_files();
