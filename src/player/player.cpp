// The single player record and settings.
#include "player/player.h"

static player_type player_body;
static player_other player_other_body;

player_type *p_ptr = &player_body;
player_other *op_ptr = &player_other_body;
