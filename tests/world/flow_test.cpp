// The noise flow.
#include "world/flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "world/grid.h"

// Runs the noise flood over small ASCII maps and checks the state it leaves: the counter
// flow_save, the stamp cave_when and the step count cave_cost. A grid belongs to the latest flood
// when its stamp equals flow_save; other grids keep older stamps. Tests build the map first, then
// set the sound option and plant old stamps, then call update_flow. Y and X locate the map's first
// character, so offsets from them match positions in the strings.
static constexpr int Y = ASCII_MAP_Y, X = ASCII_MAP_X;

TEST(NoiseFlow, NothingWithoutTheSoundOption)
{
    build_ascii_level({"@..."});
    op_ptr->opt[OPT_adult_ai_sound] = false;
    update_flow();
    EXPECT_EQ(flow_save, 0);
    EXPECT_EQ(cave_when[Y][X], 0);
    EXPECT_EQ(cave_when[Y][X + 1], 0);
}

TEST(NoiseFlow, CostsReachThirtyOneSteps)
{
    // A corridor 40 grids long; the grid 32 steps away carries a stamp of an old flood.
    build_ascii_level({"@" + std::string(39, '.')});
    op_ptr->opt[OPT_adult_ai_sound] = true;
    cave_when[Y][X + 32] = 7;
    cave_cost[Y][X + 32] = 9;
    flow_save = 7;

    update_flow();
    EXPECT_EQ(flow_save, 8);
    EXPECT_EQ(cave_when[Y][X], 8);
    EXPECT_EQ(cave_cost[Y][X], 0);
    EXPECT_EQ(cave_cost[Y][X + 1], 1);
    EXPECT_EQ(cave_cost[Y][X + 31], 31);
    EXPECT_EQ(cave_when[Y][X + 31], 8);
    EXPECT_EQ(cave_when[Y][X + 32], 7) << "beyond 31 steps the old flood's stamp stays";
    EXPECT_EQ(cave_cost[Y][X + 32], 9);
    EXPECT_EQ(cave_when[Y][X + 33], 0);
    // Costs 0 to 31 along a one-grid-wide corridor make 32 stamped grids, the player's own
    // included.
    EXPECT_EQ(last_flow_stats.grids, 32);
}

TEST(NoiseFlow, DiagonalStepsCountOne)
{
    build_ascii_level({
        "@....",
        ".....",
        ".....",
    });
    op_ptr->opt[OPT_adult_ai_sound] = true;
    update_flow();
    // A diagonal counts as one step, so the cost in open ground is the larger of the two offsets:
    // 2 down and 4 right costs 4.
    EXPECT_EQ(cave_cost[Y + 2][X + 2], 2);
    EXPECT_EQ(cave_cost[Y + 2][X + 4], 4);
    EXPECT_EQ(cave_cost[Y - 1][X - 1], 0) << "the border is never stamped";
    EXPECT_EQ(cave_when[Y - 1][X - 1], 0);
}

TEST(NoiseFlow, DoorsPassRubbleAndWallsStop)
{
    struct barrier_case {
        char barrier;
        bool passes;
    } cases[] = {{'+', true},  {'L', true},  {'s', true}, {'\'', true},
                 {':', false}, {'%', false}, {'#', false}};
    for (const barrier_case &c : cases) {
        build_ascii_level({std::string("@.") + c.barrier + ".."});
        op_ptr->opt[OPT_adult_ai_sound] = true;
        update_flow();
        SCOPED_TRACE(testing::Message() << "barrier '" << c.barrier << "'");
        EXPECT_EQ(cave_when[Y][X + 2] == flow_save, c.passes);
        // The barrier stands at X + 2, so a stamp at X + 4 proves the flood went through it, since
        // the map has one row and no way round.
        EXPECT_EQ(cave_when[Y][X + 4] == flow_save, c.passes);
        if (c.passes) {
            EXPECT_EQ(cave_cost[Y][X + 4], 4);
        }
    }
}

TEST(NoiseFlow, TheCounterRebasesAt256)
{
    // The middle wall keeps the new flood out of the bottom row, so the stamps planted there
    // change only through the rebase.
    build_ascii_level({
        "@....",
        "#####",
        "..#..",
    });
    op_ptr->opt[OPT_adult_ai_sound] = true;
    flow_save = 255;
    cave_when[Y + 2][X] = 200;
    cave_when[Y + 2][X + 1] = 100;
    cave_when[Y + 2][X + 3] = 128;
    update_flow();
    EXPECT_EQ(flow_save, 128);
    EXPECT_EQ(cave_when[Y][X], 128);
    EXPECT_EQ(cave_when[Y][X + 4], 128);
    // The rebase takes 128 off old stamps and stops at 0: 200 becomes 72, while 100 and 128 become
    // 0. The new flood then carries 128.
    EXPECT_EQ(cave_when[Y + 2][X], 72);
    EXPECT_EQ(cave_when[Y + 2][X + 1], 0);
    EXPECT_EQ(cave_when[Y + 2][X + 3], 0);

    update_flow();
    EXPECT_EQ(flow_save, 129);
    EXPECT_EQ(cave_when[Y + 2][X], 72) << "no second rebase";
}

TEST(NoiseFlow, ForgetClearsOnlyAnExistingFlow)
{
    build_ascii_level({"@.."});
    cave_when[Y][X + 1] = 5; // left by someone else, with no flow in use
    forget_flow();
    EXPECT_EQ(cave_when[Y][X + 1], 5);

    op_ptr->opt[OPT_adult_ai_sound] = true;
    update_flow();
    update_flow();
    forget_flow();
    EXPECT_EQ(flow_save, 0);
    EXPECT_EQ(cave_when[Y][X + 1], 0);
    EXPECT_EQ(cave_cost[Y][X + 1], 0);
}

TEST(NoiseFlow, AnOpenArenaAllocatesNothing)
{
    build_ascii_level(std::vector<std::string>(63, std::string(63, '.')));
    p_ptr->pos_y = Y + 31;
    p_ptr->pos_x = X + 31;
    op_ptr->opt[OPT_adult_ai_sound] = true;
    install_counting_mem_hooks();
    long before = allocation_count();
    int *volatile probe = new int(1); // volatile, so the allocation is not optimised away
    delete probe;
    ASSERT_EQ(allocation_count(), before + 1) << "the counter sees operator new";
    // A fresh baseline is needed because the probe itself raised the count by one.
    before = allocation_count();
    for (int i = 0; i < 300; i++)
        update_flow(); // one rebase among them
    EXPECT_EQ(allocation_count(), before);
    // From the centre of a 63 by 63 arena the farthest grid is 31 steps away, so the flood covers
    // all 3969 grids.
    EXPECT_EQ(last_flow_stats.grids, 63 * 63);
    // In open ground the ring at distance d holds 8 * d grids, so the bound is the size of the
    // ring one step past FLOW_MAX_COST.
    EXPECT_LE(last_flow_stats.queue_peak, 8 * FLOW_MAX_COST + 8);
}
