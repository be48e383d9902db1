// Whole games born through the birth screens by keys, over the real lib at both sizes of
// the main window: a point-based character, a rolled one, the help and the options on
// the way, and the first screen of the town.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "player/player.h"
#include "support/golden.h"
#include "support/whole_game.h"

namespace {

struct screen_size {
    int width, height;
};
constexpr screen_size sizes[] = {{80, 24}, {100, 30}};

std::string size_name(const screen_size &size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

using stat_row = std::array<s16b, A_MAX>;

// What a run shows and leaves: the screens at each wait, in text and as golden images,
// the statistics at each wait, and the state once the script is used up.
struct birth_run {
    whole_game::ending end;
    std::string quit_text;
    std::vector<std::string> screens;
    std::vector<std::string> last_rows;
    std::vector<std::string> images;
    std::vector<stat_row> stats;
    stat_row final_stats;
    std::string state;
    std::string name;
    int sex, race, cls;
};

stat_row stat_maxima()
{
    stat_row row{};
    for (int i = 0; i < A_MAX; i++)
        row[static_cast<std::size_t>(i)] = p_ptr->stat_max[i];
    return row;
}

birth_run play_birth(const screen_size &size, u32b seed, const char *keys, bool birth_screens = true)
{
    whole_game game(
        {.seed = seed, .birth_screens = birth_screens, .width = size.width, .height = size.height});
    game.keys(keys);
    birth_run run{};
    game.on_wait = [&](int) {
        run.images.push_back(screen_image(game.term()));
        run.stats.push_back(stat_maxima());
    };
    run.end = game.play();
    run.quit_text = game.quit_text;
    run.screens = game.screens;
    for (int y = 0; y < size.height; y++)
        run.last_rows.push_back(rtrim(game.term().row_text(y)));
    run.final_stats = stat_maxima();
    run.state = whole_game::state_digest();
    run.name = op_ptr->full_name;
    run.sex = p_ptr->sex;
    run.race = p_ptr->race;
    run.cls = p_ptr->class_idx;
    return run;
}

// The first wait whose screen shows the text, or -1.
int first_wait_with(const birth_run &run, const std::string &text, int from = 0)
{
    for (int i = from; i < static_cast<int>(run.screens.size()); i++)
        if (run.screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

// Who the keys made.
struct character {
    const char *name;
    int sex, race, cls;
    const char *race_name, *class_name;
};

// The character as born, and the first screen of the town: the map beside its sidebar.
void expect_born_into_town(const birth_run &run, const character &want)
{
    ASSERT_EQ(run.end, whole_game::SCRIPT_DONE) << run.quit_text;
    EXPECT_EQ(run.name, want.name);
    EXPECT_EQ(run.sex, want.sex);
    EXPECT_EQ(run.race, want.race);
    EXPECT_EQ(run.cls, want.cls);
    const std::vector<std::string> &rows = run.last_rows;
    EXPECT_EQ(rows[1].rfind(want.race_name, 0), 0u) << rows[1];
    EXPECT_EQ(rows[3].rfind(want.class_name, 0), 0u) << rows[3];
    EXPECT_EQ(rows[4].rfind("LEVEL      1", 0), 0u) << rows[4];
    EXPECT_EQ(rows[6].rfind("AU ", 0), 0u) << rows[6];
    EXPECT_NE(run.screens.back().find("Town"), std::string::npos);
    EXPECT_NE(run.screens.back().find('@'), std::string::npos);
    EXPECT_EQ(run.screens.back().find("Please select your character"), std::string::npos);
}

void expect_same_run(const birth_run &a, const birth_run &b)
{
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.screens, b.screens);
}

// A point-based character, through the help and the options on the way.
constexpr const char point_based_keys[] = "b\r"    // sex: the second, male
                                          "?\x1b"  // race: the help, and back
                                          "c\r"    // the third race
                                          "=\x1b"  // class: the options, and back
                                          "b\r"    // the second class
                                          "\r"     // point-based
                                          "\x1b\r" // back to the method, and point-based again
                                          "66"     // two steps of strength
                                          "26"     // one of intelligence...
                                          "4"      // ...sold again
                                          "886"    // up past strength to charisma, one step
                                          "\r"     // accepted
                                          "Wren\r" // the name
                                          "y";     // and the character

TEST(BirthGames, PointBasedThroughHelpAndOptions)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size_name(size));
        const birth_run run = play_birth(size, 21, point_based_keys);
        expect_born_into_town(run, {"Wren", 1, 2, 1, "Aelder", "Thaumaturge"});

        // "?" in the race menu shows the birth help; Escape comes back to the menus.
        const int help = first_wait_with(run, "Help file 'birth.txt'");
        ASSERT_GE(help, 0);
        expect_golden_text("birth_help_" + size_name(size), run.images[static_cast<std::size_t>(help)]);
        const std::string &after_help = run.screens[static_cast<std::size_t>(help + 1)];
        EXPECT_NE(after_help.find("Please select your character"), std::string::npos);
        EXPECT_NE(after_help.find("Highborn"), std::string::npos) << "the race menu is back";
        EXPECT_NE(after_help.find("Your 'race'"), std::string::npos);
        // Beside the menu, the race under the cursor in full.
        for (const char *shown : {"Hit die: ", "Experience: ", "Infravision: "})
            EXPECT_NE(after_help.find(shown), std::string::npos) << shown;

        // "=" in the class menu opens the options; Escape comes back to the class menu.
        const int options = first_wait_with(run, "Options Menu", help);
        ASSERT_GE(options, 0);
        const std::string &after_options = run.screens[static_cast<std::size_t>(options + 1)];
        EXPECT_NE(after_options.find("Templar"), std::string::npos) << "the class menu is back";
        EXPECT_NE(after_options.find("Your 'class'"), std::string::npos);
        for (const char *shown : {"Hit die: ", "Experience: "})
            EXPECT_NE(after_options.find(shown), std::string::npos) << shown;

        // Back from the point-based table, the method stage draws all four columns again.
        const int table = first_wait_with(run, "Total Cost");
        ASSERT_GE(table, 0);
        const std::string &method_again = run.screens[static_cast<std::size_t>(table + 1)];
        for (const char *shown :
             {"Please select your character", "Male", "Aelder", "Thaumaturge", "Point-based"})
            EXPECT_NE(method_again.find(shown), std::string::npos) << shown;

        // The purchase as the keys made it, seen from the table's first wait to its last.
        const int bought = first_wait_with(run, "Total Cost", table + 1);
        const int name = first_wait_with(run, "Enter a name for your character");
        ASSERT_GE(bought, 0);
        ASSERT_GT(name, bought);
        const stat_row &before = run.stats[static_cast<std::size_t>(bought)];
        const stat_row &after = run.stats[static_cast<std::size_t>(name)];
        EXPECT_GT(after[A_STR], before[A_STR]);
        EXPECT_EQ(after[A_INT], before[A_INT]);
        EXPECT_GT(after[A_CHR], before[A_CHR]);
        for (int s : {A_WIS, A_DEX, A_CON})
            EXPECT_EQ(after[static_cast<std::size_t>(s)], before[static_cast<std::size_t>(s)]);
        EXPECT_EQ(run.final_stats, after);

        expect_golden_text("birth_points_" + size_name(size), run.images[static_cast<std::size_t>(name - 1)]);
        expect_golden_text("birth_name_" + size_name(size), run.images[static_cast<std::size_t>(name)]);
        const int confirm = first_wait_with(run, "['ESC' to step back, 'S' to start over");
        ASSERT_GT(confirm, name);
        expect_golden_text("birth_confirm_" + size_name(size), run.images[static_cast<std::size_t>(confirm)]);

        expect_same_run(run, play_birth(size, 21, point_based_keys));
    }
}

