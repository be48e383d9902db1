// The game's screens in whole games played by scripted keys: the subwindows following the
// turns, the options, the screen dumps, the character screen and the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "support/whole_game.h"
#include "ui/subwindows.h"
#include "ui/window_flags.h"
#include "world/monster.h"

namespace {

// Plays whole games from keys queued in advance, at 80x24 and again at 100x30, and checks the
// screens, the player's options and the files written. The keys and any on_wait hook must be in
// place before play(), which runs the game to its end. Subwindow contents change from wait to
// wait, so they are read inside on_wait; other results are read after play() returns. The active
// terminal, message log, monster list and options are globals shared with the game, so code that
// switches terminals or turns on window flags has to undo it.
struct screen_size {
    int width, height;
};
constexpr screen_size sizes[] = {{80, 24}, {100, 30}};

// Term_get_size takes no terminal, so t is made active just to be measured, and the old one is
// restored because on_wait calls this in the middle of a game. A blank row comes out as a bare
// newline.
std::string rows_of(test_term &t)
{
    int w, h;
    term *old = Term;
    t.activate();
    Term_get_size(&w, &h);
    Term_activate(old);
    std::string out;
    for (int y = 0; y < h; y++)
        out += rtrim(t.wanted_row_text(y)) + "\n";
    return out;
}

int visible_monsters()
{
    int n = 0;
    for (int i = 1; i < mon_max; i++)
        if (mon_list[i].race_idx && mon_list[i].visible) n++;
    return n;
}

TEST(ScreensInAGame, SubwindowsFollowEachTurn)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size.width);
        whole_game game({.seed = 1, .width = size.width, .height = size.height});
        test_term messages({.width = 60, .height = 8, .slot = 1, .activate = false});
        test_term monsters({.width = 40, .height = 12, .slot = 2, .activate = false});
        for (int i = 0; i < 15; i++)
            game.keys(";4");
        game.key(ctrl('X'));
        game.key(0x1b);
        int checked = 0, seen = 0;
        game.on_wait = [&](int wait) {
            // The windows are turned on from inside the running game, with the redraw bits set so
            // that both get a first drawing. Numbers 1 and 2 match the slots of the two terms
            // above.
            if (wait == 0) {
                subwindow_set_flags(1, PW_MESSAGE);
                subwindow_set_flags(2, PW_MONLIST);
                p_ptr->redraw |= PR_MESSAGE | PR_MONLIST;
                return;
            }
            if (wait == 1 || !character_dungeon) return; // the first redraw is to come
            // What the windows show is what the game holds at this wait.
            const std::string shown = rows_of(monsters);
            const int n = visible_monsters();
            if (n == 0) {
                EXPECT_EQ(shown.substr(0, 20), "You see no monsters.");
            } else {
                seen++;
                // The text stops at "monster", so the same prefix serves for 1 and for 3 whatever
                // ending follows.
                const std::string head = "You can see " + std::to_string(n) + " monster";
                EXPECT_EQ(shown.substr(0, head.size()), head) << shown;
            }
            if (messages_num()) {
                std::string newest = message_str(0);
                // A message repeated three times is one log entry, shown as "text <3x>". The count
                // is added before the cut to 60 columns, so a long message can lose it. Row 7 is
                // the bottom of the 8-row window.
                if (message_count(0) > 1) newest += " <" + std::to_string(message_count(0)) + "x>";
                EXPECT_EQ(rtrim(messages.wanted_row_text(7)), rtrim(newest.substr(0, 60)));
            }
            checked++;
        };
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
        // Cleared while both terms still exist; they are destroyed at the end of this pass.
        const u32b none[8] = {};
        subwindows_set_flags(none, 8);
        // Without these two checks the test would pass even if on_wait never compared anything.
        EXPECT_GE(checked, 12);
        EXPECT_GT(seen, 0) << "the town's folk came into view" << game.screens.back() << mon_cnt;
    }
}

bool any_screen_has(const whole_game &game, const std::string &text)
{
    for (const std::string &s : game.screens)
        if (s.find(text) != std::string::npos) return true;
    return false;
}

