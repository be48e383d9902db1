// On-screen buttons: placement, refusals, removal, clicks, the saved set and printing.
#include "ui/button.h"

#include <gtest/gtest.h>

#include <string>

#include "core/term.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/test_term.h"
#include "ui/inkey.h"

namespace {

class Buttons : public testing::Test {
protected:
    void SetUp() override { button_init(button_add_text, button_kill_text); }
};

TEST_F(Buttons, SitSideBySideAndCloseUpWhenOneGoes)
{
    EXPECT_EQ(button_add("[ESC]", 27), 5);
    EXPECT_EQ(button_add("[Ret]", '\r'), 5);
    EXPECT_EQ(button_mse[0].left, 1);
    EXPECT_EQ(button_mse[0].right, 5);
    EXPECT_EQ(button_mse[1].left, 6);
    EXPECT_EQ(button_mse[1].right, 10);
    EXPECT_NE(p_ptr->redraw & PR_BUTTONS, 0u);

    EXPECT_EQ(button_kill(27), 5);
    EXPECT_EQ(button_num, 1);
    EXPECT_EQ(button_length, 5);
    EXPECT_EQ(button_mse[0].key, '\r');
    EXPECT_EQ(button_mse[0].left, 1);
    EXPECT_EQ(button_mse[0].right, 5);
    EXPECT_EQ(button_mse[1].key, 0);
    EXPECT_EQ(button_kill(27), 0); // gone already

    // Clicks follow the label that moved up; its old columns hit nothing.
    test_term tt;
    EXPECT_EQ(button_get_key(3, 23), '\r');
    EXPECT_EQ(button_get_key(8, 23), 0);
}

TEST_F(Buttons, Refusals)
{
    test_term tt;
    op_ptr->opt[OPT_ring_bell] = true;
    EXPECT_EQ(button_add("[Continue]", 'c'), 10); // ten characters fit
    EXPECT_EQ(button_add("[Continue!]", 'd'), 0); // eleven do not: the bell rings
    EXPECT_EQ(tt.count("xtra NOISE 0"), 1);
    EXPECT_EQ(button_add("[again]", 'c'), 0); // the key has a button already
    EXPECT_EQ(button_num, 1);

    for (int i = 1; i < MAX_MOUSE_BUTTONS; ++i)
        ASSERT_EQ(button_add("[x]", static_cast<char>('A' + i)), 3);
    EXPECT_EQ(button_add("[y]", 'y'), 0); // the row is full
    EXPECT_EQ(button_num, MAX_MOUSE_BUTTONS);
}

TEST_F(Buttons, ClicksFindTheLabelUnderThemOnTheBottomRow)
{
    test_term tt;
    button_add("[ESC]", 27);
    button_add("[Ret]", '\r');
    EXPECT_EQ(button_print(23, 10), 10);
    EXPECT_EQ(tt.wanted_row_text(23).substr(11, 10), "[ESC][Ret]");
    byte a;
    char c;
    Term_what(11, 23, &a, &c);
    EXPECT_EQ(a, 2); // slate

    struct click_case {
        int x, y;
        char key;
    } cases[] = {
        {10, 23, 0}, // one column left of the first label
        {11, 23, 27}, {15, 23, 27}, {16, 23, '\r'}, {20, 23, '\r'}, {21, 23, 0}, // past the last
        {12, 22, 0},                                                             // not the bottom row
    };
    for (const click_case &k : cases)
        EXPECT_EQ(button_get_key(k.x, k.y), k.key) << k.x << "," << k.y;
}

TEST_F(Buttons, SavedSetIsKeptUntilRestored)
{
    button_add("[a]", 'a');
    button_backup_all();
    button_kill_all();
    EXPECT_EQ(button_num, 0);
    button_add("[b]", 'b');
    button_backup_all(); // a set is saved already: kept
    button_restore();
    EXPECT_EQ(button_num, 1);
    EXPECT_EQ(button_mse[0].key, 'a');
    EXPECT_EQ(button_backup[0].key, 0);
}

// Regression: a button with key 0 was accepted, and since 0 marks a free slot, a restore
// stopped at it and lost the buttons after it.
TEST_F(Buttons, KeyZeroIsRefusedSoARestoreKeepsEveryButton)
{
    EXPECT_EQ(button_add("[a]", 'a'), 3);
    EXPECT_EQ(button_add("[none]", 0), 0);
    EXPECT_EQ(button_add("[b]", 'b'), 3);
    EXPECT_EQ(button_num, 2);
    button_backup_all();
    button_kill_all();
    button_restore();
    ASSERT_EQ(button_num, 2);
    EXPECT_EQ(button_mse[0].key, 'a');
    EXPECT_EQ(button_mse[1].key, 'b');
}

TEST_F(Buttons, WithoutHooksNothingHappens)
{
    button_init(nullptr, nullptr);
    EXPECT_EQ(button_add("[a]", 'a'), 0);
    EXPECT_EQ(button_kill('a'), 0);
    EXPECT_EQ(button_num, 0);
}

} // namespace
