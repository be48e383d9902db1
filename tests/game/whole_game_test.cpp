// Whole games over the real lib, driven by keys: start-up, the level loop and its set-up,
// and runs that repeat exactly from their seed.
#include <gtest/gtest.h>

#include <string>

#include "core/message_log.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/timed.h"
#include "save/savefile.h"
#include "support/game_script.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "ui/button.h"
#include "ui/command_repeat.h"
#include "ui/small_commands.h"
#include "core/front_end.h"
#include "world/feature.h"
#include "world/terrain.h"
#include "support/test_term.h"
#include "world/grid.h"

namespace {

// Each seed is played twice with the same keys. The first pass keeps the state digest and every
// captured screen, and the second must reproduce both exactly, so anything that draws on a clock,
// an address or data left over from an earlier game shows up as a difference.
TEST(WholeGame, NewGameStepsAndQuit)
{
    for (u32b seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        std::string state;
        std::vector<std::string> screens;
        for (int pass = 0; pass < 2; pass++) {
            whole_game game({.seed = seed});
            // Three separate steps, each a walk command with its direction. They are what the turn
            // count below measures.
            game.keys(";4;4;4");
            game.key(ctrl('X'));
            game.key(0x1b); // no score prediction after the save
            // The turn is taken at the first wait for a key, because start-up decides what it is
            // by then. The -1 is left standing only if the game never waited.
            s32b first_turn = -1;
            game.on_wait = [&first_turn](int wait) {
                if (wait == 0) first_turn = turn;
            };
            // An ASSERT leaves the whole test, so a game that ends any other way also skips the
            // second pass and the remaining seed. The checks below would mean nothing without a
            // finished game.
            ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
            EXPECT_FALSE(p_ptr->playing);
            EXPECT_FALSE(p_ptr->is_dead);
            EXPECT_TRUE(character_generated);
            EXPECT_TRUE(character_dungeon);
            EXPECT_EQ(p_ptr->depth, 0);
            EXPECT_STREQ(op_ptr->full_name, "Tester");
            EXPECT_GT(p_ptr->max_hp, 0);
            // A player turn at normal speed is ten game turns, so three steps add 30.
            EXPECT_EQ(turn, first_turn + 3 * 10) << "three player turns at normal speed";
            EXPECT_NE(game.screen().find("Town"), std::string::npos);
            if (pass == 0) {
                state = whole_game::state_digest();
                screens = game.screens;
            } else {
                EXPECT_EQ(whole_game::state_digest(), state);
                EXPECT_EQ(game.screens, screens);
            }
        }
    }
}

TEST(WholeGame, StartUpFailures)
{
    {
        // Each block makes its own game, so that one broken start-up can't colour the next. Both
        // the ending and the text are checked, since the same QUIT ending covers all three causes.
        whole_game game({.width = 79});
        EXPECT_EQ(game.play(), whole_game::QUIT);
        EXPECT_EQ(game.quit_text, "main window is too small");
    }
    {
        whole_game game;
        // The window has to go after the game is constructed and before play(), which is where its
        // absence is noticed.
        carnvel_term[0] = nullptr;
        EXPECT_EQ(game.play(), whole_game::QUIT);
        EXPECT_EQ(game.quit_text, "main window does not exist");
    }
    {
        whole_game game;
        const std::string path = game.lib() + "/save/broken";
        std::FILE *f = std::fopen(path.c_str(), "wb");
        // A null handle would be passed straight to fputs, so the test stops here if the file
        // can't be made.
        ASSERT_TRUE(f);
        std::fputs("not a savefile at all", f);
        std::fclose(f);
        // The global savefile path is what play() loads from, so it is pointed at the bad file
        // after the game has been constructed. The size bound keeps a long path inside the buffer.
        std::snprintf(savefile, sizeof savefile, "%s", path.c_str());
        game.key(' '); // past the error message
        EXPECT_EQ(game.play(), whole_game::QUIT);
        EXPECT_EQ(game.quit_text, "broken savefile");
    }
}

TEST(WholeGame, LevelSetUpButtonsAndFeeling)
{
    // The buttons checked below depend on the mouse_buttons preference. With auto_more also on,
    // the script needs no keys for message prompts.
    whole_game game({.seed = 5, .user_prefs = "Y:auto_more\nY:mouse_buttons\n"});
    game.keys("\x1b");
    game.on_wait = [](int wait) {
        // Only the first wait changes the depth. Without this test the prompt on the new level
        // would set leaving again and the level loop would go round once more.
        if (wait == 0) {
            // Down to depth 1 by the level loop, as a staircase would take the player.
            p_ptr->depth = 1;
            // Setting the depth alone moves nobody. It is leaving that ends the current level and
            // lets the loop build the one for the new depth.
            p_ptr->leaving = true;
        }
    };
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
    const char *labels[] = {"[ESC]", "[Ret]", "[Spc]", "[Rpt]", "[Std]"};
    // Runs parallel to labels: entry i is the key sent by the button with label i, so both arrays
    // must keep the same order. KEY_REPEAT is cast because the array holds plain chars.
    const char keys[] = {27, 13, ' ', static_cast<char>(KEY_REPEAT), ','};
    // Asserted rather than expected, since the loop below reads five buttons by index.
    ASSERT_EQ(button_num, 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(button_mse[i].label, labels[i]);
        EXPECT_EQ(button_mse[i].key, keys[i]);
    }
    // The first captured screen belongs to the town, so the buttons are already drawn there, side
    // by side and in table order.
    EXPECT_NE(game.screens.front().find("[ESC][Ret][Spc][Rpt][Std]"), std::string::npos);

    // The town showed no feeling; the new level did.
    EXPECT_EQ(p_ptr->depth, 1);
    // The maximum depth follows although the test never set it, so arriving on the level is what
    // raised it.
    EXPECT_EQ(p_ptr->max_depth, 1);
    int feelings = 0;
    // Each logged message is compared with each feeling text. A total of one, together with no
    // town line below, means the single feeling came from depth 1.
    for (u16b age = 0; age < messages_num(); age++)
        for (const char *text : feeling_text)
            if (std::string(text) == message_str(age)) feelings++;
    EXPECT_EQ(feelings, 1);
    EXPECT_EQ(times_logged("Looks like a typical town."), 0);
}

TEST(WholeGame, RepeatButtonRepeatsTheLastCommand)
{
    // The script holds one step only. The second step can come from nothing but the click made in
    // the hook.
    whole_game game({.seed = 5, .user_prefs = "Y:auto_more\nY:mouse_buttons\n"});
    game.keys(";4");
    s32b first_turn = -1;
    game.on_wait = [&game, &first_turn](int wait) {
        // Once the step is asked for, a click on the button follows.
        if (wait == 0) first_turn = turn;
        // The click is made at the second wait alone. Clicking at every wait would repeat the step
        // without end, and clicking at the first would come before there was a command to repeat.
        if (wait != 1) return;
        const std::string bottom = rtrim(game.term().row_text(23));
        const std::size_t at = bottom.find("[Rpt]");
        // In a lambda this returns from the hook, not from the test. Play then goes on without a
        // click, and the turn count below fails as well.
        ASSERT_NE(at, std::string::npos);
        // One column past the start of the label, so the click falls on the R inside the bracket
        // and not on its edge. Row 23 is the row the label was found in.
        game.term().click(static_cast<int>(at) + 1, 23);
    };
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
    // Ten game turns for the typed step and ten for the repeated one.
    EXPECT_EQ(turn, first_turn + 2 * 10) << "two steps";
    EXPECT_EQ(times_logged("Type '?' for help."), 0);
}

TEST(WholeGame, CheatingDeath)
{
    // Both answers to the same death are tried: 'n' refuses to die and 'y' accepts.
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "not dying" : "dying");
        // Empty preferences leave auto_more unset here, which is why the script carries spaces for
        // the messages.
        whole_game game({.seed = 3, .user_prefs = ""});
        game.keys("\x1b");
        game.key(live ? 'n' : 'y');
        game.keys("    "); // past the messages
        // Everything that cheating death should restore is first spoiled, with values that differ
        // from the results expected below. For example, depth 4 must become 0, age 30 must become
        // 1 and social class 40 must become 0. Otherwise a field that was never touched would
        // pass.
        game.on_wait = [](int wait) {
            if (wait != 0) return;
            op_ptr->opt[OPT_cheat_live] = true;
            p_ptr->depth = 4;
            p_ptr->hp = -3;
            p_ptr->sp = 0;
            p_ptr->max_sp = 5;
            p_ptr->food = 100;
            p_ptr->word_recall = 15;
            p_ptr->social_class = 40;
            p_ptr->age = 30;
            p_ptr->timed[TMD_POISONED] = 10;
            // Both flags are needed: is_dead says how the level ended, and leaving makes the level
            // loop stop so that the death is dealt with.
            p_ptr->is_dead = true;
            p_ptr->leaving = true;
        };
        const whole_game::ending end = game.play();
        // Position 0 means the question stands at the very start of the second captured screen.
        // The size test avoids reading a missing screen, and npos then fails the comparison.
        EXPECT_EQ(game.screens.size() >= 2 ? game.screens[1].find("Die? ") : std::string::npos, 0u);
        if (!live) {
            // The death screen waits for its keys; no new level was made.
            EXPECT_EQ(end, whole_game::SCRIPT_DONE);
            EXPECT_TRUE(p_ptr->is_dead);
            EXPECT_EQ(p_ptr->depth, 4);
            // The accepted death is finished here, so the checks below apply only to the character
            // who lives on.
            continue;
        }
        EXPECT_EQ(end, whole_game::SCRIPT_DONE) << "play goes on in the town";
        EXPECT_FALSE(p_ptr->is_dead);
        EXPECT_EQ(p_ptr->depth, 0);
        EXPECT_EQ(p_ptr->hp, p_ptr->max_hp);
        // The hook left 0 spell points of 5, so 5 means filled to the maximum.
        EXPECT_EQ(p_ptr->sp, 5);
        EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);
        EXPECT_EQ(p_ptr->word_recall, 0);
        EXPECT_EQ(p_ptr->age, 1);
        EXPECT_EQ(p_ptr->social_class, 0);
        EXPECT_STREQ(p_ptr->died_from, "Cheating death");
        // Only the wizard bit is tested, since other bits may share the field.
        EXPECT_TRUE(p_ptr->noscore & NOSCORE_WIZARD);
        bool shown = false;
        for (const std::string &screen : game.screens)
            shown = shown || screen.find("You invoke wizard mode and cheat death.") != std::string::npos;
        EXPECT_TRUE(shown) << "shown while the character was still dead, so not logged";
        EXPECT_GT(times_logged("A tension leaves the air around you..."), 0);
        EXPECT_GE(p_ptr->food, 14999 - 100) << "fed to 14999, less what the turns since digested";
    }
}

