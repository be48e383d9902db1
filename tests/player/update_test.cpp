// The notice and update passes: what waits under a full-screen view, bits raised on the
// way, and the monster and panel steps.
#include "player/update.h"

#include <gtest/gtest.h>

#include <vector>

#include "player/bonuses.h"
#include "player_fixture.h"
#include "ui/game_event.h"

namespace {

std::vector<int> signalled;

void record(game_event_type type, event_payload *, void *)
{
    signalled.push_back(type);
}

class Update : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        signalled.clear();
        for (int e = 0; e < GAME_EVENT_COUNT; ++e)
            event_add_handler(static_cast<game_event_type>(e), record, nullptr);
        p_ptr->level = 5;
        // Hit points for level 5 are at index 4, as the table starts with level 1; the 40 here is
        // the maximum the first test expects.
        p_ptr->hp_table[4] = 40;
        object_type &torch = wear(INVEN_LIGHT, TV_LIGHT, 0, 30);
        torch.timeout = 3000;
        p_ptr->depth = 3;
    }
};

TEST_F(Update, UnderAFullScreenViewOnlyTheRecalculationsRun)
{
    // These bits need the map, so they must still be set after the first pass, while the five
    // recalculation bits beside them are cleared.
    constexpr u32b map_work = PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_FORGET_FLOW | PU_UPDATE_FLOW |
                              PU_MONSTERS | PU_DISTANCE | PU_PANEL;
    p_ptr->update = PU_BONUS | PU_TORCH | PU_HP | PU_MANA | PU_SPELLS | map_work;
    p_ptr->redraw = PR_GOLD;
    character_icky = 1;
    handle_stuff();

    EXPECT_EQ(p_ptr->state.speed, 110) << "bonuses";
    EXPECT_EQ(p_ptr->cur_light, 2) << "light";
    EXPECT_EQ(p_ptr->max_hp, 40) << "hit points";
    EXPECT_EQ(p_ptr->update, map_work);
    EXPECT_TRUE(p_ptr->redraw & PR_GOLD);
    EXPECT_TRUE(p_ptr->redraw & PR_HP) << "the new maximum waits to be drawn";
    EXPECT_TRUE(signalled.empty());

    // Nothing is requested again: this second pass works off only what the first left in the
    // update and redraw fields.
    character_icky = 0;
    handle_stuff();
    EXPECT_EQ(p_ptr->update, 0u);
    EXPECT_EQ(p_ptr->redraw, 0u);
    // The view lit the player's grid and its eight neighbours; the first rebuild changed
    // the statistics and the speed too.
    std::vector<int> want(9, GE_MAP);
    // The whole list is compared, so the order counts as well: map grids during the update, then
    // the redraw signals, with the end marker last.
    want.insert(want.end(), {GE_PLAYER_MOVED, GE_STATS, GE_HP, GE_GOLD, GE_SPEED, GE_END_OF_REDRAW});
    EXPECT_EQ(signalled, want);
}

TEST_F(Update, ARedrawAnUpdateRaisesIsSignalledInTheSamePass)
{
    // The state is worked out by hand because PU_BONUS is not requested here; the hit point step
    // then raises PR_HP itself, and the redraw step that follows it has to pick that up.
    calc_bonuses(inven, &p_ptr->state, false);
    p_ptr->update = PU_HP;
    handle_stuff();
    EXPECT_EQ(signalled, (std::vector<int>{GE_HP, GE_END_OF_REDRAW}));
}

TEST_F(Update, TheFullMonsterUpdateCoversThePlainOne)
{
    // One pass must clear both bits, leaving no second monster update for later.
    p_ptr->update = PU_DISTANCE | PU_MONSTERS;
    update_stuff();
    EXPECT_EQ(p_ptr->update, 0u);
}

TEST_F(Update, NoMapWorkBeforeACharacterExists)
{
    character_generated = false;
    p_ptr->update = PU_PANEL | PU_UPDATE_VIEW;
    update_stuff();
    // The bits are kept, not dropped, so the work can still be done once there is a character.
    EXPECT_EQ(p_ptr->update, PU_PANEL | PU_UPDATE_VIEW);
    EXPECT_TRUE(signalled.empty());
}

TEST_F(Update, NoticeClearsItsBitsAndLeavesPickupToThePlayersTurn)
{
    op_ptr->opt[OPT_hide_squelchable] = false;
    p_ptr->notice = PN_AUTOINSCRIBE | PN_SQUELCH | PN_COMBINE | PN_REORDER | PN_PICKUP;
    notice_stuff();
    EXPECT_EQ(p_ptr->notice, PN_PICKUP);
}

} // namespace
