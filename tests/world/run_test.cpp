// Running along corridors and in the open, and travel along a found route.
#include "world/run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/cmd_walk.h"
#include "core/message_log.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "player/player.h"
#include "support/content.h"
#include "support/test_term.h"
#include "support/ascii_map.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/pathfind.h"

namespace {

// Builds the map with every grid of it remembered.
void build_known(const std::vector<std::string> &rows)
{
    // The marks need the same shape as the map: a row of 10 characters gets 10 marks, so even
    // walls and corners count as known to the run.
    std::vector<std::string> marks;
    for (const std::string &r : rows)
        marks.emplace_back(r.size(), 'm');
    build_ascii_level(rows, marks);
}

// Runs until the run ends, at most 2000 steps.
void run_out(int dir)
{
    // The first call names the direction and starts the run; the later calls pass 0 to carry it
    // on. The cap keeps a run that never ends from hanging the test, and the caller's check of
    // p_ptr->running then fails instead.
    run_step(dir);
    for (int i = 0; p_ptr->running > 0 && i < 2000; i++)
        run_step(0);
}

// Runs with a screen for the bumps' messages.
struct Run : ::testing::Test {
    test_term tt;
    void SetUp() override
    {
        messages_init();
        op_ptr->opt[OPT_auto_more] = true;
        p_ptr->depth = 1;
    }
};

struct run_case {
    const char *why;
    std::vector<std::string> map;
    int dir;
    // The checks add ASCII_MAP_Y and ASCII_MAP_X to these before comparing them with the player's
    // level position.
    int end_y, end_x; // map coordinates of where the run ends
};

} // namespace

TEST_F(Run, CorridorsAndTheOpen)
{
    // A run ends on the last grid before the choice or obstacle, and diagonal neighbours count. In
    // the T-junction the ways open at (1,4) and (3,4), so it ends at (2,3), from which both are
    // adjacent. The door at (0,3) is diagonal to (1,2), which ends that run after a single step.
    const run_case cases[] = {
        {"a dead end: stops before the wall", {"#######", "#@....#", "#######"}, 6, 1, 5},
        {"an L-bend: steps east, keeps the diagonal, goes south",
         {"#######", "#@...##", "####.##", "####.##", "#######"},
         6,
         3,
         4},
        {"a T-junction stops the run where the ways part",
         {"#######", "####.##", "#@...##", "####.##", "#######"},
         6,
         2,
         3},
        {"two ways that are not side by side",
         {"########", "#####.##", "#@.....#", "#####.##", "########"},
         6,
         2,
         4},
        {"a door beside the corridor", {"###+####", "#@.....#", "########"}, 6, 1, 2},
        {"stairs ahead", {"########", "#@...>.#", "########"}, 6, 1, 4},
        {"in the open beside a wall: stops where the wall ends",
         {"#####.....", "#@........", "#.........", "#........."},
         6,
         1,
         4},
        {"in the open a wall ahead ends the run", {"..........", ".@....#...", ".........."}, 6, 1, 5},
        {"a diagonal run across the open",
         {"......", ".@....", "......", "......", "......", "......"},
         3,
         5,
         5},
    };
    for (const run_case &c : cases) {
        SCOPED_TRACE(c.why);
        // Clears a count left by the previous case, so that a run which failed to end there cannot
        // carry on into this one.
        p_ptr->running = 0;
        build_known(c.map);
        run_out(c.dir);
        EXPECT_EQ(p_ptr->running, 0);
        EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + c.end_y);
        EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + c.end_x);
    }
}

