// The debug commands, by keys in whole games over the shipped data: ^A, a count where the
// command takes one, the key and what it asks.
#include "debug/debug_cmd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/message_log.h"
#include "core/term.h"
#include "data/limits.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "player/player.h"
#include "player/timed.h"
#include "support/message_catcher.h"
#include "support/object_world.h"
#include "support/whole_game.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

// The objects on the level's floor.
int floor_objects()
{
    int n = 0;
    for (int i = 1; i < o_max; i++)
        if (o_list[i].k_idx && !o_list[i].held_by_monster) n++;
    return n;
}

int live_monsters()
{
    int n = 0;
    for (int i = 1; i < mon_max; i++)
        if (mon_list[i].race_idx) n++;
    return n;
}

// ^A with its confirmation; the count, when there is one, comes first as "0<digits>".
std::string debug_keys(int count, const char *rest, bool first = true)
{
    std::string keys;
    if (count) keys += "0" + std::to_string(count);
    keys += static_cast<char>(ctrl('A'));
    if (first) keys += "y"; // asked once per character
    keys += rest;
    return keys;
}

// Plays a new character's first command; set_up runs once the character stands on the
// level, before the command is read, and check once the keys are used up, while the game
// is still there to look at.
void play_debug(const std::string &keys, const std::function<void()> &set_up,
                const std::function<void()> &check)
{
    whole_game game({.seed = 5});
    game.keys(keys.c_str());
    bool ready = false;
    game.on_wait = [&](int) {
        if (!ready && character_dungeon) {
            ready = true;
            if (set_up) set_up();
        }
    };
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;
    EXPECT_TRUE(p_ptr->noscore & NOSCORE_DEBUG);
    check();
}

TEST(DebugCommands, KeysWithTheirCounts)
{
    struct debug_case {
        const char *what;
        int count;
        const char *keys;
        std::function<void()> set_up;
        std::function<void()> check;
    };
    int before = 0;
    // Good objects are made for the depth: the town has none.
    const auto deeper = [&] {
        p_ptr->depth = 20;
        before = floor_objects();
    };
    const debug_case cases[] = {
        {"g with 3", 3, "g", [&] { deeper(); },
         [&] {
             // More than one, and no more than asked: a roll the generator fails is skipped.
             EXPECT_GT(floor_objects() - before, 1);
             EXPECT_LE(floor_objects() - before, 3);
         }},
        {"g without a count", 0, "g", [&] { deeper(); }, [&] { EXPECT_EQ(floor_objects() - before, 1); }},
        {"j with 200",
         200,
         "j",
         {},
         [] {
             EXPECT_EQ(p_ptr->depth, 127);
             EXPECT_TRUE(0 < times_logged("You jump to dungeon level 127."));
         }},
        {"j asks",
         0,
         "j-5\r",
         {},
         [] {
             EXPECT_EQ(p_ptr->depth, 0);
             EXPECT_TRUE(0 < times_logged("You jump to dungeon level 0."));
         }},
        {"x doubles", 0, "x", [] { p_ptr->exp = p_ptr->max_exp = 1000; },
         [] { EXPECT_EQ(p_ptr->exp, 2001); }},
        {"u reveals",
         0,
         "u",
         {},
         [] {
             for (int i = 1; i < mon_max; i++) {
                 if (mon_list[i].race_idx) {
                     EXPECT_TRUE(mon_list[i].mflag & MFLAG_MARK);
                 }
             }
         }},
        {"z removes",
         0,
         "z",
         {},
         [] {
             for (int i = 1; i < mon_max; i++)
                 if (mon_list[i].race_idx) {
                     EXPECT_GT(mon_list[i].player_dist, 20);
                 }
         }},
        {"s with 2", 2, "s", [&] { before = live_monsters(); },
         [&] { EXPECT_EQ(live_monsters() - before, 2); }},
        {"an unknown key",
         0,
         "Q",
         {},
         [] { EXPECT_TRUE(0 < times_logged("That is not a valid debug command.")); }},
        {"cure all", 0, "a",
         [] {
             p_ptr->timed[TMD_BLIND] = 5;
             p_ptr->timed[TMD_POISONED] = 5;
             p_ptr->timed[TMD_AMNESIA] = 5;
             p_ptr->food = 100;
             p_ptr->hp = 1;
         },
         [] {
             EXPECT_EQ(p_ptr->timed[TMD_BLIND], 0);
             EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);
             EXPECT_EQ(p_ptr->timed[TMD_AMNESIA], 0);
             EXPECT_GE(p_ptr->food, 14000);
             EXPECT_EQ(p_ptr->hp, p_ptr->max_hp);
         }},
        {"C without a match",
         0,
         "Cno such thing\r",
         {},
         [] { EXPECT_TRUE(0 < times_logged("No artifact of that name found. Selecting at random.")); }},
    };
    for (const debug_case &c : cases) {
        SCOPED_TRACE(c.what);
        play_debug(debug_keys(c.count, c.keys), c.set_up, c.check);
    }
}

