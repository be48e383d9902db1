// Level generation: the driver's invariants over many seeded levels, the feeling, the
// room grid and the bounded searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "core/rand.h"
#include "data/limits.h"
#include "data/quests.h"
#include "game/game_state.h"
#include "game/disturb.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/alloc_count.h"
#include "support/fatal_hooks.h"
#include "support/level.h"
#include "world/gen_room.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/town.h"

namespace {

// The longest one level may take, sanitizers and emulation included.
constexpr double LEVEL_TIME_CAP_MS = 500.0;

// What one scan of a level finds. The two ok flags start true and are cleared by the first grid
// that breaks their rule; quest_monster starts false and needs one match.
struct level_census {
    int down = 0;
    int up = 0;
    bool wall_flags_ok = true;
    bool monsters_ok = true;
    bool quest_monster = false;
};

// Scans the grids first and then the monster list, because the grid pass checks links from map to
// list while the quest monster is looked up in the list itself.
level_census take_census(int depth)
{
    level_census c;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            int feat = cave_feat[y][x];
            if (feat == FEAT_DOWN_STAIR) c.down++;
            if (feat == FEAT_UP_STAIR) c.up++;
            // The wall flag must agree with the feature both ways: set from FEAT_CLOSED_DOOR
            // upward, clear below it.
            if (bool(cave_info[y][x] & INFO_WALL) != (feat >= FEAT_CLOSED_DOOR)) c.wall_flags_ok = false;
            int m = cave_m_idx[y][x];
            // An index must lie below mon_max, tested first so that no entry past the list's end
            // is read, and the entry must name this same grid. The player's -1 is not positive and
            // is skipped.
            if (m > 0 && (m >= mon_max || mon_list[m].grid_y != y || mon_list[m].grid_x != x))
                c.monsters_ok = false;
        }
    }
    for (int i = 1; i < mon_max; i++) {
        // Entries start at 1. One with race_idx 0 holds no monster and is passed over by the test
        // below.
        const monster_race *race = &r_info[mon_list[i].race_idx];
        if (mon_list[i].race_idx && (race->flags0 & RF0_QUESTOR) && race->level == depth)
            c.quest_monster = true;
    }
    return c;
}

// 1000 levels over the depth bands: every level keeps the invariants the rest of the game
// relies on.
TEST(GenerateCave, InvariantsOverSeededLevels)
{
    content_load loaded = level_setup(1);
    ASSERT_TRUE(loaded) << loaded.where;
    Rand_quick = false;
    // Eight depths with 125 seeds each make the 1000 levels that the gen_stats check at the end
    // expects.
    const int depths[] = {1, 5, 10, 30, 60, 98, 99, 100};
    const int seeds_per_depth = 125;
    for (int depth : depths) {
        p_ptr->depth = static_cast<s16b>(depth);
        bool quest = is_quest(depth);
        for (int seed = 0; seed < seeds_per_depth; seed++) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " seed " << seed);
            // Seeds stay below 125, so the depths never share one: depth 5 uses 5000 to 5124,
            // depth 10 uses 10000 to 10124. The trace line above gives both numbers needed to work
            // out the seed of a failing level.
            Rand_state_init(static_cast<u32b>(depth * 1000 + seed));
            auto start = std::chrono::steady_clock::now();
            generate_cave();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(ms, LEVEL_TIME_CAP_MS);

            ASSERT_TRUE(level_boundary_ok());
            level_census c = take_census(depth);
            EXPECT_TRUE(c.wall_flags_ok);
            EXPECT_TRUE(c.monsters_ok);
            int py = p_ptr->pos_y;
            int px = p_ptr->pos_x;
            // -1 in cave_m_idx marks the player's grid; the player must also start on plain floor
            // and outside any vault.
            EXPECT_EQ(cave_m_idx[py][px], -1);
            EXPECT_EQ(cave_feat[py][px], FEAT_FLOOR);
            EXPECT_FALSE(cave_info[py][px] & INFO_VAULT);
            // A quest level must offer no way down and must hold its quest monster, so the stairs
            // expected there are all up.
            if (quest) {
                EXPECT_EQ(c.down, 0);
                EXPECT_GE(c.up, 4);
                EXPECT_TRUE(c.quest_monster);
            } else {
                EXPECT_GE(c.down, 3);
                EXPECT_GE(c.up, 1);
            }
            // Strictly below the limits: a level that filled the object or monster list should not
            // have been kept.
            EXPECT_LT(o_max, z_info->o_max);
            EXPECT_LT(mon_max, z_info->m_max);
            EXPECT_TRUE(character_dungeon);
        }
    }
    // Counts one per generate_cave call, so passes that were thrown away and restarted must not be
    // included.
    EXPECT_EQ(gen_stats.levels, 1000);
    for (int type = 1; type < ROOM_TYPE_MAX; type++)
        EXPECT_GT(gen_stats.rooms[type], 0) << "room type " << type;
}

