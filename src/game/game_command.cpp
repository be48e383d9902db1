// The hook through which the interface hands the core its commands.
#include "game/game_command.h"

game_command (*get_game_command)() = nullptr;