TEST(WholeGame, AKeyCancelsARest)
{
    // The body plays the game and makes its own checks on every run, so all it needs is created
    // inside it or reached through the game it is given.
    twice_alike({.seed = 21}, [](whole_game &game) {
        game.keys("R50\r");
        // This key is meant for the game's check for a keypress during the rest, and so is queued
        // apart from the command keys.
        game.poll_key('x');
        EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
        EXPECT_GT(times_logged("Cancelled."), 0);
        EXPECT_EQ(p_ptr->resting, 0);
        // A full rest of 50 player turns is 500 game turns. Counting from turn 1 it would reach
        // 501, so anything lower was cut short.
        EXPECT_LT(turn, 1 + 50 * 10) << "the rest ended early";
        EXPECT_EQ(game.term().script_left(), 0u) << "the key went with the rest";
    });
}

TEST(WholeGame, WalkIntoAnUnknownWall)
{
    twice_alike({.seed = 8}, [](whole_game &game) {
        game.keys(";6");
        s32b first_turn = -1;
        game.on_wait = [&first_turn](int wait) {
            // The grid east of the player is forgotten rock.
            if (wait != 0) return;
            first_turn = turn;
            const int y = p_ptr->pos_y, x = p_ptr->pos_x + 1;
            // The wall is placed while the game waits for the command, just before the step is
            // read, so the player walks into it whatever level the seed made.
            cave_set_feat(y, x, FEAT_GRANITE_SOLID);
            // Clearing the mark makes the grid unknown to the player, which is the case under
            // test. The complement is an int, hence the cast back to a byte.
            cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
        };
        EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
        // The hook holds a reference to first_turn, which dies with this body, while the game
        // belongs to the caller and lives on. Unhooking prevents a later call through a dangling
        // reference.
        game.on_wait = nullptr;
        EXPECT_GT(times_logged("You feel a wall blocking your way."), 0);
        EXPECT_EQ(turn, first_turn + 10) << "the bump took the turn";
        EXPECT_TRUE(cave_info[p_ptr->pos_y][p_ptr->pos_x + 1] & INFO_MARK) << "and the wall is known now";
    });
}

