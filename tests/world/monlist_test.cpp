// The visible-monster list on the main screen and in a subwindow.
#include "world/monlist.h"

#include <gtest/gtest.h>

#include <string>

#include "player/player.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/monster_world.h"
#include "support/test_term.h"
#include "core/color.h"
#include "core/term.h"

namespace {

// A row of the main screen's list, from the list's column on.
std::string list_row(const test_term &tt, int y)
{
    // The row must still hold at least 13 characters after trimming; substr throws
    // std::out_of_range on a shorter one, which fails the test.
    return rtrim(tt.wanted_row_text(y)).substr(13);
}

// Fills a small room with monsters whose visible flag is set by hand, calls display_monlist and
// reads back the text the active terminal was asked to show. The main screen and a subwindow get
// different layouts: the first puts its rows at column 13 and pages, the second starts at column 0
// and sums up what does not fit. Tests therefore choose the terminal's size and slot before
// listing.
class MonsterListing : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        build_ascii_level({"@...........", "............", "............"});
    }

    // A monster of the race that the player perceives (or not).
    void show(int race, int x, bool visible = true)
    {
        s16b m = put_monster(race, 2, x);
        // Written after placing, because placing runs an update that decides visibility for
        // itself. No update may follow before the list is drawn.
        mon_list[m].visible = visible;
    }
};

TEST_F(MonsterListing, CountsByRaceOnTheMainScreen)
{
    test_term tt;
    p_ptr->depth = 5;
    for (int x = 1; x <= 3; x++)
        show(R_ORC, x);
    show(R_GRIP, 4);
    show(R_KOBOLD, 5, false); // present but not perceived
    display_monlist();
    // The heading counts monsters, not rows: three soldiers and Grip make 4, and the unseen kobold
    // is left out.
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "You can see 4 monsters:");
    EXPECT_EQ(list_row(tt, 1), "C Grip, Farmer's Dog");
    EXPECT_EQ(list_row(tt, 2), "o orc soldier (x3)");
    EXPECT_EQ(list_row(tt, 3), "  (Press any key to continue.)");
    byte a;
    char c;
    // Column 13 holds the race's symbol and column 15 the first letter of its name, whose colour
    // is checked here.
    Term_what(15, 1, &a, &c);
    EXPECT_EQ(a, COLOR_VIOLET) << "a unique";
    Term_what(15, 2, &a, &c);
    EXPECT_EQ(a, COLOR_RED) << "deeper than the level";
}

TEST_F(MonsterListing, NothingSeen)
{
    test_term tt;
    show(R_KOBOLD, 1, false);
    display_monlist();
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "You see no monsters.  (Press any key to continue.)");
}

TEST_F(MonsterListing, ASubwindowEndsWithTheOthers)
{
    test_term main_screen;
    test_term sub({.width = 40, .height = 5, .slot = 3});
    for (int race : {R_KOBOLD, R_ORC, R_CAPTAIN, R_GRIP, R_WITCH, R_EYE})
        show(race, race);
    display_monlist();
    EXPECT_EQ(rtrim(sub.wanted_row_text(0)), "You can see 6 monsters:");
    EXPECT_EQ(rtrim(sub.wanted_row_text(1)), "e floating eye");
    EXPECT_EQ(rtrim(sub.wanted_row_text(2)), "p hedge witch");
    EXPECT_EQ(rtrim(sub.wanted_row_text(3)), "C Grip, Farmer's Dog");
    // Five rows hold the heading, three races and this closing line, so 6 - 3 = 3 are left over.
    EXPECT_EQ(rtrim(sub.wanted_row_text(4)), "  ...and 3 others.");
}

TEST_F(MonsterListing, TheMainScreenPages)
{
    test_term tt({.width = 80, .height = 6});
    for (int race : {R_KOBOLD, R_ORC, R_CAPTAIN, R_GRIP, R_WITCH, R_EYE})
        show(race, race);
    tt.gap();
    // One key for one page break. With six rows, the first page holds three races on rows 1 to 3
    // and the prompt on row 4; the other three follow on the second page.
    tt.key(' ');
    display_monlist();
    EXPECT_EQ(tt.script_left(), 0u) << "one page break";
    EXPECT_EQ(tt.count("text 13 4 2 1 --"), 1) << "-- more -- before the second page";
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "You can see 6 monsters:");
    EXPECT_EQ(list_row(tt, 1), "o orc captain");
    EXPECT_EQ(list_row(tt, 2), "o orc soldier");
    EXPECT_EQ(list_row(tt, 3), "k kobold");
    EXPECT_EQ(list_row(tt, 4), "  (Press any key to continue.)");
}

TEST_F(MonsterListing, HallucinationHidesTheList)
{
    test_term tt;
    // Created inactive so that the main screen stays current until the loop switches terminals.
    test_term sub({.width = 40, .height = 5, .slot = 3, .activate = false});
    show(R_KOBOLD, 1);
    p_ptr->timed[TMD_HALLUC] = 10;
    for (test_term *t : {&tt, &sub}) {
        t->activate();
        display_monlist();
        // The 20 characters compared fit both widths, 80 and 40, wherever the rest of the message
        // is broken.
        EXPECT_EQ(t->wanted_row_text(0).substr(0, 20), "Your hallucinations ");
        EXPECT_EQ(rtrim(t->wanted_row_text(2)), "") << "nothing but the message";
    }
}

} // namespace
