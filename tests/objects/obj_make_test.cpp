// Object creation: the draws by level, the bonus curve, the power roll, curses and ego
// bonuses, gold by amount, and the artifact-only kinds of the final adversary's drops.
#include "objects/obj_make.h"

#include <gtest/gtest.h>

#include <set>

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/content.h"
#include "support/object_world.h"

namespace {

// These tests run object creation on the small world that ObjectWorld sets up, with a fixed seed
// so that each run makes the same draws. Many of them repeat a roll hundreds or thousands of times
// and check its bounds or its frequency; others force one outcome and check exact values. They
// change kinds and artifacts first, then build the allocation tables where needed, then create
// objects. The last two tests leave this fixture and use loaded game content instead, so they set
// their own seed or player state.
class Creation : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        Rand_state_init(12345);
        Rand_quick = false;
    }
};

TEST_F(Creation, BonusCurveStaysWithinItsBoundsAroundItsCentre)
{
    // Level 64 is half of 128, so bonuses up to 10 should average 10 x 64 / 128 = 5.
    int sum = 0;
    for (int i = 0; i < 4000; i++) {
        const int b = m_bonus(10, 64);
        ASSERT_GE(b, 0);
        ASSERT_LE(b, 10);
        sum += b;
    }
    EXPECT_NEAR(sum / 4000.0, 5.0, 0.3);

    // Past level 127 nothing changes: the same draws give the same bonuses.
    std::vector<int> at127, at200;
    // The generator's position is reset along with its seed. Otherwise the second run would start
    // where the first one stopped, and the two lists could differ for that reason alone.
    Rand_place = 0;
    Rand_state_init(99);
    for (int i = 0; i < 200; i++)
        at127.push_back(m_bonus(10, 127));
    Rand_place = 0;
    Rand_state_init(99);
    for (int i = 0; i < 200; i++)
        at200.push_back(m_bonus(10, 200));
    EXPECT_EQ(at127, at200);
    EXPECT_EQ(m_bonus(0, 50), 0);
}

TEST_F(Creation, KindDrawsByLevel)
{
    kinds[K_DAGGER].alloc_prob = 40; // level 0 only
    kinds[K_SWORD].alloc_prob = 40;  // level 100 only
    kinds[K_SWORD].alloc_min = kinds[K_SWORD].alloc_max = 100;
    kinds[K_ARROW].alloc_prob = 20; // levels 5-10
    kinds[K_ARROW].alloc_min = 5;
    kinds[K_ARROW].alloc_max = 10;
    // The tables are built from the allocation fields, so this has to follow the changes above. At
    // level 0 only the dagger counts, hence a total of 40.
    init_obj_alloc();
    EXPECT_EQ(obj_total[0], 40u);
    EXPECT_EQ(obj_total_great[5], 20u) << "arrows are good";
    for (int i = 0; i < 2000; i++)
        ASSERT_EQ(get_obj_num(0, false), K_DAGGER) << "level 0 is never raised";
    EXPECT_EQ(get_obj_num(0, true), K_DAGGER) << "a plain sword is good";
    EXPECT_EQ(get_obj_num(3, true), 0) << "no good kind at level 3";
    // This is a single draw from the seeded sequence, and a raised level could yield a kind. Draws
    // added earlier in the test may therefore change its result.
    EXPECT_EQ(get_obj_num(3, false), 0) << "a level without kinds, unless raised";

    std::set<int> reached;
    // At level 10 itself only the arrow is allotted, so a sword can come only from a raised level.
    for (int i = 0; i < 4000; i++)
        reached.insert(get_obj_num(10, false));
    EXPECT_TRUE(reached.count(K_SWORD)) << "level 10 now and then draws from level 100";
    EXPECT_TRUE(reached.count(K_ARROW));
}

