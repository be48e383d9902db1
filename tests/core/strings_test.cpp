// Bounded string helpers: truncation, size 0, returned lengths, case-blind matching.
#include "core/strings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(BoundedStrings, CopyAndAppend)
{
    struct copy_case {
        const char *start; // buffer content before (null: copy, not append)
        const char *src;
        std::size_t size;
        const char *want;
        std::size_t ret;
    } cases[] = {
        {nullptr, "abcdef", 4, "abc", 6},    // cut to size - 1
        {nullptr, "abcdef", 7, "abcdef", 6}, // exact fit
        {nullptr, "", 4, "", 0},
        {"ab", "cd", 8, "abcd", 4},           // append
        {"ab", "cdefgh", 5, "abcd", 8},       // append cut; returns the whole length
        {"abcd", "xyz", 5, "abcd", 7},        // full buffer: unchanged, sum returned
        {"abcdefg", "xyz", 5, "abcdefg", 10}, // already longer than size: unchanged
    };
    for (const copy_case &c : cases) {
        char buf[16] = "";
        if (c.start) std::strcpy(buf, c.start);
        std::size_t ret = c.start ? my_strcat(buf, c.src, c.size) : my_strcpy(buf, c.src, c.size);
        EXPECT_STREQ(buf, c.want) << c.src << " size " << c.size;
        EXPECT_EQ(ret, c.ret) << c.src << " size " << c.size;
    }
}

TEST(BoundedStrings, SizeZeroWritesNothing)
{
    char buf[4] = {'x', 'y', 'z', '\0'};
    EXPECT_EQ(my_strcpy(buf, "abcdef", 0), 6u);
    EXPECT_STREQ(buf, "xyz");
    EXPECT_EQ(my_strcat(buf, "ab", 0), 5u);
    EXPECT_STREQ(buf, "xyz");
}

TEST(BoundedStrings, CaseBlindComparison)
{
    EXPECT_EQ(my_stricmp("Hello", "hELLO"), 0);
    EXPECT_LT(my_stricmp("apple", "Banana"), 0);
    EXPECT_GT(my_stricmp("abd", "ABC"), 0);
    EXPECT_LT(my_stricmp("ab", "abc"), 0);
    EXPECT_EQ(my_strnicmp("HELLO world", "hello there", 5), 0);
    EXPECT_EQ(my_strnicmp("abc", "ABD", 3), -1);
    EXPECT_EQ(my_strnicmp("abd", "ABC", 3), 1);
    EXPECT_EQ(my_strnicmp("ab", "AB", 10), 0); // both end together within n
}

TEST(BoundedStrings, SearchAndAffixes)
{
    const char *text = "The Ring of Power";
    EXPECT_EQ(my_stristr(text, "POWER"), text + 12);
    EXPECT_EQ(my_stristr(text, "ring"), text + 4);
    EXPECT_EQ(my_stristr(text, "dragon"), nullptr);
    EXPECT_EQ(my_stristr(text, ""), nullptr); // an empty part is never found
    EXPECT_TRUE(streq("abc", "abc"));
    EXPECT_FALSE(streq("abc", "abd"));
    EXPECT_TRUE(prefix("abcdef", "abc"));
    EXPECT_TRUE(prefix("abc", ""));
    EXPECT_FALSE(prefix("ab", "abc"));
    EXPECT_TRUE(suffix("object.txt", ".txt"));
    EXPECT_FALSE(suffix("txt", "object.txt"));
}
