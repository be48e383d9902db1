// The redraw pass: event order, the map, and the bits kept while no pass may run.
#include "player/redraw.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "player/player.h"
#include "ui/game_event.h"

namespace {

std::vector<int> signalled;
event_point map_point;

void record(game_event_type type, event_payload *data, void *)
{
    signalled.push_back(type);
    if (type == GE_MAP) map_point = data->point;
    if (type == GE_HP) p_ptr->redraw |= PR_GOLD; // asks for more while the pass runs
}

class Redraw : public testing::Test {
protected:
    void SetUp() override
    {
        signalled.clear();
        for (int e = 0; e < GAME_EVENT_COUNT; ++e)
            event_add_handler(static_cast<game_event_type>(e), record, nullptr);
        character_generated = true;
    }
};

TEST_F(Redraw, SignalsPendingBitsInTableOrderThenMapThenEnd)
{
    p_ptr->redraw = PR_MESSAGE | PR_MAP | PR_MISC | PR_INVEN | PR_HP | PR_OBJECT;
    redraw_stuff();
    EXPECT_EQ(signalled,
              (std::vector<int>{GE_RACE_CLASS, GE_HP, GE_INVENTORY, GE_MESSAGE, GE_MAP, GE_END_OF_REDRAW}));
    EXPECT_EQ(map_point.x, -1);
    EXPECT_EQ(map_point.y, -1);
    // The bit a handler set during the pass waits for the next one.
    EXPECT_EQ(p_ptr->redraw, PR_GOLD);
}

TEST_F(Redraw, EveryBitInTheFixedOrder)
{
    p_ptr->redraw = 0xFFFFFFFF;
    redraw_stuff();
    const std::vector<int> order = {
        GE_RACE_CLASS,   GE_TITLE,        GE_LEVEL,     GE_EXPERIENCE,     GE_STATS,   GE_AC,
        GE_HP,           GE_MANA,         GE_GOLD,      GE_MONSTER_HEALTH, GE_DEPTH,   GE_SPEED,
        GE_STATE,        GE_STATUS,       GE_STUDY,     GE_DETECT_TRAPS,   GE_BUTTONS, GE_INVENTORY,
        GE_EQUIPMENT,    GE_MONSTER_LIST, GE_ITEM_LIST, GE_MONSTER_TARGET, GE_MESSAGE, GE_MAP,
        GE_END_OF_REDRAW};
    EXPECT_EQ(signalled, order);
}

TEST_F(Redraw, NothingWithoutACharacterOrUnderAFullScreenView)
{
    p_ptr->redraw = PR_HP;
    character_icky = 1;
    redraw_stuff();
    character_icky = 0;
    character_generated = false;
    redraw_stuff();
    EXPECT_TRUE(signalled.empty());
    EXPECT_EQ(p_ptr->redraw, PR_HP);

    p_ptr->redraw = 0;
    character_generated = true;
    redraw_stuff(); // nothing pending: not even the end event
    EXPECT_TRUE(signalled.empty());
}

} // namespace