TEST_F(Creation, PowerAtLevelZero)
{
    // A sword kind with an artifact free to be made, at depth 1 so artifacts may appear:
    // a great roll would make it; a terrible or great one would try an ego.
    p_ptr->depth = 1;
    init_ego_alloc();
    int good = 0, bad = 0;
    constexpr int trials = 10000;
    for (int i = 0; i < trials; i++) {
        object_type o = make(K_SWORD);
        apply_magic(&o, 0, true, false, false);
        ASSERT_EQ(o.name1, 0) << "never great";
        ASSERT_EQ(o.name2, 0) << "never great or terrible";
        // The sign of the to-hit bonus shows which way the roll went; zero counts for neither
        // side.
        if (o.to_hit > 0) good++;
        if (o.to_hit < 0) bad++;
    }
    EXPECT_NEAR(good, trials * 6 / 100, 100);
    // Only the 94% that were not good can turn bad: 10000 x 94 / 100 = 9400, and 6% of those is
    // 564.
    EXPECT_NEAR(bad, trials * 94 / 100 * 6 / 100, 100);

    object_type great = make(K_SWORD);
    // The artifact must still be unmade here, which the name1 check in the loop ensures. A count
    // left by an earlier sword would take it out of the draw.
    apply_magic(&great, 0, true, true, true);
    EXPECT_EQ(great.name1, 17) << "good and great get four artifact tries";
    EXPECT_EQ(great.to_hit, 7) << "an artifact keeps exactly its own bonuses";
    EXPECT_EQ(great.name2, 0);
}

TEST_F(Creation, ABadModifierRingIsCursed)
{
    int cursed = 0;
    for (int i = 0; i < 200; i++) {
        object_type o = make(K_RING);
        apply_magic(&o, 0, true, false, false);
        if (o.pval < 0) {
            cursed++;
            EXPECT_TRUE(o.flags4 & TR4_LIGHT_CURSE);
        } else {
            EXPECT_FALSE(o.flags4 & TR4_LIGHT_CURSE);
        }
    }
    // Half of 200 is 100, so a floor of 50 leaves wide room for chance.
    EXPECT_GT(cursed, 50) << "an average ring turns bad half the time";
}

TEST_F(Creation, EgoBonusesAddOrSubtractUpToTheirLimit)
{
    // Lights take no bonuses of their own, so the ego's show alone.
    std::set<int> blessed, cursed;
    for (int i = 0; i < 2000; i++) {
        object_type o = make(K_TORCH);
        // The ego is set beforehand and alternates: an even i gives ego 1, an odd i ego 2. Each
        // gets 1000 rolls over five possible values, so comparing whole sets catches a value that
        // never comes as well as one out of range.
        o.name2 = static_cast<byte>(1 + i % 2);
        apply_magic(&o, 30, false, false, false);
        if (o.name2 == 1) blessed.insert(o.to_hit);
        if (o.name2 == 2) {
            cursed.insert(o.to_hit);
            EXPECT_TRUE(o.flags4 & TR4_LIGHT_CURSE);
        }
    }
    EXPECT_EQ(blessed, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cursed, (std::set<int>{-5, -4, -3, -2, -1}));
}

TEST_F(Creation, ChargesFuelAndChests)
{
    // Torches, lanterns and miner's lamps come with fuel; the deep lights burn none.
    const struct {
        byte sval;
        s16b fuel;
    } lights[] = {{0, 5000}, {1, 7500}, {2, 7500}, {6, 0}};
    for (const auto &l : lights) {
        kinds[K_TORCH].sval = l.sval;
        object_type light = make(K_TORCH);
        apply_magic(&light, 5, false, false, false);
        EXPECT_EQ(light.timeout, l.fuel) << int(l.sval);
    }
    kinds[K_TORCH].sval = 0;
    for (int i = 0; i < 50; i++) {
        object_type wand = make(K_WAND), chest = make(K_CHEST);
        apply_magic(&wand, 5, false, false, false);
        apply_magic(&chest, 5, false, false, false);
        EXPECT_GE(wand.pval, 6);
        EXPECT_LE(wand.pval, 10);
        EXPECT_GE(chest.pval, 1);
        EXPECT_LE(chest.pval, 5);
    }
}

