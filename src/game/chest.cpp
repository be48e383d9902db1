// The chest trap table.
#include "game/chest.h"

// clang-format off
const byte chest_traps[CHEST_LEVELS] = {
    0,  4,  1,  2,  1,  2,  0,  4,  4,  1,  2,  4,  3,  3,  3,  32,
    0,  1,  2,  8,  3,  32, 8,  1,  2,  16, 0,  5,  6,  3,  48, 8,
    36, 32, 16, 48, 0,  32, 16, 48, 48, 12, 16, 48, 48, 12, 0,  3,
    3,  13, 14, 7,  7,  15, 12, 12, 48, 48, 48, 48, 48, 48, 48, 48,
};
// clang-format on
