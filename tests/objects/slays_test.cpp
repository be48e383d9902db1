// The slay table against the flag words it joins: object word 2 and the race flags.
#include "objects/slays.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "data/monster_keywords.h"
#include "world/monster_race.h"

TEST(Slays, EachObjectBitHasOneRow)
{
    u32b seen = 0;
    for (int i = 0; i < SLAY_ROWS; i++) {
        const slay_type &s = slay_table[i];
        EXPECT_EQ(seen & s.slay_flag, 0u) << i;
        seen |= s.slay_flag;
        // A brand is turned aside by an immunity; a slay hits a kind of creature.
        bool brand = s.brand != nullptr;
        EXPECT_EQ(brand, s.monster_flag == 0) << i;
        EXPECT_EQ(brand, s.resist_flag != 0) << i;
        EXPECT_EQ(brand, (s.slay_flag & 0x000F0000u) != 0) << i;
    }
    EXPECT_EQ(seen, 0x000FFFFFu);
    EXPECT_EQ(slay_table[SLAY_ROWS].slay_flag, 0u);
    EXPECT_EQ(num_slays(), 21);
}

TEST(Slays, RaceFlagsAreTheKeywordsBits)
{
    const std::pair<u32b, const char *> flags[] = {
        {RF2_ORC, "ORC"},         {RF2_TROLL, "TROLL"},     {RF2_GIANT, "GIANT"},
        {RF2_DRAGON, "DRAGON"},   {RF2_DEMON, "DEMON"},     {RF2_UNDEAD, "UNDEAD"},
        {RF2_EVIL, "EVIL"},       {RF2_ANIMAL, "ANIMAL"},   {RF2_IM_ACID, "IM_ACID"},
        {RF2_IM_ELEC, "IM_ELEC"}, {RF2_IM_FIRE, "IM_FIRE"}, {RF2_IM_COLD, "IM_COLD"},
    };
    for (const auto &[flag, keyword] : flags) {
        int bit = std::countr_zero(flag);
        EXPECT_EQ(flag, u32b{1} << bit);
        EXPECT_EQ(std::string(r_info_flags2[bit]), keyword);
    }
}
