// The sidebar, the status line and the handlers that wire them to the game view.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/color.h"
#include "core/file.h"
#include "core/term.h"
#include "data/paths.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/redraw.h"
#include "support/alloc_count.h"
#include "support/fatal_hooks.h"
#include "support/golden.h"
#include "support/character_world.h"
#include "support/temp_dir.h"
#include "ui/display.h"
#include "ui/sidebar.h"
#include "world/grid.h"

// Checks the text and colours that the sidebar, the status line and the splash screen leave on a
// test terminal. Most sidebar cases change the character in the global player record, then either
// signal game events between ui_enter_game and ui_leave_game or call a single drawing function,
// and read the rows back. Handlers answer events only between those two calls, so a case that
// signals events must enter first and leave afterwards. The splash cases build a lib tree of their
// own, and the last case counts allocations over repeated redraw passes.
TEST(CnvStat, SixColumnsAtEveryScale)
{
    // Values above 18 are shown as 18/xx with xx = value - 18: 23 gives 05, 68 gives 50 and 118
    // gives 100. The last part that fits in three digits here is 219, from 237; from 238 on it
    // turns into stars, so the text stays six columns wide.
    const struct {
        int value;
        const char *shown;
    } cases[] = {
        {17, "    17"},  {23, " 18/05"},  {68, " 18/50"},  {118, "18/100"},
        {237, "18/219"}, {238, "18/***"}, {400, "18/***"},
    };
    for (const auto &c : cases) {
        char buf[16];
        cnv_stat(c.value, buf, sizeof buf);
        EXPECT_STREQ(buf, c.shown) << c.value;
    }
}

// The screen tests' character, with the game view's handlers around a drawing.
class SidebarTest : public CharacterWorld {
public:
    // A fresh main terminal of that size with the game view's handlers, all fields drawn.
    void draw_screen(int width, int height)
    {
        use_terminal(width, height);
        ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
        for (game_event_type e : player_events)
            event_signal(e);
        // The status line is signalled apart from player_events, after the sidebar fields.
        event_signal(GE_STATUS);
        ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
    }

    // The bottom row from the status line's first column, trailing blanks dropped.
    std::string status_text() { return rtrim(tt->wanted_row_text(tt->get()->height - 1).substr(13)); }
};

// A drained character in trouble: every status field at once.
static void make_drained_and_troubled()
{
    p_ptr->level = 11;
    p_ptr->exp = 600;
    // Current and used strength are lowered together, so the drained value is also the one in use.
    p_ptr->stat_cur[A_STR] = 15;
    p_ptr->state.stat_use[A_STR] = 15;
    p_ptr->word_recall = 15;
    p_ptr->timed[TMD_CUT] = 30;
    p_ptr->timed[TMD_STUN] = 10;
    // 1500 lies in the range that reads as Hungry, which ends at 1999.
    p_ptr->food = 1500;
    p_ptr->new_spells = 2;
    p_ptr->timed[TMD_BLIND] = 3;
    p_ptr->timed[TMD_HERO] = 20;
    p_ptr->timed[TMD_RESIST_FIRE] = 9;
    p_ptr->timed[TMD_FAST] = 10; // shown as speed, not by name
    p_ptr->state.speed = 120;
    p_ptr->hp = 20;
    // The bit is added to the player's own grid with |=, so the grid's other flags stay. It is
    // what yields DTrap at the end of the status line.
    cave_info2[p_ptr->pos_y][p_ptr->pos_x] |= INFO2_DTRAP;
}

TEST_F(SidebarTest, GoldenScreensAtEachSize)
{
    make_drained_and_troubled();
    const struct {
        int w, h;
        const char *name;
    } sizes[] = {{80, 24, "sidebar_80x24"}, {100, 30, "sidebar_100x30"}, {80, 15, "sidebar_80x15"}};
    // One character is drawn at three sizes, and each screen is compared with a golden of its own,
    // so a change in layout at one size shows up under that size's name.
    for (const auto &s : sizes) {
        draw_screen(s.w, s.h);
        expect_screen(*tt, s.name);
    }
}

TEST_F(SidebarTest, StatusFieldsPackFromColumnThirteen)
{
    make_drained_and_troubled();
    draw_screen(80, 24);
    // The fields follow each other with one blank between them, and a field with nothing to say
    // takes no room: no rest or repeat count is set, so Bad cut comes straight after Recall.
    // TMD_FAST is running too but adds no word here.
    EXPECT_EQ(status_text(), "Recall Bad cut Stun Hungry Study (2) Blind Hero RFire DTrap");
}

