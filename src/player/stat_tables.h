// The tables a statistic's stat index (stat_index) selects a row of, and the blows table.
// The armour, to-hit and to-damage tables hold the bonus plus 128.
#pragma once

#include "core/types.h"
#include "player/stats.h"

extern const byte adj_dex_ta[STAT_RANGE];    // armour bonus + 128
extern const byte adj_str_td[STAT_RANGE];    // to-damage bonus + 128
extern const byte adj_dex_th[STAT_RANGE];    // to-hit bonus + 128
extern const byte adj_str_th[STAT_RANGE];    // to-hit bonus + 128
extern const byte adj_str_wgt[STAT_RANGE];   // burden limit, tens of pounds
extern const byte adj_str_hold[STAT_RANGE];  // heaviest weapon or launcher held without penalty, pounds
extern const byte adj_str_dig[STAT_RANGE];   // digging skill bonus
extern const byte adj_str_blow[STAT_RANGE];  // blows numerator
extern const byte adj_dex_blow[STAT_RANGE];  // column of blows_table
extern const byte adj_dex_dis[STAT_RANGE];   // disarming bonus
extern const byte adj_int_dis[STAT_RANGE];   // disarming bonus
extern const byte adj_int_dev[STAT_RANGE];   // device skill bonus
extern const byte adj_wis_sav[STAT_RANGE];   // saving throw bonus
extern const s32b adj_mag_study[STAT_RANGE]; // spells learnable per level, times 100
extern const s32b adj_mag_mana[STAT_RANGE];  // mana per level, times 100
extern const s32b adj_con_mhp[STAT_RANGE];   // hit points per level, times 100
extern const s32b adj_mag_stat[STAT_RANGE];  // reduction of spell failure
extern const byte adj_mag_fail[STAT_RANGE];  // least spell failure
extern const byte adj_chr_gold[STAT_RANGE];  // store price factor, percent
extern const byte adj_dex_safe[STAT_RANGE];  // protection against theft
extern const byte adj_con_fix[STAT_RANGE];   // recovery bonus

// Blows per turn by blows power (rows) and dexterity column (columns).
inline constexpr int BLOWS_POWER_MAX = 12;
inline constexpr int BLOWS_DEX_MAX = 12;
extern const byte blows_table[BLOWS_POWER_MAX][BLOWS_DEX_MAX];
