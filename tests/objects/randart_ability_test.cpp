// Random-artifact ability operations on one record, and the contradictions they strip.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <set>

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/randart_fixture.h"

using randart_ability = randart_world;

// Every outcome of the operation over many draws.
static std::set<int> outcomes(const std::function<int()> &draw)
{
    // The set drops repeats, so the result tells which values were reached and not how often.
    // Callers compare it for equality, so a value that never turns up fails a test just as an
    // unexpected one does.
    std::set<int> seen;
    for (u32b seed = 1; seed <= 300; seed++) {
        // The generator is put into a known state before each draw, so no draw depends on the one
        // before it or on the order of the tests, and a failure can be repeated.
        Rand_quick = true;
        Rand_value = seed;
        seen.insert(draw());
    }
    return seen;
}

// Compares every byte, so a change to a field that no test names is caught as well. Take the
// second record as a copy of the first, because any padding counts too.
static bool same(const artifact_type &a, const artifact_type &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(randart_ability, RefusedAndFullAbilitiesChangeNothing)
{
    // The fixture has no glove kind, so a sword record becomes gloves through its tval alone and
    // keeps the sword's sval and bonuses.
    artifact_type gloves = artifact(1, K_SWORD);
    gloves.tval = TV_GLOVES;
    gloves.flags1 = TR1_DEX1;
    gloves.pval = 2;
    artifact_type before = gloves;
    add_ability_aux(&gloves, ART_IDX_GLOVE_DEX, 100);
    EXPECT_TRUE(same(gloves, before)) << "a second DEX is refused";

    // All six stats are already on the first modifier, so no free one can be chosen. The pval must
    // stay at 2 as well, since the whole record is compared.
    gloves.flags1 = TR1_STR1 | TR1_INT1 | TR1_WIS1 | TR1_DEX1 | TR1_CON1 | TR1_CHR1;
    before = gloves;
    add_ability_aux(&gloves, ART_IDX_GEN_STAT, 100);
    EXPECT_TRUE(same(gloves, before)) << "nothing is left to add";

    artifact_type boots = artifact(2, K_BOOTS);
    before = boots;
    add_ability_aux(&boots, ART_IDX_NONWEAPON_BRAND, 100);
    EXPECT_TRUE(same(boots, before)) << "boots take no brand";
}

TEST_F(randart_ability, FirstModifiers)
{
    EXPECT_EQ(outcomes([this] {
                  artifact_type a = artifact(1, K_RING);
                  add_ability_aux(&a, ART_IDX_GEN_STEALTH, 100);
                  return a.pval;
              }),
              (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(outcomes([this] {
                  artifact_type a = artifact(1, K_SWORD);
                  add_ability_aux(&a, ART_IDX_MELEE_BLOWS, 100);
                  return a.pval;
              }),
              (std::set<int>{1, 2, 3}));
    // A modifier of 1 with nothing that costs more always grows.
    EXPECT_EQ(outcomes([this] {
                  artifact_type a = artifact(1, K_RING);
                  // Stealth already uses the modifier that searching will share. One value in the
                  // result means that all 300 seeds raised it from 1 to 2, with none leaving it
                  // alone.
                  a.flags1 = TR1_STEALTH1;
                  a.pval = 1;
                  add_ability_aux(&a, ART_IDX_GEN_SEARCH, 100);
                  return a.pval;
              }),
              (std::set<int>{2}));
}

TEST_F(randart_ability, BonusesDiceAndWeight)
{
    EXPECT_EQ(outcomes([this] {
                  artifact_type a = artifact(1, K_SWORD);
                  // Starts from 8 dice in place of the kind's 2. The single expected value says
                  // that each seed adds exactly one die.
                  a.dd = 8;
                  add_ability_aux(&a, ART_IDX_MELEE_DICE, 100);
                  return int{a.dd};
              }),
              (std::set<int>{9}));
    artifact_type a = artifact(1, K_SWORD);
    // A weight that does not divide evenly shows the rounding: nine tenths of 25 is 22.5, and 22
    // is expected.
    a.weight = 25;
    add_ability_aux(&a, ART_IDX_MELEE_WEIGHT, 100);
    EXPECT_EQ(a.weight, 22);

    // Above 16 half the tries are refused, above 26 five in six.
    auto successes = [this](int to_h) {
        int n = 0;
        for (u32b seed = 1; seed <= 600; seed++) {
            Rand_quick = true;
            Rand_value = seed;
            // A fresh record for each seed keeps one success from raising to_h and so changing the
            // odds of the next try.
            artifact_type r = artifact(1, K_SWORD);
            r.to_h = static_cast<s16b>(to_h);
            add_ability_aux(&r, ART_IDX_WEAPON_HIT, 100);
            // The comparison adds 1 when the bonus moved and 0 when the try was refused.
            n += r.to_h != to_h;
        }
        return n;
    };
    // At 16 no try may fail. Half of 600 is 300 and a sixth is 100, so the other two counts may
    // lie in 240 to 360 and 60 to 140. The seeds are fixed, so the counts do not vary between
    // runs.
    EXPECT_EQ(successes(16), 600);
    EXPECT_NEAR(successes(17), 300, 60);
    EXPECT_NEAR(successes(27), 100, 40);
}

// A cumulative table that draws nothing but the ability.
static void draw_only(int ability)
{
    // Entries are running totals, so an ability's weight is the rise at its index. For ability 3,
    // entries 0 to 2 are 0 and the rest are 1, which leaves one rise, at 3. The table is shared,
    // so a test must fill it before calling add_ability.
    for (int i = 0; i < ART_ABILITY_MAX; i++)
        art_freq[i] = i >= ability;
}

TEST_F(randart_ability, AggravationComesOnlyWithPower)
{
    // With aggravation the only ability to draw, its absence at a target of 180 must come from the
    // limit on power and not from luck.
    draw_only(ART_IDX_WEAPON_AGGR);
    artifact_type a = artifact(1, K_SWORD);
    a.flags1 = TR1_STEALTH1;
    a.pval = 2;
    add_ability(&a, 180);
    EXPECT_EQ(a.flags4 & TR4_AGGRAVATE, 0u);
    add_ability(&a, 181);
    EXPECT_NE(a.flags4 & TR4_AGGRAVATE, 0u);
    EXPECT_EQ(a.flags1 & TR1_STEALTH1, 0u) << "aggravation strips stealth";
}

TEST_F(randart_ability, WiseBladesAreBlessed)
{
    // The draw can only give searching, so the blessing has to come from what add_ability does for
    // a sword with wisdom.
    draw_only(ART_IDX_GEN_SEARCH);
    artifact_type a = artifact(1, K_SWORD);
    a.flags1 = TR1_WIS1;
    a.pval = 1;
    add_ability(&a, 100);
    EXPECT_NE(a.flags4 & TR4_BLESSED, 0u);
}

TEST_F(randart_ability, RingsTakeBrands)
{
    artifact_type ring = artifact(1, K_RING);
    add_ability_aux(&ring, ART_IDX_NONWEAPON_BRAND, 100);
    // The ring starts with an empty flags2, so one set bit means exactly one brand was added; the
    // mask then checks that the bit is among the brands and is not a slay.
    EXPECT_EQ(std::popcount(ring.flags2), 1);
    EXPECT_NE(ring.flags2 & 0x000F0000u, 0u);
}

// The f words and modifiers go in and the k words must come out. The modifiers matter because a
// negative one strips flags that a positive one supports.
struct contradiction_case {
    const char *what;
    u32b f1, f2, f3, f4;
    s16b pval, p2val;
    u32b k1, k2, k3, k4; // what stays
};

TEST_F(randart_ability, ContradictionsAreStripped)
{
    // Several rows carry a flag that must survive beside the one that goes. TR1_INT2 stays because
    // there is no TR1_INT1 to displace it, and TR3_SUST_DEX stays because the negative modifier
    // there lowers strength and not dexterity.
    const contradiction_case cases[] = {
        {"a kill removes its slay", 0, TR2_KILL_DRAGON | TR2_SLAY_DRAGON | TR2_SLAY_ORC, 0, 0, 0, 0, 0,
         TR2_KILL_DRAGON | TR2_SLAY_ORC, 0, 0},
        {"an immunity removes its low resist", 0, 0, TR3_IM_FIRE | TR3_RES_FIRE | TR3_RES_COLD, 0, 0, 0, 0, 0,
         TR3_IM_FIRE | TR3_RES_COLD, 0},
        {"a first-modifier ability removes its twin",
         TR1_STR1 | TR1_STR2 | TR1_SPEED1 | TR1_SPEED2 | TR1_LITE1 | TR1_LITE2 | TR1_INT2, 0, TR3_RES_POIS, 0,
         1, 1, TR1_STR1 | TR1_SPEED1 | TR1_LITE1 | TR1_INT2, 0, TR3_RES_POIS, 0},
        {"a negative modifier removes its sustains and blows", TR1_STR1 | TR1_BLOWS1, 0,
         TR3_SUST_STR | TR3_SUST_DEX, 0, -2, 0, TR1_STR1, 0, TR3_SUST_DEX, 0},
        {"a negative second modifier too", TR1_CON2 | TR1_BLOWS2, 0, TR3_SUST_CON, 0, 0, -1, TR1_CON2, 0, 0,
         0},
        {"a light curse unblesses", 0, 0, 0, TR4_LIGHT_CURSE | TR4_BLESSED, 0, 0, 0, 0, 0, TR4_LIGHT_CURSE},
        {"draining removes hold life", 0, 0, TR3_HOLD_LIFE, TR4_DRAIN_EXP, 0, 0, 0, 0, 0, TR4_DRAIN_EXP},
    };
    for (const contradiction_case &c : cases) {
        artifact_type a{};
        a.flags1 = c.f1;
        a.flags2 = c.f2;
        a.flags3 = c.f3;
        a.flags4 = c.f4;
        a.pval = c.pval;
        a.p2val = c.p2val;
        remove_contradictory(&a);
        // Whole words are compared, so a flag stripped by mistake fails the row as well as one
        // wrongly left.
        EXPECT_EQ(a.flags1, c.k1) << c.what;
        EXPECT_EQ(a.flags2, c.k2) << c.what;
        EXPECT_EQ(a.flags3, c.k3) << c.what;
        EXPECT_EQ(a.flags4, c.k4) << c.what;
    }
}