TEST_F(SidebarTest, NothingToReportLeavesTheStatusLineBlank)
{
    draw_screen(80, 24);
    EXPECT_EQ(status_text(), "");
    EXPECT_EQ(row(23), "250' (L5)"); // the depth shares the bottom row
}

// With 15 rows the sidebar leaves fields out and closes up the rest. Gold, for example, is on row
// 2 here, while the test of leaving the game finds it on row 6 of a 24-row screen.
TEST_F(SidebarTest, ShortScreenKeepsTheRowsOfLowestPriority)
{
    draw_screen(80, 15);
    const char *rows[] = {
        "LEVEL", "AU", "STR:", "INT:", "WIS:", "DEX!", "CON:", "CHR:", "Cur AC", "HP", "SP", "", ""};
    for (int y = 1; y <= 11; y++)
        EXPECT_EQ(row(y).substr(0, std::strlen(rows[y - 1])), rows[y - 1]) << y;
}

// The drawing is done by hand instead of through draw_screen, since that would set up a fresh
// terminal and lose the marker text on row 17.
TEST_F(SidebarTest, SearchModeHidesItsOwnSlowness)
{
    // Zero stands for a class that has no spell book, which is what makes the spell point row stay
    // undrawn.
    cls.book_tval = 0;
    p_ptr->searching = 1;
    // Speed 100 would be slow without the search mode; with searching set the speed field stays
    // empty.
    p_ptr->state.speed = 100;
    // Term_putstr writes to the active terminal, so the test terminal has to be made active first.
    tt->activate();
    Term_putstr(0, 17, -1, COLOR_WHITE, "untouched");
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    for (game_event_type e : player_events)
        event_signal(e);
    // GE_STATE alone is enough to bring up the status line with the state field.
    event_signal(GE_STATE);
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
    EXPECT_EQ(row(22), "");                // no speed word
    EXPECT_EQ(row(17), "untouched");       // a class without spells leaves its row alone
    EXPECT_EQ(status_text(), "Searching"); // the state field says why
}

// The values sit on both sides of a limit: a cut of 1000 is still a Deep gash and 1001 is a Mortal
// wound, while food of 1999 reads Hungry and 2000 reads nothing. Food of 20000 lies past the last
// named range and gives an empty field.
TEST_F(SidebarTest, CountersPickTheFirstRowThatApplies)
{
    const struct {
        int tmd; // TMD_CUT, TMD_STUN, or -1 for the food
        int value;
        const char *shown;
    } cases[] = {
        {TMD_CUT, 1000, "Deep gash"},
        {TMD_CUT, 1001, "Mortal wound"},
        {TMD_CUT, 1, "Graze"},
        {TMD_STUN, 50, "Stun"},
        {TMD_STUN, 51, "Heavy stun"},
        {TMD_STUN, 101, "Knocked out"},
        {-1, 499, "Faint"},
        {-1, 1999, "Hungry"},
        {-1, 2000, ""},
        {-1, 9999, ""},
        {-1, 10000, "Full"},
        {-1, 15000, "Gorged"},
        {-1, 20000, ""},
    };
    tt->activate();
    for (const auto &c : cases) {
        // Both counters go back to zero and food to 5000, a value inside the silent range from
        // 2000 to 9999, so that the field under test is alone on the line and can be compared as
        // the whole text.
        p_ptr->timed[TMD_CUT] = p_ptr->timed[TMD_STUN] = 0;
        p_ptr->food = 5000;
        // TMD_ indexes are not negative, which leaves -1 free to mean food.
        if (c.tmd >= 0)
            p_ptr->timed[c.tmd] = static_cast<s16b>(c.value);
        else
            p_ptr->food = static_cast<s16b>(c.value);
        // The update function is called directly, so no handlers need to be registered for this
        // test.
        update_statusline(GE_STATUS, nullptr, nullptr);
        EXPECT_EQ(status_text(), c.shown) << c.value;
    }
}

