// Tunnelling: every kind of grid against the digging skill at the edges of its chance, and
// what rubble and secret doors do now and then.
#include "game/cmd_tunnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "data/option_numbers.h"
#include "game/adjacent.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/ascii_map.h"
#include "support/door_world.h"
#include "support/message_catcher.h"
#include "world/feature.h"
#include "world/grid.h"

namespace {

// The '@' at row 2, column 2 is the player, with open floor all round, so the grid to the east can
// be made into whatever feature a test needs.
const std::vector<std::string> room = {"#####", "#...#", "#.@.#", "#...#", "#####"};
constexpr int ROW = 2, COL = 2;
// The grid dug is the one just east of the player. set_feat takes it as (ROW, COL + 1) within the
// map, while do_cmd_tunnel_aux and the cave arrays take it as (Y, X) within the level, hence the
// two offsets.
constexpr int Y = ASCII_MAP_Y + ROW, X = ASCII_MAP_X + COL + 1; // the grid dug

class Tunnel : public DoorWorld {
protected:
    void SetUp() override
    {
        DoorWorld::SetUp();
        level(room);
    }
    // Lays the feature afresh, so each call starts from an undug grid whatever the last one did.
    // The result is that of do_cmd_tunnel_aux, true where the digging may go on next turn.
    bool dig(int feat, int digging)
    {
        set_feat(ROW, COL + 1, feat);
        p_ptr->state.skills[SKILL_DIGGING] = static_cast<s16b>(digging);
        return do_cmd_tunnel_aux(Y, X);
    }
};

// Each kind's skill threshold is base + Rand_div(spread): the base itself never digs
// through, the base plus the spread always does.
TEST_F(Tunnel, EveryGridAgainstTheDiggingSkill)
{
    struct tunnel_case {
        int feat;
        int digging;
        const char *said;
        bool through; // the grid became floor
        bool gold;    // with gold on it
    };
    const char *const finished = "You have finished the tunnel.";
    const char *const found = "You have found something!";
    // Granite, for example, rolls a threshold from 40 to 1639 and the skill must exceed it: 40
    // fails even against the lowest roll, 1640 beats even the highest. Rubble has base 0 and
    // spread 200. Rows with skill 30000 show that no skill helps there.
    const tunnel_case cases[] = {
        {FEAT_PERM_BUILDING, 30000, "This seems to be permanent rock.", false, false},
        {FEAT_PERM_SOLID, 30000, "This seems to be permanent rock.", false, false},
        {FEAT_GRANITE_FILL, 40, "You tunnel into the granite wall.", false, false},
        {FEAT_GRANITE_SOLID, 40 + 1600, finished, true, false},
        {FEAT_QUARTZ, 20, "You tunnel into the quartz vein.", false, false},
        {FEAT_QUARTZ, 20 + 800, finished, true, false},
        {FEAT_QUARTZ_HIDDEN_GOLD, 20, "You tunnel into the quartz vein.", false, false},
        {FEAT_QUARTZ_HIDDEN_GOLD, 20 + 800, found, true, true},
        {FEAT_QUARTZ_GOLD, 20 + 800, found, true, true},
        {FEAT_MAGMA, 10, "You tunnel into the magma vein.", false, false},
        {FEAT_MAGMA, 10 + 400, finished, true, false},
        {FEAT_MAGMA_HIDDEN_GOLD, 10 + 400, found, true, true},
        {FEAT_MAGMA_GOLD, 10, "You tunnel into the magma vein.", false, false},
        {FEAT_MAGMA_GOLD, 10 + 400, found, true, true},
        {FEAT_RUBBLE, 0, "You dig in the rubble.", false, false},
        {FEAT_RUBBLE, 200, "You have removed the rubble.", true, false},
        {FEAT_SECRET_DOOR, 30, "You tunnel into the granite wall.", false, false},
        {FEAT_SECRET_DOOR, 30 + 1200, finished, true, false},
        {FEAT_CLOSED_DOOR, 30, "You tunnel into the door.", false, false},
        {FEAT_LOCKED_DOOR_LAST, 30 + 1200, finished, true, false},
        {FEAT_STUCK_DOOR_LAST, 30 + 1200, finished, true, false},
        {FEAT_FLOOR, 30000, "You see nothing there to tunnel.", false, false},
        {FEAT_OPEN_DOOR, 30000, "You see nothing there to tunnel.", false, false},
    };
    seed(5);
    for (const tunnel_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.feat) + " at " + std::to_string(c.digging));
        level(room);
        // Cleared along with the sounds and messages, so that what is checked below comes from
        // this dig alone.
        p_ptr->update = 0;
        heard.clear();
        messages_init();
        const bool more = dig(c.feat, c.digging);
        EXPECT_EQ(message(), c.said);
        EXPECT_EQ(cave_feat[Y][X], c.through ? FEAT_FLOOR : c.feat);
        // Digging is worth repeating only on a feature from the closed doors up to just below
        // permanent rock, and only while it still stands. Floor and open doors lie outside that
        // range.
        const bool repeatable = !c.through && c.feat >= FEAT_CLOSED_DOOR && c.feat < FEAT_PERM_BUILDING;
        EXPECT_EQ(more, repeatable);
        // Index 0 means that no object lies on the grid.
        const object_type *o = cave_o_idx[Y][X] ? &o_list[cave_o_idx[Y][X]] : nullptr;
        EXPECT_EQ(o && o->tval == TV_GOLD, c.gold);
        if (c.through) {
            EXPECT_EQ(heard, std::vector<int>{MSG_DIG});
            EXPECT_FALSE(cave_info[Y][X] & (INFO_MARK | INFO_WALL)) << "floor the player is yet to see";
            // Masked and compared with the whole set, since a plain test of the mask would pass
            // with just one of the four flags raised.
            EXPECT_EQ(p_ptr->update & (PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW),
                      PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW);
        }
    }
    EXPECT_FALSE(twall(Y, X)) << "floor is not a wall to remove";
}

