// Damage to the player: what the elements leave of a blow, and death.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/message_log.h"
#include "game/game_state.h"
#include "player/damage.h"
#include "player/player.h"
#include "support/test_term.h"

namespace {

class DamageTest : public ::testing::Test {
protected:
    std::unique_ptr<test_term> tt;

    void SetUp() override
    {
        tt = std::make_unique<test_term>();
        op_ptr->opt[OPT_auto_more] = true;
        messages_init();
        character_generated = true;
        p_ptr->max_hp = p_ptr->hp = 1000;
    }
};

TEST_F(DamageTest, ElementLevels)
{
    const struct {
        bool immune, resist, vulnerable, timed;
        int dam, loss;
    } cases[] = {
        {false, false, false, false, 30, 30}, {false, true, false, false, 30, 10},
        {false, true, false, true, 30, 4},    {false, false, false, true, 31, 11},
        {true, false, false, false, 30, 0},   {false, true, true, false, 30, 30},
        {false, false, true, false, 30, 40},  {false, false, false, false, 0, 0},
    };
    for (const auto &c : cases) {
        p_ptr->hp = 1000;
        p_ptr->state.im_fire = c.immune;
        p_ptr->state.res_fire = c.resist;
        p_ptr->state.vuln_fire = c.vulnerable;
        p_ptr->timed[TMD_RESIST_FIRE] = c.timed ? 10 : 0;
        fire_dam(c.dam, "a test");
        EXPECT_EQ(1000 - p_ptr->hp, c.loss) << c.immune << c.resist << c.vulnerable << c.timed;
    }
}

TEST_F(DamageTest, DeathNamesItsCauseOnce)
{
    p_ptr->hp = 5;
    take_hit(6, "a fire trap");
    EXPECT_TRUE(p_ptr->is_dead);
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_STREQ(p_ptr->died_from, "a fire trap");
    EXPECT_STREQ(message_str(0), "You die.");
    take_hit(100, "something else");
    EXPECT_EQ(p_ptr->hp, -1);
    EXPECT_STREQ(p_ptr->died_from, "a fire trap");
}

} // namespace
