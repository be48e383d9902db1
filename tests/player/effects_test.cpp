// The item effect table: its numbering against the effect names, and its edges.
#include "player/effects.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/strings.h"

// Checks the effect table through its lookup functions, which take an effect number and give its
// aim, power, description and obviousness. The EF_ constants, the order of effect_list and the
// table rows must stay in step, since a number is the sole link between them.
TEST(Effects, ConstantsFollowTheNames)
{
    for (int i = 0; i < EF_MAX; i++)
        EXPECT_EQ(effect_index(effect_list[i]), i) << effect_list[i] << " must be unique";
    // The loop above would still pass if a name and its constant were inserted together; these
    // literal numbers catch such a shift.
    EXPECT_EQ(EF_CURE_LIGHT, 14);
    EXPECT_EQ(EF_IDENTIFY, 81);
    EXPECT_EQ(EF_DRAGON_POWER, 211);
    EXPECT_STREQ(effect_list[EF_IDENTIFY_TRAP], "IDENTIFY_TRAP");
    EXPECT_EQ(EF_IDENTIFY_TRAP, EF_MAX - 1);
}

static bool aimed(int n)
{
    return (n >= 133 && n <= 175) || n == 179 || n == 180 || n == 184 || (n >= 197 && n <= 211);
}

TEST(Effects, RowsAimAndDescribe)
{
    for (int n = 1; n < EF_MAX; n++) {
        EXPECT_EQ(effect_aim(n), aimed(n)) << n;
        const char *desc = effect_desc(n);
        // These two rows have no description, so they must leave the loop before strlen() reads
        // one.
        if (n == EF_DRINK_GOOD || n == EF_FOOD_GOOD) {
            EXPECT_EQ(desc, nullptr) << n;
            continue;
        }
        ASSERT_NE(desc, nullptr) << n;
        // Sentence endings, except the spell-like rows, which are whole sentences.
        bool full_stop = desc[std::strlen(desc) - 1] == '.';
        EXPECT_EQ(full_stop, n >= EF_FIRE_HAND) << n << ": " << desc;
    }
    EXPECT_STREQ(effect_desc(EF_CURE_POISON), "neutralizes poison");
    EXPECT_EQ(effect_power(EF_TELE_OTHER), 11);
    EXPECT_EQ(effect_power(EF_GAIN_EXP), 20000);
    EXPECT_EQ(effect_power(EF_ACQUIRE2), 20000);
}

TEST(Effects, NumbersOutsideTheTableReadNothing)
{
    // The int{} gives the braced list a single element type, which the range-for needs to deduce
    // it.
    for (int n : {0, int{EF_MAX}, EF_MAX + 1, 1000, -1}) {
        EXPECT_FALSE(effect_aim(n)) << n;
        EXPECT_EQ(effect_power(n), 0) << n;
        EXPECT_EQ(effect_desc(n), nullptr) << n;
        EXPECT_FALSE(effect_obvious(n)) << n;
    }
}

TEST(Effects, OnlyIdentifyIsObvious)
{
    for (int n = 0; n < EF_MAX; n++)
        EXPECT_EQ(effect_obvious(n), n == EF_IDENTIFY) << n;
}
