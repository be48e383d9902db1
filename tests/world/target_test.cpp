// Target state: who may be targeted and how a target lasts.
#include "world/target.h"

#include <gtest/gtest.h>

#include <vector>

#include "player/player.h"
#include "support/ascii_map.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

struct TargetTest : ::testing::Test {
    std::vector<monster_type> monsters = std::vector<monster_type>(4);
    void SetUp() override
    {
        build_ascii_level({
            "..........",
            ".@....#...",
            "..........",
        });
        mon_list = monsters.data();
        mon_max = 3;
        put(1, 1 + 1, 1 + 4); // in the open
        put(2, 1 + 1, 1 + 8); // behind the wall
    }
    void put(int i, int y, int x)
    {
        monsters[i].race_idx = 1;
        monsters[i].grid_y = static_cast<byte>(y);
        monsters[i].grid_x = static_cast<byte>(x);
        monsters[i].visible = 1;
        cave_m_idx[y][x] = static_cast<s16b>(i);
    }
};

} // namespace

TEST_F(TargetTest, WhoMayBeTargeted)
{
    EXPECT_TRUE(target_able(1));
    EXPECT_FALSE(target_able(2)) << "out of the line of fire";
    EXPECT_FALSE(target_able(0));
    EXPECT_FALSE(target_able(3)) << "a free slot";
    monsters[1].visible = 0;
    EXPECT_FALSE(target_able(1));
    monsters[1].visible = 1;
    p_ptr->timed[TMD_HALLUC] = 5;
    EXPECT_FALSE(target_able(1)) << "a hallucinating player targets no monster";
    target_set_monster(1);
    EXPECT_FALSE(target_set);
}

TEST_F(TargetTest, AMonsterTargetFollowsAndOutlastsSight)
{
    target_set_monster(1);
    ASSERT_TRUE(target_set);
    EXPECT_EQ(target_get_monster(), 1);

    // It moves: the target grid follows while the monster can be targeted.
    cave_m_idx[2][5] = 0;
    put(1, 3, 4);
    EXPECT_TRUE(target_okay());
    s16b col = 0, row = 0;
    target_get(&col, &row);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 4);

    // Out of sight it is not usable, but it is kept for when it comes back.
    monsters[1].visible = 0;
    EXPECT_FALSE(target_okay());
    EXPECT_EQ(target_who, 1);
    EXPECT_TRUE(target_set);
    monsters[1].visible = 1;
    EXPECT_TRUE(target_okay());

    // Forgotten by choice, or when the monster goes.
    target_set_monster(0);
    EXPECT_FALSE(target_set);
    EXPECT_EQ(target_who, 0);
}

TEST_F(TargetTest, GridTargets)
{
    struct {
        int y, x;
        bool set;
    } cases[] = {
        {5, 7, true},  {2, 7, true}, // a wall: the projection stops there, the target stays
        {0, 7, false}, {DUNGEON_HGT - 1, 7, false},
        {5, 0, false}, {5, DUNGEON_WID - 1, false},
    };
    for (const auto &c : cases) {
        target_set_monster(1);
        target_set_location(c.y, c.x);
        EXPECT_EQ(target_set, c.set) << c.y << "," << c.x;
        EXPECT_EQ(target_who, 0);
        EXPECT_EQ(target_okay(), c.set);
        if (c.set) {
            EXPECT_EQ(target_y, c.y);
            EXPECT_EQ(target_x, c.x);
        }
    }
}
