// The start-up rating of the monster races, run over the monster file when it is parsed.
#pragma once

#include "core/types.h"
#include "data/info_parse.h"

// The front end's "Rebalance" setting: with it on, the rating also rewrites each race's
// level, experience and rarity. It is part of the monster cache's key.
extern bool arg_rebalance;

// Raised whenever the rating's results change, so that monster caches made by an
// earlier rating are rebuilt.
inline constexpr u32b EVAL_R_POWER_REVISION = 1;

// Calls the hook with the header; the hook's result.
errr eval_info(eval_info_fn hook, info_header *head);

// Rates every race of the freshly parsed monster header (its record array, before r_info
// is set): rewrites each race's power. Does not touch the pools. Returns 0.
errr eval_r_power(info_header *head);

// The sum of every race's power, set when the monster races are loaded.
extern s32b tot_mon_power;
