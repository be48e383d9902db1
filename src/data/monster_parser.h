// The monster file's line parser: races with their statistics, blows, flags and spells.
#pragma once

#include "core/types.h"

struct info_header;
struct monster_race;

// Line parser of the monster file (records of monster_race).
errr parse_r_info(char *line, info_header *head);

// Sets a property flag by keyword, trying the three property tables in turn; 0, or
// PARSE_ERROR_INVALID_FLAG after "Unknown monster flag '%s'.".
errr grab_one_basic_flag(monster_race *race, const char *what);
// The same for the three spell tables.
errr grab_one_spell_flag(monster_race *race, const char *what);