// Where each prompt of the stairs run found the player.
struct stair_stop {
    int depth;
    int feat; // underfoot
    // Compares depth and feature together, which lets the whole vector of stops be checked in one
    // expectation.
    bool operator==(const stair_stop &) const = default;
};

TEST(WholeGame, DownAndUpTheStairs)
{
    // Down from the town, back up, down again, then twice more from a staircase put
    // underfoot.
    const std::vector<stair_stop> expected = {
        {0, FEAT_DOWN_STAIR}, {1, FEAT_UP_STAIR}, {0, FEAT_DOWN_STAIR},
        {1, FEAT_UP_STAIR},   {2, FEAT_UP_STAIR},
    };
    twice_alike({.seed = 31}, [&expected](whole_game &game) {
        std::vector<stair_stop> stops;
        // Five keys match the five expected stops, as each stop is recorded before its key is
        // read. The last '>' leads from depth 2 to 3, and that arrival is checked after play
        // instead.
        game.keys("><>>>");
        game.on_wait = [&stops](int wait) {
            // Recorded before the grid is changed, so a stop shows the staircase the level itself
            // provided and not the one put there by the next line.
            stops.push_back({p_ptr->depth, cave_feat[p_ptr->pos_y][p_ptr->pos_x]});
            // From the fourth prompt on the player stands on an up staircase after coming down.
            // Replacing it with a down staircase lets the next '>' go deeper.
            if (wait >= 3) cave_set_feat(p_ptr->pos_y, p_ptr->pos_x, FEAT_DOWN_STAIR);
        };
        EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;
        // stops is local to this body and the hook refers to it, so the hook must go before the
        // body returns.
        game.on_wait = nullptr;
        EXPECT_EQ(stops, expected);
        EXPECT_EQ(p_ptr->depth, 3);
        EXPECT_EQ(p_ptr->max_depth, 3);
        EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_UP_STAIR) << "arrived on the way back";
        EXPECT_GT(times_logged("You enter a maze of down staircases."), 0);
        EXPECT_GT(times_logged("You enter a maze of up staircases."), 0);
    });
}

} // namespace
