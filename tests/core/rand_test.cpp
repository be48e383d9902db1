// The random number generator: worked figures of both modes, state save and restore,
// the normal table and the contracts of the draws built on Rand_div.
#include "core/rand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/fatal_hooks.h"

static std::vector<u32b> draws(int count, u32b m)
{
    std::vector<u32b> out;
    for (int i = 0; i < count; i++)
        out.push_back(Rand_div(m));
    return out;
}

TEST(Rand, QuickModeWorkedFigures)
{
    Rand_quick = true;
    Rand_value = 1;
    EXPECT_EQ(Rand_div(100), 25u);
    EXPECT_EQ(Rand_value, 1103527590u);
    EXPECT_EQ(draws(4, 100), (std::vector<u32b>{58, 15, 76, 97}));
}

TEST(Rand, FullModeWorkedFigures)
{
    Rand_quick = false;
    Rand_state_init(12345);
    EXPECT_EQ(Rand_place, 0) << "630 mixing steps come back round to the start";
    EXPECT_EQ(draws(6, 1000), (std::vector<u32b>{505, 61, 126, 672, 741, 325}));
    EXPECT_EQ(Rand_place, 6);
}

TEST(Rand, TrivialDrawsConsumeNothing)
{
    Rand_quick = true;
    Rand_value = 77;
    EXPECT_EQ(Rand_div(0), 0u);
    EXPECT_EQ(Rand_div(1), 0u);
    EXPECT_EQ(rand_range(5, 5), 5);
    EXPECT_EQ(damroll(3, 0), 0);
    EXPECT_EQ(damroll(0, 6), 0);
    EXPECT_EQ(Rand_normal(100, 0), 100);
    EXPECT_EQ(Rand_value, 77u);
}

TEST(Rand, SavedFullStateContinuesTheSequence)
{
    Rand_quick = false;
    Rand_state_init(0xC0FFEE);
    draws(17, 50); // somewhere in the middle of the state
    u32b saved_state[RAND_DEG];
    std::memcpy(saved_state, Rand_state, sizeof saved_state);
    u16b saved_place = Rand_place;
    std::vector<u32b> first = draws(200, 1000);

    Rand_state_init(1); // scramble
    ASSERT_TRUE(Rand_state_restore(saved_place, saved_state));
    EXPECT_EQ(draws(200, 1000), first);

    // Regression: a position read from outside indexed past the state. It is refused
    // and the generator left as it was.
    std::vector<u32b> next = draws(5, 1000);
    ASSERT_TRUE(Rand_state_restore(saved_place, saved_state));
    for (u16b bad : {u16b{RAND_DEG}, u16b{64}, u16b{65535}})
        EXPECT_FALSE(Rand_state_restore(bad, saved_state)) << bad;
    EXPECT_EQ(draws(205, 1000), [&] {
        std::vector<u32b> all = first;
        all.insert(all.end(), next.begin(), next.end());
        return all;
    }());
}

TEST(Rand, SeededQuickDrawsRepeatAndSimpleLeavesThemAlone)
{
    rand_clock_hook = [] { return u32b{4242}; };
    Rand_quick = true;
    Rand_value = 99;
    std::vector<u32b> first = draws(10, 1000);

    Rand_value = 99;
    std::vector<u32b> again = draws(5, 1000);
    u32b s1 = Rand_simple(10);
    std::vector<u32b> rest = draws(5, 1000);
    again.insert(again.end(), rest.begin(), rest.end());
    EXPECT_EQ(again, first);
    EXPECT_TRUE(Rand_quick);

    // Rand_simple keeps its own sequence from the clock, apart from the game's.
    Rand_quick = false;
    Rand_state_init(5);
    u32b state_before[RAND_DEG];
    std::memcpy(state_before, Rand_state, sizeof state_before);
    u32b s2 = Rand_simple(1000);
    EXPECT_FALSE(Rand_quick);
    EXPECT_EQ(std::memcmp(state_before, Rand_state, sizeof state_before), 0);

    Rand_quick = true;
    Rand_value = 4242;
    EXPECT_EQ(s1, Rand_div(10));
    EXPECT_EQ(s2, Rand_div(1000));
}

// Runs the draw and gives the text of the check that stopped it ("" when none did).
template <typename Draw> static std::string failed_check(Draw draw)
{
    try {
        draw();
    } catch (const check_failed_error &e) {
        return e.what();
    }
    return "";
}