// The town over many visits: the one staircase under the player, buildings, residents.
TEST(GenerateCave, TownInvariants)
{
    content_load loaded = level_setup(0);
    ASSERT_TRUE(loaded) << loaded.where;
    Rand_quick = false;
    for (u32b seed = 0; seed < 100; seed++) {
        Rand_state_init(seed);
        // The visits differ in the random state, in seed_town and in the game turn, so the checks
        // cover more than one town and more than one time.
        seed_town = seed * 7919u;
        turn = static_cast<s32b>(seed * 30011u);
        generate_cave();
        ASSERT_TRUE(level_boundary_ok());
        level_census c = take_census(0);
        EXPECT_TRUE(c.wall_flags_ok);
        EXPECT_TRUE(c.monsters_ok);
        EXPECT_EQ(c.down, 1);
        EXPECT_EQ(c.up, 0);
        EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_DOWN_STAIR);
        EXPECT_EQ(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], -1);
        EXPECT_EQ(feeling, 0);
        EXPECT_TRUE(character_dungeon);
    }
}

// Every array a level needs exists before the first one: making levels allocates nothing.
TEST(GenerateCave, AllocatesNothing)
{
    content_load loaded = level_setup(1);
    ASSERT_TRUE(loaded) << loaded.where;
    Rand_quick = false;
    Rand_state_init(3);
    // The hooks go in after level_setup, so loading the content is not counted and the baseline
    // covers generation alone.
    install_counting_mem_hooks();
    long before = allocation_count();
    for (int depth : {0, 1, 30, 60, 99, 100}) {
        p_ptr->depth = static_cast<s16b>(depth);
        for (int i = 0; i < 20; i++)
            generate_cave();
    }
    EXPECT_EQ(allocation_count(), before);
}

// A monster list too small for any level: the driver gives up after its passes.
TEST(GenerateCave, EndlessRestartsEndTheProgram)
{
    content_load loaded = level_setup(5);
    ASSERT_TRUE(loaded) << loaded.where;
    // Lowered after level_setup, so the content loads under its normal limit and generation alone
    // meets the small one.
    z_info->m_max = 8;
    try {
        generate_cave();
        FAIL() << "generation did not give up";
    } catch (const quit_called &e) {
        // The program's exit reaches the test as an exception. If generate_cave returned instead,
        // FAIL would end the test before the restart check.
        EXPECT_STREQ(e.what(), "Level generation failed: no level could be made.");
    }
    EXPECT_GT(gen_stats.restarts, 0);
}

// A level of one room has no corridor for rubble: the search stops and the level is given up.
TEST(GenerateCave, OneRoomLevelIsGivenUp)
{
    content_load loaded = level_setup(5);
    ASSERT_TRUE(loaded) << loaded.where;
    level_fill(FEAT_GRANITE_FILL);
    level_floor(10, 10, 14, 30);
    // The marked rectangle includes the wall ring, so every floor grid on the level belongs to a
    // room and none counts as corridor.
    generate_room(9, 9, 15, 31, false);
    // Checked before the search as well, so the flag seen afterwards can come only from
    // alloc_object.
    EXPECT_FALSE(gen_abandoned());
    alloc_object(ALLOC_WHERE_CORRIDOR, ALLOC_WHAT_RUBBLE, 1, 5);
    EXPECT_TRUE(gen_abandoned());
    // The search must have used its full allowance of draws before giving up, and the floor below
    // must hold no rubble.
    EXPECT_EQ(gen_stats.max_draws[GEN_SEARCH_OBJECT], GEN_SEARCH_DRAWS);
    for (int y = 10; y <= 14; y++) {
        for (int x = 10; x <= 30; x++)
            EXPECT_EQ(cave_feat[y][x], FEAT_FLOOR);
    }
}

