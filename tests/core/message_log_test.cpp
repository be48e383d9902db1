// The message log: repeat merging, trimming at its size, and message colours.
#include "core/message_log.h"

#include <gtest/gtest.h>

#include <string>

// Gives each test a fresh global log and frees it afterwards, so indices and counts start from
// zero. Messages are read by age, with index 0 the newest, and an index past the end yields an
// empty text or a zero instead of failing. Colours belong to message types, and message_color
// reaches them through the type of the message at an index.
class MessageLog : public ::testing::Test {
protected:
    void SetUp() override { messages_init(); }
    void TearDown() override { messages_free(); }
};

TEST_F(MessageLog, RepeatsMergeOnlyWithTheNewestOfTheSameType)
{
    EXPECT_EQ(messages_num(), 0);
    EXPECT_EQ(message_get(0), nullptr);
    message_add("You hit it.", 0);
    message_add("You hit it.", 0);
    message_add("You hit it.", 0);
    EXPECT_EQ(messages_num(), 1);
    EXPECT_EQ(message_count(0), 3);

    message_add("You hit it.", 7); // same text, another type
    message_add("You miss.", 0);
    message_add("You hit it.", 0); // not the newest any more
    // Six calls leave four entries: the three merged repeats now sit at index 3, with the type 7
    // entry at 2.
    EXPECT_EQ(messages_num(), 4);
    EXPECT_STREQ(message_str(0), "You hit it.");
    EXPECT_EQ(message_count(0), 1);
    EXPECT_STREQ(message_str(1), "You miss.");
    EXPECT_EQ(message_type(2), 7);
    EXPECT_EQ(message_count(3), 3);
    EXPECT_STREQ(message_str(4), "");
    EXPECT_EQ(message_count(4), 0);
    EXPECT_EQ(message_type(4), 0);
}

TEST_F(MessageLog, KeepsTheNewest2048)
{
    // The numbered texts all differ, so none merge. Messages 0 to 2048 are one too many, which
    // drops "message 0" and leaves "message 1" at index 2047.
    for (int i = 0; i < 2049; i++)
        message_add(("message " + std::to_string(i)).c_str(), 0);
    EXPECT_EQ(messages_num(), 2048);
    EXPECT_STREQ(message_str(0), "message 2048");
    EXPECT_STREQ(message_str(2047), "message 1");
    EXPECT_STREQ(message_str(2048), "");
    EXPECT_EQ(messages->oldest->older, nullptr);
    EXPECT_STREQ(messages->oldest->text, "message 1");
}

TEST_F(MessageLog, Colours)
{
    EXPECT_EQ(message_type_color(3), 1) << "no entry reads as white";
    message_color_define(3, 4);
    message_color_define(9, 5);
    message_color_define(9, 6); // the last entry, redefined
    message_color_define(3, 12);
    message_color_define(11, 0);
    EXPECT_EQ(message_type_color(3), 12);
    EXPECT_EQ(message_type_color(9), 6);
    EXPECT_EQ(message_type_color(11), 1) << "colour 0 reads as white";
    int entries = 0;
    for (const message_color_node *c = messages->colors; c; c = c->next)
        entries++;
    // Six definitions cover types 3, 9 and 11, so redefining a type must reuse its node.
    EXPECT_EQ(entries, 3);

    message_add("Ouch.", 9);
    EXPECT_EQ(message_color(0), 6);
    EXPECT_EQ(message_color(1), 1);
    messages_free();
    EXPECT_EQ(message_type_color(9), 1) << "no log";
    messages_init(); // for TearDown
}
