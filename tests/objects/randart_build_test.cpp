// Random-artifact construction: what is left alone, what a special keeps, cursed and
// balanced rebuilds, supercharges and the base items by level roll.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/obj_make.h"
#include "objects/obj_power.h"
#include "objects/randart_fixture.h"
#include "support/content.h"

using randart_build = randart_world;

TEST_F(randart_build, FixedEmptyAndTooStrongArtifactsStayAsTheyAre)
{
    // A fixed artifact (the one index the small set holds), one rated too high, an empty record.
    artifact(ART_POWER_KALDRIM, K_SWORD).to_h = 7;
    // Rated one above the limit, with a flag that a rebuild could lose.
    artifact(17, K_RING, INHIBIT_POWER + 1).flags4 = TR4_TELEPATHY;
    artifacts[18] = artifact_type{};
    artifact_type before[A_COUNT];
    // The snapshot takes the whole array, so a write to a neighbouring record would show too.
    // Record 18 keeps a rating of 0, so its emptiness, not its power, has to stop the rebuild.
    std::memcpy(before, artifacts, sizeof artifacts);
    for (int a : {int{ART_POWER_KALDRIM}, 17, 18})
        scramble_artifact(a);
    EXPECT_EQ(std::memcmp(before, artifacts, sizeof artifacts), 0);

    std::string log = logged([] { scramble_artifact(17); });
    EXPECT_EQ(log, "Skipping artifact number 17 - too powerful to randomize!");
}

TEST_F(randart_build, BaseItemsByLevelRoll)
{
    // The class asked for and the class returned can differ: a roll for soft armour may end in
    // hard or dragon armour, and one for a helm in a crown.
    struct roll_case {
        int choice, roll, tval, sval;
    };
    // Rolls come in pairs on either side of a threshold, 49 and 50 for helms, 9 and 10 for bows.
    // The others go below zero or far past the top, where a usable item must still come back.
    const roll_case cases[] = {
        {TV_SOFT_ARMOR, 20, TV_HARD_ARMOR, 1}, // 3/2 of 20 is 30
        {TV_SOFT_ARMOR, -7, TV_SOFT_ARMOR, 2},
        {TV_SOFT_ARMOR, 400, TV_DRAGON_ARMOR, 30},
        {TV_HELM, 49, TV_HELM, 6},
        {TV_HELM, 50, TV_CROWN, 10},
        {TV_BOW, 9, TV_BOW, 2},
        {TV_BOW, 10, TV_BOW, 12},
        {TV_SWORD, 1000, TV_SWORD, 30},
    };
    for (const roll_case &c : cases) {
        // No case expects 0, so an output left unwritten fails.
        int tval = 0, sval = 0;
        randart_base_item(c.choice, c.roll, &tval, &sval);
        EXPECT_EQ(tval, c.tval) << c.choice << " " << c.roll;
        EXPECT_EQ(sval, c.sval) << c.choice << " " << c.roll;
    }
}

TEST_F(randart_build, SuperchargedSpeedIsSevenToSixteen)
{
    std::fill(std::begin(artprobs), std::end(artprobs), s16b{0});
    // The fixture sets a_max to A_COUNT, so this frequency equals the size of the whole set and
    // the supercharge cannot miss.
    artprobs[ART_IDX_GEN_SPEED_SUPER] = A_COUNT; // always
    std::set<int> speeds;
    for (u32b seed = 1; seed <= 400; seed++) {
        Rand_quick = true;
        Rand_value = seed;
        // A new ring for each seed, so that the speed found comes from this call alone.
        artifact_type ring = artifact(1, K_RING);
        try_supercharge(&ring, 100);
        EXPECT_NE(ring.flags1 & TR1_SPEED1, 0u);
        speeds.insert(ring.pval);
    }
    // Only the two ends are checked; a gap between them would pass.
    EXPECT_EQ(*speeds.begin(), 7);
    EXPECT_EQ(*speeds.rbegin(), 16);

    // Aggravation, as common as can be, still needs a target above 180.
    artprobs[ART_IDX_NONWEAPON_AGGR] = A_COUNT;
    // The speed entry is still at its maximum, so this ring may gain speed as well; only the
    // aggravation bit is tested.
    artifact_type ring = artifact(1, K_RING);
    try_supercharge(&ring, 180);
    EXPECT_EQ(ring.flags4 & TR4_AGGRAVATE, 0u);
    try_supercharge(&ring, 181);
    EXPECT_NE(ring.flags4 & TR4_AGGRAVATE, 0u);
}

