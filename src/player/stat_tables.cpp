// The statistic tables, one row per stat index, and the blows table.
#include "player/stat_tables.h"

#include <iterator>

// Armour bonus + 128.
const byte adj_dex_ta[] = {
    124, 125, 126, 127, 128, 128, 128, 128, 128, 128, // 0
    128, 128, 129, 129, 129, 130, 130, 130, 130, 130, // 10
    131, 131, 131, 132, 133, 134, 135, 136, 137, 137, // 20
    138, 139, 140, 141, 142, 143, 143, 143,           // 30
};
// With no length in the brackets, the size comes from the entries written, so a lost entry stops
// the build here instead of becoming a trailing zero. Entry 12, a statistic of 15, holds the first
// bonus: 129 - 128 = +1.
static_assert(std::size(adj_dex_ta) == STAT_RANGE);

// To-damage bonus + 128.
const byte adj_str_td[] = {
    126, 126, 127, 127, 128, 128, 128, 128, 128, 128, // 0
    128, 128, 128, 129, 130, 130, 130, 131, 131, 131, // 10
    131, 131, 132, 133, 133, 134, 135, 136, 137, 138, // 20
    139, 140, 141, 142, 143, 144, 146, 148,           // 30
};
// The bias lets an unsigned byte carry a penalty: 126 is -2. Strength 18/100 has index (118 - 18)
// / 10 + 15 = 25, where 134 means +6.
static_assert(std::size(adj_str_td) == STAT_RANGE);

// To-hit bonus + 128.
const byte adj_dex_th[] = {
    125, 126, 126, 127, 127, 128, 128, 128, 128, 128, // 0
    128, 128, 128, 129, 130, 131, 131, 131, 131, 131, // 10
    132, 132, 132, 132, 133, 134, 135, 136, 137, 137, // 20
    138, 139, 140, 141, 142, 143, 143, 143,           // 30
};
// Level at +15 from entry 35 on, so dexterity past 18/200 adds no more to-hit.
static_assert(std::size(adj_dex_th) == STAT_RANGE);

// To-hit bonus + 128.
const byte adj_str_th[] = {
    125, 126, 127, 127, 128, 128, 128, 128, 128, 128, // 0
    128, 128, 128, 128, 128, 129, 129, 129, 129, 129, // 10
    129, 129, 130, 131, 132, 133, 134, 135, 136, 137, // 20
    138, 139, 140, 141, 142, 143, 143, 143,           // 30
};
// A sum of the two to-hit entries carries the bias twice: with both statistics at 18/100, 133 +
// 134 - 256 = 11.
static_assert(std::size(adj_str_th) == STAT_RANGE);

// Burden limit, tens of pounds.
const byte adj_str_wgt[] = {
    5,  6,  7,  8,  9,  10, 11, 12, 13, 14, // 0
    15, 16, 17, 18, 19, 20, 22, 24, 26, 28, // 10
    30, 30, 30, 30, 30, 30, 30, 30, 30, 30, // 20
    30, 30, 30, 30, 30, 30, 30, 30,         // 30
};
// Entry 20, reached at 18/50, is already the ceiling of 30, or 300 pounds.
static_assert(std::size(adj_str_wgt) == STAT_RANGE);

// Heaviest weapon or launcher held without penalty, pounds.
const byte adj_str_hold[] = {
    4,  5,  6,  7,  8,  10,  12,  14,  16, 18, // 0
    20, 22, 24, 26, 28, 30,  30,  35,  40, 45, // 10
    50, 55, 60, 65, 70, 80,  80,  80,  80, 80, // 20
    90, 90, 90, 90, 90, 100, 100, 100,         // 30
};
// Neighbouring rows may be equal: 18 and 18/10 both hold 30 pounds, and 18/20 brings the next
// gain, to 35.
static_assert(std::size(adj_str_hold) == STAT_RANGE);

// Digging skill bonus.
const byte adj_str_dig[] = {
    0,  0,  1,  2,  3,  4,   4,   5,   5,  6,  // 0
    6,  7,  7,  8,  8,  9,   10,  12,  15, 20, // 10
    25, 30, 35, 40, 45, 50,  55,  60,  65, 70, // 20
    75, 80, 85, 90, 95, 100, 100, 100,         // 30
};
// The bonus is only 9 at 18, climbs by 5 a row from 18/30 and stops at 100 at 18/200.
static_assert(std::size(adj_str_dig) == STAT_RANGE);

