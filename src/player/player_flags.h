// The player's own properties, as the four object flag words.
#pragma once

#include "core/types.h"

// The race's four words, with resistance to fear for a class that has it from level 30.
// Needs rp_ptr and cp_ptr.
void player_flags(u32b *f1, u32b *f2, u32b *f3, u32b *f4);
