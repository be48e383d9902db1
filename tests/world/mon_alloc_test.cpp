// The race allocation table and the choice of a race by depth.
#include <gtest/gtest.h>

#include <set>

#include "core/rand.h"
#include "data/limits.h"
#include "player/player.h"
#include "support/fatal_hooks.h"
#include "world/mon_alloc.h"
#include "world/monster_race.h"

namespace {

// Nine races (0 and the last never take part), with their levels and rarities.
class MonAllocTest : public ::testing::Test {
protected:
    maxima limits{};
    monster_race races[9]{};
    char names[8] = "\0name";

    void SetUp() override
    {
        limits.r_max = 9;
        z_info = &limits;
        r_info = races;
        r_name = names;
        const struct {
            byte level, rarity;
        } rows[9] = {{0, 1}, {2, 1}, {3, 2}, {1, 0}, {20, 3}, {3, 1}, {1, 150}, {0, 1}, {0, 1}};
        for (int i = 0; i < 9; i++) {
            races[i].level = rows[i].level;
            races[i].rarity = rows[i].rarity;
            races[i].name = 1;
            races[i].max_num = 100;
        }
        Rand_quick = false;
        Rand_state_init(5);
    }

    void TearDown() override
    {
        r_info = nullptr;
        r_name = nullptr;
    }
};

TEST_F(MonAllocTest, TableOrderAndChances)
{
    init_race_alloc();
    // Level 0: race 7; level 1: race 6; level 2: race 1; level 3: races 2 and 5; level 20: 4.
    const struct {
        int race, level, prob;
    } expected[] = {{7, 0, 100}, {6, 1, 0}, {1, 2, 100}, {2, 3, 50}, {5, 3, 100}, {4, 20, 33}};
    ASSERT_EQ(alloc_race_size, std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); i++) {
        EXPECT_EQ(alloc_race_table[i].race_idx, expected[i].race);
        EXPECT_EQ(alloc_race_table[i].level, expected[i].level);
        EXPECT_EQ(alloc_race_table[i].base_prob, expected[i].prob);
        EXPECT_EQ(alloc_race_table[i].hook_prob, expected[i].prob);
    }
}

TEST_F(MonAllocTest, NoTownRaceEndsTheProgram)
{
    races[7].level = 1; // the only town race left is the last record, which never counts
    EXPECT_THROW(init_race_alloc(), quit_called);
}

TEST_F(MonAllocTest, ChoiceByDepth)
{
    init_race_alloc();
    p_ptr->depth = 10;
    std::set<int> at0, at3;
    for (int i = 0; i < 2000; i++) {
        at0.insert(get_mon_num(0));
        at3.insert(get_mon_num(3));
    }
    EXPECT_EQ(at0, (std::set<int>{7}));
    // No town race in the dungeon; a boost now and then reaches level 5, not 20.
    EXPECT_EQ(at3, (std::set<int>{1, 2, 5}));

    // A unique already alive, and a race forced to its depth, are never drawn.
    races[5].flags0 = RF0_UNIQUE;
    races[5].max_num = 1;
    races[5].cur_num = 1;
    races[2].flags0 = RF0_FORCE_DEPTH;
    p_ptr->depth = 2;
    for (int i = 0; i < 500; i++)
        EXPECT_EQ(get_mon_num(3), 1);

    get_mon_num_hook = [](int race) { return race == 0; };
    get_mon_num_prep();
    EXPECT_EQ(get_mon_num(3), 0);
    get_mon_num_hook = nullptr;
    get_mon_num_prep();
    EXPECT_EQ(get_mon_num(3), 1);
}

TEST_F(MonAllocTest, ForcedDepthHoldsEvenOnBoostedDraws)
{
    races[4].flags0 = RF0_FORCE_DEPTH; // level 20
    init_race_alloc();
    p_ptr->depth = 19;
    for (int i = 0; i < 3000; i++)
        EXPECT_NE(get_mon_num(16), 4) << "boosted draws reach level 20 now and then";
    p_ptr->depth = 20;
    std::set<int> drawn;
    for (int i = 0; i < 3000; i++)
        drawn.insert(get_mon_num(20));
    EXPECT_TRUE(drawn.count(4)) << "at its depth it comes";
}

TEST_F(MonAllocTest, DeeperOfSeveralDraws)
{
    // Two races of equal chance at levels 2 and 3: one draw in 40, the deeper of two in
    // 50 and of three in 10 give the deeper 0.4 x 1/2 + 0.5 x 3/4 + 0.1 x 7/8 = 66%.
    races[2].rarity = 1;
    races[5].rarity = 0;
    races[6].rarity = 0;
    init_race_alloc();
    p_ptr->depth = 3;
    int deeper = 0;
    const int draws = 6000;
    for (int i = 0; i < draws; i++) {
        int r = get_mon_num(3);
        ASSERT_TRUE(r == 1 || r == 2) << "only the rows walked can be drawn";
        deeper += r == 2;
    }
    EXPECT_NEAR(static_cast<double>(deeper) / draws, 0.6625, 0.03);
}

} // namespace
