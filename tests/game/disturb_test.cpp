// Disturbance of repeats, rests, runs and search mode; tracking; quest levels.
#include "game/disturb.h"

#include <gtest/gtest.h>

#include "core/term.h"
#include "data/quests.h"
#include "player/player.h"
#include "support/test_term.h"
#include "ui/inkey.h"

namespace {

TEST(Disturb, StopsWhatIsUnderWay)
{
    struct row {
        const char *what;
        s16b command_rep, resting, running;
        byte searching;
        // Decides the fate of search mode alone: 1 ends it and asks for the bonus update and state
        // redraw, 0 leaves it on. The repeat, rest and run rows expect the same with either value.
        int flag;
        u32b update, redraw;
        byte searching_after;
    };
    // A stopped run asks for a torch update and no redraw, the others for a state redraw. The
    // negative rest stands for a rest without a fixed number of turns, and it too must be ended.
    const row rows[] = {
        {"repeat", 5, 0, 0, 0, 0, 0, PR_STATE, 0}, {"repeat", 5, 0, 0, 0, 1, 0, PR_STATE, 0},
        {"rest", 0, 20, 0, 0, 0, 0, PR_STATE, 0},  {"rest", 0, -2, 0, 0, 1, 0, PR_STATE, 0},
        {"run", 0, 0, 3, 0, 0, PU_TORCH, 0, 0},    {"run", 0, 0, 3, 0, 1, PU_TORCH, 0, 0},
        {"search", 0, 0, 0, 1, 0, 0, 0, 1},        {"search", 0, 0, 0, 1, 1, PU_BONUS, PR_STATE, 0},
        {"nothing", 0, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const row &r : rows) {
        *p_ptr = player_type{};
        // The player was wiped just above, so update and redraw start at 0 and can be compared
        // exactly below, which also catches flags that shouldn't be there.
        p_ptr->command_rep = r.command_rep;
        p_ptr->resting = r.resting;
        p_ptr->running = r.running;
        p_ptr->searching = r.searching;
        inkey_xtra = false;
        disturb(r.flag);
        EXPECT_EQ(p_ptr->command_rep, 0) << r.what << r.flag;
        EXPECT_EQ(p_ptr->resting, 0) << r.what << r.flag;
        EXPECT_EQ(p_ptr->running, 0) << r.what << r.flag;
        EXPECT_EQ(p_ptr->searching, r.searching_after) << r.what << r.flag;
        EXPECT_EQ(p_ptr->update, r.update) << r.what << r.flag;
        EXPECT_EQ(p_ptr->redraw, r.redraw) << r.what << r.flag;
        EXPECT_FALSE(inkey_xtra) << "input flushed without flush_disturb: " << r.what;
    }
}

TEST(Disturb, FlushesInputUnderTheOptionEvenWithNothingUnderWay)
{
    op_ptr->opt[OPT_flush_disturb] = true;
    // The player has no repeat, rest or run to stop, so the input flush can't depend on one.
    disturb(0);
    EXPECT_TRUE(inkey_xtra);
    EXPECT_EQ(p_ptr->update, 0u);
    EXPECT_EQ(p_ptr->redraw, 0u);
}

TEST(Disturb, AStoppedRunRecentresThePanelWithCenterPlayer)
{
    // Provides the Term whose offsets the test reads.
    test_term tt;
    p_ptr->depth = 5;
    p_ptr->pos_y = 40;
    p_ptr->pos_x = 100;
    Term->offset_y = 0;
    Term->offset_x = 0;

    // Without the option the player, well inside the panel's margins, leaves it alone.
    p_ptr->running = 1;
    p_ptr->pos_y = 10;
    p_ptr->pos_x = 30;
    disturb(0);
    EXPECT_EQ(Term->offset_y, 0);
    EXPECT_EQ(Term->offset_x, 0);

    op_ptr->opt[OPT_center_player] = true;
    // Set again because the first disturb cleared it, and the recentring belongs to a run being
    // stopped.
    p_ptr->running = 1;
    p_ptr->pos_y = 40;
    p_ptr->pos_x = 100;
    disturb(0);
    // The 22 by 66 map region is centred on the player.
    EXPECT_EQ(Term->offset_y, 40 - 11);
    // Half of the 22 by 66 region is 11 rows and 33 columns, so the panel starts at row 29, column
    // 67.
    EXPECT_EQ(Term->offset_x, 100 - 33);
    EXPECT_TRUE(p_ptr->redraw & PR_MAP);
}

TEST(Tracking, SetsTheTrackedIndexAndItsRedraw)
{
    p_ptr->health_who = 7;
    health_track(0);
    EXPECT_EQ(p_ptr->health_who, 0);
    // Compared exactly while this is the first flag raised. The calls below add theirs to it, so
    // each is tested by its own bit.
    EXPECT_EQ(p_ptr->redraw, PR_HEALTH);

    monster_race_track(12);
    EXPECT_EQ(p_ptr->monster_race_idx, 12);
    EXPECT_TRUE(p_ptr->redraw & PR_MONSTER);

    object_kind_track(30);
    EXPECT_EQ(p_ptr->object_kind_idx, 30);
    EXPECT_TRUE(p_ptr->redraw & PR_OBJECT);
}

TEST(Quest, LevelZeroIsNeverAQuestLevel)
{
    // Two records hold no quest, so they hold 0.
    q_list[0].level = 99;
    q_list[1].level = 100;
    // Merely looking for a record with this level would match the empty ones, so level 0 has to be
    // ruled out separately.
    EXPECT_FALSE(is_quest(0));
    EXPECT_TRUE(is_quest(99));
    EXPECT_TRUE(is_quest(100));
    EXPECT_FALSE(is_quest(98));
}

} // namespace
