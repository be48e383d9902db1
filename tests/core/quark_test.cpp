// Quarks: reuse of equal texts, growth of the table, and the null answers.
#include "core/quark.h"

#include <gtest/gtest.h>

#include <string>

// Walks one quark table from creation to release, checking that equal texts share an id and that
// ids stay valid as the table grows.
TEST(Quarks, AddReuseAndGrow)
{
    quarks_init();
    EXPECT_EQ(alloc_quarks, 16u);
    EXPECT_EQ(nr_quarks, 1u);
    EXPECT_EQ(quark_str(0), nullptr);
    EXPECT_EQ(quark_str(1), nullptr) << "never given";

    // Ids start at 1, so 16 slots hold ids 0 to 15 and 17 texts force the growth to 32.
    for (int i = 1; i <= 17; i++)
        EXPECT_EQ(quark_add(("text " + std::to_string(i)).c_str()), i);
    EXPECT_EQ(alloc_quarks, 32u);
    EXPECT_EQ(nr_quarks, 18u);
    EXPECT_STREQ(quark_str(1), "text 1");
    EXPECT_STREQ(quark_str(17), "text 17");
    EXPECT_EQ(quark_str(18), nullptr);

    EXPECT_EQ(quark_add("text 5"), 5);
    EXPECT_EQ(quark_add("TEXT 5"), 18) << "the match is case-sensitive";
    EXPECT_EQ(quark_add(""), 19);
    EXPECT_EQ(quark_add(""), 19);
    quarks_free();
    EXPECT_EQ(quarks, nullptr);
    EXPECT_EQ(quark_str(1), nullptr);
}