// Binary mode keeps the byte count exact for size checks. A file that cannot be opened gives the
// same empty string as an empty one.
std::string file_text(const std::string &path)
{
    std::string out;
    if (std::FILE *f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

TEST(ScreensInAGame, OptionsChangedInPlay)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size.width);
        whole_game game({.seed = 3, .width = size.width, .height = size.height});
        test_term messages({.width = 60, .height = 8, .slot = 1, .activate = false});
        game.keys("=");
        game.keys("ak"); // the interface page, down to show_lists
        game.keys("y\x1b");
        game.keys("h5\r");          // the hitpoint warning
        game.keys("w6222222t\x1b"); // the message flag of window 1
        game.key(0x1b);
        game.key('V'); // a message for the window
        game.key(ctrl('S'));
        game.key(ctrl('X'));
        game.key(0x1b);
        std::vector<std::string> shown;
        // Every wait is kept because later messages may push the wanted line out of the window.
        game.on_wait = [&](int) { shown.push_back(rows_of(messages)); };
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
        bool saved_shown = false;
        for (const std::string &s : shown)
            saved_shown = saved_shown || s.find("You are playing Carnvel/65") != std::string::npos;
        EXPECT_TRUE(saved_shown) << "the message window follows the messages";
        EXPECT_TRUE(op_ptr->opt[OPT_show_lists]);
        EXPECT_EQ(op_ptr->hitpoint_warn, 5);
        EXPECT_EQ(op_ptr->window_flag[1], PW_MESSAGE);
        EXPECT_TRUE(any_screen_has(game, "Options Menu"));
        EXPECT_TRUE(any_screen_has(game, "Always show lists"));
        const u32b none[8] = {};
        subwindows_set_flags(none, 8);
    }
}

TEST(ScreensInAGame, ScreenDumpSavedAndLoaded)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size.width);
        // No auto_more: the loaded dump stays until a key.
        whole_game game({.seed = 3, .user_prefs = "", .width = size.width, .height = size.height});
        game.keys(")t ");
        game.keys("(");
        game.key(' ');
        game.key(ctrl('X'));
        game.key(0x1b);
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
        const std::string dump = file_text(game.lib() + "/user/dump.txt");
        // Text and colours each take 24 rows of 79 cells plus a newline, 1920 bytes, and a blank
        // line: 3842 in all. Row 5 therefore starts at byte 400.
        ASSERT_EQ(dump.size(), 2u * 24 * 80 + 2);
        // A town row of the dump, as the loaded dump showed it and as the map shows again.
        const std::string row = rtrim(dump.substr(5 * 80, 79));
        // A blank row would trim to nothing, and an empty string is found in any screen, so the
        // last check would prove nothing.
        ASSERT_NE(row.find('#'), std::string::npos) << dump;
        EXPECT_TRUE(any_screen_has(game, "Screen dump loaded."));
        EXPECT_NE(game.screens.back().find(row), std::string::npos);
    }
}

TEST(ScreensInAGame, CharacterScreenAndHelp)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size.width);
        whole_game game({.seed = 3, .width = size.width, .height = size.height});
        game.keys("C");
        game.keys("h");
        // The backspaces clear the offered name before the new one is typed. The file prompt is
        // then accepted as offered, so Rowan.txt shows that it follows the new name.
        game.keys("c\b\b\b\b\b\bRowan\r");
        game.keys("f\r");
        game.key(0x1b);
        game.keys("?");
        game.key(0x1b);
        game.key(ctrl('X'));
        game.key(0x1b);
        EXPECT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
        EXPECT_STREQ(op_ptr->full_name, "Rowan");
        EXPECT_TRUE(any_screen_has(game, "['c' to change name, 'f' to file, 'h' to change mode, or ESC]"));
        EXPECT_FALSE(file_text(game.lib() + "/user/Rowan.txt").empty());
        EXPECT_NE(game.screens.back().find("Town"), std::string::npos) << "the map is back";
    }
}

} // namespace
