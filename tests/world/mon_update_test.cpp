// Whether the player perceives a monster, what the lore learns from it, and the redraws and
// disturbances that follow.
#include "world/mon_update.h"

#include <gtest/gtest.h>

#include <string>

#include "player/player.h"
#include "player/timed.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/monster_world.h"
#include "game/disturb.h"
#include "world/grid.h"

namespace {

// A long hall: the player at its west end, (1, 1).
const std::vector<std::string> hall = {
    "@..............................",
    "...............................",
};

// Stands monsters in a two-row hall and compares their visible flag, their MFLAG_VIEW bit and the
// race's lore with hand-worked answers. A case sets the player's senses, places a monster, writes
// the view bits of its grid straight into cave_info and then calls update_mon or update_monsters.
// The order matters: placing already runs a first update, so senses or marks set afterwards need
// another call before they show. No real light or line of sight is computed here, so a case can
// combine bits freely.
class MonsterSight : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        build_ascii_level(hall);
    }

    // Puts the race at that many grids east of the player, then sets the grid's view
    // marks and measures again.
    s16b at_distance(int race, int d, byte info)
    {
        s16b m = put_monster(race, 1, 1 + d);
        cave_info[1][1 + d] |= info;
        // Passing true refreshes player_dist as well. The call must follow the marks, because the
        // update made on placing ran without them.
        update_mon(m, true);
        return m;
    }
};

TEST_F(MonsterSight, SensesAndWhatTheyTeach)
{
    // The two bits are independent. INFO_VIEW alone is a dark grid in line of sight, where
    // infravision may still work; INFO_SEEN alone gives no sight.
    constexpr byte LIT = INFO_VIEW | INFO_SEEN;
    struct sight_case {
        const char *what;
        int race;
        int dist;
        byte info;
        bool telepathy, see_invis, blind, marked;
        int infra;
        bool visible;
        bool in_view;
        u32b learnt; // known_flags[1] afterwards
    } cases[] = {
        {"lit and in view", R_KOBOLD, 5, LIT, false, false, false, false, 0, true, true, 0},
        {"in view but dark", R_KOBOLD, 5, INFO_VIEW, false, false, false, false, 0, false, false, 0},
        {"dark, within infravision", R_KOBOLD, 5, INFO_VIEW, false, false, false, false, 5, true, true, 0},
        {"dark, beyond infravision", R_KOBOLD, 5, INFO_VIEW, false, false, false, false, 4, false, false, 0},
        {"lit but out of view", R_KOBOLD, 5, INFO_SEEN, false, false, false, false, 0, false, false, 0},
        {"distance 21 in light", R_KOBOLD, 21, LIT, true, false, false, false, 30, false, false, 0},
        {"distance 21, marked", R_KOBOLD, 21, LIT, true, false, false, true, 30, true, false, 0},
        {"telepathy", R_WITCH, 10, 0, true, false, false, false, 0, true, false, RF1_SMART},
        {"empty mind", R_GOLEM, 10, 0, true, false, false, false, 0, false, false, RF1_EMPTY_MIND},
        {"invisible in light", R_GHOST, 5, LIT, false, false, false, false, 0, false, false, 0},
        {"invisible, see invisible", R_GHOST, 5, LIT, false, true, false, false, 0, true, true,
         RF1_INVISIBLE},
        {"invisible, infravision", R_GHOST, 5, LIT, false, false, false, false, 5, true, true, RF1_INVISIBLE},
        {"cold blood, infravision only", R_GOLEM, 5, INFO_VIEW, false, false, false, false, 9, false, false,
         0},
        {"cold blood in light", R_GOLEM, 5, LIT, false, false, false, false, 9, true, true, RF1_COLD_BLOOD},
        {"blind in light", R_KOBOLD, 5, LIT, false, false, true, false, 9, false, false, 0},
        {"blind, telepathy", R_KOBOLD, 5, LIT, true, false, true, false, 9, true, false, 0},
    };
    for (const sight_case &c : cases) {
        // Lore gathers in l_list, so the world is rebuilt for each case. Without this the golem of
        // "empty mind" would leave RF1_EMPTY_MIND behind, and "cold blood, infravision only",
        // which expects 0, would fail.
        MonsterWorld::SetUp();
        build_ascii_level(hall);
        p_ptr->state.telepathy = c.telepathy;
        p_ptr->state.see_invis = c.see_invis;
        // Infravision reaches grids up to and including its value: at distance 5 a value of 5
        // shows the kobold and 4 does not.
        p_ptr->state.see_infra = static_cast<s16b>(c.infra);
        p_ptr->timed[TMD_BLIND] = c.blind ? 10 : 0;
        s16b m = put_monster(c.race, 1, 1 + c.dist);
        cave_info[1][1 + c.dist] |= c.info;
        // The mark goes in before the update that reads it. At distance 21 light, telepathy and
        // infravision 30 all fail, while the mark still makes the monster visible without giving a
        // direct view.
        if (c.marked) mon_list[m].mflag |= MFLAG_MARK;
        update_mon(m, true);
        EXPECT_EQ(mon_list[m].player_dist, c.dist) << c.what;
        EXPECT_EQ(static_cast<bool>(mon_list[m].visible), c.visible) << c.what;
        // The cast turns the masked bit into true or false; the raw mask value would not compare
        // equal to true unless the bit happened to be bit 0.
        EXPECT_EQ(static_cast<bool>(mon_list[m].mflag & MFLAG_VIEW), c.in_view) << c.what;
        // An exact comparison, so a flag learnt without cause fails too. The golem's empty mind is
        // learnt although the golem stays unseen.
        EXPECT_EQ(l_list[c.race].known_flags[1], c.learnt) << c.what;
    }
}

