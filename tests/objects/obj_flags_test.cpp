// The object flag words: keywords against bits, how kind, artifact, ego and object words
// combine, and what the player sees before an object is known.
#include "objects/obj_flags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "objects/object.h"
#include "objects/object_info.h"

// Ties the flag words down at three levels: text keywords to bits, named constants to bit
// positions, and the words gathered for a whole object. The fixture points the global kind,
// artifact and ego tables at small ones of its own, with flags chosen so that a result tells which
// source it came from. object_flags is checked for how it merges those sources with the object's
// own words, and object_flags_known for how much of the merged result the player may see.
TEST(ObjectFlags, EveryKeywordSetsItsOwnBit)
{
    const char *const *tables[4] = {k_info_flags1, k_info_flags2, k_info_flags3, k_info_flags4};
    std::set<std::string> seen;
    for (int w = 0; w < 4; w++) {
        for (int bit = 0; bit < 32; bit++) {
            const char *keyword = tables[w][bit];
            // Has to stop the test, since building a std::string from a null keyword is undefined.
            ASSERT_NE(keyword, nullptr);
            EXPECT_TRUE(seen.insert(keyword).second) << keyword << " appears twice";
            // Zeroed afresh for each keyword, so a stray bit cannot be blamed on an earlier one.
            u32b words[4] = {};
            ASSERT_EQ(grab_one_object_flag(&words[0], &words[1], &words[2], &words[3], keyword), 0)
                << keyword;
            // All four words are compared: the keyword at table 1, bit 6 must leave 64 in words[1]
            // and 0 in the other three.
            for (int other = 0; other < 4; other++)
                EXPECT_EQ(words[other], other == w ? u32b{1} << bit : 0u) << keyword;
        }
    }
    u32b a = 0, b = 0, c = 0, d = 0;
    EXPECT_EQ(grab_one_object_flag(&a, &b, &c, &d, "speed1"), -1) << "keywords are matched with case";
    EXPECT_EQ(grab_one_object_flag(&a, &b, &c, &d, ""), -1);
    // A rejected keyword must leave the words untouched as well as return -1.
    EXPECT_EQ(a | b | c | d, 0u);
}

TEST(ObjectFlags, NamedBits)
{
    // The positions are written out as numbers, so moving a constant in the header fails here even
    // if the keyword tables move along with it.
    EXPECT_EQ(TR1_STEALTH1, 1u << 6);
    EXPECT_EQ(TR1_STR2, 1u << 17);
    EXPECT_EQ(TR1_LITE2, 1u << 31);
    EXPECT_EQ(TR2_BRAND_COLD, 1u << 19);
    EXPECT_EQ(TR3_RES_FIRE, 1u << 17);
    EXPECT_EQ(TR3_RES_DISEN, 1u << 30);
    EXPECT_EQ(TR4_INSTA_ART, 1u << 11);
    // Bits 25, 26 and 27 together.
    EXPECT_EQ(TR4_CURSE_MASK, 0x0E000000u);
}

// Kind 1 is stealthy, easy to know and heavily cursed; artifact 1 and ego 1 bring their own
// words, each with a curse that must not pass to the object.
class FlagWords : public ::testing::Test {
protected:
    void SetUp() override
    {
        kinds[1].flags1 = TR1_STEALTH1;
        kinds[1].flags4 = TR4_EASY_KNOW | TR4_HEAVY_CURSE;
        // This kind lacks EASY_KNOW, so what the player knows of it has to come from the object's
        // ident marks.
        kinds[2].flags1 = TR1_SPEED1 | TR1_STEALTH1;
        artifacts[1].flags1 = TR1_SPEED1;
        artifacts[1].flags4 = TR4_BLESSED | TR4_LIGHT_CURSE;
        egos[1].flags2 = TR2_BRAND_FIRE;
        egos[1].flags4 = TR4_PERMA_CURSE | TR4_FEATHER;
        k_info = kinds;
        a_info = artifacts;
        e_info = egos;
    }
    static object_type object_of(int kind)
    {
        // All other fields stay zero, so no flag comes from the object until a test sets one.
        object_type o{};
        o.k_idx = static_cast<s16b>(kind);
        return o;
    }

    object_kind kinds[3]{};
    artifact_type artifacts[2]{};
    ego_item_type egos[2]{};
};

