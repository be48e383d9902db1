// The player's turn driven by scripted keys: what takes the turn, how a rest, a run or a
// repeat ends, the overflow slot, and the marks and recall kept for one action.
#include "game/player_turn.h"

#include <gtest/gtest.h>

#include <string>

#include "game/command_table.h"
#include "game/cmd_walk.h"
#include "game/game_state.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/map_events.h"
#include "support/object_world.h"
#include "ui/game_event.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"

namespace {

// Fixture that runs process_player() on a script of keys. Each turn starts with full energy, and a
// test compares the energy used, the player's column and the keys left over. The walk ";6" serves
// as proof that a command was read.
class Turn : public ObjectWorld {
protected:
    int start_x = 0;
    void SetUp() override
    {
        ObjectWorld::SetUp();
        // The command table must be ready before the first key is looked up in it.
        cmd_init();
        start_x = p_ptr->pos_x;
        p_ptr->max_hp = p_ptr->hp = 20;
    }
    // One turn from full energy; the energy it used.
    int turn_once()
    {
        p_ptr->energy = 100;
        process_player();
        return 100 - p_ptr->energy;
    }
    // Measures from the column noted in SetUp, so a level drawn again has to put its '@' in that
    // same column.
    bool walked(int steps = 1) const { return p_ptr->pos_x == start_x + steps; }
};

TEST_F(Turn, WhatTakesTheTurn)
{
    struct state_case {
        const char *what;
        int paralyzed, stun;
        const char *keys; // what the turn reads
        bool walks;
    };
    // The rows where no action is possible have no keys, while the others must use up theirs. The
    // free key "Z" shows as a total of 100 for the whole turn and not more.
    const state_case cases[] = {
        {"paralysed: the turn is lost", 5, 0, "", false},
        {"knocked out at a stun of 100", 0, 100, "", false},
        {"a stun of 99 still acts", 0, 99, ";6", true},
        {"an unknown key is free, then a walk", 0, 0, "Z;6", true},
    };
    for (const state_case &c : cases) {
        SCOPED_TRACE(c.what);
        build_ascii_level({"###########", "#.........#", "#....@....#", "#.........#", "###########"});
        p_ptr->timed[TMD_PARALYZED] = static_cast<s16b>(c.paralyzed);
        p_ptr->timed[TMD_STUN] = static_cast<s16b>(c.stun);
        tt->keys(c.keys);
        EXPECT_EQ(turn_once(), 100);
        EXPECT_EQ(walked(), c.walks);
        EXPECT_EQ(tt->script_left(), 0u);
    }
}

// A positive count falls by one for each turn and needs no key. The named modes have no count:
// they go on until what they wait for is restored, and the value in resting stays the same
// meanwhile.
TEST_F(Turn, RestCountsAndModes)
{
    p_ptr->resting = 5;
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(turn_once(), 100);
    EXPECT_EQ(p_ptr->resting, 0);
    tt->keys(";6"); // the rest is over: a command is read
    EXPECT_EQ(turn_once(), 100);
    EXPECT_TRUE(walked());

    struct mode_case {
        const char *what;
        s16b mode;
        bool hp_full, sp_full;
        int effect; // a timed effect still running, -1 none
        bool rests_on;
    };
    const mode_case modes[] = {
        {"& with an effect it waits for", REST_AS_NEEDED, true, true, TMD_CONFUSED, true},
        {"& with only haste left", REST_AS_NEEDED, true, true, TMD_FAST, false},
        {"& with mana to regain", REST_AS_NEEDED, true, false, -1, true},
        {"* with mana to regain", REST_COMPLETE, true, false, -1, true},
        {"* with both full", REST_COMPLETE, true, true, -1, false},
        {"! with hit points full", REST_SOME_POINTS, true, false, -1, false},
        {"! with neither full", REST_SOME_POINTS, false, false, -1, true},
    };
    // Without some mana to regain, the rows that differ only in sp_full would be alike.
    p_ptr->max_sp = 10;
    for (const mode_case &c : modes) {
        SCOPED_TRACE(c.what);
        p_ptr->resting = c.mode;
        p_ptr->hp = c.hp_full ? p_ptr->max_hp : 1;
        p_ptr->sp = c.sp_full ? p_ptr->max_sp : 1;
        // Clears the effect of the previous row, which would otherwise keep this rest going.
        for (s16b &t : p_ptr->timed)
            t = 0;
        if (c.effect >= 0) p_ptr->timed[c.effect] = 10;
        // Keys are typed only where the rest must end; elsewhere the script stays empty, so the
        // turn has nothing to read.
        if (!c.rests_on) tt->keys("Z\x1b;6"); // the rest ends and a command is read
        turn_once();
        EXPECT_EQ(p_ptr->resting, c.rests_on ? c.mode : 0);
        EXPECT_EQ(tt->script_left(), 0u);
        // Returns the player to the starting column after a row that walked.
        build_ascii_level({"###########", "#.........#", "#....@....#", "#.........#", "###########"});
    }
}

TEST_F(Turn, AKeyCancelsARestAtTheFirstPollDue)
{
    // Turns far from any earlier test's, of both parities; the player acts every 10.
    for (s32b start : {1000001, 2000000}) {
        SCOPED_TRACE(start);
        turn = start;
        p_ptr->resting = 1000;
        // This look starts the wait for the next one, so the key typed afterwards goes unnoticed
        // until another look is due.
        turn_once(); // looks at the keyboard: nothing
        tt->keys("x");
        // The pause separates the key that cancels from the walk, so that dropping pending input
        // does not lose the walk as well.
        tt->gap();
        tt->keys(";6");
        // The second condition ends the loop should the key never be noticed.
        while (p_ptr->resting && turn < start + 1000) {
            turn += 10;
            turn_once();
        }
        // The rest lasted through start + 120 and ended 10 later, so the wait between looks is
        // more than 120 and at most 130 turns. The same result from an odd and an even start shows
        // that it is measured from the last look and not from round turn numbers.
        EXPECT_EQ(turn, start + 130);
        EXPECT_EQ(message(), "Cancelled.");
        EXPECT_TRUE(walked()) << "the key was taken, and the next command read";
        EXPECT_EQ(tt->script_left(), 0u);
        build_ascii_level({"###########", "#.........#", "#....@....#", "#.........#", "###########"});
    }
}

// Unlike a rest, a repeat looks for a key before each action, so no turns have to pass first.
TEST_F(Turn, AKeyCancelsARepeatAtOnce)
{
    p_ptr->command_rep = 5;
    tt->keys("x");
    tt->gap();
    tt->keys(";6");
    EXPECT_EQ(turn_once(), 100);
    EXPECT_EQ(p_ptr->command_rep, 0);
    EXPECT_EQ(message(), "Cancelled.");
    EXPECT_TRUE(walked());
}

TEST_F(Turn, PickupAndRepeat)
{
    op_ptr->opt[OPT_pickup_always] = true;
    place(K_DAGGER, p_ptr->pos_y, p_ptr->pos_x);
    place(K_SWORD, p_ptr->pos_y, p_ptr->pos_x);
    place(K_TORCH, p_ptr->pos_y, p_ptr->pos_x);
    p_ptr->notice |= PN_PICKUP;
    // Three objects cost 30 of the 100 energy, and the turn ends there without reading a command.
    EXPECT_EQ(turn_once(), 30);

    // Nothing to pick up costs nothing, and a command is read: a count of 2.
    p_ptr->notice |= PN_PICKUP;
    // "0" opens the count, "2" is its value and ";6" the walk. The first walk leaves one repeat,
    // which the next turn uses without a key.
    tt->keys("02;6");
    EXPECT_EQ(turn_once(), 100);
    EXPECT_EQ(p_ptr->command_rep, 1);
    EXPECT_EQ(turn_once(), 100); // the repeat runs once more
    EXPECT_EQ(p_ptr->command_rep, 0);
    EXPECT_TRUE(walked(2));
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(Turn, TheOverflowIsDroppedBeforeTheCommand)
{
    // INVEN_PACK is the slot just past the pack proper, so anything in it is overflow.
    inventory[INVEN_PACK] = make(K_SWORD);
    // Kept from before the turn, because the walk changes the player's position.
    const int y = p_ptr->pos_y, x = p_ptr->pos_x;
    tt->keys(";6");
    turn_once();
    EXPECT_EQ(inventory[INVEN_PACK].k_idx, 0);
    ASSERT_NE(cave_o_idx[y][x], 0) << "dropped where the player stood";
    EXPECT_EQ(o_list[cave_o_idx[y][x]].k_idx, K_SWORD);
    EXPECT_TRUE(walked());
}

TEST_F(Turn, MarksLastOneAction)
{
    character_dungeon = true;
    races[1].flags0 = RF0_ATTR_MULTI;
    monsters[1].race_idx = 1;
    monsters[1].grid_y = 1;
    monsters[1].grid_x = 1;
    monsters[1].mflag = MFLAG_MARK | MFLAG_SHOW | MFLAG_NICE;
    mon_max = 2;
    // These globals tell the turn that there are marks to clear and monsters to shimmer, so they
    // are set along with the monster's own flags.
    repair_mflag_mark = repair_mflag_show = repair_mflag_nice = shimmer_monsters = true;

    map_event_counter redraws;
    p_ptr->timed[TMD_PARALYZED] = 5; // actions without keys
    turn_once();
    EXPECT_EQ(monsters[1].mflag, MFLAG_MARK) << "shown this action: the mark stays, SHOW and NICE go";
    EXPECT_TRUE(shimmer_monsters);
    EXPECT_GE(redraws.at(1, 1), 1) << "the shimmering monster's grid is redrawn";
    // SHOW went in the first action and nothing set it again, so the mark has nothing left to keep
    // it: MARK, SHOW and NICE become MARK alone, then nothing.
    turn_once();
    EXPECT_EQ(monsters[1].mflag, 0) << "not shown again: the mark goes";
    EXPECT_TRUE(p_ptr->redraw & PR_ITEMLIST);
    character_dungeon = false;
}

TEST_F(Turn, RecallRedrawnWhenTheLoreChanged)
{
    std::vector<monster_lore> lore(races.size());
    l_list = lore.data();
    p_ptr->monster_race_idx = 1;
    int recalls = 0;
    // The lambda captures nothing, so it can serve as a plain function pointer; the counter
    // reaches it through the user argument.
    const auto count = [](game_event_type, event_payload *, void *user) { ++*static_cast<int *>(user); };
    event_add_handler(GE_MONSTER_TARGET, count, &recalls);

    lore[1].blows_seen[2] = 1;
    tt->keys(";6");
    turn_once();
    EXPECT_EQ(recalls, 1);
    tt->keys(";4");
    turn_once();
    EXPECT_EQ(recalls, 1) << "nothing new was learnt";
    // A different field from the first change, so both the blows seen and the flags known must be
    // noticed.
    lore[1].known_flags[1] = 4;
    tt->keys(";6");
    turn_once();
    EXPECT_EQ(recalls, 2);
    // The lore is local to the test, so the global pointer must not outlive it.
    l_list = nullptr;
}

} // namespace