TEST_F(Tunnel, RubbleHidesAnObjectOneTimeInTen)
{
    allow_objects();
    struct rubble_case {
        const char *what;
        bool seen, squelched;
        bool told;
    };
    const rubble_case cases[] = {
        {"seen", true, false, true},
        {"out of sight", false, false, false},
        {"squelched", true, true, false},
    };
    constexpr int tries = 1500;
    seed(13);
    for (const rubble_case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both the squelch level and the hiding option are set for each case, so the squelched
        // row, which runs last, differs from the first in these two alone.
        squelch_level[SQUELCH_MELEE] = static_cast<byte>(c.squelched ? SQUELCH_ALL : SQUELCH_NONE);
        op_ptr->opt[OPT_hide_squelchable] = c.squelched;
        messages_init();
        int buried = 0;
        for (int i = 0; i < tries; i++) {
            // The objects go before the map is rebuilt, so one dug up in an earlier try can't be
            // counted again.
            wipe_o_list();
            level(room);
            // Has to follow level(), which lays the grid anew.
            if (!c.seen) cave_info[Y][X] &= static_cast<byte>(~INFO_SEEN);
            // A skill of 200 beats any rubble threshold, so each try clears the rubble and gets
            // its one chance of an object.
            dig(FEAT_RUBBLE, 200);
            if (cave_o_idx[Y][X]) buried++;
        }
        // Four standard deviations and a little more: 1500 tries at one in ten give 150, with a
        // deviation near 11.6, so 99 to 201 pass.
        EXPECT_NEAR(buried, tries / 10, 4 * std::sqrt(tries * 0.09) + 5);
        EXPECT_EQ(times_logged("You have found something!"), c.told ? buried : 0);
    }
}

TEST_F(Tunnel, DiggingAtASecretDoorSearchesOneTimeInFour)
{
    // Every search finds the door being dug at, which then stands revealed.
    constexpr int tries = 2000;
    seed(21);
    int searched = 0;
    for (int i = 0; i < tries; i++) {
        p_ptr->state.skills[SKILL_SEARCH] = 100;
        // Skill 0 is below the secret door's base of 30, so the digging can't remove it. A changed
        // feature therefore means that a search revealed the door. The command stays repeatable
        // either way.
        EXPECT_TRUE(dig(FEAT_SECRET_DOOR, 0));
        if (cave_feat[Y][X] != FEAT_SECRET_DOOR) searched++;
    }
    // 500 are expected, with a variance of 2000 * 0.25 * 0.75 = 375, so 418 to 582 pass.
    EXPECT_NEAR(searched, tries / 4, 4 * std::sqrt(tries * 0.1875) + 5);
}

TEST_F(Tunnel, ACountDigsOnUntilThrough)
{
    set_feat(ROW, COL + 1, FEAT_RUBBLE);
    seed(2);
    p_ptr->state.skills[SKILL_DIGGING] = 20; // one turn in ten
    // The 0 opens a count of 99, T tunnels and 6 points east. At one chance in ten a turn, about 3
    // runs in 100000 would fail to get through, and the fixed seed settles which kind this is.
    command("099T6");
    const int turns = 1 + repeat();
    EXPECT_EQ(cave_feat[Y][X], FEAT_FLOOR);
    // Each turn but the last says that the digging goes on; the last reports the rubble removed
    // instead.
    EXPECT_EQ(times_logged("You dig in the rubble."), turns - 1);
    EXPECT_EQ(p_ptr->command_rep, 0) << "done: the repeat ends";
}

} // namespace
