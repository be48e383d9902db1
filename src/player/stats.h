// Statistic arithmetic on the one scale every statistic uses: 3 to 18, then 18 + n for 18/n
// (28 is 18/10, 118 is 18/100, 238 is 18/220).
#pragma once

#include "core/types.h"

// The number of rows of every statistic table: one per stat index.
inline constexpr int STAT_RANGE = 38;

// The value moved by amount steps: a step is 1 below 18 and 10 from 18 on. A falling value
// goes from 19-27 to 18 and never below 3; amount 0 returns the value.
s16b modify_stat_value(int value, int amount);

// The row of a statistic table for a value, 0-37: v - 3 up to 18, then one row per ten
// points, 37 from 18/220. A value below 3 (a wiped or damaged statistic) gives row 0.
int stat_index(int value);

// The words for a statistic gone up and gone down, by statistic.
extern const char *const desc_stat_pos[6];
extern const char *const desc_stat_neg[6];

// Raises a statistic one step (to 18/100 at most), its maximum with it. False at the top.
bool inc_stat(int stat);
// Lowers a statistic one step of modify_stat_value, and with permanent its maximum too
// (the maximum follows the current value when they were equal). True when anything changed.
bool dec_stat(int stat, bool permanent);
// Brings a drained statistic back to its maximum; false when it was not drained.
bool res_stat(int stat);

// A drain with its message: a sustained statistic resists one that is not permanent. False
// when nothing could be lowered.
bool do_dec_stat(int stat, bool permanent);
// A restoration with its message; false when the statistic was not drained.
bool do_res_stat(int stat);
// Every statistic restored, each with its message; false when none was drained.
bool do_res_all_stats();
// A gain with its message, restoring first: true when the statistic rose or was restored.
bool do_inc_stat(int stat);
