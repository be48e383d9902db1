// The town: the same buildings on every visit, its residents by the hour, the arrival
// staircase and the buildings' room around them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/rand.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/level.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/sight.h"
#include "world/town.h"

namespace {

std::vector<byte> town_features()
{
    // A copy of the features that can be compared whole with one from a later visit.
    return level_features(TOWN_HEIGHT, TOWN_WIDTH);
}

class TownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content_load loaded = level_setup(0);
        ASSERT_TRUE(loaded) << loaded.where;
        // A fixed seed on the full generator makes the random choices repeat from run to run,
        // whichever tests ran before.
        Rand_quick = false;
        Rand_state_init(77);
    }
};

TEST_F(TownTest, SameLayoutByDayAndByNight)
{
    for (u32b seed : {1u, 2u, 0xdeadbeefu}) {
        seed_town = seed;
        // Turn 10 falls in the day and turn 60000 in the night. The general generator is not
        // reseeded between the two visits, so an equal layout must come from seed_town and not
        // from where that sequence stands.
        turn = 10;
        generate_cave();
        std::vector<byte> day = town_features();
        int py = p_ptr->pos_y;
        int px = p_ptr->pos_x;
        turn = 60000;
        generate_cave();
        EXPECT_EQ(town_features(), day);
        EXPECT_EQ(p_ptr->pos_y, py);
        EXPECT_EQ(p_ptr->pos_x, px);
        EXPECT_EQ(cave_feat[py][px], FEAT_DOWN_STAIR);
        EXPECT_TRUE(level_boundary_ok());
    }
}

TEST_F(TownTest, LayoutLeavesTheGameSequenceAlone)
{
    seed_town = 12345;
    // town_gen_hack() is called directly here, without generate_cave(), so the test supplies the
    // floor it builds on.
    level_fill(FEAT_FLOOR);
    u16b place = Rand_place;
    // Position and table together make up the state of the sequence, so both are saved. A layout
    // that drew from it, or left the quick generator switched on, would change the random results
    // that follow.
    u32b state[RAND_DEG];
    std::memcpy(state, Rand_state, sizeof(state));
    town_gen_hack();
    EXPECT_FALSE(Rand_quick);
    EXPECT_EQ(Rand_place, place);
    EXPECT_EQ(std::memcmp(state, Rand_state, sizeof(state)), 0);
}

TEST_F(TownTest, ResidentsByTheHour)
{
    // A day lasts 100000 turns and its second half is night. The pairs sit on both sides of each
    // change: 49999 and 50000, then 99999 and 100000, where the day count returns.
    const struct {
        s32b turn;
        int residents;
    } cases[] = {{0, 4}, {49999, 4}, {50000, 8}, {99999, 8}, {100000, 4}, {149999, 4}};
    level_races_alone(); // one monster per resident
    for (const auto &c : cases) {
        turn = c.turn;
        generate_cave();
        EXPECT_EQ(mon_cnt, c.residents) << c.turn;
        // Slot 0 holds no monster, so the residents start at 1.
        for (int i = 1; i < mon_max; i++) {
            const monster_type &m = mon_list[i];
            EXPECT_GT(distance(m.grid_y, m.grid_x, p_ptr->pos_y, p_ptr->pos_x), 3);
        }
    }
}

// Over many towns: the staircase away from the wall, eight buildings with one entrance
// each, touching neither the wall nor each other.
TEST_F(TownTest, BuildingsAndArrival)
{
    for (u32b seed = 0; seed < 300; seed++) {
        // The product wraps at 32 bits. The multiplier is odd, so different loop values give
        // different seeds, spread over the whole range instead of 0 to 299.
        seed_town = seed * 2654435761u;
        generate_cave();
        SCOPED_TRACE(seed);
        // The town has 22 rows and 66 columns, so these bounds keep the staircase at least three
        // grids from the outermost row and column on all sides.
        EXPECT_GE(p_ptr->pos_y, 3);
        EXPECT_LE(p_ptr->pos_y, 18);
        EXPECT_GE(p_ptr->pos_x, 3);
        EXPECT_LE(p_ptr->pos_x, 62);

        // Label the buildings: 8-connected grids of building and entrance.
        int label[TOWN_HEIGHT][TOWN_WIDTH] = {};
        int buildings = 0;
        auto is_building = [](int y, int x) {
            int f = cave_feat[y][x];
            return f == FEAT_PERM_BUILDING || (f >= FEAT_SHOP_FIRST && f < FEAT_SHOP_FIRST + 8);
        };
        for (int y = 0; y < TOWN_HEIGHT; y++) {
            for (int x = 0; x < TOWN_WIDTH; x++) {
                // A grid without a label starts a new building, and the fill below labels the rest
                // of it, so each connected group is counted once.
                if (!is_building(y, x) || label[y][x]) continue;
                buildings++;
                std::vector<std::pair<int, int>> stack{{y, x}};
                label[y][x] = buildings;
                while (!stack.empty()) {
                    auto [cy, cx] = stack.back();
                    stack.pop_back();
                    // Diagonals count as touching. Two buildings that meet at a corner would share
                    // a label and bring the count below eight.
                    for (int d = 0; d < 8; d++) {
                        int ny = cy + ddy_ddd[d];
                        int nx = cx + ddx_ddd[d];
                        EXPECT_NE(cave_feat[ny][nx], FEAT_PERM_SOLID)
                            << "touches the wall at " << cy << "," << cx;
                        if (!is_building(ny, nx) || label[ny][nx]) continue;
                        // Labelled when pushed, not when popped, so a grid reached from several
                        // neighbours goes on the stack once.
                        label[ny][nx] = buildings;
                        stack.push_back({ny, nx});
                    }
                }
            }
        }
        EXPECT_EQ(buildings, 8);
        // Counted by shop number, so a town with one entrance twice and another missing fails
        // although the sum is still eight.
        int entrances[8] = {};
        for (int y = 0; y < TOWN_HEIGHT; y++) {
            for (int x = 0; x < TOWN_WIDTH; x++) {
                int f = cave_feat[y][x];
                if (f >= FEAT_SHOP_FIRST && f < FEAT_SHOP_FIRST + 8) entrances[f - FEAT_SHOP_FIRST]++;
            }
        }
        for (int n : entrances)
            EXPECT_EQ(n, 1);
    }
}

} // namespace
