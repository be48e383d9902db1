// Statistic arithmetic and the table row of a value.
#include "player/stats.h"

#include <gtest/gtest.h>

namespace {

TEST(Stats, ModifyStatValue)
{
    struct row {
        int value, amount, expect;
    };
    const row rows[] = {
        {18, 1, 28}, {17, 2, 28}, {25, -1, 18}, {3, -5, 3}, {118, -3, 88},
        {57, 0, 57}, {0, 0, 0},   {19, -1, 18}, {4, -1, 3},
    };
    for (const row &r : rows)
        EXPECT_EQ(modify_stat_value(r.value, r.amount), r.expect) << r.value << " by " << r.amount;
}

TEST(Stats, StatIndex)
{
    struct row {
        int value, expect;
    };
    // Below 3 a wiped or damaged statistic still lands on the first row.
    const row rows[] = {{3, 0},    {18, 15},  {27, 15}, {28, 16}, {118, 25}, {237, 36},
                        {238, 37}, {400, 37}, {0, 0},   {-5, 0},  {2, 0}};
    for (const row &r : rows)
        EXPECT_EQ(stat_index(r.value), r.expect) << r.value;
}

} // namespace
