// Questions on the top row: the line editor, quantities, yes/no, keys, names and files.
#include "ui/prompt.h"

#include "core/memory.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "player/player.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/button.h"
#include "ui/command_repeat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

// The tests queue keys in the scripted terminal, call one prompt function, and check its result,
// its buffer and what row 0 showed in the meantime.
class Prompt : public testing::Test {
protected:
    test_term tt;
    // Row 0 as the player saw it after each refresh that changed it.
    std::vector<std::string> seen;

    void SetUp() override
    {
        // The screen is blanked and drawn before the hook goes in, so "seen" starts empty and
        // seen.front() is the first row that a prompt drew.
        Term_clear();
        Term_fresh();
        // With this option on, a bell reaches the terminal as the call that bells() counts.
        op_ptr->opt[OPT_ring_bell] = true;
        // Only a repeat of the last row is dropped; a row that comes back after another is
        // recorded again. Trailing blanks are cut, so "Command: " is kept as "Command:".
        tt.on_xtra = [this](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            const std::string row = rtrim(tt.row_text(0));
            if (seen.empty() || seen.back() != row) seen.push_back(row);
        };
    }
    // Keys pressed one at a time, each after the screen has been drawn.
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            tt.gap();
            tt.key(static_cast<byte>(k));
        }
    }
    int bells() { return tt.count("xtra NOISE 0"); }
    bool saw(const std::string &row) { return std::find(seen.begin(), seen.end(), row) != seen.end(); }
};

TEST_F(Prompt, FirstKeyDecidesTheFateOfTheDefault)
{
    // Strings of their own, because a hex escape runs on through hex digits: in "\x8Cd" the d
    // would become part of the number.
    const std::string left = "\x8B", right = "\x8C";
    struct edit_case {
        std::string keys;
        bool accepted;
        const char *result;
    };
    // Right puts the cursor at 3, after "abc". One Left makes it 2, so Backspace removes the b;
    // two make it 1, so the y lands between a and b.
    const edit_case cases[] = {
        {"x\r", true, "x"},                          // typing replaces it
        {right + "d\r", true, "abcd"},               // Right keeps it, the cursor at its end
        {"\x08\r", true, ""},                        // Backspace erases it
        {left + "z\r", true, "zabc"},                // Left keeps it, the cursor at its start
        {right + left + "\x08\r", true, "ac"},       // Backspace takes the letter before the cursor
        {right + left + left + "y\r", true, "aybc"}, // a letter in the middle is inserted
        {right + "\x7F\x7F\x7F\x7F\r", true, ""},    // Delete stops at the start
        {"\x1b", false, "abc"},
    };
    for (const edit_case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys));
        char buf[20] = "abc";
        answer(c.keys);
        EXPECT_EQ(get_string("Name: ", buf, sizeof(buf)), c.accepted);
        EXPECT_STREQ(buf, c.result);
        EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "") << "the row is cleared";
        EXPECT_EQ(tt.script_left(), 0u);
    }
}

TEST_F(Prompt, DefaultIsShownInYellowAfterThePrompt)
{
    char buf[20] = "abc";
    answer("\r");
    get_string("Name: ", buf, sizeof(buf));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "Name: abc");
    EXPECT_EQ(tt.cell(6, 0).a, 11);
}

TEST_F(Prompt, RightAsTheFirstKeyOfAnEmptyFieldStaysAtZero)
{
    char buf[8] = "";
    std::size_t curs = 0, len = 0;
    // Right as the first key goes to the end of the default, which is 0 here. The cursor is a
    // size_t, so a step below 0 would wrap to a huge index.
    EXPECT_FALSE(askfor_aux_keypress(buf, sizeof(buf), &curs, &len, '\x8C', true));
    EXPECT_EQ(curs, 0u);
}

