// Random-artifact frequencies: what each standard artifact teaches, the scaling by class,
// and which abilities a class admits.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "objects/obj_flags.h"
#include "objects/randart_fixture.h"

using randart_freq = randart_world;

// The counts a learning pass logged before scaling (only the non-zero ones), or after.
static std::map<int, int> counts_in(const std::string &log, const char *line)
{
    // The line argument is a scan format with two numbers, index first. Matching starts at the
    // beginning of the text, so "Frequency of ability" does not pick up the "Rescaled frequency"
    // lines.
    std::map<int, int> counts;
    std::istringstream in(log);
    std::string text;
    while (std::getline(in, text)) {
        int index, n;
        // Zero counts are dropped but negative ones stay, so an ability missing from the map was
        // either zero or not logged.
        if (std::sscanf(text.c_str(), line, &index, &n) == 2 && n) counts[index] = n;
    }
    return counts;
}

// One artifact and all that it should teach. The change is a plain function pointer, so its lambda
// cannot capture anything.
struct learn_case {
    const char *what;
    int a_idx;
    int kind;
    s32b power;
    void (*change)(artifact_type &);
    std::map<int, int> counts;
};

TEST_F(randart_freq, EachArtifactCountsForItsAbilities)
{
    const learn_case cases[] = {
        {"a sword 16 above its kind's to-hit",
         1,
         K_SWORD,
         100,
         [](artifact_type &a) {
             // The expected map is complete, so the extra to_d must teach nothing of its own here.
             // That leaves the to-hit count as the only difference between the two sword cases, 2
             // against -3.
             a.to_h += 16;
             a.to_d += 10;
         },
         {{ART_IDX_WEAPON_HIT, 2}}},
        {"a sword of its kind's to-hit, 10 short",
         1,
         K_SWORD,
         100,
         [](artifact_type &a) { a.to_d += 10; },
         {{ART_IDX_WEAPON_HIT, -3}}},
        {"boots of speed 10 are supercharged",
         1,
         K_BOOTS,
         100,
         [](artifact_type &a) {
             // Speed 10 and speed 5 on the same boots teach different abilities, and neither may
             // count for both.
             a.flags1 = TR1_SPEED1;
             a.pval = 10;
         },
         {{ART_IDX_GEN_SPEED_SUPER, 1}}},
        {"boots of speed 5",
         1,
         K_BOOTS,
         100,
         [](artifact_type &a) {
             a.flags1 = TR1_SPEED1;
             a.pval = 5;
         },
         {{ART_IDX_BOOT_SPEED, 1}}},
        {"a helm of wisdom and strength",
         1,
         K_HELM,
         100,
         [](artifact_type &a) { a.flags1 = TR1_WIS1 | TR1_STR1; },
         {{ART_IDX_HELM_WIS, 1}, {ART_IDX_GEN_STAT, 1}}},
        {"body armour with all four low resists",
         1,
         K_SOFT,
         100,
         [](artifact_type &a) { a.flags3 = TR3_RES_ACID | TR3_RES_ELEC | TR3_RES_FIRE | TR3_RES_COLD; },
         {{ART_IDX_ARMOR_ALLRES, 1}}},
        {"body armour with three",
         1,
         K_SOFT,
         100,
         [](artifact_type &a) { a.flags3 = TR3_RES_ACID | TR3_RES_ELEC | TR3_RES_FIRE; },
         {{ART_IDX_ARMOR_LRES, 3}}},
        {"a helm of blindness resistance",
         1,
         K_HELM,
         100,
         [](artifact_type &a) { a.flags3 = TR3_RES_BLIND; },
         {{ART_IDX_HELM_RBLIND, 1}}},
        {"a ring with a brand and two slays",
         1,
         K_RING,
         100,
         [](artifact_type &a) { a.flags2 = TR2_BRAND_FIRE | TR2_SLAY_ORC | TR2_KILL_DRAGON; },
         {{ART_IDX_NONWEAPON_BRAND, 1}, {ART_IDX_NONWEAPON_SLAY, 2}}},
        {"a bow of two extra shots",
         1,
         K_BOW,
         100,
         [](artifact_type &a) {
             a.flags1 = TR1_SHOTS1;
             a.pval = 2;
             // The raised bonuses keep to-hit and damage out of the counts, leaving the extra
             // shots alone.
             a.to_d += 10;
             a.to_h += 10;
         },
         {{ART_IDX_BOW_SHOTS, 1}}},
        {"a cursed artifact teaches nothing",
         1,
         K_RING,
         -30,
         [](artifact_type &a) { a.flags4 = TR4_TELEPATHY; },
         {}},
        {"a fixed artifact teaches nothing",
         ART_POWER_KALDRIM,
         K_RING,
         100,
         [](artifact_type &a) { a.flags4 = TR4_TELEPATHY; },
         {}},
    };
    for (const learn_case &c : cases) {
        // Every record is emptied first, otherwise the previous case's artifact would go on
        // teaching. The change is applied after artifact(), which resets the record.
        for (artifact_type &a : artifacts)
            a = artifact_type{};
        c.change(artifact(c.a_idx, c.kind, c.power));
        std::string log = logged([] { parse_frequencies(); });
        // The maps must match exactly, so an ability learned by accident fails the case too.
        EXPECT_EQ(counts_in(log, "Frequency of ability %d: %d"), c.counts) << c.what;
    }
}

