// The game's progress flags.
#include "game/game_state.h"

bool character_generated;
bool character_dungeon;
bool character_xtra;
u16b character_icky;
s32b turn;
bool arg_wizard;
bool shimmer_objects;
