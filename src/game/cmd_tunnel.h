// Tunnelling through walls, veins, rubble and doors.
#pragma once

// Removes a grid that blocks: it becomes floor the player has yet to see. False when the
// grid did not block.
bool twall(int y, int x);

// Whether the aimed grid is something to dig, saying why not.
bool do_cmd_tunnel_test(int y, int x);
// One turn of digging; true while the grid stands and more digging may bring it down.
bool do_cmd_tunnel_aux(int y, int x);

void do_cmd_tunnel();
