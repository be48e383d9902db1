// Chest traps: the trap set of each chest level.
#pragma once

#include "core/types.h"

// Trap bits of a chest's trap set.
enum : byte {
    CHEST_LOSE_STR = 0x01, // strength-draining needle
    CHEST_LOSE_CON = 0x02, // constitution-draining needle
    CHEST_POISON = 0x04,   // poison gas
    CHEST_PARALYZE = 0x08, // paralysis gas
    CHEST_EXPLODE = 0x10,
    CHEST_SUMMON = 0x20,
};

// The chest levels: a chest's pval (or -pval once disarmed) is below this.
inline constexpr int CHEST_LEVELS = 64;
// The trap set of each chest level; 0 none.
extern const byte chest_traps[CHEST_LEVELS];