TEST_F(FlagWords, Combination)
{
    struct combine_case {
        const char *what;
        byte name1, name2;
        // The object's own fourth word, the one source whose curse bits survive the merge.
        u32b own4;
        u32b want1, want2, want4;
    } cases[] = {
        {"kind alone: its curse is dropped", 0, 0, 0, TR1_STEALTH1, 0, TR4_EASY_KNOW},
        {"artifact replaces the kind", 1, 0, 0, TR1_SPEED1, 0, TR4_BLESSED},
        {"ego adds to the kind", 0, 1, 0, TR1_STEALTH1, TR2_BRAND_FIRE, TR4_EASY_KNOW | TR4_FEATHER},
        {"ego adds to the artifact", 1, 1, 0, TR1_SPEED1, TR2_BRAND_FIRE, TR4_BLESSED | TR4_FEATHER},
        {"the object's own curse counts", 0, 0, TR4_LIGHT_CURSE, TR1_STEALTH1, 0,
         TR4_EASY_KNOW | TR4_LIGHT_CURSE},
    };
    for (const combine_case &c : cases) {
        object_type o = object_of(1);
        o.name1 = c.name1;
        o.name2 = c.name2;
        o.flags4 = c.own4;
        // No kind, artifact or ego here sets a third word, so this flag shows that the object's
        // own words are added in each combination.
        o.flags3 = TR3_RES_COLD;
        u32b f1, f2, f3, f4;
        object_flags(&o, &f1, &f2, &f3, &f4);
        EXPECT_EQ(f1, c.want1) << c.what;
        EXPECT_EQ(f2, c.want2) << c.what;
        EXPECT_EQ(f3, TR3_RES_COLD) << c.what;
        // With artifact and ego together, the artifact's BLESSED stands in for the kind's
        // EASY_KNOW, the ego adds FEATHER, and the curses of all three are gone.
        EXPECT_EQ(f4, c.want4) << c.what;
    }
    object_type blessed = object_of(1);
    blessed.name1 = 1;
    // The blessing comes from the artifact's word; kind 1 has none, as the plain object shows.
    EXPECT_TRUE(is_blessed(&blessed));
    object_type plain = object_of(1);
    EXPECT_FALSE(is_blessed(&plain));
}

TEST_F(FlagWords, WhatThePlayerKnows)
{
    // Every object below resists fire, feather-falls and carries a light curse of its own.
    const u32b own4 = TR4_LIGHT_CURSE | TR4_FEATHER;
    struct known_case {
        const char *what;
        int kind;
        byte ident;
        bool aware;
        u32b want1, want3, want4;
    } cases[] = {
        {"never tried", 2, 0, false, 0, 0, 0},
        {"tried: speed and the curse, not stealth", 2, IDENT_TRIED, false, TR1_SPEED1, 0, TR4_LIGHT_CURSE},
        {"identified", 2, IDENT_KNOWN, false, TR1_SPEED1 | TR1_STEALTH1, TR3_RES_FIRE, own4},
        {"easy to know but not aware", 1, 0, false, 0, 0, 0},
        {"easy to know and aware", 1, 0, true, TR1_STEALTH1, TR3_RES_FIRE, TR4_EASY_KNOW | own4},
    };
    for (const known_case &c : cases) {
        kinds[c.kind].aware = c.aware;
        object_type o = object_of(c.kind);
        o.ident = c.ident;
        o.flags3 = TR3_RES_FIRE;
        o.flags4 = own4;
        u32b f1, f2, f3, f4;
        // For a tried object, SPEED1 of the kind and the object's own light curse come through,
        // while STEALTH1, the fire resistance and FEATHER are held back. IDENT_KNOWN shows them
        // all, even with the kind unaware.
        object_flags_known(&o, &f1, &f2, &f3, &f4);
        EXPECT_EQ(f1, c.want1) << c.what;
        EXPECT_EQ(f2, 0u) << c.what;
        EXPECT_EQ(f3, c.want3) << c.what;
        EXPECT_EQ(f4, c.want4) << c.what;
        kinds[c.kind].aware = false;
    }

    // The artifact's words lack the kind's EASY_KNOW, yet the kind alone decides knowledge.
    kinds[1].aware = true;
    object_type art = object_of(1);
    art.name1 = 1;
    u32b f1, f2, f3, f4;
    // No ident mark is set, so this knowledge rests on the kind being aware and easy to know; the
    // artifact's own light curse is still dropped.
    object_flags_known(&art, &f1, &f2, &f3, &f4);
    EXPECT_EQ(f1, TR1_SPEED1);
    EXPECT_EQ(f4, TR4_BLESSED);
}