TEST_F(Prompt, FieldStopsAtColumnEightyAndAtItsBuffer)
{
    char buf[20] = "";
    // Ten columns remain from column 70 of an 80-column row. Nine letters are kept, though the
    // buffer has room for 19, and j, k and l are dropped.
    Term_gotoxy(70, 0);
    answer("abcdefghijkl\r");
    EXPECT_TRUE(askfor_aux(buf, sizeof(buf), nullptr));
    EXPECT_STREQ(buf, "abcdefghi");

    char small[4] = "";
    Term_gotoxy(0, 0);
    // Three letters and the terminator fill the four bytes, so z is refused. Two Lefts put the
    // cursor at 1, where inserting q would push the y out.
    answer("wxyz\x8B\x8Bq\r");
    EXPECT_TRUE(askfor_aux(small, sizeof(small), nullptr));
    EXPECT_STREQ(small, "wxy") << "no room to insert either";
}

TEST_F(Prompt, IllegalEditKeyRingsTheBellAndEditingGoesOn)
{
    char buf[8] = "";
    answer("a\001b\r");
    EXPECT_TRUE(get_string("? ", buf, sizeof(buf)));
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(bells(), 1);
}

TEST_F(Prompt, QuantityIsReadAndHeldWithinItsLimits)
{
    struct quantity_case {
        const char *keys;
        int expected;
        int max = 5;
    };
    // A number above the limit is cut to it, "*" and a letter give the limit, a negative number or
    // Escape gives 0, and a bare Return takes the default of 1. Results also stop at 32767, the
    // largest signed 16-bit number, as 40000 would wrap to -25536.
    const quantity_case cases[] = {
        {"9\r", 5},
        {"*\r", 5},
        {"q\r", 5},
        {"-3\r", 0},
        {"\x1b", 0},
        {"3\r", 3},
        {"\r", 1},
        {"04\r", 4},
        // Regression: "all" of more than a signed 16-bit number wrapped to a negative one.
        {"*\r", 32767, 40000},
        {"999999\r", 32767, 40000},
        {"40000\r", 32767, 70000},
        {"32766\r", 32766, 40000},
    };
    for (const quantity_case &c : cases) {
        SCOPED_TRACE(c.keys);
        // A quantity kept from the case before would be replayed as the answer, and the keys of
        // this case would stay unread.
        repeat_cnt = repeat_idx = 0;
        answer(c.keys);
        EXPECT_EQ(get_quantity(nullptr, c.max), c.expected);
        EXPECT_EQ(tt.script_left(), 0u);
        EXPECT_EQ(repeat_cnt, c.expected ? 1 : 0) << "a quantity is kept for the repeat";
    }
    EXPECT_TRUE(saw("Quantity (0-5, *=all): 1"));
}

TEST_F(Prompt, QuantityAsksNobodyWhenTheAnswerIsKnown)
{
    // No keys are scripted: asking would fail the test.
    EXPECT_EQ(get_quantity("How many? ", 1), 1);

    // An argument given beforehand answers the question, cut from 12 to the limit of 10, and is
    // then zeroed so that it cannot answer another one.
    p_ptr->command_arg = 12;
    EXPECT_EQ(get_quantity(nullptr, 10), 10);
    EXPECT_EQ(p_ptr->command_arg, 0);

    // Replaying a command: its key, the quantity it was given, then a later answer.
    repeat_cnt = repeat_idx = 0;
    repeat_push('d');
    repeat_push(2);
    repeat_push(6);
    repeat_idx = 1;
    EXPECT_EQ(get_quantity(nullptr, 5), 2);
    int next = 0;
    EXPECT_TRUE(repeat_pull(&next));
    EXPECT_EQ(next, 6) << "the replayed quantity is not stored a second time";
}

TEST_F(Prompt, YesOrNo)
{
    struct check_case {
        bool quick;
        const char *keys;
        bool yes;
        int bells;
    };
    // With quick messages on, x counts as no. With them off, x rings the bell and the question
    // stays open, so "xy" is a yes with one bell.
    const check_case cases[] = {
        {false, "y", true, 0},     {false, "Y", true, 0},  {false, "n", false, 0},
        {false, "\x1b", false, 0}, {false, "xy", true, 1}, {true, "x", false, 0},
    };
    for (const check_case &c : cases) {
        SCOPED_TRACE(c.keys);
        op_ptr->opt[OPT_quick_messages] = c.quick;
        tt.clear_calls();
        answer(c.keys);
        EXPECT_EQ(get_check("Really? "), c.yes);
        EXPECT_EQ(bells(), c.bells);
        EXPECT_EQ(tt.script_left(), 0u);
    }
}

