// The help viewer over files of the test's own help and info directories.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/message_log.h"
#include "core/term.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "support/fatal_hooks.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/message_line.h"
#include "core/color.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "ui/show_file.h"

class ShowFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        init_file_paths((lib.path() + "/").c_str());
        std::filesystem::create_directories(lib.file("help"));
        std::filesystem::create_directories(lib.file("info"));
        messages_init();
        op_ptr->opt[OPT_auto_more] = true;
        character_generated = true; // messages are logged
    }
    // A help file of n numbered lines "line 0" ... with extra text before them.
    void numbered(const char *name, int n, const std::string &before = "")
    {
        std::string text = before;
        for (int i = 0; i < n; i++)
            text += "line " + std::to_string(i) + "\n";
        lib.write(std::string("help/") + name, text);
    }
    // The screen at each wait for a key: its top, first and bottom rows.
    void watch()
    {
        tt.on_xtra = [this](int request, int value) {
            if (request != TERM_XTRA_EVENT || value != 1) return;
            tops.push_back(rtrim(tt.wanted_row_text(0)));
            firsts.push_back(rtrim(tt.wanted_row_text(2)));
            bottoms.push_back(rtrim(tt.wanted_row_text(23)));
        };
    }
    // Types the keys one at a time: no poll finds a key before the viewer waits for it.
    void type(const char *keys)
    {
        for (const char *k = keys; *k; k++) {
            tt.gap(100);
            tt.key(static_cast<unsigned char>(*k));
        }
    }
    std::string last_message() { return messages_num() ? message_str(0) : ""; }
    temp_dir lib;
    test_term tt;
    std::vector<std::string> tops, firsts, bottoms;
};

TEST_F(ShowFileTest, HiddenLinesMenusAndTheBottomLine)
{
    numbered("long.txt", 45, "***** a hidden note\n");
    lib.write("help/menu.txt", "***** [a] long.txt\n***** [A] long.txt\nChoose:\n");
    numbered("short.txt", 3);
    watch();
    type("\x1b");
    EXPECT_TRUE(show_file("long.txt", nullptr, 0, 0));
    type("\x1b");
    EXPECT_TRUE(show_file("short.txt", nullptr, 0, 0));
    type("A\x1b"); // an upper-case entry opens nothing
    EXPECT_TRUE(show_file("menu.txt", nullptr, 0, 0));
    type("a\x1b\x1b"); // the letter opens its file inside
    EXPECT_TRUE(show_file("menu.txt", nullptr, 0, 0));
    ASSERT_EQ(tops.size(), 7u);
    EXPECT_EQ(tops[0], "[Carnvel/65 0.0.1 dev, Help file 'long.txt', Line 0-20/45]");
    EXPECT_EQ(firsts[0], "line 0");
    EXPECT_EQ(bottoms[0], "[Press Space to advance, or ESC to exit.]");
    EXPECT_EQ(tops[1], "[Carnvel/65 0.0.1 dev, Help file 'short.txt', Line 0-20/3]");
    EXPECT_EQ(bottoms[1], "[Press ESC to exit.]");
    EXPECT_EQ(bottoms[2], "[Press a Number, or ESC to exit.]");
    EXPECT_EQ(firsts[3], "Choose:");
    EXPECT_EQ(firsts[5], "line 0"); // the nested viewer
    EXPECT_EQ(firsts[6], "Choose:");
}

TEST_F(ShowFileTest, MotionsStayInsideTheFile)
{
    numbered("long.txt", 45);
    numbered("short.txt", 3);
    watch();
    type(" 2 1-8977\x1b"); // page down, line down, page down (clamped), end, up a page...
    show_file("long.txt", nullptr, 0, 0);
    type("1 \x1b");
    show_file("short.txt", nullptr, 0, 0);
    const std::vector<std::string> want = {"line 0", "line 20", "line 21", "line 25", "line 25",
                                           "line 5", "line 4",  "line 0",  "line 0",  "line 0",
                                           "line 0", "line 0",  "line 0"};
    EXPECT_EQ(firsts, want);
}

TEST_F(ShowFileTest, AnchorsAndUnknownTags)
{
    numbered("tags.txt", 30, "intro\n***** <speed>\nSpeed matters.\n");
    watch();
    type("\x1b\x1b");
    show_file("tags.txt#speed", nullptr, 0, 0);
    show_file("tags.txt#nothing", nullptr, 0, 0);
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0], "Speed matters.");
    EXPECT_EQ(firsts[1], "intro");
}

TEST_F(ShowFileTest, QuestionMarkLeavesEveryViewerEscapeOne)
{
    lib.write("help/menu.txt", "***** [b] inner.txt\nOuter\n");
    lib.write("info/inner.txt", "Inner\n"); // found in the info directory
    watch();
    type("b?");
    EXPECT_FALSE(show_file("menu.txt", nullptr, 0, 0));
    type("b\x1b\x1b");
    EXPECT_TRUE(show_file("menu.txt", nullptr, 0, 0));
    EXPECT_EQ(tops[1], "[Carnvel/65 0.0.1 dev, Info file 'inner.txt', Line 0-20/1]");
    EXPECT_EQ(firsts[3], "Inner");
    EXPECT_EQ(firsts[4], "Outer");
}

TEST_F(ShowFileTest, SearchAndHighlight)
{
    lib.write("help/find.txt", "alpha\nbeta\nThe Lantern Keeper\ngamma\n");
    watch();
    // Found below the top, ignoring case; then the page moves to it and stays highlighted.
    type("/lantern\r\x1b");
    show_file("find.txt", nullptr, 0, 0);
    EXPECT_EQ(firsts.back(), "The Lantern Keeper");
    byte a;
    char c;
    Term_what(4, 2, &a, &c);
    EXPECT_EQ(a, COLOR_YELLOW);

    // With case sensitivity on, lower case misses; the page stays where it was.
    firsts.clear();
    type("!/lantern\r\x1b");
    show_file("find.txt", nullptr, 0, 0);
    EXPECT_EQ(firsts.back(), "alpha");
    EXPECT_EQ(last_message(), "Search string not found!");
}

TEST_F(ShowFileTest, EmptyHighlightStillReadsTheNextKey)
{
    numbered("long.txt", 45);
    watch();
    type("&\r \x1b"); // nothing to highlight, then a page down
    show_file("long.txt", nullptr, 0, 0);
    EXPECT_EQ(firsts.back(), "line 20");
}

TEST_F(ShowFileTest, MissingFiles)
{
    numbered("short.txt", 3);
    EXPECT_TRUE(show_file("absent.txt", nullptr, 0, 0));
    EXPECT_EQ(last_message(), "Cannot open 'absent.txt'.");
    type("%x\r\x1b"); // typing replaces the offered name
    EXPECT_TRUE(show_file("short.txt", nullptr, 0, 0));
    EXPECT_EQ(last_message(), "Cannot open 'x'.");
}

TEST(StringLower, BytesAboveAsciiStayAsTheyAre)
{
    char text[] = "MiXeD \xC9t\xE9 42";
    string_lower(text);
    EXPECT_STREQ(text, "mixed \xC9t\xE9 42");
}
