// What the level generator's files share among themselves.
#pragma once

// Records how many draws one random search of the kind (GEN_SEARCH_*) took.
void gen_note_draws(int search, long draws);
// Gives up the level being built: the driver makes it again, naming the reason under the
// option cheat_room.
void gen_abandon(const char *reason);
// True once the level being built was given up.
bool gen_abandoned();
