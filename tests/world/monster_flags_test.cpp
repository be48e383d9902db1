// The named race flag and spell bits stand for the monster file's keywords.
#include "world/monster_flags.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "data/monster_keywords.h"

// Checks a sample of flag constants against the keyword tables, on the rule that the keyword at
// index n belongs to bit 1 << n. A keyword inserted or moved in a table shifts the ones after it
// and shows up here.
TEST(MonsterFlags, NamesMatchTheKeywordTables)
{
    struct flag_case {
        const char *const *table;
        u32b bit;
        const char *keyword;
    } cases[] = {
        {r_info_flags0, RF0_UNIQUE, "UNIQUE"},
        {r_info_flags0, RF0_FORCE_SLEEP, "FORCE_SLEEP"},
        {r_info_flags0, RF0_ESCORTS, "ESCORTS"},
        {r_info_flags0, RF0_DROP_CHOSEN, "DROP_CHOSEN"},
        {r_info_flags1, RF1_WEIRD_MIND, "WEIRD_MIND"},
        {r_info_flags1, RF1_MULTIPLY, "MULTIPLY"},
        {r_info_flags1, RF1_BRAIN_8, "BRAIN_8"},
        {r_info_flags2, RF2_IM_COLD, "IM_COLD"},
        {r_info_flags2, RF2_NO_SLEEP, "NO_SLEEP"},
        {r_info_spell_flags0, RSF0_SHRIEK, "SHRIEK"},
        {r_info_spell_flags0, RSF0_BOULDER, "BOULDER"},
        {r_info_spell_flags1, RSF1_BRAIN_SMASH, "BRAIN_SMASH"},
        {r_info_spell_flags2, RSF2_S_KIN, "S_KIN"},
        {r_info_spell_flags2, RSF2_S_UNIQUE, "S_UNIQUE"},
    };
    for (const flag_case &c : cases)
        EXPECT_EQ(std::string(c.table[std::countr_zero(c.bit)]), c.keyword);
}