// A rolled character that goes back to its first roll.
constexpr const char rolled_keys[] = "\r\r\r" // the first sex, race and class
                                     "b\r"    // the roller
                                     "r"      // a second roll
                                     "p"      // back to the first
                                     "\r"     // accepted
                                     "Ash\r"  // the name
                                     "y";     // and the character

TEST(BirthGames, RolledWithThePreviousRoll)
{
    for (const screen_size &size : sizes) {
        SCOPED_TRACE(size_name(size));
        const birth_run run = play_birth(size, 22, rolled_keys);
        expect_born_into_town(run, {"Ash", 0, 0, 0, "Lowlander", "Sellsword"});

        // The first roll offers no previous one; the second does, and "p" brings the first
        // back, which is the one the character keeps.
        const int first = first_wait_with(run, "'r' to reroll");
        ASSERT_GE(first, 0);
        EXPECT_EQ(run.screens[static_cast<std::size_t>(first)].find("'p' for prev"), std::string::npos);
        const std::string &second = run.screens[static_cast<std::size_t>(first + 1)];
        EXPECT_NE(second.find("'p' for prev"), std::string::npos);
        const stat_row &roll1 = run.stats[static_cast<std::size_t>(first)];
        const stat_row &roll2 = run.stats[static_cast<std::size_t>(first + 1)];
        const stat_row &back = run.stats[static_cast<std::size_t>(first + 2)];
        EXPECT_NE(roll1, roll2);
        EXPECT_EQ(back, roll1);
        EXPECT_EQ(run.final_stats, roll1);
        expect_golden_text("birth_roller_" + size_name(size),
                           run.images[static_cast<std::size_t>(first + 1)]);

        expect_same_run(run, play_birth(size, 22, rolled_keys));
    }
}

TEST(BirthGames, BirthByCommandsKeepsTheBirthScreensOut)
{
    // The game's own screens are in place, but the birth screens' hook never replaces the
    // script's answers: no key is read before the town.
    const birth_run run = play_birth(sizes[0], 23, "", false);
    ASSERT_EQ(run.screens.size(), 1u) << "the screen at the end only: no key was read";
    expect_born_into_town(run, {"Tester", 1, 0, 0, "Lowlander", "Sellsword"});
}

} // namespace
