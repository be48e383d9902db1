// The message line: packing, -more-, long messages, the log, and saved screens.
#include "ui/message_line.h"

#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/test_term.h"
#include "ui/game_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Shows messages on row 0 of a test terminal and checks what the player saw, what the log kept and
// how saved screens come back. make_term() builds the terminal and hooks its refresh, so that seen
// collects each new state of row 0, while row0() reads the row as wanted, even before a refresh. A
// test queues its keys with answer() before it prints, because a -more- prompt waits for a key
// inside msg_print.
class MessageLine : public testing::Test {
protected:
    std::unique_ptr<test_term> tt;
    // Row 0 as the player saw it after each refresh that changed it.
    std::vector<std::string> seen;

    void SetUp() override { make_term(80); }
    void make_term(int width)
    {
        tt.reset();
        tt = std::make_unique<test_term>(test_term_setup{.width = width});
        tt->on_xtra = [this](int request, int value) {
            (void)value;
            if (request != TERM_XTRA_FRESH) return;
            const std::string row = rtrim(tt->row_text(0));
            if (seen.empty() || seen.back() != row) seen.push_back(row);
        };
        Term_clear();
        Term_fresh();
        message_line_reset();
        messages_init();
        // The log takes messages only while this is set.
        character_generated = true;
        // Must come last: the refresh above has already run the hook and recorded the blank row.
        seen.clear();
    }
    std::string row0() { return rtrim(tt->wanted_row_text(0)); }
    // Keys the player presses one at a time, each after looking at the screen.
    void answer(const char *keys)
    {
        for (const char *k = keys; *k; k++) {
            tt->gap();
            tt->key(*k);
        }
    }
};

TEST_F(MessageLine, ShortMessagesShareTheRowUntilOneWouldPassTheMorePrompt)
{
    answer(" ");
    msg_print("Hello there.");
    msg_print("Second one.");
    EXPECT_EQ(row0(), "Hello there. Second one.");
    // Sharing the row needs no prompt, and so no refresh.
    EXPECT_TRUE(seen.empty());

    // The first two texts take 25 columns with their blanks. 25 + 50 = 75 is more than the 72 that
    // an 80 column row leaves beside the prompt.
    const std::string third(50, 't');
    msg_print(third.c_str());
    EXPECT_EQ(seen, std::vector<std::string>{"Hello there. Second one. -more-"});
    EXPECT_EQ(row0(), third);
    // 50 characters and the blank that parts it from a next message.
    EXPECT_EQ(message_column, 51);
    EXPECT_TRUE(msg_flag);
}

// A piece holds at most 72 columns. In the first case the blank at column 60 lies in the second
// half, so the text breaks there, and the rest goes on with an added blank before its own: 2 + 70
// b, then 1 + 19. In the second case the blank at column 30 is too early, so the cut falls at 72:
// 30 + 1 + 41 d, then 1 + 71, then 1 + 7.
TEST_F(MessageLine, LongMessageBreaksAtTheLastBlankOfTheRowsSecondHalf)
{
    struct long_case {
        std::string text;
        std::vector<std::string> pieces; // each shown behind -more-
        std::string rest;
    };
    const long_case cases[] = {
        {std::string(60, 'a') + " " + std::string(89, 'b'),
         {std::string(60, 'a') + " -more-", "  " + std::string(70, 'b') + " -more-"},
         " " + std::string(19, 'b')},
        {std::string(30, 'c') + " " + std::string(119, 'd'),
         {std::string(30, 'c') + " " + std::string(41, 'd') + " -more-",
          " " + std::string(71, 'd') + " -more-"},
         " " + std::string(7, 'd')},
    };
    for (const long_case &c : cases) {
        make_term(80);
        // One key for each of the two prompts.
        answer("  ");
        msg_print(c.text.c_str());
        EXPECT_EQ(seen, c.pieces);
        EXPECT_EQ(row0(), c.rest);
        EXPECT_STREQ(message_str(0), c.text.c_str()) << "logged whole";
    }
}

TEST_F(MessageLine, MoreTakesOnlyItsKeysUnlessQuickMessagesIsOn)
{
    // Off: a letter rings the bell, which also flushes what was typed after it.
    answer("x\r");
    msg_print("One.");
    // Null text brings up the prompt for the message still on the row.
    msg_print(nullptr);
    EXPECT_EQ(tt->script_left(), 0u);
    EXPECT_STREQ(message_str(0), "Illegal response to a 'more' prompt!");
    EXPECT_EQ(message_type(0), 25) << "the bell's type";
    EXPECT_EQ(seen, std::vector<std::string>{"One. -more-"});

    op_ptr->opt[OPT_quick_messages] = true;
    seen.clear();
    answer("x");
    msg_print("Two.");
    msg_print(nullptr);
    EXPECT_EQ(tt->script_left(), 0u);
    EXPECT_EQ(seen, std::vector<std::string>{"Two. -more-"});
    // No bell was logged after it, so the letter was accepted.
    EXPECT_STREQ(message_str(0), "Two.");
}

