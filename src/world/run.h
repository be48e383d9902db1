// Running and travelling: the steps the run engine takes on the player's behalf.
#pragma once

// One step of the run: dir starts a run in that direction, 0 continues it. Following
// corridors and paths comes with the run engine; until then a run stops at once, using
// no energy.
void run_step(int dir);
