// Walking with a count, into walls known and unknown, and the rest prompt's answers.
#include "game/cmd_walk.h"

#include <gtest/gtest.h>

#include "core/message_log.h"
#include "game/command_table.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "world/grid.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/monster.h"
#include "world/terrain.h"
#include "world/trap.h"
#include "data/option_numbers.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "objects/object.h"
#include <string>
#include <vector>

namespace {

// Fixture for commands run on a small level. cmd_init fills the key table that process_command
// looks commands up in, so it has to come before the first key is typed.
class Walk : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        cmd_init();
        tt->keys_at_waits_only = true; // each key read where the player would type it
    }
};

TEST_F(Walk, ACountWalksThatManySteps)
{
    const int x = p_ptr->pos_x;
    tt->keys("03;6"); // a count of 3, walk, east
    p_ptr->energy_use = 0;
    // False marks a fresh command, which reads its keys; true, used further down, repeats the one
    // before. The first step is taken here, so a count of 3 leaves 2 repeats and the count itself
    // is used up.
    process_command(false);
    EXPECT_EQ(p_ptr->command_rep, 2);
    EXPECT_EQ(p_ptr->command_arg, 0);
    EXPECT_TRUE(p_ptr->redraw & PR_STATE);
    // The turn loop repeats the command with its stored direction.
    while (p_ptr->command_rep) {
        // Counted down before the call, so 2 gives exactly two more steps and the player ends at x
        // + 3.
        p_ptr->command_rep--;
        process_command(true);
    }
    EXPECT_EQ(p_ptr->pos_x, x + 3);
    // Just the four typed characters were there to read, so the repeats can't have had a direction
    // from the keyboard.
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(Walk, IntoWalls)
{
    // A remembered wall costs nothing; an unknown one the turn.
    build_ascii_level({"#####", "#.@##", "#####"}, {".....", "...m.", "....."});
    // The order matters: the map's 'm' makes the wall remembered for the first pass, and the end
    // of that pass forgets it for the second. The player is blocked both times and so stays beside
    // the same wall.
    for (s16b energy : {0, 100}) {
        tt->keys("6");
        // The direction kept from the pass before is dropped, so that both passes start alike.
        p_ptr->command_dir = 0;
        p_ptr->energy_use = 0;
        do_cmd_walk();
        EXPECT_EQ(p_ptr->energy_use, energy);
        EXPECT_EQ(message(), energy ? "You feel a wall blocking your way." : "There is a wall in the way!");
        // Forgets the wall to the east, which turns the free refusal of the first pass into the
        // costly bump of the second.
        cave_info[p_ptr->pos_y][p_ptr->pos_x + 1] &= static_cast<byte>(~INFO_MARK);
    }
}

TEST_F(Walk, RestAnswers)
{
    struct rest_case {
        const char *what;
        // The count typed before the command, as it stands in command_arg. When it isn't zero the
        // prompt is skipped, so that row needs no keys.
        s16b count;
        const char *keys;
        s16b resting;
        s16b energy;
    };
    // Return alone accepts the default answer, while the backspace in the empty case wipes it
    // first. A count of 15000 is cut to 9999. Zero, an empty answer and escape all come to no rest
    // and cost no energy.
    const rest_case cases[] = {
        {"the default \"& \"", 0, "\r", REST_AS_NEEDED, 100},
        {"\"*\"", 0, "*\r", REST_COMPLETE, 100},
        {"\"!\"", 0, "!\r", REST_SOME_POINTS, 100},
        {"a number", 0, "25\r", 25, 100},
        {"\"0\"", 0, "0\r", 0, 0},
        {"an empty answer", 0, "\x08\r", 0, 0},
        {"escape", 0, "\x1b", 0, 0},
        {"a count of 15000", 15000, "", 9999, 100},
    };
    for (const rest_case &c : cases) {
        SCOPED_TRACE(c.what);
        p_ptr->resting = 0;
        p_ptr->energy_use = 0;
        // Search mode starts on so that its ending can be seen.
        p_ptr->searching = 1;
        p_ptr->command_arg = c.count;
        tt->keys(c.keys);
        do_cmd_rest();
        EXPECT_EQ(p_ptr->resting, c.resting);
        EXPECT_EQ(p_ptr->energy_use, c.energy);
        // A rest that begins uses up the count and ends search mode; an answer that leads to no
        // rest leaves search mode on.
        EXPECT_EQ(p_ptr->command_arg, c.energy ? 0 : c.count);
        EXPECT_EQ(p_ptr->searching, c.energy ? 0 : 1);
        EXPECT_EQ(tt->script_left(), 0u);
    }
}

// One command typed at the prompt on a small map: the energy it took and what it said.
struct command_case {
    const char *what;
    const char *keys;
    std::vector<std::string> map;
    // A plain function pointer, so the lambdas in the table can't capture anything; the fixture is
    // passed in for those that place objects. It may be null when a case needs no preparation.
    void (*prepare)(ObjectWorld &w);
    int energy;
    const char *said; // the last message, "" for none, null for any
    bool (*check)();
    // Marks for the map, as build_ascii_level takes them: an 'm' makes the grid under it
    // remembered. Rows that leave this out get none.
    std::vector<std::string> marks = {};
};

TEST_F(Walk, CommandsOnTheSpot)
{
    static const std::vector<std::string> room = {"#######", "#.....#", "#..@..#", "#.....#", "#######"};
    // The '1' stands where the player should, so this map has no '@' and the player is placed by
    // hand in the loop.
    static const std::vector<std::string> shop = {"#######", "#.....#", "#..1..#", "#.....#", "#######"};
    // Picking up costs 10 energy an object but no more than a full turn: 3 objects take 30, and 12
    // take 100 rather than 120.
    const command_case cases[] = {
        {"g with nothing here", "g", room, nullptr, 0, "", nullptr},
        {"g taking 3", "g", room,
         [](ObjectWorld &w) {
             for (int k : {K_DAGGER, K_POTION, K_WAND})
                 w.place(k, p_ptr->pos_y, p_ptr->pos_x);
         },
         30, nullptr, nullptr},
        {"g taking 12", "g", room,
         [](ObjectWorld &w) {
             for (int i = 0; i < 12; i++) {
                 const int o = w.place(K_RING, p_ptr->pos_y, p_ptr->pos_x);
                 o_list[o].pval = static_cast<s16b>(i + 1); // no two stack
             }
         },
         100, nullptr, nullptr},
        {", on a shop entrance: in with the next command", ",", shop,
         [](ObjectWorld &) { p_ptr->command_rep = 5; }, 0, "",
         [] { return p_ptr->command_new == '_' && p_ptr->command_rep == 0; }},
        {"S on", "S", room, nullptr, 0, "",
         [] {
             // Switching the mode on must redraw the speed as well as the state. The row for
             // switching it off expects the speed redraw to be absent.
             return p_ptr->searching && (p_ptr->update & PU_BONUS) && (p_ptr->redraw & PR_STATE) &&
                    (p_ptr->redraw & PR_SPEED);
         }},
        {"S off", "S", room, [](ObjectWorld &) { p_ptr->searching = 1; }, 0, "",
         [] {
             return !p_ptr->searching && (p_ptr->update & PU_BONUS) && (p_ptr->redraw & PR_STATE) &&
                    !(p_ptr->redraw & PR_SPEED);
         }},
        {". confused: no direction asked", ".", room, [](ObjectWorld &) { p_ptr->timed[TMD_CONFUSED] = 5; },
         0, "You are too confused!", [] { return !p_ptr->running; }},
        {". into a remembered wall",
         ".6",
         {"#####", "#.@##", "#####"},
         nullptr,
         0,
         "There is a wall in the way!",
         [] { return !p_ptr->running; },
         {".....", "...m.", "....."}},
        {"< off a staircase", "<", room, nullptr, 0, "I see no up staircase here.", nullptr},
        {"> off a staircase", ">", room, nullptr, 0, "I see no down staircase here.", nullptr},
        {"< in ironman",
         "<",
         {"#####", "#.<.#", "#####"},
         [](ObjectWorld &) { p_ptr->depth = 3; },
         0,
         "Nothing happens!",
         [] { return p_ptr->depth == 3 && !p_ptr->leaving; }},
        {"> in ironman",
         ">",
         {"#####", "#.>.#", "#####"},
         [](ObjectWorld &) { p_ptr->depth = 3; },
         100,
         "You enter a maze of down staircases.",
         [] {
             // Going down swaps the two stair flags, which the loop set the other way round
             // beforehand, so neither can pass by keeping its old value.
             return p_ptr->depth == 4 && p_ptr->leaving && p_ptr->create_up_stair &&
                    !p_ptr->create_down_stair && message_type(0) == 28;
         }},
    };
    for (const command_case &c : cases) {
        SCOPED_TRACE(c.what);
        build_ascii_level(c.map, c.marks);
        // Map row 2, column 3 lies at level grid (3, 4), one further on each way. The staircase
        // maps, also without an '@', are handled the same way on the next line.
        if (c.map == shop) player_place(3, 4);
        if (c.map[1].find_first_of("<>") != std::string::npos) player_place(2, 3);
        // Keeps the confusion one case sets from reaching the cases after it.
        for (s16b &t : p_ptr->timed)
            t = 0;
        p_ptr->searching = 0;
        p_ptr->depth = 0;
        p_ptr->leaving = p_ptr->create_up_stair = false;
        p_ptr->create_down_stair = true;
        p_ptr->command_new = 0;
        p_ptr->command_rep = 0;
        p_ptr->update = p_ptr->redraw = 0;
        // The case's title decides the option: a row plays by ironman rules when its text contains
        // "ironman", so rewording a title can change what the row tests.
        op_ptr->opt[OPT_adult_ironman] = std::string(c.what).find("ironman") != std::string::npos;
        op_ptr->opt[OPT_pickup_always] = true;
        // Runs after the resets above, which would otherwise undo the depth, repeat count or
        // confusion it sets.
        if (c.prepare) c.prepare(*this);
        p_ptr->running = 0;
        msg_print(c.what); // marks where this case's messages begin
        tt->keys(c.keys);
        p_ptr->energy_use = 0;
        process_command(false);
        EXPECT_EQ(p_ptr->energy_use, c.energy);
        if (c.said) {
            // If the newest message is still the marker, the command said nothing, which the table
            // writes as "".
            EXPECT_EQ(message() == c.what ? "" : message(), c.said);
        }
        if (c.check) {
            EXPECT_TRUE(c.check());
        }
        EXPECT_EQ(tt->script_left(), 0u);
    }
}

TEST_F(Walk, UpTheStairs)
{
    build_ascii_level({"#####", "#.<.#", "#####"});
    player_place(2, 3);
    p_ptr->depth = 5;
    // Starts as the opposite of what is expected at the end: climbing must clear this flag and set
    // the one for a staircase back down.
    p_ptr->create_up_stair = true;
    tt->keys("<");
    p_ptr->energy_use = 0;
    process_command(false);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(message(), "You enter a maze of up staircases.");
    EXPECT_EQ(message_type(0), 76);
    EXPECT_EQ(p_ptr->depth, 4);
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_TRUE(p_ptr->create_down_stair);
    EXPECT_FALSE(p_ptr->create_up_stair);
}

// A count before a repeatable command: the first run and the repeats it leaves.
TEST_F(Walk, CountsBecomeRepeats)
{
    p_ptr->state.skills[SKILL_SEARCH] = 1000;         // sure to find, even in the dark
    p_ptr->state.skills[SKILL_SEARCH_FREQUENCY] = 50; // standing still searches every time
    struct count_case {
        const char *keys;
        int objects; // underfoot: picking them up disturbs, which ends the count
        int first_energy;
        int repeats;
    };
    // Standing still takes 100, and each object picked up adds 10. With two objects the first turn
    // therefore takes 120, and the disturbance drops the two repeats that a count of 3 would have
    // left.
    const count_case cases[] = {
        {"03,", 0, 100, 2},
        {"03,", 2, 120, 0},
        {"02s", 0, 100, 1},
    };
    for (const count_case &c : cases) {
        SCOPED_TRACE(c.keys);
        build_ascii_level({"#####", "#.@.#", "#####"});
        op_ptr->opt[OPT_pickup_always] = true;
        // Two different kinds, so they lie as two objects and don't merge into one stack.
        for (int i = 0; i < c.objects; i++)
            place(i ? K_POTION : K_DAGGER, p_ptr->pos_y, p_ptr->pos_x);
        tt->keys(c.keys);
        p_ptr->energy_use = 0;
        process_command(false);
        EXPECT_EQ(p_ptr->energy_use, c.first_energy);
        EXPECT_EQ(p_ptr->command_rep, c.repeats);
        EXPECT_EQ(p_ptr->command_arg, 0);
        int turns = 1;
        while (p_ptr->command_rep) {
            p_ptr->command_rep--;
            p_ptr->energy_use = 0;
            process_command(true);
            // Nothing is left underfoot by now, so a repeat costs the plain turn.
            EXPECT_EQ(p_ptr->energy_use, 100);
            turns++;
        }
        EXPECT_EQ(turns, c.repeats + 1);
    }
}

TEST_F(Walk, JumpingLeavesEasyAlterAsItWas)
{
    // Onto a known trap door: the jump springs it where a walk would disarm it.
    for (const char *keys : {"-6", "-\x1b"}) {
        SCOPED_TRACE(keys);
        build_ascii_level({"#####", "#.@.#", "#####"}, {".....", "...m.", "....."});
        // The grid just east of the player, map row 1, column 3. It is marked as known on the next
        // line because the case is about a trap the player can see.
        cave_set_feat(2, 4, FEAT_TRAP_FIRST + static_cast<int>(TRAP_DOOR));
        cave_info[2][4] |= INFO_MARK;
        p_ptr->state.feather = true;
        // Switched on beforehand so that the check after the command shows it on again, both when
        // the jump goes ahead and when escape calls it off at the direction prompt.
        op_ptr->opt[OPT_easy_alter] = true;
        p_ptr->depth = 1;
        p_ptr->leaving = false;
        tt->keys(keys);
        p_ptr->energy_use = 0;
        process_command(false);
        EXPECT_TRUE(op_ptr->opt[OPT_easy_alter]);
        // The second character tells the two runs apart: '6' gives a direction and the jump
        // happens, escape gives none and the turn is kept.
        const bool jumped = keys[1] == '6';
        EXPECT_EQ(p_ptr->energy_use, jumped ? 100 : 0);
        EXPECT_EQ(p_ptr->leaving, jumped) << "through the trap door";
        EXPECT_EQ(p_ptr->depth, jumped ? 2 : 1);
    }
}

TEST_F(Walk, TravelIsRefusedWhileConfused)
{
    build_ascii_level({"#######", "#.@...#", "#######"});
    p_ptr->timed[TMD_CONFUSED] = 3;
    p_ptr->energy_use = 0;
    // The target is open floor three grids east with nothing between, so confusion is the one
    // thing that can stop the trip.
    do_cmd_pathfind(2, 5);
    EXPECT_EQ(message(), "You are too confused!");
    EXPECT_EQ(p_ptr->running, 0);
    EXPECT_EQ(p_ptr->energy_use, 0);
}

} // namespace
