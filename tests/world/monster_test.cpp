// The monster list: slots, removal with what a monster carries, and the player's grid.
#include <gtest/gtest.h>

#include "data/limits.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/level.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

class MonsterListTest : public LevelTest {
protected:
    MonsterListTest() : LevelTest(5) {}

    void SetUp() override
    {
        LevelTest::SetUp();
        level_floor(10, 10, 20, 40);
    }
};

TEST_F(MonsterListTest, DeleteTakesWhatItCarries)
{
    ASSERT_TRUE(place_monster_aux(12, 12, 1, false, false));
    int m = cave_m_idx[12][12];
    // Two objects carried, chained from the monster.
    for (int i = 1; i <= 2; i++) {
        o_list[i].k_idx = 1;
        o_list[i].held_by_monster = static_cast<s16b>(m);
        o_list[i].next_object = static_cast<s16b>(i == 1 ? 2 : 0);
    }
    o_max = 3;
    o_cnt = 2;
    mon_list[m].held_o_idx = 1;
    p_ptr->health_who = static_cast<s16b>(m);

    int before = r_info[1].cur_num;
    delete_monster(12, 12);
    EXPECT_EQ(cave_m_idx[12][12], 0);
    EXPECT_EQ(mon_list[m].race_idx, 0);
    EXPECT_EQ(mon_cnt, 0);
    EXPECT_EQ(r_info[1].cur_num, before - 1);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(o_list[1].k_idx, 0);
    EXPECT_EQ(o_list[2].k_idx, 0);
    EXPECT_EQ(p_ptr->health_who, 0);
}

TEST_F(MonsterListTest, GridsWithoutAMonsterAreLeftAlone)
{
    ASSERT_TRUE(player_place(15, 15));
    EXPECT_EQ(cave_m_idx[15][15], -1);
    delete_monster(15, 15);
    delete_monster(-1, 5);
    delete_monster(70, 250);
    EXPECT_EQ(cave_m_idx[15][15], -1);

    ASSERT_TRUE(place_monster_aux(16, 16, 1, false, false));
    EXPECT_FALSE(player_place(16, 16));
    EXPECT_FALSE(place_monster_aux(16, 16, 1, false, false)) << "one monster a grid";
    EXPECT_FALSE(place_monster_aux(5, 5, 1, false, false)) << "not in granite";
    EXPECT_EQ(p_ptr->pos_y, 15);
}

// A full list hands out the first free slot, and none when every slot lives.
TEST_F(MonsterListTest, FullListReusesFreeSlots)
{
    z_info->m_max = 4;
    for (int x = 10; x < 13; x++)
        ASSERT_TRUE(place_monster_aux(10, x, 1, false, false));
    EXPECT_FALSE(place_monster_aux(10, 13, 1, false, false));
    delete_monster(10, 11);
    ASSERT_TRUE(place_monster_aux(10, 14, 1, false, false));
    EXPECT_EQ(cave_m_idx[10][14], 2);
    EXPECT_EQ(mon_max, 4);
    EXPECT_EQ(mon_cnt, 3);
}

} // namespace
