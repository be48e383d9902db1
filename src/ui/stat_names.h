// The sidebar and character sheet labels of the six statistics.
#pragma once

#include "player/player_info.h"

// "STR: " to "CHR: ", for statistics at their maximum.
extern const char *const stat_names[A_MAX];
// "Str: " to "Chr: ", for drained statistics.
extern const char *const stat_names_reduced[A_MAX];
