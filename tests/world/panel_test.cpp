// Map panel scrolling over the main map and the map subwindows.
#include "world/panel.h"

#include <gtest/gtest.h>

#include "player/player.h"
#include "ui/window_flags.h"
#include "support/test_term.h"
#include "world/grid.h"

namespace {

struct PanelTest : ::testing::Test {
    test_term tt; // 80 x 24: a map of 22 rows and 66 columns
    void SetUp() override
    {
        p_ptr->depth = 5;
        p_ptr->pos_y = 30;
        p_ptr->pos_x = 90;
    }
    int oy() { return tt.term_ref().offset_y; }
    int ox() { return tt.term_ref().offset_x; }
};

} // namespace

TEST_F(PanelTest, ModifyClampsToTheLevel)
{
    struct {
        int depth, wy, wx, oy, ox;
        bool moved;
    } cases[] = {
        {5, 10, 20, 10, 20, true},    {5, 10, 20, 10, 20, false}, // no change
        {5, 100, 500, 44, 132, true},                             // 66 - 22 rows, 198 - 66 columns
        {5, -4, -9, 0, 0, true},      {0, 5, 5, 0, 0, false},     // the town is exactly one screen
    };
    for (const auto &c : cases) {
        p_ptr->depth = static_cast<s16b>(c.depth);
        p_ptr->redraw = 0;
        EXPECT_EQ(modify_panel(tt.get(), c.wy, c.wx), c.moved) << c.wy << "," << c.wx;
        EXPECT_EQ(oy(), c.oy);
        EXPECT_EQ(ox(), c.ox);
        EXPECT_EQ((p_ptr->redraw & PR_MAP) != 0, c.moved);
    }
}

TEST_F(PanelTest, AdjustAndChangeScrollByHalfScreens)
{
    struct {
        int from_y, from_x;
        bool change; // change_panel(arg) instead of adjust_panel(y, x)
        int y, x;    // or the direction in y
        int oy, ox;
        bool moved;
    } cases[] = {
        {0, 0, false, 22, 10, 11, 0, true},    // one row below: 11 rows
        {0, 0, false, 52, 10, 33, 0, true},    // 30 rows below: twice
        {0, 0, false, 10, 66, 0, 33, true},    // one column right: 33 columns
        {33, 66, false, 3, 70, 0, 66, true},   // above: up by halves, clamped at 0
        {0, 0, false, 21, 65, 0, 0, false},    // already shown
        {10, 10, true, 2, 0, 21, 10, true},    // south half a screen
        {44, 132, true, 3, 0, 44, 132, false}, // south-east at the corner: nothing
        {20, 40, true, 7, 0, 9, 7, true},      // north-west: 11 rows, 33 columns
    };
    for (const auto &c : cases) {
        tt.term_ref().offset_y = static_cast<s16b>(c.from_y);
        tt.term_ref().offset_x = static_cast<s16b>(c.from_x);
        bool moved = c.change ? change_panel(c.y) : adjust_panel(c.y, c.x);
        EXPECT_EQ(moved, c.moved) << c.y << "," << c.x;
        EXPECT_EQ(oy(), c.oy) << c.y << "," << c.x;
        EXPECT_EQ(ox(), c.ox) << c.y << "," << c.x;
    }
}

TEST_F(PanelTest, VerifyKeepsTheMarginOrCentres)
{
    // Two rows from the top: re-centred on the middle row.
    modify_panel(tt.get(), 28, 60);
    verify_panel();
    EXPECT_EQ(oy(), 30 - 11);
    EXPECT_EQ(ox(), 60);

    // Inside the margins nothing moves; near the level's top the panel stops at 0.
    p_ptr->pos_y = 25;
    verify_panel();
    EXPECT_EQ(oy(), 19);
    p_ptr->pos_y = 2;
    verify_panel();
    EXPECT_EQ(oy(), 0);

    // Centred on every call, but not while running.
    op_ptr->opt[OPT_center_player] = true;
    p_ptr->pos_y = 25;
    verify_panel();
    EXPECT_EQ(oy(), 25 - 11);
    EXPECT_EQ(ox(), 90 - 33);
    p_ptr->running = 10;
    p_ptr->pos_y = 27;
    verify_panel();
    EXPECT_EQ(oy(), 14);
    p_ptr->running = 0;
    p_ptr->pos_y = 1;
    p_ptr->pos_x = 1;
    verify_panel();
    EXPECT_EQ(oy(), 0);
    EXPECT_EQ(ox(), 0);
}

TEST_F(PanelTest, MapSubwindowsScrollToo)
{
    // A one-row map window still reaches every grid, a row at a time.
    test_term thin({.width = 20, .height = 1, .slot = 1, .activate = false});
    test_term other({.width = 20, .height = 10, .slot = 2, .activate = false});
    op_ptr->window_flag[1] = PW_MAP;
    EXPECT_TRUE(adjust_panel(40, 50));
    EXPECT_EQ(thin.term_ref().offset_y, 40);
    EXPECT_EQ(thin.term_ref().offset_x, 40);
    EXPECT_EQ(other.term_ref().offset_y, 0) << "not a map window";
    EXPECT_EQ(oy(), 22);

    EXPECT_TRUE(change_panel(4));
    EXPECT_EQ(thin.term_ref().offset_x, 30);
    verify_panel();
    EXPECT_EQ(thin.term_ref().offset_y, 30);
    EXPECT_EQ(thin.term_ref().offset_x, 80);
}