TEST_F(randart_freq, ClassAbilitiesScaleByTheClassCount)
{
    // Two of four launchers in a set of 100 have extra shots.
    for (int a : {1, 2}) {
        artifact(a, K_BOW).flags1 = TR1_SHOTS1;
        artifacts[a].pval = 1;
    }
    // The class counts are set by hand and parse_frequencies has to use them as they stand. Two
    // learned out of 4 launchers, scaled to 100 artifacts, gives 2 * 100 / 4 = 50.
    art_bow_total = 4;
    art_melee_total = 10;
    // The other classes have no members, so the scaling also has to cope with a count of zero.
    art_boot_total = art_glove_total = art_headgear_total = art_shield_total = art_cloak_total =
        art_armor_total = 0;
    art_total = 100;
    std::string log = logged([] { parse_frequencies(); });
    auto rescaled = counts_in(log, "Rescaled frequency of ability %d: %d");
    // Indexing a map adds a 0 for a missing key, so an ability that was not logged shows up as 0
    // against 50.
    EXPECT_EQ(rescaled[ART_IDX_BOW_SHOTS], 50);
    // The minimums, and nothing else, where nothing was learned.
    EXPECT_EQ(rescaled[ART_IDX_GEN_RFEAR], 5);
    EXPECT_EQ(rescaled[ART_IDX_BOW_SLAY], 3);
    // Uses count because indexing would insert the very entry that should be absent.
    EXPECT_EQ(rescaled.count(ART_IDX_GEN_LRES), 0u);
}

TEST_F(randart_freq, BootsAdmitOnlyTheirAbilities)
{
    // With every weight at 1, an ability left out of the table can only have been refused by the
    // class, not by a frequency of zero.
    std::fill(std::begin(artprobs), std::end(artprobs), s16b{1});
    artifact_type &boots = artifact(1, K_BOOTS);
    build_freq_table(&boots, art_freq);
    std::set<int> admitted;
    // An ability is admitted where the running total rises above the entry before it, with 0
    // standing before the first. A table of 0, 1, 1, 2 admits indexes 1 and 3.
    for (int i = 0; i < ART_ABILITY_MAX; i++)
        if (art_freq[i] != (i ? art_freq[i - 1] : 0)) admitted.insert(i);
    // These eleven indexes and the thirty from 40 to 69 make 41. The sets are compared whole, so
    // renumbering the abilities means changing this list.
    std::set<int> wanted = {4, 5, 6, 75, 78, 79, 15, 16, 17, 18, 19};
    for (int i = 40; i <= 69; i++)
        wanted.insert(i);
    EXPECT_EQ(admitted, wanted);

    // No seed is set, because the check must hold for any random state.
    for (int draw = 0; draw < 200; draw++)
        EXPECT_TRUE(wanted.count(choose_ability(art_freq))) << "a boots table draws only what it admits";
}
