// What the birth's files share among themselves.
#pragma once

#include "game/game_command.h"

// Frees what a command owns (a name) when the stage has no use for it.
void birth_command_discard(game_command *cmd);
// Forgets the last point-based purchase: a new birth buys from nothing.
void point_based_forget();
