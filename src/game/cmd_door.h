// The door commands: opening (a chest too), closing, bashing and jamming with a spike.
#pragma once

// Whether the aimed grid is worth the command, saying why not.
bool do_cmd_open_test(int y, int x);
bool do_cmd_close_test(int y, int x);
bool do_cmd_bash_test(int y, int x);
bool do_cmd_spike_test(int y, int x);

// One attempt on the grid; true when it failed in a way worth trying again.
bool do_cmd_open_aux(int y, int x);
bool do_cmd_close_aux(int y, int x);
bool do_cmd_bash_aux(int y, int x);

void do_cmd_open();
void do_cmd_close();
void do_cmd_bash();
void do_cmd_spike();
