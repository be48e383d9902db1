// The step onto a grid and the search around the player, over levels drawn as text.
#include "game/player_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "game/chest.h"
#include "objects/knowledge.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "world/feature.h"
#include "world/grid.h"

namespace {

// Fixture for a single step east in a room of 3 by 3 floor grids. A test draws the room with
// level(), changes grids or flags by hand, calls step() and then asks moved() and new_messages()
// what came of it. Drawing the room again also puts the player back at its centre, so one test can
// take many steps.
class Move : public ObjectWorld {
protected:
    // The player at row 2, column 2 of the map; the grid east of it is what each case puts there.
    static constexpr int PY = ASCII_MAP_Y + 2, PX = ASCII_MAP_X + 2;
    // Both drawings get their character at row 2, column 3: the first says what stands there, the
    // second whether the player remembers it ('m') or not ('.').
    void level(char east, char mark = '.')
    {
        build_ascii_level({"#####", "#...#", "#.@" + std::string(1, east) + "#", "#...#", "#####"},
                          {".....", ".....", "..." + std::string(1, mark) + ".", ".....", "....."});
        // The player sees: the grids are in view and lit.
        for (int y = ASCII_MAP_Y; y < ASCII_MAP_Y + 5; y++)
            for (int x = ASCII_MAP_X; x < ASCII_MAP_X + 5; x++)
                cave_info[y][x] |= INFO_SEEN;
        // Cleared last, so that bits found after a step were set by the step and not by building
        // the level.
        p_ptr->redraw = p_ptr->update = p_ptr->notice = 0;
    }
    int messages_before = 0;
    // Notes the length of the log first, since new_messages() counts from there. Direction 6 is
    // east, the only one moved() can confirm.
    void step(int dir = 6)
    {
        messages_before = messages_num();
        p_ptr->command_dir = static_cast<s16b>(dir); // as the walk that makes the step leaves it
        move_player(dir);
    }
    // Age 0 is the newest message, so counting down gives them in the order they were logged. With
    // 10 before the step and 12 after it, ages 1 and 0 are read.
    std::vector<std::string> new_messages()
    {
        std::vector<std::string> out;
        for (int age = messages_num() - messages_before - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
    bool moved() const { return p_ptr->pos_x == PX + 1; }
};

// A remembered obstacle is named as being there, an unknown one is felt. The option easy_alter
// acts only on a door already remembered: the unknown door is still just bumped into, while the
// remembered one gives no blocking message.
TEST_F(Move, WhatTheGridAheadDoes)
{
    struct step_case {
        const char *what;
        char east, mark;
        bool easy_alter;
        bool moved;
        std::vector<std::string> messages;
    };
    const step_case cases[] = {
        {"a remembered wall", '#', 'm', false, false, {"There is a wall blocking your way."}},
        {"remembered rubble", ':', 'm', false, false, {"There is a pile of rubble blocking your way."}},
        {"a remembered door", '+', 'm', false, false, {"There is a door blocking your way."}},
        {"an unknown wall", '#', '.', false, false, {"You feel a wall blocking your way."}},
        {"an unknown door", '+', '.', true, false, {"You feel a door blocking your way."}},
        {"a remembered door with easy_alter", '+', 'm', true, false, {}},
        {"floor", '.', '.', false, true, {}},
    };
    for (const step_case &c : cases) {
        SCOPED_TRACE(c.what);
        level(c.east, c.mark);
        op_ptr->opt[OPT_easy_alter] = c.easy_alter;
        step();
        EXPECT_EQ(moved(), c.moved);
        EXPECT_EQ(new_messages(), c.messages);
        // The floor case is left out because nothing was bumped there.
        if (!c.moved && c.east != '.') {
            EXPECT_TRUE(cave_info[PY][PX + 1] & INFO_MARK) << "the bump teaches it";
        }
    }
    op_ptr->opt[OPT_easy_alter] = false;
}

TEST_F(Move, AMonsterIsAttackedAndNothingElse)
{
    level('.');
    monsters[1].race_idx = 1;
    monsters[1].grid_y = PY;
    monsters[1].grid_x = PX + 1;
    // The grid and the monster must point at each other, and mon_max is one past the highest index
    // in use.
    cave_m_idx[PY][PX + 1] = 1;
    mon_max = 2;
    step();
    EXPECT_FALSE(moved());
    // A completed step would have asked for a pickup here, so zero shows that the attack replaced
    // the move.
    EXPECT_EQ(p_ptr->notice, 0u);
    EXPECT_TRUE(new_messages().empty());
}

TEST_F(Move, EasyAlterRepeatsUnlessACountIsGiven)
{
    // A known locked door the player cannot hope to pick: the alter command tries it, 99
    // times over unless a count was given, which it makes the repeat instead.
    for (s16b arg : {0, 3}) {
        SCOPED_TRACE(arg);
        level('.', 'm');
        // The door is set by hand on a remembered floor grid; INFO_WALL has to go with it so that
        // the grid blocks.
        cave_feat[PY][PX + 1] = FEAT_LOCKED_DOOR_LAST;
        cave_info[PY][PX + 1] |= INFO_WALL;
        op_ptr->opt[OPT_easy_alter] = true;
        p_ptr->state.skills[SKILL_DISARM] = 0;
        p_ptr->command_rep = 0;
        p_ptr->command_arg = arg;
        // The full generator with a fixed seed makes the roll against the lock come out the same
        // on every run.
        Rand_quick = false;
        Rand_state_init(3);
        messages_init(); // the same failure twice would be logged as one
        step();
        EXPECT_FALSE(moved());
        EXPECT_EQ(new_messages(), std::vector<std::string>{"You failed to pick the lock."});
        // The try just made is already counted: an argument of 3 leaves 2 repeats, and no argument
        // leaves 99. The argument itself is used up, as the next check shows.
        EXPECT_EQ(p_ptr->command_rep, arg ? arg - 1 : 99);
        EXPECT_EQ(p_ptr->command_arg, 0);
    }
    op_ptr->opt[OPT_easy_alter] = false;
    p_ptr->command_rep = 0;
}

TEST_F(Move, TheTrapDetectedArea)
{
    level('.');
    // Only the grid the player leaves is flagged, so a step east goes out of the detected area.
    cave_info2[PY][PX] |= INFO2_DTRAP;
    step();
    EXPECT_TRUE(moved());
    EXPECT_TRUE(p_ptr->redraw & PR_DTRAP);

    // Running out of it with disturb_detect stops on its last grid.
    level('.');
    cave_info2[PY][PX] |= INFO2_DTRAP;
    op_ptr->opt[OPT_disturb_detect] = true;
    // Any count above zero means a run is under way; the stop must bring it to 0 with the player
    // still on the flagged grid.
    p_ptr->running = 5;
    step();
    EXPECT_FALSE(moved());
    EXPECT_EQ(p_ptr->running, 0);
    op_ptr->opt[OPT_disturb_detect] = false;
}

TEST_F(Move, ShopEntranceQueuesTheStore)
{
    level('1');
    // An object on the entrance gives a pickup something to find, which makes the missing
    // PN_PICKUP below meaningful.
    place(K_DAGGER, PY, PX + 1);
    step();
    EXPECT_TRUE(moved());
    EXPECT_EQ(p_ptr->command_new, '_');
    EXPECT_FALSE(p_ptr->notice & PN_PICKUP);

    level('.');
    step();
    EXPECT_TRUE(p_ptr->notice & PN_PICKUP);
}

TEST_F(Move, AHiddenTrapIsFoundBeforeItIsSprung)
{
    level('^');
    p_ptr->depth = 10;
    step();
    EXPECT_TRUE(moved());
    const std::vector<std::string> said = new_messages();
    // Guards the index that follows. Only the first message is fixed, because what the trap says
    // afterwards depends on its kind.
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], "You found a trap!");
    EXPECT_NE(cave_feat[PY][PX + 1], FEAT_HIDDEN_TRAP);
}

TEST_F(Move, SearchFrequency)
{
    // A secret door beside the grid stepped onto, found whenever a search happens.
    struct frequency_case {
        int frequency;
        int low, high; // finds in 1000 steps
    };
    // The bounds fit one search in 50 minus the frequency. At 49 that is every step, at 40 one in
    // ten, or about 100 finds in 1000 steps; at 50 the divisor would be 0, yet every step must
    // still search.
    const frequency_case cases[] = {{49, 1000, 1000}, {50, 1000, 1000}, {40, 60, 140}};
    for (const frequency_case &c : cases) {
        SCOPED_TRACE(c.frequency);
        Rand_state_init(7);
        int found = 0;
        for (int i = 0; i < 1000; i++) {
            // The level is drawn anew for each step, since a door once found would not count again
            // and the player has moved.
            level('.');
            cave_feat[PY - 1][PX + 1] = FEAT_SECRET_DOOR;
            cave_info[PY - 1][PX + 1] |= INFO_WALL;
            p_ptr->state.skills[SKILL_SEARCH] = 100;
            p_ptr->state.skills[SKILL_SEARCH_FREQUENCY] = static_cast<s16b>(c.frequency);
            step();
            if (cave_feat[PY - 1][PX + 1] != FEAT_SECRET_DOOR) found++;
        }
        EXPECT_GE(found, c.low);
        EXPECT_LE(found, c.high);
    }
}

TEST_F(Move, SearchChanceAndFinds)
{
    // At skill 100 a search that sees never misses. Blindness divides the chance by ten, and
    // confusion by ten again, so about 100 and 10 finds are expected.
    struct chance_case {
        const char *what;
        bool blind, confused;
        int low, high; // finds in 1000 searches at skill 100
    };
    const chance_case cases[] = {
        {"seeing", false, false, 1000, 1000},
        {"blind: a tenth", true, false, 60, 140},
        {"blind and confused: a hundredth", true, true, 2, 25},
    };
    for (const chance_case &c : cases) {
        SCOPED_TRACE(c.what);
        Rand_state_init(11);
        int found = 0;
        for (int i = 0; i < 1000; i++) {
            level('s');
            p_ptr->state.skills[SKILL_SEARCH] = 100;
            p_ptr->timed[TMD_BLIND] = c.blind;
            p_ptr->timed[TMD_CONFUSED] = c.confused;
            search();
            if (cave_feat[PY][PX + 1] != FEAT_SECRET_DOOR) found++;
        }
        EXPECT_GE(found, c.low);
        EXPECT_LE(found, c.high);
    }
    p_ptr->timed[TMD_BLIND] = p_ptr->timed[TMD_CONFUSED] = 0;

    // A trapped chest becomes known.
    level('.');
    const int chest = place(K_CHEST, PY, PX + 1);
    o_list[chest].pval = 2; // a level whose chests are trapped
    // Checks the premise: if entry 2 held no trap, there would be nothing to discover.
    ASSERT_NE(chest_traps[2], 0);
    p_ptr->state.skills[SKILL_SEARCH] = 100;
    // search() is called without step(), so the mark for new_messages() is set here.
    messages_before = messages_num();
    search();
    EXPECT_TRUE(object_is_known(&o_list[chest]));
    EXPECT_EQ(new_messages(), (std::vector<std::string>{"You have discovered a trap on the chest!"}));
}

} // namespace
