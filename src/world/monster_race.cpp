// The loaded monster races.
#include "world/monster_race.h"

monster_race *r_info = nullptr;
char *r_name = nullptr;
char *r_text = nullptr;
