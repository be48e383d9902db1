// The game's progress flags.
#include "game/game_state.h"

bool character_generated;
u16b character_icky;
s32b turn;
