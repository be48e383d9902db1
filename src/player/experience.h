// Experience and character levels.
#pragma once

#include "core/types.h"

// The most experience a character holds.
inline constexpr s32b PY_MAX_EXP = 99999999;

// Entry n - 2 is the base experience for level n (2-50), scaled by the character's
// exp_factor percent; the last entry belongs to no level.
inline constexpr int PLAYER_EXP_COUNT = 50;
extern const s32b player_exp[PLAYER_EXP_COUNT];

// Adds experience; while experience is drained (below max_exp) max_exp gains a tenth too.
void gain_exp(s32b amount);
// Takes experience away, never below 0; max_exp stays.
void lose_exp(s32b amount);
// Keeps exp and max_exp consistent and moves the level and the highest level reached to
// match, one level at a time, each step recalculated and shown before the next.
void check_experience();
