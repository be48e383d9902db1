// The command-repeat buffer: replaying a command with its answers, and its limit.
#include "ui/command_repeat.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "player/player.h"

namespace {

// A command read at the prompt, then its prompts' answers.
void run_command(int key, std::initializer_list<int> answers)
{
    p_ptr->command_cmd = static_cast<s16b>(key);
    repeat_check();
    for (int answer : answers) {
        int got;
        if (!repeat_pull(&got)) repeat_push(answer);
    }
}

TEST(CommandRepeat, ReplaysTheKeyThenTheAnswers)
{
    run_command('q', {3, 'b', 7});
    run_command(' ', {}); // ignored keys leave the buffer alone
    run_command(27, {});

    p_ptr->command_cmd = KEY_REPEAT;
    repeat_check();
    EXPECT_EQ(p_ptr->command_cmd, 'q');
    int got;
    for (int want : {3, int{'b'}, 7}) {
        ASSERT_TRUE(repeat_pull(&got));
        EXPECT_EQ(got, want);
    }
    EXPECT_FALSE(repeat_pull(&got)); // a fourth prompt asks the player

    // A replayed answer that does not fit is replaced by the player's new one.
    p_ptr->command_cmd = KEY_REPEAT;
    repeat_check();
    ASSERT_TRUE(repeat_pull(&got));
    repeat_clear();
    repeat_push(4);
    p_ptr->command_cmd = KEY_REPEAT;
    repeat_check();
    EXPECT_EQ(p_ptr->command_cmd, 'q');
    ASSERT_TRUE(repeat_pull(&got));
    EXPECT_EQ(got, 4);
    EXPECT_FALSE(repeat_pull(&got));

    // Any other command starts afresh.
    run_command('d', {});
    EXPECT_EQ(repeat_cnt, 1);
    EXPECT_FALSE(repeat_pull(&got));
}

// Regression: pushing into a full buffer used to advance the counts past its slots.
TEST(CommandRepeat, FullBufferDropsFurtherAnswers)
{
    p_ptr->command_cmd = 'a';
    repeat_check();
    for (int i = 1; i < REPEAT_MAX + 5; ++i)
        repeat_push(i);
    EXPECT_EQ(repeat_cnt, REPEAT_MAX);
    EXPECT_EQ(repeat_idx, REPEAT_MAX);

    p_ptr->command_cmd = KEY_REPEAT;
    repeat_check();
    int got = 0, pulled = 0;
    while (repeat_pull(&got))
        ++pulled;
    EXPECT_EQ(pulled, REPEAT_MAX - 1);
    EXPECT_EQ(got, REPEAT_MAX - 1);
}

TEST(CommandRepeat, RepeatWithNothingStoredKeepsTheKey)
{
    p_ptr->command_cmd = KEY_REPEAT;
    repeat_check();
    EXPECT_EQ(p_ptr->command_cmd, KEY_REPEAT);
}

} // namespace