TEST(Rand, BoundsOutsideTheContractsStop)
{
    EXPECT_EQ(failed_check([] { Rand_div(0x10000000); }), "");
    EXPECT_EQ(failed_check([] { Rand_div(0x10000001); }), "m <= 0x10000000");
    // Regression: the reversed range was reported as "a < b".
    EXPECT_EQ(failed_check([] { rand_range(6, 5); }), "A < B");
    // Regression: the span of the whole int range overflowed before it was checked.
    EXPECT_EQ(failed_check([] { rand_range(INT_MIN, INT_MAX); }), "span <= 0x10000000");
    EXPECT_EQ(failed_check([] { rand_range(-1, 0x0FFFFFFF); }), "span <= 0x10000000");
    EXPECT_EQ(failed_check([] { rand_range(0, 0x0FFFFFFF); }), "");
    EXPECT_EQ(failed_check([] { rand_range(INT_MAX - 5, INT_MAX); }), "");
    EXPECT_EQ(failed_check([] { rand_range(INT_MIN, INT_MIN + 5); }), "");
    // A position set past the state stops at the next draw, never read beyond it.
    Rand_quick = false;
    Rand_place = RAND_DEG;
    EXPECT_EQ(failed_check([] { Rand_div(10); }), "Rand_place < RAND_DEG");
    Rand_place = 0;
}

TEST(Rand, RangesAndDiceCoverTheirValues)
{
    Rand_quick = false;
    Rand_state_init(31337);
    std::vector<int> seen_range(8), seen_dice(13);
    for (int i = 0; i < 4000; i++) {
        int r = rand_range(3, 7);
        ASSERT_TRUE(r >= 3 && r <= 7);
        seen_range[r]++;
        int d = damroll(2, 6);
        ASSERT_TRUE(d >= 2 && d <= 12);
        seen_dice[d]++;
    }
    for (int v = 3; v <= 7; v++)
        EXPECT_GT(seen_range[v], 600) << v;
    EXPECT_GT(seen_dice[7], seen_dice[2] * 3) << "two dice peak in the middle";
    EXPECT_GT(seen_dice[12], 0);
}

TEST(RandNormal, TableFollowsTheNormalCurve)
{
    struct row {
        int index;
        int value;
    } reference[] = {{0, 206},     {1, 613},     {2, 1022},    {63, 22245}, {64, 22493},
                     {127, 31249}, {128, 31304}, {191, 32677}, {255, 32767}};
    for (const row &r : reference)
        EXPECT_EQ(Rand_normal_table[r.index], r.value) << r.index;
    for (int i = 0; i < RANDNOR_NUM; i++) {
        double exact = 32768.0 * std::erf((i + 0.5) / 64.0 / std::sqrt(2.0));
        EXPECT_LE(std::fabs(Rand_normal_table[i] - std::round(exact)), 2.0) << i;
        if (i > 0) {
            EXPECT_LE(Rand_normal_table[i - 1], Rand_normal_table[i]) << i;
        }
    }
}

TEST(RandNormal, WorkedFigures)
{
    // Seeded draws feed regenerated content, so the table search (first entry not below
    // the draw) and the sign draw (below 50 subtracts) must be exact, not just well spread.
    Rand_quick = true;
    Rand_value = 1;
    std::vector<int> got;
    for (int i = 0; i < 8; i++)
        got.push_back(Rand_normal(100, 40));
    EXPECT_EQ(got, (std::vector<int>{113, 107, 188, 157, 55, 99, 106, 126}));
}

TEST(RandNormal, Spread)
{
    Rand_quick = false;
    Rand_state_init(2024);
    const int n = 20000;
    int within = 0, below = 0, lowest = 0, highest = 0;
    for (int i = 0; i < n; i++) {
        int v = Rand_normal(0, 64);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        if (v >= -64 && v <= 64) within++;
        if (v < 0) below++;
    }
    EXPECT_GE(lowest, -255);
    EXPECT_LE(highest, 255);
    EXPECT_LT(lowest, -150);
    EXPECT_GT(highest, 150);
    EXPECT_NEAR(within / double(n), 0.68, 0.02);
    EXPECT_NEAR(below / double(n), 0.5, 0.02);
}
