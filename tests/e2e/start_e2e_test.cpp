// The Windows program started as a player starts it: a broken installation, a savefile
// that is not there, and the start-up prompt with the File menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

TEST(StartUp, ResizedWindowKeptInTheSettings)
{
    game_run run;
    run.start();
    ASSERT_TRUE(run.find_window(30));
    ASSERT_TRUE(run.wait_text("[Choose 'New'", 30));
    ASSERT_EQ(run.cols(), 80);
    run.drag_corner(160, 26);
    ASSERT_TRUE(run.find_window(10));
    EXPECT_EQ(run.cols(), 100);
    EXPECT_EQ(run.rows(), 26);
    screen_cells cells;
    // The terminal took the new size: its rows are as wide as the window's cells.
    EXPECT_TRUE(run.wait_screen([](const screen_cells &c) { return c.find("[Choose 'New'"); }, 10, &cells))
        << cells.dump();
    run.keep_shot("resized");
    run.click_menu(0);
    run.key("x");
    ASSERT_EQ(run.wait_exit(20), 0);

    const auto ini = e2e_read_ini(run.app() + "/carnvel.INI");
    ASSERT_TRUE(ini.count("Carnvel"));
    EXPECT_EQ(ini.at("Carnvel").at("Graphics"), "0");
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(ini.count("Term-" + std::to_string(i))) << i;
    EXPECT_EQ(ini.at("Term-0").at("NumCols"), "100");
    EXPECT_EQ(ini.at("Term-0").at("NumRows"), "26");
    EXPECT_EQ(ini.at("Term-0").at("Visible"), "1");
    EXPECT_EQ(ini.at("Term-1").at("Visible"), "0");
}

TEST(StartUp, SubWindowShownAndHiddenFromTheWindowMenu)
{
    game_run run;
    run.start();
    ASSERT_TRUE(run.find_window(30));
    ASSERT_TRUE(run.wait_text("[Choose 'New'", 30));
    int status = 1;
    for (bool shown : {true, false}) {
        // Window, Visibility, the second row: Term-1.
        run.click_menu(1);
        run.key("v");
        run.key("Down");
        run.key("Return");
        const std::string query =
            "wine " + std::string(CARNVEL_WIN_BUILD_DIR) + "/win_query.exe window Term-1";
        for (int tries = 0; tries < 25; ++tries) {
            e2e_command(query + " </dev/null", &status);
            if ((status == 0) == shown) break;
            e2e_command("sleep 0.2");
        }
        EXPECT_EQ(status == 0, shown) << (shown ? "shown" : "hidden");
        if (shown) run.keep_shot("term-1-shown");
    }
    run.click_menu(0);
    run.key("x");
    EXPECT_EQ(run.wait_exit(20), 0);
}

// Windows quotes a path that holds blanks; the whole quoted path names the savefile.
TEST(StartUp, QuotedSavefilePathWithBlanks)
{
    game_run run;
    const std::string dir = run.app() + "/my saves";
    fs::create_directories(dir);
    std::ofstream(dir + "/save 1") << "x";
    const std::string path = run.windows_path(dir + "/save 1");
    run.start({path});
    // Start-up goes past the savefile check: no box names a cut path, and a program that
    // ends meanwhile ends well.
    std::string text;
    const bool box = run.find_box(8, nullptr, &text, nullptr);
    EXPECT_FALSE(box && text.rfind("Cannot find required file", 0) == 0) << text;
    if (!run.running()) {
        EXPECT_EQ(run.wait_exit(1), 0);
    }
}