// The real artifacts, kinds and monsters, measured as a full generation measures them.
class randart_real : public ::testing::Test {
protected:
    // The order matters. The arrays take their size from the loaded a_max, store_base_power fills
    // them, and parse_frequencies learns from those ratings. The generator is seeded last, so each
    // test starts from the same state.
    void SetUp() override
    {
        content_load loaded = load_content({"object", "artifact", "monster"});
        ASSERT_TRUE(loaded) << loaded.where;
        init_obj_power();
        int n = z_info->a_max;
        base_power = new s32b[n]();
        base_item_level = new byte[n]();
        base_item_prob = new byte[n]();
        base_art_rarity = new byte[n]();
        store_base_power();
        parse_frequencies();
        Rand_quick = true;
        Rand_value = 4242;
    }
    void TearDown() override
    {
        // These globals outlive the test, so they are cleared after release and no later test
        // finds a freed array.
        delete[] base_power;
        delete[] base_item_level;
        delete[] base_item_prob;
        delete[] base_art_rarity;
        base_power = nullptr;
        base_item_level = base_item_prob = base_art_rarity = nullptr;
    }
};

TEST_F(randart_real, EachMeasurementCountsFromZero)
{
    // Copied before the second measurement. If the counters were not reset first, the total would
    // come out doubled.
    s16b total = art_total;
    EXPECT_EQ(total, z_info->a_max);
    store_base_power();
    EXPECT_EQ(art_total, total);
    EXPECT_GT(art_bow_total, 0);
    EXPECT_GT(art_melee_total, 0);
}

TEST_F(randart_real, ASpecialKeepsItsBase)
{
    int special = 0;
    // Takes the first special that may be rebuilt. A negative rating is passed over because it
    // leads to a cursed rebuild. The search starts at 1, so 0 can mean that none was found.
    for (int i = 1; i < ART_SPECIAL_MAX && !special; i++)
        if (a_info[i].tval && !randart_fixed(i) && base_power[i] >= 0) special = i;
    ASSERT_NE(special, 0);
    // A copy is needed, because the rebuild overwrites the record in place.
    artifact_type before = a_info[special];
    scramble_artifact(special);
    const artifact_type &after = a_info[special];
    EXPECT_EQ(after.tval, before.tval);
    EXPECT_EQ(after.sval, before.sval);
    EXPECT_EQ(after.rarity, before.rarity);
    EXPECT_EQ(after.p2val, before.p2val);
    EXPECT_EQ(after.ac, before.ac);
    EXPECT_EQ(after.weight, before.weight);
    // Masking with the old flags lets the rebuild add protections but not lose one.
    EXPECT_EQ(after.flags3 & before.flags3, before.flags3) << "its protections stay";
    u32b needed = TR4_INSTA_ART | TR4_IGNORE_ACID | TR4_IGNORE_COLD | TR4_IGNORE_ELEC | TR4_IGNORE_FIRE;
    EXPECT_EQ(after.flags4 & needed, needed);
}

TEST_F(randart_real, ACursedStandardArtifactComesOutCursed)
{
    for (int i = ART_SPECIAL_MAX; i < ART_SPECIAL_MAX + 5; i++) {
        if (!a_info[i].tval || randart_fixed(i)) continue;
        // The negative rating, set over the measured one, is what asks for a cursed result.
        base_power[i] = -30;
        // The table is shared between artifacts, so it is filled for this record's class before
        // the rebuild.
        build_freq_table(&a_info[i], art_freq);
        scramble_artifact(i);
        EXPECT_NE(a_info[i].flags4 & TR4_LIGHT_CURSE, 0u) << i;
        EXPECT_EQ(a_info[i].cost, 0) << i;
        EXPECT_LT(artifact_power(i), INHIBIT_POWER) << i;
    }
}

TEST_F(randart_real, ABalancedArtifactEndsInItsWindow)
{
    int finished = 0;
    for (int i = ART_SPECIAL_MAX; i < z_info->a_max; i++) {
        if (!a_info[i].tval || randart_fixed(i)) continue;
        // One rating for all gives every record the same window, whatever its real power was.
        base_power[i] = 100;
        scramble_artifact(i);
        s32b power = artifact_power(i);
        // Relies on the weapon classes having neighbouring tval numbers from TV_BOW to TV_SWORD.
        // The ceiling is not asked of them, but they still count as finished.
        bool weapon = a_info[i].tval >= TV_BOW && a_info[i].tval <= TV_SWORD;
        if (!weapon) {
            EXPECT_LE(power, 116) << i << " overshoots";
        }
        // Reaching 95 is counted and not required of each record, since a rebuild may stop short;
        // the test asks only that at least one gets there.
        finished += power >= 95;
    }
    EXPECT_GT(finished, 0);
}