// Texts are ten columns wide. A rest of 1234 is shown rounded down to hundreds as 1200, while 15
// and 12000 appear in full. The negative values -1, -2 and -3 are special kinds of rest, each with
// a sign of its own in place of a number.
TEST_F(SidebarTest, RestAndRepeatCounts)
{
    const struct {
        int resting, repeat;
        const char *shown;
    } cases[] = {
        {1234, 0, "Rest  1200"}, {15, 0, "Rest    15"}, {-1, 0, "Rest *****"},   {-2, 0, "Rest &&&&&"},
        {-3, 0, "Rest !!!!!"},   {0, 5, "Repeat   5"},  {0, 1500, "Rep.  1500"}, {12000, 0, "Rest 12000"},
    };
    tt->activate();
    for (const auto &c : cases) {
        p_ptr->resting = static_cast<s16b>(c.resting);
        p_ptr->command_rep = static_cast<s16b>(c.repeat);
        // The row is wiped between cases so that each comparison sees what this call drew and
        // nothing from the case before.
        Term_erase(0, 0, 80);
        // prt_state returns the columns it used. Index 9 is the last of the ten characters; these
        // texts end there in a digit or a sign, so the result is 11, ten for the text and one for
        // the gap before the next field.
        EXPECT_EQ(prt_state(0, 0), c.shown[9] == ' ' ? 10 : 11); // a gap after a count
        EXPECT_EQ(row(0), c.shown);
    }
}

// The bar has ten cells between brackets. At 9 of 100 hit points one star shows, at 10 two, and
// from 90 on it is full, with the colour telling 90 from 100. An unseen monster or a hallucinating
// player gives an empty white bar whatever the hit points, and sleep turns the full bar blue.
TEST_F(SidebarTest, HealthBar)
{
    // The tracked monster is named by its index, so record 1 must be filled in to match.
    p_ptr->health_who = 1;
    monster_type &m = monsters[1];
    m.race_idx = 1;
    m.visible = 1;
    m.max_hp = 100;
    const struct {
        int hp, max_hp;
        bool visible, halluc, asleep;
        const char *shown;
        byte colour;
    } cases[] = {
        {9, 100, true, false, false, "[*---------]", COLOR_RED},
        {10, 100, true, false, false, "[**--------]", COLOR_L_RED},
        {90, 100, true, false, false, "[**********]", COLOR_YELLOW},
        {100, 100, true, false, false, "[**********]", COLOR_L_GREEN},
        {50, 100, false, false, false, "[----------]", COLOR_WHITE},
        {50, 100, true, true, false, "[----------]", COLOR_WHITE},
        {100, 100, true, false, true, "[**********]", COLOR_BLUE},
        {5, 0, true, false, false, "[*---------]", COLOR_RED}, // a record without hit points
    };
    tt->activate();
    for (const auto &c : cases) {
        m.hp = static_cast<s16b>(c.hp);
        m.max_hp = static_cast<s16b>(c.max_hp);
        m.visible = c.visible;
        m.sleep_count = c.asleep ? 5 : 0;
        p_ptr->timed[TMD_HALLUC] = c.halluc ? 5 : 0;
        prt_health(0, 0);
        EXPECT_EQ(row(0), c.shown) << c.hp << "/" << c.max_hp;
        // Column 0 holds the bracket; column 1 is the first cell of the bar.
        EXPECT_EQ(attr_at(1, 0), c.colour) << c.hp << "/" << c.max_hp;
    }
    // Tracking no monster must also wipe the bar left by the last case, not merely skip drawing.
    p_ptr->health_who = 0;
    prt_health(0, 0);
    EXPECT_EQ(row(0), "");
}

// The warning level counts in tenths of the maximum, and red starts at that point, not below it.
// The figures fit a maximum of 80: level 9 gives 80 * 9 / 10 = 72, so 72 is red and 73 yellow, and
// level 3 gives 24. At level 0 just 0 hit points is red.
TEST_F(SidebarTest, HitPointColourFollowsTheWarningLevel)
{
    const struct {
        int warn, hp;
        byte colour;
    } cases[] = {
        {0, 79, COLOR_YELLOW}, {0, 1, COLOR_YELLOW},   {0, 0, COLOR_RED},  {9, 73, COLOR_YELLOW},
        {9, 72, COLOR_RED},    {3, 80, COLOR_L_GREEN}, {3, 24, COLOR_RED},
    };
    for (const auto &c : cases) {
        op_ptr->hitpoint_warn = static_cast<byte>(c.warn);
        p_ptr->hp = static_cast<s16b>(c.hp);
        EXPECT_EQ(player_hp_attr(), c.colour) << c.warn << " " << c.hp;
    }
}

TEST_F(SidebarTest, LeavingTheGameSilencesEveryField)
{
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
    // Recall gives the status line something to show, so blank rows afterwards mean that no
    // handler ran.
    p_ptr->word_recall = 5;
    for (game_event_type e : player_events)
        event_signal(e);
    for (game_event_type e : statusline_events)
        event_signal(e);
    for (int y = 0; y < 24; y++)
        EXPECT_EQ(row(y), "") << y;

    // Entering again shows that the handlers can be hooked up a second time, and that the blank
    // rows above came from leaving and not from events that draw nothing.
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    event_signal(GE_GOLD);
    event_signal(GE_STATE);
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
    EXPECT_EQ(row(6), "AU      1234");
    EXPECT_EQ(status_text(), "Recall");
}

