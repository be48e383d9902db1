// Experience and levels: the steps, their messages and history entries, and the bounds.
#include "player/experience.h"

#include "core/rand.h"
#include "player/history.h"
#include "player/player_fixture.h"

namespace {

// Feeds gain_exp() and lose_exp() with set amounts and checks how experience, level, their maxima,
// the log and the history move together. A level gained gives a welcome, but a history entry is
// added just when it passes max_level. The fixture sets the factor to 100 and fixes the seed,
// because the rise in social class is rolled.
class ExperienceTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        p_ptr->exp_factor = 100;
        p_ptr->social_class = 50;
        Rand_state_init(7);
    }

    std::vector<std::string> history_texts()
    {
        std::vector<std::string> out;
        for (u32b i = 0; i < history_ctr; i++)
            out.emplace_back(history_list[i].event);
        return out;
    }
};

TEST_F(ExperienceTest, GainsAndLosses)
{
    using strings = std::vector<std::string>;
    // A zero gain or loss means that call is skipped. While exp is below max_exp, a tenth of the
    // gain goes to the maximum, rounded down: 10 + 25 gives 35, and 90 + 2 gives 92. A gain of 5
    // adds nothing to it. Losses stop at 0 and leave the maximum alone.
    const struct {
        const char *what;
        s32b exp, max_exp;
        s16b level, max_level;
        s32b gain, loss;
        s32b want_exp, want_max_exp;
        s16b want_level, want_max_level;
        strings want_messages, want_history;
    } cases[] = {
        {"three levels at once",
         0,
         0,
         1,
         1,
         50,
         0,
         50,
         50,
         4,
         4,
         {"Welcome to level 2.", "Welcome to level 3.", "Welcome to level 4."},
         {"Reached level 2", "Reached level 3", "Reached level 4"}},
        {"a drained level regained", 20, 50, 2, 4, 5, 0, 25, 50, 3, 4, {"Welcome to level 3."}, {}},
        {"drained experience raises the maximum by a tenth",
         10,
         90,
         2,
         5,
         25,
         0,
         35,
         92,
         3,
         5,
         {"Welcome to level 3."},
         {}},
        {"a loss past nothing", 30, 30, 3, 3, 0, 100, 0, 30, 1, 3, {}, {}},
        {"a level-1 character stays at level 1", 5, 5, 1, 1, 0, 3, 2, 5, 1, 1, {}, {}},
        {"the top of the scale",
         0,
         0,
         1,
         1,
         200000000,
         0,
         PY_MAX_EXP,
         PY_MAX_EXP,
         PY_MAX_LEVEL,
         PY_MAX_LEVEL,
         {},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        history_clear();
        messages_init();
        p_ptr->exp = c.exp;
        p_ptr->max_exp = c.max_exp;
        p_ptr->level = c.level;
        p_ptr->max_level = c.max_level;
        if (c.gain) gain_exp(c.gain);
        if (c.loss) lose_exp(c.loss);
        EXPECT_EQ(p_ptr->exp, c.want_exp);
        EXPECT_EQ(p_ptr->max_exp, c.want_max_exp);
        EXPECT_EQ(p_ptr->level, c.want_level);
        EXPECT_EQ(p_ptr->max_level, c.want_max_level);
        // The row that reaches the top level leaves its expected texts empty, so they are not
        // compared there.
        if (c.want_level < PY_MAX_LEVEL) {
            EXPECT_EQ(messages(), c.want_messages);
            EXPECT_EQ(history_texts(), c.want_history);
        }
    }
}

TEST_F(ExperienceTest, EveryLevelStepIsShownAndRaisesTheSocialClassUpToItsCap)
{
    gain_exp(200);
    EXPECT_EQ(p_ptr->level, 8);
    // One welcome per level, each of the level's own type, and a class of 1 or 2 a step.
    EXPECT_EQ(message_types(), std::vector<int>(7, 6));
    // Seven steps from 50 add between 7 and 14, hence 57 to 64.
    EXPECT_GE(p_ptr->social_class, 57);
    EXPECT_LE(p_ptr->social_class, 64);
    EXPECT_EQ(history_ctr, 7u);
    EXPECT_EQ(history_list[6].type, HISTORY_LEVEL_REACHED);

    // One below the cap, so even a rise of 2 must end at 150.
    p_ptr->social_class = 149;
    gain_exp(100);
    EXPECT_EQ(p_ptr->social_class, 150);
}

TEST_F(ExperienceTest, TheFactorScalesEveryThreshold)
{
    p_ptr->exp_factor = 150;
    // At factor 150 the second level takes 15 points, which is 10 * 150 / 100: 14 falls one short
    // and the next point reaches it.
    gain_exp(14);
    EXPECT_EQ(p_ptr->level, 1);
    gain_exp(1);
    EXPECT_EQ(p_ptr->level, 2);
}

} // namespace