TEST(CalculateFeeling, Rows)
{
    // The rows sit on both sides of each threshold: at depth 10 a rating of 61 gives 2 and 60
    // gives 3, down to 1 giving 9 and 0 giving 10. At depth 0 even a rating of 100 gives 0.
    struct {
        int rating, depth;
        byte feeling;
    } cases[] = {
        {100, 0, 0}, {61, 10, 2}, {60, 10, 3}, {49, 10, 3}, {48, 10, 4}, {37, 10, 4},
        {36, 10, 5}, {25, 10, 5}, {24, 10, 6}, {19, 10, 6}, {18, 10, 7}, {13, 10, 7},
        {12, 10, 8}, {7, 10, 8},  {6, 10, 9},  {1, 10, 9},  {0, 10, 10}, {-5, 10, 10},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(calculate_feeling(c.rating, c.depth), c.feeling) << c.rating << " at " << c.depth;
    }
    // Something special shows only when artifacts are not preserved.
    good_item_flag = true;
    EXPECT_EQ(calculate_feeling(0, 10), 10);
    op_ptr->opt[OPT_adult_no_preserve] = true;
    EXPECT_EQ(calculate_feeling(0, 10), 1);
    // Depth 0 wins over the special item as well, so the town has no feeling whatever the flags
    // say.
    EXPECT_EQ(calculate_feeling(0, 0), 0);
}

class RoomBuildTest : public LevelTest {
protected:
    RoomBuildTest() : LevelTest(1) {}
};

TEST_F(RoomBuildTest, Refusals)
{
    p_ptr->depth = 1;
    EXPECT_FALSE(room_build(2, 5, 3)) << "cross rooms need depth 3";
    // Type 1 needs three blocks side by side, the given column being the middle one. Column 0
    // would need block -1, and column 17 would need block 18.
    EXPECT_FALSE(room_build(2, 0, 1)) << "the room's blocks run off the left";
    EXPECT_FALSE(room_build(2, 17, 1)) << "and off the right";
    // Types 0 and 9 lie outside the known room types and are refused, not looked up.
    EXPECT_FALSE(room_build(2, 5, 0));
    EXPECT_FALSE(room_build(2, 5, 9));
    EXPECT_TRUE(room_build(2, 5, 1));
    EXPECT_EQ(plan.centre_count, 1);
    // Block row 2 covers rows 22-32 and blocks 4-6 cover columns 44-76, so the centre is 27,60.
    EXPECT_EQ(plan.centres[0].y, 27);
    EXPECT_EQ(plan.centres[0].x, 60);
    EXPECT_TRUE(plan.block_used[2][4] && plan.block_used[2][5] && plan.block_used[2][6]);
    EXPECT_FALSE(room_build(2, 7, 1)) << "block 6 is taken";
    // Column 8 needs blocks 7 to 9. That it succeeds shows that the refused call at column 7 did
    // not leave blocks 7 and 8 marked as used.
    EXPECT_TRUE(room_build(2, 8, 1));

    // Only one nest or pit a level.
    p_ptr->depth = 50;
    plan.pit_or_nest_built = true;
    // Block row 4 has not been built on, so a taken block cannot be the reason for these two
    // refusals.
    EXPECT_FALSE(room_build(4, 5, 5));
    EXPECT_FALSE(room_build(4, 5, 6));
}

TEST_F(RoomBuildTest, SimpleRoomSpansItsBlocks)
{
    Rand_quick = false;
    for (int seed = 0; seed < 300; seed++) {
        Rand_state_init(static_cast<u32b>(seed));
        // Refilled for every seed, so the bounding box below measures this room and not a union
        // with earlier ones.
        level_fill(FEAT_GRANITE_FILL);
        int yval = 27;
        int xval = 60; // block row 2, blocks 4-6
        build_type1(yval, xval);
        // The extremes start inverted, so the first room grid found sets all four. If no grid were
        // marked, the row count would come out negative and fail the minimum below.
        int top = DUNGEON_HGT, bottom = -1, left = DUNGEON_WID, right = -1;
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++) {
                if (!(cave_info[y][x] & INFO_ROOM)) continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The floor is the room less its outer wall.
        int rows = bottom - top - 1;
        // Both wall columns are taken off: left 50 and right 70 give 70 - 50 - 1 = 19 floor
        // columns.
        int cols = right - left - 1;
        EXPECT_GE(rows, 3);
        EXPECT_LE(rows, 8);
        EXPECT_GE(cols, 3);
        EXPECT_LE(cols, 23);
        // The floor lies in the room's blocks (rows 22-32, columns 44-76); only the wall
        // may touch a neighbouring block.
        EXPECT_GE(top + 1, 22);
        EXPECT_LE(bottom - 1, 32);
        EXPECT_GE(left + 1, 44);
        EXPECT_LE(right - 1, 76);
        EXPECT_EQ(cave_feat[top][left], FEAT_GRANITE_OUTER);
        EXPECT_EQ(cave_feat[yval][xval], FEAT_FLOOR);
    }
}

} // namespace
