// The game turn: who acts first by energy, and the compaction of nearly full lists.
#include "game/game_loop.h"

#include <gtest/gtest.h>

#include "core/message_log.h"
#include "game/command_table.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/whole_game.h"
#include "support/object_world.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// Runs single game turns in a small walled room and checks energy, prompts and list sizes
// afterwards. SetUp points the global monster and object lists at vectors of 100 records, few
// enough for the room to bring them near full. A turn in which the player holds 100 energy needs
// its keys queued beforehand; tests that are not about the player set its energy to 0, so that the
// turn passes without a command.
class GameTurn : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        cmd_init();
        limits.m_max = 100;
        limits.o_max = 100;
        monsters.assign(limits.m_max, monster_type{});
        mon_list = monsters.data();
        objects.assign(limits.o_max, object_type{});
        o_list = objects.data();
        build_ascii_level({"##########################", "#........................#",
                           "#...........@............#", "#........................#",
                           "#........................#", "##########################"});
        turn = 1; // off the world's tenth turns
        tt->keys_at_waits_only = true;
    }

    // Calls put(y, x) on the first count floor grids besides the player's, row by row.
    template <typename Put> static void on_free_grids(int count, Put put)
    {
        // Walls take rows 1 and 6 and columns 1 and 26. That leaves 4 x 24 = 96 grids, 95 without
        // the player's, enough for the 69 records the tests ask for.
        for (int y = 2; y <= 5; y++)
            for (int x = 2; x <= 25 && count > 0; x++)
                if (y != p_ptr->pos_y || x != p_ptr->pos_x) {
                    put(y, x);
                    count--;
                }
        // A count above 0 here means the grids ran out. The assertion returns from this helper
        // only, and the calling test goes on.
        ASSERT_EQ(count, 0) << "the room is full";
    }

    // A sleeping monster that acts only by paying its energy.
    s16b add_monster(int y, int x, byte energy)
    {
        monster_type m{};
        m.race_idx = 1;
        m.hp = m.max_hp = 10;
        // Speed 110 earns 10 energy a game turn, the 10 in the sums below.
        m.speed = 110;
        m.energy = energy;
        m.sleep_count = 200;
        return monster_place(y, x, &m);
    }
};

TEST_F(GameTurn, WhoActsFirst)
{
    struct order_case {
        const char *what;
        byte monster_energy;
        int monster_energy_at_prompt; // what the monster holds when the player is asked
    };
    // With 110 the monster has already paid 100 when the player is asked, so it shows 10; with 100
    // it has yet to pay and still shows 100.
    const order_case cases[] = {
        {"more energy than the player: the monster first", 110, 10},
        {"as much as the player: the player first", 100, 100},
    };
    for (const order_case &c : cases) {
        SCOPED_TRACE(c.what);
        const s16b m = add_monster(4, 20, c.monster_energy);
        // No monster here holds -1, so a turn that never asks the player fails the check.
        int seen = -1;
        tt->on_xtra = [&](int request, int value) {
            if (request == TERM_XTRA_EVENT && value) seen = mon_list[m].energy;
        };
        p_ptr->energy = 100;
        tt->keys(";4");
        EXPECT_TRUE(game_turn());
        EXPECT_EQ(seen, c.monster_energy_at_prompt);
        EXPECT_EQ(mon_list[m].energy, c.monster_energy - 100 + 10) << "both acted once, then gained 10";
        EXPECT_EQ(p_ptr->energy, 10);
        // The hook refers to locals of this pass of the loop, so it is dropped before they go out
        // of scope.
        tt->on_xtra = nullptr;
        delete_monster_idx(m);
    }
}

TEST_F(GameTurn, ThePlayerActsOnceItHolds100)
{
    int prompts = 0;
    tt->on_xtra = [&](int request, int value) {
        if (request == TERM_XTRA_EVENT && value) prompts++;
    };
    // 95 is short of 100, so the first turn only adds 10, making 105. The second spends 100 and
    // adds 10, which leaves 15.
    p_ptr->energy = 95;
    const s32b start = turn;
    EXPECT_TRUE(game_turn());
    EXPECT_EQ(prompts, 0);
    EXPECT_EQ(p_ptr->energy, 105);
    EXPECT_EQ(turn, start + 1);
    tt->keys(";4");
    EXPECT_TRUE(game_turn());
    EXPECT_EQ(prompts, 2); // the command and its direction
    EXPECT_EQ(p_ptr->energy, 15);
}

TEST_F(GameTurn, LeavingEndsTheTurn)
{
    p_ptr->energy = 100;
    tt->keys("\x18"); // save and quit
    const s32b start = turn;
    EXPECT_FALSE(game_turn());
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_EQ(turn, start) << "no energy is handed out after the level ends";
}

TEST_F(GameTurn, NearlyFullListsAreCompacted)
{
    // 100 records: 68 live leave 32 free, 69 leave 31.
    for (int live : {68, 69}) {
        SCOPED_TRACE(live);
        wipe_mon_list();
        on_free_grids(live, [this](int y, int x) { EXPECT_TRUE(add_monster(y, x, 0)); });
        p_ptr->energy = 0;
        game_turn();
        if (live == 68) {
            EXPECT_EQ(mon_cnt, 68);
        } else {
            // Compaction has to free at least 64 records, so of 69 at most 5 stay.
            EXPECT_LE(mon_cnt, live - 64);
            EXPECT_EQ(message(), "Compacting monsters...");
        }
    }
    // Clears the monsters that survived compaction before the object cases begin.
    wipe_mon_list();
    for (int live : {68, 69}) {
        SCOPED_TRACE(live);
        wipe_o_list();
        on_free_grids(live, [this](int y, int x) { EXPECT_TRUE(place(K_DAGGER, y, x)); });
        p_ptr->energy = 0;
        game_turn();
        if (live == 68) {
            EXPECT_EQ(o_cnt, 68);
        } else {
            EXPECT_LE(o_cnt, live - 64);
            EXPECT_EQ(message(), "Compacting objects...");
        }
    }
}

TEST_F(GameTurn, ListsRiddledWithHolesAreSqueezed)
{
    on_free_grids(40, [this](int y, int x) { add_monster(y, x, 0); });
    // Deleting from the front leaves the live monsters at 36 to 40, so mon_max, one past the last
    // used index, stays 41. The squeeze moves them down to 1 to 5, and mon_max becomes 6.
    for (int i = 1; i <= 35; i++)
        delete_monster_idx(i);
    ASSERT_EQ(mon_max, 41);
    p_ptr->energy = 0;
    game_turn();
    EXPECT_EQ(mon_cnt, 5);
    EXPECT_EQ(mon_max, 6);
}

// On a generated level with a hundred monsters, a turn of resting allocates nothing.
TEST(GameTurnCost, AllocatesNothing)
{
    whole_game game({.seed = 77});
    game.play();
    game.level_for_turns(10, 100);
    // These turns run before counting starts, so allocations made only in the first turns on the
    // level are left out.
    for (int i = 0; i < 200; i++)
        ASSERT_TRUE(whole_game::rest_turn());
    install_counting_mem_hooks();
    const long before = allocation_count();
    for (int i = 0; i < 1000; i++)
        ASSERT_TRUE(whole_game::rest_turn());
    EXPECT_EQ(allocation_count(), before);
    // Shows that the count was taken with many monsters still alive, not on a nearly empty level.
    EXPECT_GT(mon_cnt, 50);
}

} // namespace
