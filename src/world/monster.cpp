// The level's monster list.
#include "world/monster.h"

monster_type *mon_list = nullptr;
s16b mon_max = 1;
