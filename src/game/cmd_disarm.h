// Disarming known traps and trapped chests.
#pragma once

// Whether the aimed grid holds a known trap, saying why not.
bool do_cmd_disarm_test(int y, int x);
// One attempt at the trap on the grid; true after a failure that may be tried again.
bool do_cmd_disarm_aux(int y, int x);

void do_cmd_disarm();