TEST(DebugCommands, CharacterEditorClampsAndKeepsWhatWasSet)
{
    // Strength 200, intelligence "abc", the rest kept, then Escape at the gold.
    play_debug(
        debug_keys(0, "e200\rabc\r\r\r\r\r\x1b"), [] { p_ptr->gold = 77; },
        [] {
            EXPECT_EQ(p_ptr->stat_max[A_STR], 118);
            EXPECT_EQ(p_ptr->stat_cur[A_STR], 118);
            EXPECT_EQ(p_ptr->stat_max[A_INT], 3);
            EXPECT_EQ(p_ptr->gold, 77);
        });
    // Gold and experience below 0 become 0.
    play_debug(debug_keys(0, "e\r\r\r\r\r\r-5\r-9\r\r"), {}, [] {
        EXPECT_EQ(p_ptr->gold, 0);
        EXPECT_EQ(p_ptr->exp, 0);
    });
}

TEST(DebugCommands, RerateEndsWithAnOrdinaryLifeRating)
{
    struct rerate_case {
        int hit_die;
        int low, high; // the bounds of the last entry
    };
    const rerate_case cases[] = {{10, 218, 331}, {1, 50, 50}, {0, 50, 50}};
    for (const rerate_case &c : cases) {
        SCOPED_TRACE(c.hit_die);
        play_debug(
            debug_keys(0, "h"), [&] { p_ptr->hit_die = static_cast<byte>(c.hit_die); },
            [&] {
                EXPECT_GE(p_ptr->hp_table[PY_MAX_LEVEL - 1], c.low);
                EXPECT_LE(p_ptr->hp_table[PY_MAX_LEVEL - 1], c.high);
                bool rated = false;
                for (u16b age = 0; age < messages_num(); age++) {
                    int rating;
                    if (std::sscanf(message_str(age), "Current Life Rating is %d/100.", &rating) != 1)
                        continue;
                    rated = true;
                    if (c.hit_die == 10) {
                        EXPECT_GE(rating, 87);
                        EXPECT_LE(rating, 132);
                    }
                }
                EXPECT_TRUE(rated);
            });
    }
}

TEST(DebugCommands, NamedMonstersOnlyOfRealRaces)
{
    int before = 0;
    const auto count = [&] { before = live_monsters(); };
    const auto none_made = [&] { EXPECT_EQ(live_monsters(), before); };
    // A name of no race says nothing; a cancelled prompt puts the screen back.
    play_debug(debug_keys(0, "nno such beast\r"), count, none_made);
    play_debug(debug_keys(0, "n\x1b"), count, none_made);
    // Race 0 and the reserved last race make nothing; the first real one is placed.
    play_debug(
        debug_keys(0, "n\x1b"),
        [&] {
            count();
            do_cmd_wiz_named(0, true);
            do_cmd_wiz_named(z_info->r_max - 1, true);
        },
        none_made);
    play_debug(debug_keys(1, "n"), count, [&] { EXPECT_GT(live_monsters(), before); });
}

TEST(DebugCommands, QueryPutsTheMapBackAndTheFlowShowsItsLayers)
{
    whole_game game({.seed = 5});
    game.keys(debug_keys(0, "qw").c_str());
    game.keys(debug_keys(0, "_", false).c_str());
    game.key(' ');
    game.key(27);
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
    int layers = 0;
    for (const std::string &screen : game.screens) {
        if (screen.rfind("Depth 0:", 0) == 0 || screen.rfind("Depth 1:", 0) == 0) {
            layers++; // the flow marks its layer
        } else {
            EXPECT_EQ(screen.find('*'), std::string::npos) << "a mark left on the map";
        }
    }
    EXPECT_EQ(layers, 2);
    EXPECT_EQ(rtrim(game.term().row_text(0)), ""); // row 0 cleared at the end
}

TEST(DebugCommands, QuoteOpensTheSpoilerMenu)
{
    whole_game game({.seed = 5});
    game.keys(debug_keys(0, "\"").c_str());
    game.key(27);
    game.play();
    bool menu = false;
    for (const std::string &screen : game.screens)
        if (screen.find("Create a spoiler file.") != std::string::npos) menu = true;
    EXPECT_TRUE(menu);
}

} // namespace
