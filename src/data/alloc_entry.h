// One row of an allocation table: a monster race or an ego item that can be generated
// by depth, with its chance.
#pragma once

#include "core/types.h"

struct alloc_entry {
    u16b race_idx;  // the race index, or in the ego table the ego-item index
    byte level;     // the race's or ego item's level
    byte base_prob; // 100 / rarity
    byte hook_prob; // working copies, rewritten by each draw
    byte draw_prob;
};
