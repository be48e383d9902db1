// The experience a character needs for each level.
#pragma once

#include "core/types.h"

inline constexpr int PY_MAX_EXP = 50;

// Entry n - 2 is the base experience of level n (2 to 50); a character holds level n with
// player_exp[n - 2] x exp_factor / 100 points. The last entry belongs to no level.
extern const s32b player_exp[PY_MAX_EXP];