TEST_F(MonsterSight, WeirdMindsAreSensedOneInTen)
{
    // Set before any monster is placed, since the expectations below rest on the update made by
    // placing; the test calls no update itself.
    p_ptr->state.telepathy = true;
    // Which weird minds are sensed depends on the slot number, not on a random roll. Fourteen
    // kobolds fill slots 1 to 14, so the eyes land in 15, which is sensed, and 16, which is not.
    for (int i = 1; i <= 14; i++)
        put_monster(R_KOBOLD, 2, i);
    s16b m15 = put_monster(R_EYE, 1, 10);
    s16b m16 = put_monster(R_EYE, 1, 11);
    ASSERT_EQ(m15, 15);
    ASSERT_EQ(m16, 16);
    EXPECT_TRUE(mon_list[m15].visible);
    EXPECT_FALSE(mon_list[m16].visible);
    EXPECT_EQ(l_list[R_EYE].known_flags[1], RF1_WEIRD_MIND | RF1_STUPID);
}

TEST_F(MonsterSight, AppearingCountsRedrawsAndDisturbs)
{
    s16b m = at_distance(R_KOBOLD, 3, 0);
    ASSERT_FALSE(mon_list[m].visible);
    // PR_HEALTH is expected below because this monster is the tracked one.
    health_track(m);
    struct appear_case {
        bool move, near;
        bool disturbed_on_sight;
        bool disturbed_on_view;
    } cases[] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true}};
    // Each round starts and ends with the monster unperceived and out of view, so the next one
    // begins from the same state and adds one sighting.
    for (const appear_case &c : cases) {
        op_ptr->opt[OPT_disturb_move] = c.move;
        op_ptr->opt[OPT_disturb_near] = c.near;

        // Perceived by the detection mark alone: no direct view.
        p_ptr->command_rep = 5;
        // Cleared so that the bits tested afterwards come from this update alone. In the same way
        // command_rep is set to 5 as a probe: a disturbance drops it to 0.
        p_ptr->redraw = 0;
        mon_list[m].mflag |= MFLAG_MARK;
        update_mon(m, false);
        EXPECT_TRUE(mon_list[m].visible);
        EXPECT_TRUE(p_ptr->redraw & PR_MONLIST);
        EXPECT_TRUE(p_ptr->redraw & PR_HEALTH);
        EXPECT_EQ(p_ptr->command_rep == 0, c.disturbed_on_sight);

        // Then in view and lit: direct view begins, perception does not change.
        p_ptr->command_rep = 5;
        p_ptr->redraw = 0;
        // Column 4 is the monster's grid, the player's column 1 plus distance 3.
        cave_info[1][4] |= INFO_VIEW | INFO_SEEN;
        update_mon(m, false);
        EXPECT_TRUE(mon_list[m].mflag & MFLAG_VIEW);
        EXPECT_FALSE(p_ptr->redraw & PR_MONLIST);
        EXPECT_EQ(p_ptr->command_rep == 0, c.disturbed_on_view);

        // Gone from view and unmarked: both end.
        p_ptr->command_rep = 5;
        cave_info[1][4] &= static_cast<byte>(~(INFO_VIEW | INFO_SEEN));
        mon_list[m].mflag &= static_cast<byte>(~MFLAG_MARK);
        update_mon(m, false);
        EXPECT_FALSE(mon_list[m].visible);
        EXPECT_FALSE(mon_list[m].mflag & MFLAG_VIEW);
        // Perception and direct view end in the same update, so either option is enough to
        // disturb.
        EXPECT_EQ(p_ptr->command_rep == 0, c.move || c.near);
    }
    // Three rounds give three sightings. Gaining direct view of a monster that is already visible
    // does not count again.
    EXPECT_EQ(l_list[R_KOBOLD].times_seen, 3);

    // One below the largest s16b value. The first new sighting reaches 32767 and the next two must
    // leave it there instead of wrapping to a negative count.
    l_list[R_KOBOLD].times_seen = 32766;
    for (int i = 0; i < 3; i++) {
        // The mark is clear at this point, so the first toggle makes the monster appear and the
        // second makes it vanish: one sighting a round.
        mon_list[m].mflag ^= MFLAG_MARK;
        update_mon(m, false);
        mon_list[m].mflag ^= MFLAG_MARK;
        update_mon(m, false);
    }
    EXPECT_EQ(l_list[R_KOBOLD].times_seen, 32767);
}

TEST_F(MonsterSight, UpdateMonstersMeasuresOnlyWhenFull)
{
    s16b m = put_monster(R_KOBOLD, 1, 6);
    EXPECT_EQ(mon_list[m].player_dist, 5);
    // The position is written directly, so nothing else triggers a new measurement. The stored
    // distance stays at 5 until the full update works out 6 - 3 = 3.
    p_ptr->pos_x = 3;
    update_monsters(false);
    EXPECT_EQ(mon_list[m].player_dist, 5);
    update_monsters(true);
    EXPECT_EQ(mon_list[m].player_dist, 3);
}

TEST_F(MonsterSight, UpdatingAllocatesNothing)
{
    p_ptr->state.telepathy = true;
    // Odd columns get kobolds and even ones floating eyes, so ordinary and weird minds both go
    // through the telepathy code.
    for (int x = 2; x < 30; x++)
        put_monster(x % 2 ? R_KOBOLD : R_EYE, 2, x);
    // The hooks go in after the monsters are placed, so what the setup allocates is not counted.
    install_counting_mem_hooks();
    long before = allocation_count();
    for (int i = 0; i < 10; i++) {
        update_monsters(true);
        update_monsters(false);
    }
    EXPECT_EQ(allocation_count(), before);
}

} // namespace
