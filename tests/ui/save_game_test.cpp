// Whole games that pause or end: the save command, saving and quitting (also when the save
// fails), suicide with the death screen, a death by a monster and a winner's retirement.
#include "ui/save_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/file.h"
#include "core/message_log.h"
#include "data/paths.h"
#include "player/damage.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/whole_game.h"
#include "ui/scores.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so that no line ends are converted in a savefile. A file
// that cannot be opened gives an empty string.
std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Any captured screen counts, not only the last, so a test can look for text that was drawn over
// later.
bool shown(const whole_game &game, const char *text)
{
    for (const std::string &s : game.screens)
        if (s.find(text) != std::string::npos) return true;
    return false;
}

// The entries of the score file as the game reads it.
int scores(score_record *list)
{
    // The caller's list needs room for MAX_HISCORES records; the result is how many were read.
    return highscore_read(list, MAX_HISCORES);
}

const whole_game_setup sizes[] = {{.seed = 21}, {.seed = 21, .width = 100, .height = 30}};

TEST(GameEnd, SaveAndPlayOn)
{
    for (const whole_game_setup &setup : sizes) {
        SCOPED_TRACE(setup.width);
        whole_game game(setup);
        game.key(ctrl('S'));
        EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE) << "play goes on";
        EXPECT_TRUE(p_ptr->playing);
        // The file says "(saved)", but the character in memory must be "(alive and well)" again,
        // as play goes on.
        EXPECT_STREQ(p_ptr->died_from, "(alive and well)");
        const std::string file = file_text(savefile);
        EXPECT_NE(file.find("(saved)"), std::string::npos);
        EXPECT_TRUE(shown(game, "Saving game... done."));
    }
}

TEST(GameEnd, SaveAndQuitShowsThePrediction)
{
    for (const whole_game_setup &setup : sizes) {
        SCOPED_TRACE(setup.width);
        whole_game game(setup);
        game.key(ctrl('X'));
        // Return answers the "Press Return (or Escape)" line, which comes before the score list.
        game.key('\r');
        game.key(27); // the score list
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED);
        EXPECT_TRUE(shown(game, "Saving game... done.                    Press Return (or Escape)."));
        EXPECT_TRUE(shown(game, "Hall of Fame"));
        EXPECT_TRUE(shown(game, "Killed by nobody (yet!) in the town"));
        EXPECT_TRUE(fs::exists(savefile));
    }
}

// A failed save keeps the game in play on its level, and the last good savefile.
TEST(GameEnd, QuitWhenTheSaveFailsPlaysOn)
{
    whole_game game;
    game.key(ctrl('S'));
    game.key(ctrl('X'));
    std::string good;
    // Ctrl-S makes the good save. At the first wait where it exists, the hook copies it and puts a
    // directory, itself not empty, where the ".new" file belongs, so that the save by Ctrl-X
    // fails. Once "good" is filled the hook does nothing more.
    game.on_wait = [&](int) {
        if (!good.empty() || !fs::exists(savefile)) return;
        good = file_text(savefile);
        fs::create_directories(std::string(savefile) + ".new" + PATH_SEP + "in the way");
    };
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE);
    // Shows that the hook did its work; otherwise nothing would have blocked the second save.
    ASSERT_FALSE(good.empty());
    bool failed = false; // shown in the message line, which the level's redraw leaves
    for (u16b age = 0; age < messages_num(); age++)
        failed |= !std::strcmp(message_str(age), "Saving game... failed!");
    EXPECT_TRUE(failed);
    EXPECT_FALSE(shown(game, "Press Return (or Escape)."));
    EXPECT_TRUE(p_ptr->playing);
    EXPECT_FALSE(p_ptr->is_dead);
    EXPECT_EQ(file_text(savefile), good);
}

TEST(GameEnd, SuicideShowsTheDeathScreen)
{
    for (const whole_game_setup &setup : sizes) {
        SCOPED_TRACE(setup.width);
        whole_game game(setup);
        // Q is confirmed by y and then by @ here; the winner in the last test needs only the y.
        game.keys("Qy@");
        game.keys("i   ");  // the sheet, and the pack
        game.keys("v");     // the scores: none, as this character is not entered
        game.keys("m\x1b"); // the messages
        game.keys("h\x1b"); // the history
        game.keys("x\x1b"); // no item examined
        game.keys("qn");    // not yet
        game.keys("qy");
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED);
        EXPECT_TRUE(shown(game, "HERE LIES"));
        EXPECT_TRUE(shown(game, "by Quitting."));
        EXPECT_TRUE(shown(game, "Hit any key to see more information:"));
        EXPECT_TRUE(shown(game, "Message recall ("));
        EXPECT_TRUE(shown(game, "|   TURN  | DEPTH |LEVEL| EVENT"));
        // Either text will do, as it depends on what the character carries.
        EXPECT_TRUE(shown(game, "You have nothing to examine.") || shown(game, "Examine which item?"));
        // The question comes up for "qn" and again for "qy". Screens are counted, and one question
        // may be on several of them, hence at least two.
        int asked = 0;
        for (const std::string &s : game.screens)
            asked += s.find("Do you want to quit?") != std::string::npos;
        EXPECT_GE(asked, 2);
        score_record list[MAX_HISCORES];
        EXPECT_EQ(scores(list), 0);
    }
}

TEST(GameEnd, DeathByAMonsterIsScored)
{
    whole_game game;
    game.on_wait = [](int wait) {
        // The blow falls at wait number 0 only, so it is dealt once and not again on the death
        // screen.
        if (wait == 0) take_hit(10000, "a hill giant");
    };
    game.keys("R\r");
    game.keys("qy");
    EXPECT_EQ(game.play(), whole_game::GAME_ENDED);
    EXPECT_TRUE(shown(game, "by a hill giant."));
    score_record list[MAX_HISCORES];
    ASSERT_EQ(scores(list), 1);
    EXPECT_STREQ(list[0].cause, "a hill giant");
    EXPECT_STREQ(list[0].name, "Tester");
}

TEST(GameEnd, AWinnerRetires)
{
    whole_game game;
    s32b gold = 0;
    game.on_wait = [&](int wait) {
        // The gold must be noted before retiring adds 10000000 to it. Noted again at a later wait,
        // it could include that sum, and the check below would fail.
        if (wait) return;
        p_ptr->total_winner = 1;
        gold = p_ptr->gold;
    };
    game.keys("Qy");
    game.key(' '); // the crown
    game.keys("qy");
    EXPECT_EQ(game.play(), whole_game::GAME_ENDED);
    EXPECT_TRUE(shown(game, "All Hail the Mighty King!"));
    EXPECT_TRUE(shown(game, "Magnificent"));
    EXPECT_EQ(p_ptr->depth, 0);
    EXPECT_EQ(p_ptr->gold, gold + 10000000);
    score_record list[MAX_HISCORES];
    ASSERT_EQ(scores(list), 1);
    // Quitting keeps other characters off the list; a winner is entered, with this cause in its
    // place.
    EXPECT_STREQ(list[0].cause, "Ripe Old Age");
}

} // namespace
