// The macro table: the four searches, replacement, and a full table refusing more.
#include "ui/macro.h"

#include <gtest/gtest.h>

#include <string>

#include "core/fatal.h"

namespace {

TEST(MacroTable, Searches)
{
    macro_init();
    ASSERT_EQ(macro_add("ab", "X"), 0);  // 0
    ASSERT_EQ(macro_add("abc", "Y"), 0); // 1
    ASSERT_EQ(macro_add("b", "Z"), 0);   // 2
    ASSERT_EQ(macro_add("ab", "W"), 0);  // replaces 0's action, keeps its slot
    EXPECT_EQ(macro_num, 3);
    EXPECT_STREQ(macro_act[0], "W");

    struct search_case {
        const char *seq;
        int exact, check, maybe, ready;
    } cases[] = {
        {"a", -1, 0, 0, -1},     {"ab", 0, 0, 1, 0},
        {"abc", 1, 1, -1, 1},    {"abd", -1, -1, -1, 0}, // "ab" is complete within the keys read
        {"abcd", -1, -1, -1, 1},                         // the longest complete pattern wins
        {"ba", -1, -1, -1, 2},   {"c", -1, -1, -1, -1},  // no pattern begins with c: no scan at all
    };
    for (const search_case &c : cases) {
        EXPECT_EQ(macro_find_exact(c.seq), c.exact) << c.seq;
        EXPECT_EQ(macro_find_check(c.seq), c.check) << c.seq;
        EXPECT_EQ(macro_find_maybe(c.seq), c.maybe) << c.seq;
        EXPECT_EQ(macro_find_ready(c.seq), c.ready) << c.seq;
    }
    EXPECT_EQ(macro_add(nullptr, "X"), -1);
    EXPECT_EQ(macro_add("q", nullptr), -1);
    EXPECT_EQ(macro_add("", "X"), -1); // would match every sequence
    macro_free();
    EXPECT_EQ(macro_num, 0);
    EXPECT_EQ(macro_find_check("a"), -1);
}

std::string warning;

// Regression: a full table used to end the program; now the new macro is refused.
TEST(MacroTable, FullTableRefusesANewPatternButStillReplaces)
{
    plog_aux = [](const char *text) { warning = text; };
    macro_init();
    for (int i = 0; i < MACRO_MAX - 1; ++i) {
        std::string pat = "m" + std::to_string(i);
        ASSERT_EQ(macro_add(pat.c_str(), "x"), 0) << i;
    }
    EXPECT_EQ(macro_add("one-too-many", "x"), -1);
    EXPECT_EQ(warning, "Too many macros!");
    EXPECT_EQ(macro_num, MACRO_MAX - 1);
    EXPECT_EQ(macro_find_exact("one-too-many"), -1);
    EXPECT_EQ(macro_add("m7", "changed"), 0);
    EXPECT_STREQ(macro_act[7], "changed");
    macro_free();
}

} // namespace
