// The monster memory's records.
#include "world/monster_lore.h"

monster_lore *l_list = nullptr;