// The two texts need 81 columns, so the row has to be cleared between them, yet no key is
// scripted.
TEST_F(MessageLine, AutoMoreWaitsForNothingButStillClearsTheRow)
{
    op_ptr->opt[OPT_auto_more] = true;
    msg_print(std::string(40, 'a').c_str());
    msg_print(std::string(40, 'b').c_str());
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(row0(), std::string(40, 'b'));
}

TEST_F(MessageLine, NullTextHoldsTheRowAndTheNextMessageStartsAtColumnZero)
{
    answer(" ");
    msg_print("Pending.");
    msg_print(nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"Pending. -more-"});
    // Nothing is pending any more, which is why the next text does not go behind the old one.
    EXPECT_FALSE(msg_flag);
    msg_print("Next.");
    EXPECT_EQ(row0(), "Next.");
}

TEST_F(MessageLine, LogTakesTypesButOnlyWhileACharacterLives)
{
    // Gives type 7 the colour 4, which the cell at the start of the row must then show.
    message_color_define(7, 4);
    message(7, 0, "Typed.");
    EXPECT_STREQ(message_str(0), "Typed.");
    EXPECT_EQ(message_type(0), 7);
    byte a;
    char c;
    Term_what(0, 0, &a, &c);
    EXPECT_EQ(a, 4);
    EXPECT_TRUE(p_ptr->redraw & PR_MESSAGE);

    character_generated = false;
    msg_print("During birth.");
    // Set back first, so that death alone keeps the next message out of the log.
    character_generated = true;
    p_ptr->is_dead = true;
    msg_print("After death.");
    // The later two are shown on the row but not logged.
    EXPECT_EQ(messages_num(), 1u);
    EXPECT_EQ(row0(), "Typed. During birth. After death.");

    answer(" ");
    // 1001 characters are too many, but the pending row still gets its prompt, which takes the
    // scripted blank.
    msg_print(std::string(1001, 'z').c_str());
    EXPECT_EQ(row0(), "") << "an over-long text is dropped, after the row is settled";
}

// Kept outside the test because the handler is a plain function and cannot capture a local.
static int message_events;
static void count_message(game_event_type, event_payload *, void *)
{
    message_events++;
}

TEST_F(MessageLine, EachShownMessageSignalsTheMessageEvent)
{
    message_events = 0;
    event_add_handler(GE_MESSAGE, count_message, nullptr);
    msg_format("%d and %s", 3, "more");
    EXPECT_EQ(row0(), "3 and more");
    EXPECT_EQ(message_events, 1);
}

// Taking the prompt's 8 columns off leaves no room at widths 1 and 8, and one column at 9, which
// the blank before each continued piece would fill, so cutting would never advance. From 10 on,
// each piece carries at least one character.
TEST_F(MessageLine, NarrowTerminalDoesNotLoopForever)
{
    for (int width : {1, 8, 9, 10, 12}) {
        SCOPED_TRACE(width);
        make_term(width);
        // No keys are scripted, so a prompt that waited would have nothing to read.
        op_ptr->opt[OPT_auto_more] = true;
        msg_print("a message far wider than the terminal it is shown on");
        msg_print("and another");
        EXPECT_TRUE(msg_flag);
        if (width < 10) {
            // "and another" is 11 characters, plus the blank after it.
            EXPECT_EQ(message_column, 12) << "shown whole, cut by the edge";
        }
    }
}

// Loads undo saves in reverse order: the first brings back "first view", the second the map.
// character_icky counts the saves still open.
TEST_F(MessageLine, NestedSavesRestoreTheFirstScreen)
{
    put_str("map", 5, 10);
    screen_save();
    prt("first view", 5, 0);
    screen_save();
    clear_from(0);
    EXPECT_EQ(character_icky, 2);
    screen_load();
    EXPECT_EQ(rtrim(tt->wanted_row_text(5)), "first view");
    screen_load();
    EXPECT_EQ(rtrim(tt->wanted_row_text(5)), "          map");
    EXPECT_EQ(character_icky, 0);
    screen_load();
    EXPECT_EQ(character_icky, 0) << "an unpaired load leaves the count alone";
}

// The prompt has to come before the screen is covered, or the player could miss the message.
TEST_F(MessageLine, SaveFlushesAPendingMessageFirst)
{
    answer(" ");
    msg_print("Read me.");
    screen_save();
    EXPECT_EQ(seen, std::vector<std::string>{"Read me. -more-"});
    screen_load();
}

TEST_F(MessageLine, PrtErasesToTheEndOfTheRowAndPutStrDoesNot)
{
    put_str("0123456789", 2, 0);
    put_str("ab", 2, 3);
    EXPECT_EQ(rtrim(tt->wanted_row_text(2)), "012ab56789");
    c_prt(4, "cd", 2, 3);
    EXPECT_EQ(rtrim(tt->wanted_row_text(2)), "012cd");
    byte a;
    char c;
    Term_what(3, 2, &a, &c);
    EXPECT_EQ(a, 4);

    // The cursor still stands on row 2 just behind "cd", so text written without a valid move
    // would show up there.
    prt("lost", 24, 0);
    EXPECT_EQ(rtrim(tt->wanted_row_text(2)), "012cd")
        << "a row below the terminal is not written at the cursor";
}