// The splash screen reads "news.txt" from a lib tree of the test's own.
class SplashTest : public ::testing::Test {
public:
    // The lib path is passed with a separator at its end, so that directory names can be appended
    // to it directly.
    void SetUp() override { init_file_paths((lib.path() + PATH_SEP).c_str()); }
    temp_dir lib;
    test_term tt;
};

TEST_F(SplashTest, NewsLinesAreTextWithColourMarkup)
{
    // The temporary tree starts without the file directory, which has to exist before the news can
    // be written into it.
    std::filesystem::create_directories(lib.file("file"));
    // The percent signs are there to show that the file's text is never used as a format, while
    // the braces are still taken as markup.
    lib.write("file/news.txt", "Welcome\n100% {red}pure{/} %s %d\n");
    show_splashscreen();
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "Welcome");
    EXPECT_EQ(rtrim(tt.wanted_row_text(1)), "100% pure %s %d");
    byte a;
    char c;
    // Column 5 is the p of pure, just after "100% ", once the markup has been removed.
    Term_what(5, 1, &a, &c);
    EXPECT_EQ(a, COLOR_RED);

    event_signal_string(GE_INIT_STATUS, "Initializing arrays...");
    EXPECT_EQ(rtrim(tt.wanted_row_text(23)), ""); // no note outside start-up
    ui_enter_init(GE_ENTER_INIT, nullptr, nullptr);
    event_signal_string(GE_INIT_STATUS, "Initializing arrays...");
    EXPECT_EQ(rtrim(tt.wanted_row_text(23)), "                    [Initializing arrays...]");
    ui_leave_init(GE_LEAVE_INIT, nullptr, nullptr);
    // After leaving, the old note stays on the bottom row and the new one is ignored.
    event_signal_string(GE_INIT_STATUS, "Loading monsters...");
    EXPECT_EQ(rtrim(tt.wanted_row_text(23)), "                    [Initializing arrays...]");
}

// No news file is written here. The fatal hook turns the quit into a quit_called exception, which
// lets the test read the message instead of ending the test program.
TEST_F(SplashTest, MissingNewsEndsTheProgram)
{
    try {
        show_splashscreen();
        FAIL() << "no quit";
    } catch (const quit_called &e) {
        const std::string text = e.what();
        // The message is checked in two pieces because the path between them contains the
        // temporary directory's name, which differs from run to run.
        EXPECT_NE(text.find("Cannot access the '"), std::string::npos) << text;
        EXPECT_NE(text.find("news.txt' file!\n\nThe 'lib' directory is probably missing or broken.\n"
                            "Perhaps the archive was not extracted correctly.\n"
                            "See the 'readme.txt' file for more information."),
                  std::string::npos)
            << text;
    }
}

// Covers a full sidebar and status line, with a tracked monster and a rest count added to the
// troubled character so that those fields have something to draw.
TEST_F(SidebarTest, RedrawPassAllocatesNothing)
{
    make_drained_and_troubled();
    p_ptr->health_who = 1;
    monsters[1].race_idx = 1;
    monsters[1].hp = monsters[1].max_hp = 10;
    monsters[1].visible = 1;
    p_ptr->resting = 1234;
    op_ptr->opt[OPT_mouse_buttons] = true;
    const u32b fields = PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA |
                        PR_GOLD | PR_HEALTH | PR_DEPTH | PR_SPEED | PR_STATE | PR_STATUS | PR_STUDY |
                        PR_DTRAP | PR_BUTTONS | PR_EQUIP;
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    p_ptr->redraw |= fields;
    // The first pass runs before counting starts, so anything set up once on first use does not
    // count against the later passes.
    redraw_stuff();
    install_counting_mem_hooks();
    const long before = allocation_count();
    for (int i = 0; i < 3; i++) {
        // The bits are set again for each round, since a redraw works from the pending bits and
        // would otherwise have nothing to do.
        p_ptr->redraw |= fields;
        redraw_stuff();
    }
    EXPECT_EQ(allocation_count(), before);
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
    // The state field comes between Recall and the cut. The 25 characters are 6 + 1 + 10 + 1 + 7,
    // which ends exactly after Bad cut.
    EXPECT_EQ(status_text().substr(0, 25), "Recall Rest  1200 Bad cut");
}