// Blows numerator.
const byte adj_str_blow[] = {
    3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  // 0
    13,  14,  15,  16,  17,  20,  30,  40,  50,  60,  // 10
    70,  80,  90,  100, 110, 120, 130, 140, 150, 160, // 20
    170, 180, 190, 200, 210, 220, 230, 240,           // 30
};
// Up to 17 the entry equals the statistic itself; from 18 on it is 20 plus 10 a row, so 18/100
// gives 120. After the last entry, 240, a byte has room for just one more step of 10.
static_assert(std::size(adj_str_blow) == STAT_RANGE);

// Column of blows_table.
const byte adj_dex_blow[] = {
    0,  0,  0,  0,  0,  0,  0,  1,  1, 1,  // 0
    1,  1,  1,  1,  1,  1,  2,  2,  2, 2,  // 10
    3,  3,  4,  4,  5,  6,  7,  8,  9, 10, // 20
    11, 12, 14, 16, 18, 20, 20, 20,        // 30
};
// Entries from index 31 up exceed 11, the last column of blows_table, so the value has to be
// capped before it selects a column.
static_assert(std::size(adj_dex_blow) == STAT_RANGE);

// Disarming bonus.
const byte adj_dex_dis[] = {
    0, 0, 0, 0, 0, 0,  0,  0,  0, 0, // 0
    1, 1, 1, 2, 2, 4,  4,  4,  4, 5, // 10
    5, 5, 6, 6, 7, 8,  8,  8,  8, 8, // 20
    9, 9, 9, 9, 9, 10, 10, 10,       // 30
};
// Dexterity below 13 gives nothing. At 18 it is worth more than intelligence, 4 against 3, but it
// tops out at 10.
static_assert(std::size(adj_dex_dis) == STAT_RANGE);

// Disarming bonus.
const byte adj_int_dis[] = {
    0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  // 0
    1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  // 10
    5,  6,  7,  8,  9,  10, 10, 11, 12, 13, // 20
    14, 15, 16, 17, 18, 19, 19, 19,         // 30
};
// Starts to pay at 8 (entry 5) and reaches 19 at 18/200, nearly double the dexterity ceiling.
static_assert(std::size(adj_int_dis) == STAT_RANGE);

// Device skill bonus.
const byte adj_int_dev[] = {
    0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  // 0
    1,  1,  2,  2,  2,  3,  3,  4,  4,  5,  // 10
    5,  6,  6,  7,  7,  8,  9,  10, 11, 12, // 20
    13, 14, 15, 16, 17, 18, 19, 20,         // 30
};
// Unlike adj_int_dis, this rises right to the last entry: 19 at 18/210, 20 at 18/220.
static_assert(std::size(adj_int_dev) == STAT_RANGE);

// Saving throw bonus.
const byte adj_wis_sav[] = {
    0,  0,  0,  0,  0,  1,  1,  1,  1,  1,  // 0
    1,  1,  2,  2,  2,  3,  3,  3,  3,  3,  // 10
    4,  4,  5,  5,  6,  7,  8,  9,  10, 11, // 20
    12, 13, 14, 15, 16, 17, 18, 19,         // 30
};
// Low wisdom earns 0, not a penalty, so no bias is needed here.
static_assert(std::size(adj_wis_sav) == STAT_RANGE);

// Spells learnable per level, times 100.
const s32b adj_mag_study[] = {
    0,   0,   10,  20,  30,  40,  50,  60,  70,  80,  // 0
    85,  90,  95,  100, 105, 110, 115, 120, 130, 140, // 10
    150, 160, 170, 180, 190, 200, 210, 220, 230, 240, // 20
    250, 250, 250, 250, 250, 250, 250, 250,           // 30
};
// Hundredths keep the fraction in whole numbers: 18 gives 110, so 30 levels make 110 * 30 / 100 =
// 33 spells. Dividing first would give 30.
static_assert(std::size(adj_mag_study) == STAT_RANGE);

// Mana per level, times 100.
const s32b adj_mag_mana[] = {
    0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  // 0
    100, 110, 120, 130, 140, 150, 160, 170, 180, 190, // 10
    200, 225, 250, 300, 350, 400, 450, 500, 550, 600, // 20
    650, 700, 750, 800, 800, 800, 800, 800,           // 30
};
// Entries pass 255 from 18/80 on, too large for a byte.
static_assert(std::size(adj_mag_mana) == STAT_RANGE);