TEST_F(Creation, FakeArtifactsDrawNothing)
{
    kinds[K_HAMMER].tval = TV_WAND; // a staff or wand would roll charges
    kinds[K_HAMMER].charge_dice = 2;
    kinds[K_HAMMER].charge_sides = 6;
    artifacts[16].tval = TV_WAND;
    artifacts[16].pval = 3;
    // With 2d6 charges a roll could also give 3, so the final pval proves little by itself. An
    // unchanged position and state word show that nothing was drawn.
    const u16b place = Rand_place;
    const u32b state = Rand_state[Rand_place];
    object_type o;
    ASSERT_TRUE(make_fake_artifact(&o, 16));
    EXPECT_EQ(Rand_place, place);
    EXPECT_EQ(Rand_state[Rand_place], state);
    EXPECT_EQ(o.pval, 3);
    EXPECT_EQ(o.dice_num, 9);
    // A fake is only for showing, so the real artifact must still count as unmade.
    EXPECT_EQ(artifacts[16].cur_num, 0);
    EXPECT_FALSE(make_fake_artifact(&o, 1)) << "an undefined artifact";
}

TEST(CreationContent, GoldByLevelAndAmount)
{
    content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    // The Creation fixture does not run for this test, so the generator is seeded here.
    Rand_state_init(5);
    Rand_quick = false;
    // The amount runs from lev + 10 to three times that: level 200 gives 210 to 630. A want_coin
    // of -1 accepts any coin.
    struct gold_case {
        int lev, coin, low, high, want_coin;
    } cases[] = {
        {0, -1, 10, 30, 0}, // the town's gold is always copper
        {0, 4, 10, 30, 4},  // a coin asked for
        {200, -1, 210, 630, -1},
        {300, 11, 310, 930, 10}, // no coin above 10
    };
    for (const gold_case &c : cases) {
        for (int i = 0; i < 300; i++) {
            object_type o;
            make_gold(&o, c.lev, c.coin);
            ASSERT_EQ(o.tval, TV_GOLD);
            ASSERT_GE(o.pval, c.low);
            ASSERT_LE(o.pval, c.high);
            ASSERT_LE(o.sval, 10);
            if (c.want_coin >= 0) {
                ASSERT_EQ(o.sval, c.want_coin) << c.lev;
            }
            // Only the level 200 row can get here: the town's gold ends at 30, and the other rows
            // ask for a coin.
            if (c.coin == -1 && o.pval >= 414) {
                ASSERT_EQ(o.sval, 10) << "large amounts are the richest coin";
            }
        }
    }
}

TEST(CreationContent, TheFinalDropsAlwaysBecomeTheirArtifacts)
{
    content_load loaded = load_content({"object", "artifact"});
    ASSERT_TRUE(loaded) << loaded.where;
    // Both settings must give the same result, as these two drops ignore the option that turns
    // artifacts off.
    for (bool no_artifacts : {false, true}) {
        SCOPED_TRACE(no_artifacts ? "without artifacts" : "with artifacts");
        // The first pass leaves both artifacts counted as made, which would keep the second pass
        // from making them again.
        for (int a = 0; a < z_info->a_max; a++)
            a_info[a].cur_num = 0;
        op_ptr->opt[OPT_adult_no_artifacts] = no_artifacts;
        p_ptr->depth = 99;
        struct drop_case {
            int tval, sval, artifact;
        } cases[] = {{TV_HAFTED, 50, 111}, {TV_CROWN, 50, 34}};
        for (const drop_case &c : cases) {
            object_type o;
            object_prep(&o, lookup_kind(c.tval, c.sval));
            apply_magic(&o, -1, true, true, true);
            EXPECT_EQ(o.name1, c.artifact);
            EXPECT_EQ(a_info[c.artifact].cur_num, 1);
        }
    }
}

} // namespace
