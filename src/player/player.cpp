// The single player record and settings, and the rows the character was made from.
#include "player/player.h"

static player_type player_type_body;
static player_other player_other_body;

player_type *p_ptr = &player_type_body;
player_other *op_ptr = &player_other_body;

const player_race *rp_ptr;
const player_class *cp_ptr;
const player_sex *sp_ptr;
const player_magic *mp_ptr;

constexpr player_sex sex_info[MAX_SEXES] = {
    {"Female", "Queen"},
    {"Male", "King"},
};
