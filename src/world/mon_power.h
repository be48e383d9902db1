// The start-up rating of the monster races, run over the monster file when it is parsed.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "data/info_parse.h"

struct monster_race;

// The front end's "Rebalance" setting: with it on, the rating also rewrites each race's
// level, experience and rarity. It is part of the monster cache's key.
extern bool arg_rebalance;

// Raised whenever the rating's results change, so that monster caches made by an
// earlier rating are rebuilt.
inline constexpr u32b EVAL_R_POWER_REVISION = 2;

// Calls the hook with the header; the hook's result.
errr eval_info(eval_info_fn hook, info_header *head);

// Rates every race of the freshly parsed monster header (its record array, before r_info
// is set) in three passes: rewrites each race's power and damage rating, a level-0 race's
// experience, and under arg_rebalance its level, experience and rarity. Does not touch
// the pools. Returns 0.
errr eval_r_power(info_header *head);

// The ways damcalc reads dice: their product, a roll, the dice alone, or the average roll.
inline constexpr int DAMCALC_MAX = 0, DAMCALC_ROLL = 1, DAMCALC_DICE = 2, DAMCALC_AVERAGE = 3;

// Dice of a blow or spell counted by mode (0 for a mode not listed).
int damcalc(int dice, int sides, int mode);

// A blow's damage raised by what its effect does besides hurting.
std::int64_t eval_blow_effect(int effect, std::int64_t damage, int rlev);

// The race's damage estimate per game turn (at least 1); also writes its damage_rating.
std::int64_t eval_max_dam(monster_race *race);

// The race's effective hit points (at least 1): its hit points weighed by how hard it is
// to pin down and to hurt.
std::int64_t eval_hp_adjust(const monster_race *race);

// The sum of every race's power, set when the monster races are loaded.
extern s32b tot_mon_power;
