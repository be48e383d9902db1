// The Windows program started as a player starts it: a broken installation, a savefile
// that is not there, and the start-up prompt with the File menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "game_run.h"

namespace fs = std::filesystem;

TEST(StartUp, MissingDirectoryIsReportedBeforeAnyWindow)
{
    game_run run;
    fs::remove_all(run.lib() + "/bone");
    run.start();
    std::string title, text, owner;
    ASSERT_TRUE(run.find_box(20, &title, &text, &owner));
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text.rfind("Cannot find required directory:\\n", 0), 0u) << text;
    EXPECT_NE(text.find("bone"), std::string::npos) << text;
    EXPECT_EQ(owner, "none");
    EXPECT_FALSE(run.window_exists());
    run.answer_box();
    EXPECT_EQ(run.wait_exit(20), 1);
}

TEST(StartUp, MissingSavefileEndsWithItsName)
{
    game_run run;
    run.start({"nosuchsave"});
    std::string title, text, owner;
    ASSERT_TRUE(run.find_box(20, &title, &text, &owner));
    EXPECT_EQ(text, "Cannot find required file:\\nnosuchsave");
    run.answer_box();
    EXPECT_EQ(run.wait_exit(20), 1);
}

TEST(StartUp, PromptWaitsForTheFileMenu)
{
    game_run run;
    run.start();
    ASSERT_TRUE(run.find_window(30));
    screen_cells cells;
    const char prompt[] = "[Choose 'New' or 'Open' from the 'File' menu]";
    ASSERT_TRUE(run.wait_text(prompt, 30, &cells)) << cells.dump();
    int x = 0, y = 0;
    cells.find(prompt, &x, &y);
    EXPECT_EQ(x, 17);
    EXPECT_EQ(y, 23);
    run.keep_shot("start-prompt");

    // Nothing happens until the menu is used.
    run.type("abc");
    EXPECT_TRUE(run.running());
    run.click_menu(0);
    run.key("x");
    EXPECT_EQ(run.wait_exit(20), 0);
}