TEST_F(Prompt, YesOrNoCutsTheQuestionAndLendsTheRepeatButtonsKey)
{
    // The repeat button has the same key as the answer no. Whatever the question does with the
    // buttons while it waits, the one labelled "[Rpt]" must be there afterwards.
    button_init(button_add_text, button_kill_text);
    button_add("[Rpt]", 'n');
    answer("n");
    EXPECT_FALSE(get_check(std::string(100, 'q').c_str()));
    EXPECT_EQ(seen.front(), std::string(70, 'q') + "[y/n]");
    EXPECT_EQ(button_num, 1);
    EXPECT_STREQ(button_mse[0].label, "[Rpt]");

    // A click on the "[y]" button answers yes.
    op_ptr->opt[OPT_mouse_buttons] = true;
    button_start = 0;
    tt.gap();
    tt.click(2, 23);
    EXPECT_TRUE(get_check("Again? "));
}

TEST_F(Prompt, OneKeyCommand)
{
    char ch = 0;
    answer("a");
    EXPECT_TRUE(get_com("Command: ", &ch));
    EXPECT_EQ(ch, 'a');
    EXPECT_EQ(seen.front(), "Command:");
    answer("\x1b");
    EXPECT_FALSE(get_com("Command: ", &ch));
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "");
}

TEST_F(Prompt, NameStartsFromTheCurrentOneAndStarMakesARandomOne)
{
    // The buffer is filled from the full name before anything is asked, so it holds "Bob" even
    // after Escape.
    my_strcpy(op_ptr->full_name, "Bob", sizeof(op_ptr->full_name));
    char buf[32];

    answer("\x1b");
    EXPECT_FALSE(get_name(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "Bob");

    answer("*\r");
    EXPECT_TRUE(get_name(buf, sizeof(buf)));
    const std::size_t len = std::strlen(buf);
    EXPECT_GE(len, 4u);
    EXPECT_LE(len, 8u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(buf[0])));
    for (std::size_t i = 1; i < len; i++)
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(buf[i])));

    answer("*x\r");
    EXPECT_TRUE(get_name(buf, sizeof(buf)));
    EXPECT_EQ(buf[0], 'x') << "the random name leaves the cursor at its start";
}

TEST_F(Prompt, FileNameInTheUserDirectory)
{
    temp_dir dir;
    CARNVEL_DIR_USER = string_make(dir.path().c_str());
    dir.write("old.txt", "kept");
    char path[256];

    // The space is the first key, so it replaces the default name and leaves only a blank.
    answer(" \r");
    EXPECT_FALSE(get_file_text("dump.txt", path, sizeof(path))) << "a blank answer asks nothing more";

    answer("\r");
    EXPECT_TRUE(get_file_text("new.txt", path, sizeof(path)));
    EXPECT_EQ(std::string(path), dir.file("new.txt"));

    answer("\rn");
    EXPECT_FALSE(get_file_text("old.txt", path, sizeof(path)));
    EXPECT_TRUE(saw("Replace existing file old.txt?[y/n]"));

    answer("\ry");
    EXPECT_TRUE(get_file("old.txt", path, sizeof(path)));
    EXPECT_EQ(std::string(path), dir.file("old.txt"));

    // Regression: a path cut to the buffer was used, naming another file.
    const std::size_t fits = dir.file("new.txt").size() + 1;
    // No question about replacing comes up, because the earlier call returned the path without
    // creating the file.
    answer("\r");
    EXPECT_TRUE(get_file_text("new.txt", path, fits));
    answer("\r");
    EXPECT_FALSE(get_file_text("new.txt.bak", path, fits));
    EXPECT_EQ(tt.script_left(), 0u);
}

TEST_F(Prompt, PauseLineWaitsForAnyKey)
{
    answer("z");
    pause_line(0);
    EXPECT_EQ(tt.script_left(), 0u);
    EXPECT_EQ(seen.back(), std::string(23, ' ') + "[Press any key to continue]");
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "");
}