TEST_F(Run, AVisibleMonsterOrNoticedObjectBesideTheWayStopsTheRun)
{
    // The player runs east along row 2 while the monster or object lies in row 1, column 5, beside
    // the way and not on it. Column 4 is the first grid diagonal to it, so a noticed one stops the
    // run there; otherwise the run goes on to column 9, in front of the wall.
    const std::vector<std::string> room = {"###########", "#.........#", "#@........#", "#.........#",
                                           "###########"};
    // Slot 0 stands for no monster, so the one monster takes slot 1 and mon_max is one past it.
    std::vector<monster_type> monsters(2);
    mon_list = monsters.data();
    mon_max = 2;
    monsters[1].race_idx = 1;
    monsters[1].grid_y = ASCII_MAP_Y + 1;
    monsters[1].grid_x = ASCII_MAP_X + 5;
    for (byte visible : {0, 1}) {
        build_known(room);
        cave_m_idx[ASCII_MAP_Y + 1][ASCII_MAP_X + 5] = 1;
        monsters[1].visible = visible;
        run_out(6);
        EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + (visible ? 4 : 9)) << "seen " << int(visible);
    }
    // The vector dies with this test, so the global pointer must not keep its address. Clearing it
    // here also covers an early return from the assertion below.
    mon_list = nullptr;

    // An object there stops it once noticed.
    content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    object_type objects[2] = {};
    o_list = objects;
    o_max = 2;
    objects[1].k_idx = 1;
    objects[1].tval = k_info[1].tval;
    objects[1].number = 1;
    for (byte marked : {0, 1}) {
        build_known(room);
        cave_o_idx[ASCII_MAP_Y + 1][ASCII_MAP_X + 5] = 1;
        objects[1].marked = marked;
        run_out(6);
        EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + (marked ? 4 : 9)) << "noticed " << int(marked);
    }
    o_list = nullptr;
}

TEST_F(Run, CountsLimitTheSteps)
{
    build_known({"#" + std::string(60, '.') + "#"});
    // The map has no '@', so the player stands wherever the builder left him. That grid's occupant
    // entry is cleared before the move, or two grids could claim the player.
    cave_m_idx[p_ptr->pos_y][p_ptr->pos_x] = 0;
    player_place(ASCII_MAP_Y, ASCII_MAP_X + 1);
    // Five steps from column 1 end at column 6, long before the wall at column 61, so the count
    // alone stops the run.
    p_ptr->command_arg = 5;
    run_out(6);
    EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + 6);

    // Without a count the run still has a limit: 999 steps remain after the first one.
    p_ptr->command_arg = 0;
    run_step(6);
    EXPECT_EQ(p_ptr->running, 999);
}

TEST_F(Run, TravelFollowsTheRouteAndStopsBeforeWalls)
{
    // Across a room to a remembered wall: the route hands over to the corridor rules two
    // steps short of it and the run ends in front of it.
    build_known({"##########", "#@.......#", "#........#", "#........#", "##########"});
    do_cmd_pathfind(ASCII_MAP_Y + 3, ASCII_MAP_X + 9);
    EXPECT_TRUE(p_ptr->running_withpathfind);
    // Travel has two phases. This loop ends when the route is given up, and the next one runs the
    // rest under the corridor rules, so the flag can be checked between them.
    for (int i = 0; p_ptr->running > 0 && p_ptr->running_withpathfind && i < 100; i++)
        run_step(0);
    EXPECT_FALSE(p_ptr->running_withpathfind);
    for (int i = 0; p_ptr->running > 0 && i < 100; i++)
        run_step(0);
    EXPECT_EQ(p_ptr->running, 0);
    // The larger of the row and column gaps is the number of steps to the target: from (3,8) to
    // the wall at (3,9) it is max(0, 1) = 1. Any neighbouring grid passes, whichever way the route
    // came.
    EXPECT_EQ(
        std::max(std::abs(p_ptr->pos_y - (ASCII_MAP_Y + 3)), std::abs(p_ptr->pos_x - (ASCII_MAP_X + 9))), 1)
        << "next to the wall";

    // One step from a wall: no step at all.
    const int y = p_ptr->pos_y, x = p_ptr->pos_x;
    do_cmd_pathfind(ASCII_MAP_Y + 3, ASCII_MAP_X + 9);
    EXPECT_EQ(p_ptr->running, 0);
    EXPECT_FALSE(p_ptr->running_withpathfind);
    EXPECT_EQ(p_ptr->pos_y, y);
    EXPECT_EQ(p_ptr->pos_x, x);

    // Over open floor the route is walked to its end.
    do_cmd_pathfind(ASCII_MAP_Y + 1, ASCII_MAP_X + 3);
    for (int i = 0; p_ptr->running > 0 && i < 100; i++)
        run_step(0);
    EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 1);
    EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + 3);
    EXPECT_EQ(p_ptr->running, 0);

    // Confusion refuses the command. The target is two rows below the player, so a first step
    // toward it would show in the row.
    p_ptr->timed[TMD_CONFUSED] = 3;
    do_cmd_pathfind(ASCII_MAP_Y + 3, ASCII_MAP_X + 3);
    EXPECT_EQ(p_ptr->running, 0);
    EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 1);
}