// Hit points per level, times 100.
const s32b adj_con_mhp[] = {
    -250, -150, -100, -75,  -50,  -25,  -10,  -5,   0,   5,   // 0
    10,   25,   50,   75,   100,  150,  175,  200,  225, 250, // 10
    275,  300,  350,  400,  450,  500,  550,  600,  650, 700, // 20
    750,  800,  900,  1000, 1100, 1250, 1250, 1250,           // 30
};
// Signed, since a constitution under 11 costs hit points: 3 at level 20 is -250 * 20 / 100 = -50,
// while 18 gives +30.
static_assert(std::size(adj_con_mhp) == STAT_RANGE);

// Reduction of spell failure.
const s32b adj_mag_stat[] = {
    -5, -4, -3, -3, -2, -1, 0,  0,  0,  0,  // 0
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  // 10
    10, 11, 12, 15, 18, 21, 24, 27, 30, 33, // 20
    36, 39, 42, 45, 48, 51, 54, 57,         // 30
};
// Entries for 3 to 8 are negative: subtracting them from a failure chance raises it.
static_assert(std::size(adj_mag_stat) == STAT_RANGE);

// Least spell failure.
const byte adj_mag_fail[] = {
    99, 99, 99, 99, 99, 50, 30, 20, 15, 12, // 0
    11, 10, 9,  8,  7,  6,  6,  5,  5,  5,  // 10
    4,  4,  4,  4,  3,  3,  2,  2,  2,  2,  // 20
    1,  1,  1,  1,  1,  0,  0,  0,          // 30
};
// Falls as the statistic grows: 99 up to 7, 3 at 18/100, and 0 only from 18/200.
static_assert(std::size(adj_mag_fail) == STAT_RANGE);

// Store price factor, percent.
const byte adj_chr_gold[] = {
    143, 137, 134, 132, 129, 127, 123, 122, 121, 118, // 0
    116, 113, 113, 112, 111, 110, 108, 107, 106, 105, // 10
    104, 103, 102, 101, 100, 99,  97,  96,  95,  94,  // 20
    93,  92,  91,  90,  90,  90,  90,  90,            // 30
};
// Falls too, as a smaller percentage is a lower price: 200 gold becomes 286 at 3, 200 at 18/90 and
// 180 from 18/180.
static_assert(std::size(adj_chr_gold) == STAT_RANGE);

// Protection against theft.
const byte adj_dex_safe[] = {
    0,   1,   2,   3,   4,   5,   5,   6,   6,  7,  // 0
    7,   8,   8,   9,   9,   10,  10,  15,  15, 20, // 10
    25,  30,  35,  40,  45,  50,  60,  70,  80, 90, // 20
    100, 100, 100, 100, 100, 100, 100, 100,         // 30
};
static_assert(std::size(adj_dex_safe) == STAT_RANGE);

// Recovery bonus.
const byte adj_con_fix[] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0
    0, 1, 1, 1, 1, 2, 2, 2, 2, 2, // 10
    3, 3, 3, 3, 3, 4, 4, 5, 6, 6, // 20
    7, 7, 8, 8, 8, 9, 9, 9,       // 30
};
static_assert(std::size(adj_con_fix) == STAT_RANGE);

// Counts run from 1 to 6 and never drop along a row or down a column, so more power or dexterity
// cannot cost a blow. Dexterity 18/100 selects column 6 through adj_dex_blow; with power 5 that
// gives 5 blows.
const byte blows_table[][BLOWS_DEX_MAX] = {
    {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3}, // P 0
    {1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4}, // P 1
    {1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5}, // P 2
    {1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5}, // P 3
    {1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5}, // P 4
    {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6}, // P 5
    {2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5, 6}, // P 6
    {2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 6}, // P 7
    {3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6}, // P 8
    {3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6}, // P 9
    {3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 6}, // P 10
    {3, 3, 4, 4, 4, 4, 5, 5, 6, 6, 6, 6}, // P 11
};
// This catches a missing or extra row. The row length is fixed by the declaration, so a row
// written short is filled with zeros and still passes; count the entries when editing.
static_assert(std::size(blows_table) == BLOWS_POWER_MAX && std::size(blows_table[0]) == BLOWS_DEX_MAX);
