// Start-up and shut-down: the game's data loaded in a fixed order, the run-time arrays and
// tables built from it, and all of it released at the end.
#pragma once

#include "core/types.h"

// Brings the game from an empty process to its first choice, announcing each step as a
// GE_INIT_STATUS event: every data file, the spellbook and store tables, the run-time
// arrays, the allocation tables, "pref.prf" and the command table. Then asks
// get_game_command until it answers: true for a new game, false for a saved one; quitting
// ends the program through quit. The directory paths must be set first.
bool init_carnvel();

// Releases everything start-up made, the directory paths last; each pointer becomes null.
// Safe after a start-up that ended part way.
void cleanup_carnvel();

// Fills spell_list from the spell records: each named record at its realm, book and
// place, -1 where no spell stands.
void init_books();

// Reads "store.txt" from the edit directory into the store stock tables; ends the program
// when it cannot be opened or read.
void init_stores();

// Checks the race and history records together: every race's first chart and every
// chart a line leads to has a line of roll 100 or more, and the links end in 0 without a
// cycle. Ends the program naming the chart otherwise.
void check_history_charts();

// The run-time arrays and the state that starts with them (macros, quarks, messages,
// view tables, buttons, option defaults), every byte zero. Returns 0.
errr init_other();

// The object, object power, race and ego allocation tables. Returns 0.
errr init_alloc();
