// The history list's growth: room for ten more at a time up to its limit, and texts cut
// to fit an entry.
#include "player/history.h"

#include <gtest/gtest.h>

#include <string>

TEST(History, GrowsByTenUpToItsLimit)
{
    EXPECT_EQ(history_get_num(), 0u);
    ASSERT_TRUE(history_add_full(HISTORY_BIRTH, 0, 0, 1, 1, std::string(100, 'a').c_str()));
    EXPECT_EQ(history_size, 10u) << "a first entry makes room for ten";
    EXPECT_EQ(std::string(history_list[0].event), std::string(HISTORY_TEXT_SIZE - 1, 'a'));
    for (int i = 1; i < 10; i++)
        history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, i, "note");
    EXPECT_EQ(history_size, 10u);
    history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 10, "eleventh");
    EXPECT_EQ(history_size, 20u);
    EXPECT_STREQ(history_list[0].event, std::string(HISTORY_TEXT_SIZE - 1, 'a').c_str())
        << "kept when it grew";

    EXPECT_FALSE(history_set_num(15)) << "never smaller";
    EXPECT_TRUE(history_set_num(HISTORY_MAX + 100));
    EXPECT_EQ(history_size, static_cast<u32b>(HISTORY_MAX));
    while (history_get_num() < static_cast<u32b>(HISTORY_MAX))
        ASSERT_TRUE(history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 0, "more"));
    EXPECT_FALSE(history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 0, "one too many"));
    EXPECT_EQ(history_get_num(), static_cast<u32b>(HISTORY_MAX));

    history_init(3);
    EXPECT_EQ(history_get_num(), 0u);
    EXPECT_EQ(history_size, 3u);
}
