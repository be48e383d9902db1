// What the player learns of worn objects from what happens: melee hits, traps, time. The
// flags are not yet learnt one by one, so these hooks change nothing.
#pragma once

#include "core/types.h"

// Something showed the effect of flag bit `flag` of flag word `word` (1 to 4) of the
// equipment (a trap door or pit the player floated over: word 4's feather fall).
void object_notice_flag(int word, u32b flag);
