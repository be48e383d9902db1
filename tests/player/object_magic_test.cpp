// Enchanting, identifying, recharging, cursing and branding, and the Ring of Power.
#include "player/object_magic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/rand.h"
#include "data/effect_list.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/identify.h"
#include "player/player.h"
#include "support/content.h"
#include "support/object_world.h"
#include "ui/inkey.h"

namespace {

// Runs the spells that enchant, recharge, curse, brand and identify on objects made in code. A
// test puts an object in the pack, in a worn slot or on the floor, queues the keys that will
// answer the item prompt, calls the spell, and then reads the object and the latest messages.
// SetUp gives the generator a fixed state, so the tests that count random outcomes start alike on
// each run, and their bounds leave room around the expected share. The last test stands apart from
// the fixture and checks the loaded content instead.
class ObjectMagic : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        Rand_value = 7;
        // The brands' egos, and one past the end of a smaller table.
        egos.resize(EGO_AMMO_COLD + 1);
        // These four egos get a name because branding fails with an ego that has none; the refusal
        // test uses ego 3 for that case.
        for (int e : {EGO_BRAND_FIRE, EGO_BRAND_COLD, EGO_AMMO_FIRE, EGO_AMMO_COLD})
            egos[static_cast<std::size_t>(e)].name = add_name(e % 2 ? "of Frost" : "of Flame");
        // The globals point into containers that resize and add_name may have moved, so they are
        // set after both. The limit then equals EGO_AMMO_COLD + 1, which makes that number the
        // first one past the table.
        e_info = egos.data();
        k_name = a_name = e_name = names.data();
        limits.e_max = static_cast<u16b>(egos.size());
        // Branding refuses a kind that costs nothing. The arrow, the sword and the bolt get a cost
        // here; the dagger gets none and serves as the worthless kind.
        kinds[K_ARROW].cost = 1;
        kinds[K_SWORD].cost = 100;
        object_kind bolt{};
        bolt.tval = TV_BOLT;
        bolt.sval = 1;
        bolt.cost = 2;
        k_bolt = add_kind(bolt, "& Bolt~");
    }

    object_type sword(s16b to_hit)
    {
        object_type o = make(K_SWORD);
        o.to_hit = to_hit;
        o.ident |= IDENT_KNOWN;
        return o;
    }

    // How many of the tries raised the to-hit bonus of a fresh copy of o.
    static int rises(const object_type &o, int tries)
    {
        int n = 0;
        for (int i = 0; i < tries; i++) {
            // Each try starts from the same bonus. Enchanting one object again and again would
            // raise it and change the odds on the way.
            object_type copy = o;
            if (enchant(&copy, 1, ENCH_TOHIT)) n++;
        }
        return n;
    }

    int k_bolt = 0;
};

TEST_F(ObjectMagic, EnchantingByTable)
{
    constexpr int TRIES = 20000;
    // At -5 the bonus itself never fails to rise, so any failure in the arrow rows comes from the
    // size of the stack. The artifact below starts at -5 too, which leaves its own one-in-two
    // chance as the only cause of failure.
    object_type arrows = make(K_ARROW);
    arrows.to_hit = -5;
    object_type artifact = sword(-5);
    artifact.name1 = 17;
    // The bounds are counts out of 20000. A half is taken as 9000 to 11000, and one in a thousand,
    // about 20 rises, as 5 to 40. Equal bounds leave no room for chance.
    const struct {
        const char *what;
        object_type o;
        int number;
        int low, high; // rises out of TRIES
    } cases[] = {
        {"a negative bonus always", sword(-3), 1, TRIES, TRIES},
        {"an artifact half the time", artifact, 1, TRIES * 45 / 100, TRIES * 55 / 100},
        {"+14 about one time in a thousand", sword(14), 1, 5, 40},
        {"+15 no more", sword(15), 1, 0, 0},
        {"+16 never", sword(16), 1, 0, 0},
        {"a single arrow never skips", arrows, 1, TRIES, TRIES},
        {"forty arrows skip about half", arrows, 40, TRIES * 45 / 100, TRIES * 55 / 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        object_type o = c.o;
        o.number = static_cast<byte>(c.number);
        const int n = rises(o, TRIES);
        EXPECT_GE(n, c.low);
        EXPECT_LE(n, c.high);
    }

    // Brought back to 0 a bonus breaks a curse one time in four, never a permanent one.
    for (u32b extra : {u32b{0}, u32b{TR4_PERMA_CURSE}}) {
        int broken = 0;
        for (int i = 0; i < 4000; i++) {
            // From -1 a single enchantment always reaches 0, the point at which a curse may break.
            // One time in four of 4000 is 1000, hence the bounds of 800 and 1200 below.
            object_type o = sword(-1);
            o.flags4 = TR4_LIGHT_CURSE | extra;
            enchant(&o, 1, ENCH_TOHIT);
            EXPECT_EQ(o.to_hit, 0);
            if (!(o.flags4 & TR4_CURSE_MASK)) broken++;
        }
        if (extra) {
            EXPECT_EQ(broken, 0);
        } else {
            EXPECT_GT(broken, 800);
            EXPECT_LT(broken, 1200);
        }
    }
}

TEST_F(ObjectMagic, EnchantSpellSaysWhatGlows)
{
    object_type carried = sword(0);
    inven_carry(&carried);
    // The keys must be queued before the call, since the item prompt reads them during it.
    tt->keys("a");
    EXPECT_TRUE(enchant_spell(1, 0, 0));
    EXPECT_EQ(message(), "Your Long Sword glows brightly!");

    // A stack on the floor at +16: nothing can rise.
    inven_item_increase(0, -1);
    inven_item_optimize(0);
    object_type daggers = make(K_DAGGER);
    daggers.number = 2;
    daggers.to_hit = 16;
    daggers.marked = 1;
    floor_carry(p_ptr->pos_y, p_ptr->pos_x, &daggers);
    // The '-' turns the prompt from the pack to the floor, and the 'a' picks the first object
    // there.
    tt->keys("-a");
    // True means that an object was chosen, not that its bonus rose: this failed attempt returns
    // true, and the cancelled one below returns false.
    EXPECT_TRUE(enchant_spell(1, 0, 0));
    EXPECT_EQ(message(1), "The Daggers glow brightly!");
    EXPECT_EQ(message(), "The enchantment failed.");

    tt->keys("\x1b");
    EXPECT_FALSE(enchant_spell(1, 0, 0));
}

TEST_F(ObjectMagic, RechargingByTable)
{
    kinds[K_WAND].level = 60;
    object_type wands = make(K_WAND);
    wands.number = 3;
    wands.pval = 30; // 10 charges each: the magic is far too weak
    wands.ident |= IDENT_KNOWN;
    inven_carry(&wands);
    tt->keys("a");
    EXPECT_TRUE(recharge(60));
    // message(n) counts back from the newest message, so the backfire was logged before the flash.
    EXPECT_EQ(message(2), "The recharge backfires!");
    EXPECT_EQ(message(1), "There is a bright flash of light.");
    EXPECT_EQ(inventory[0].number, 2);
    // The stack shares one pool of charges: one wand of three takes 30 / 3 = 10 with it and leaves
    // 20.
    EXPECT_EQ(inventory[0].pval, 20) << "the lost wand takes its share of the charges";

    // A weak wand, charged by strong magic, gains 3 to 3 + t - 1 charges (t = 100 / 3 + 1)
    // and is no longer known to be empty; now and then it backfires instead.
    kinds[K_WAND].level = 1;
    int charged = 0;
    for (int i = 0; i < 200; i++) {
        // Count, charges and the empty mark are set back each round, because the last recharge
        // changed them and the bounds below assume a start from 0.
        inventory[0].number = 1;
        inventory[0].pval = 0;
        inventory[0].ident |= IDENT_EMPTY;
        tt->keys("a");
        ASSERT_TRUE(recharge(100));
        if (!inventory[0].k_idx) break; // the one wand was destroyed
        charged++;
        EXPECT_GE(inventory[0].pval, 3);
        // 100 / 3 rounds down to 33, so t is 34 and the most that can be gained is 36.
        EXPECT_LE(inventory[0].pval, 3 + 34 - 1);
        EXPECT_FALSE(inventory[0].ident & IDENT_EMPTY);
    }
    EXPECT_GT(charged, 0);

    // From the floor, and cancelled.
    for (int i = 0; i < INVEN_PACK; i++)
        inventory[i] = object_type{};
    // The slots were wiped directly, so the item count has to be set back by hand to agree with
    // them.
    p_ptr->inven_cnt = 0;
    kinds[K_WAND].level = 60;
    object_type floor_wand = make(K_WAND);
    floor_wand.pval = 10;
    floor_wand.marked = 1;
    floor_carry(p_ptr->pos_y, p_ptr->pos_x, &floor_wand);
    tt->keys("-a");
    EXPECT_TRUE(recharge(60));
    EXPECT_EQ(o_cnt, 0) << "the backfire destroyed it where it lay";
    tt->keys("\x1b");
    EXPECT_FALSE(recharge(60));
}

TEST_F(ObjectMagic, CursingWornObjects)
{
    EXPECT_FALSE(curse_armor()) << "nothing worn";
    EXPECT_FALSE(curse_weapon());

    int resisted = 0;
    for (int i = 0; i < 2000; i++) {
        // A new sword each round, since a curse that takes hold changes the bonuses and flags for
        // good.
        inventory[INVEN_WIELD] = sword(5);
        inventory[INVEN_WIELD].to_dam = 5;
        inventory[INVEN_WIELD].name1 = 17;
        ASSERT_TRUE(curse_weapon());
        // A curse that takes hold brings the bonus below 0, so a bonus still at 5 means that the
        // artifact resisted. About 1000 of the 2000 tries should.
        if (inventory[INVEN_WIELD].to_hit != 5) continue;
        resisted++;
        EXPECT_EQ(message().rfind("A terrible black aura tries to surround your weapon, but your ", 0), 0u);
    }
    EXPECT_GT(resisted, 850);
    EXPECT_LT(resisted, 1150);

    for (int i = 0; i < 50; i++) {
        inventory[INVEN_WIELD] = sword(5);
        inventory[INVEN_WIELD].to_dam = 5;
        ASSERT_TRUE(curse_weapon());
        const object_type &w = inventory[INVEN_WIELD];
        // The old bonus of +5 is lost altogether and replaced by a penalty of 1 to 3, not merely
        // lowered by it.
        EXPECT_TRUE(w.to_hit >= -3 && w.to_hit <= -1) << w.to_hit;
        EXPECT_TRUE(w.to_dam >= -3 && w.to_dam <= -1) << w.to_dam;
        EXPECT_EQ(w.flags4 & (TR4_LIGHT_CURSE | TR4_HEAVY_CURSE), TR4_LIGHT_CURSE | TR4_HEAVY_CURSE);

        inventory[INVEN_BODY] = make(K_SWORD); // what it is does not matter
        inventory[INVEN_BODY].to_ac = 4;
        ASSERT_TRUE(curse_armor());
        const object_type &a = inventory[INVEN_BODY];
        // Armour differs from the weapon: the curse takes 1 to 3 off the old bonus, so 4 becomes
        // 3, 2 or 1.
        EXPECT_TRUE(a.to_ac >= 1 && a.to_ac <= 3) << a.to_ac;
        EXPECT_TRUE(a.flags4 & TR4_HEAVY_CURSE);
    }
}

TEST_F(ObjectMagic, BrandingRefusesWhatCannotTakeIt)
{
    // Each row spoils one thing about a sword that could otherwise be branded, or keeps the sword
    // and passes a bad ego number, so each refusal has a single cause. The lambdas capture
    // nothing, which lets them convert to the plain function pointer.
    const struct {
        const char *what;
        int brand;
        void (*spoil)(object_type *o);
    } cases[] = {
        {"an ego item", EGO_BRAND_FIRE, [](object_type *o) { o->name2 = 1; }},
        {"a cursed one", EGO_BRAND_FIRE, [](object_type *o) { o->flags4 |= TR4_LIGHT_CURSE; }},
        {"an artifact", EGO_BRAND_FIRE, [](object_type *o) { o->name1 = 17; }},
        {"a worthless kind", EGO_BRAND_FIRE, [](object_type *o) { o->k_idx = K_DAGGER; }},
        {"an ego past the table", EGO_AMMO_COLD + 1, [](object_type *) {}},
        {"an ego without a name", 3, [](object_type *) {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        object_type o = sword(0);
        c.spoil(&o);
        // Compared with the earlier value and not with 0, because the ego item starts with name2
        // at 1.
        const byte before = o.name2;
        brand_object(&o, c.brand);
        EXPECT_EQ(message(), "The Branding failed.");
        EXPECT_EQ(o.name2, before);
        EXPECT_EQ(o.to_hit, 0);
    }
}

TEST_F(ObjectMagic, BrandingAmmunitionAndBolts)
{
    int fiery = 0;
    for (int i = 0; i < 40; i++) {
        // With the pack emptied the new arrow lands in slot 0, which is what the key 'a' and the
        // checks on inventory[0] rely on.
        for (int s = 0; s < INVEN_PACK; s++)
            inventory[s] = object_type{};
        p_ptr->inven_cnt = 0;
        object_type arrow = make(K_ARROW);
        arrow.to_hit = arrow.to_dam = -10; // every attempt raises both
        arrow.ident |= IDENT_KNOWN;
        inven_carry(&arrow);
        tt->keys("a");
        ASSERT_TRUE(brand_ammo());
        const object_type &a = inventory[0];
        ASSERT_TRUE(a.name2 == EGO_AMMO_FIRE || a.name2 == EGO_AMMO_COLD);
        if (a.name2 == EGO_AMMO_FIRE) fiery++;
        // A lone arrow is never skipped and a negative bonus always rises, so the bonus counts the
        // attempts: -10 + 4 = -6 and -10 + 6 = -4.
        EXPECT_TRUE(a.to_hit >= -6 && a.to_hit <= -4) << "4 to 6 attempts: " << a.to_hit;
        EXPECT_EQ(a.to_dam, a.to_hit);
    }
    // Wide bounds that only show that both brands turn up regularly in 40 rounds.
    EXPECT_GT(fiery, 5);
    EXPECT_LT(fiery, 35);
    EXPECT_EQ(message(), inventory[0].name2 == EGO_AMMO_FIRE ? "A fiery aura surrounds the Arrow."
                                                             : "A frosty aura surrounds the Arrow.");

    // Only bolts are offered for bolts.
    EXPECT_FALSE(brand_bolts());
    // The pack still holds the arrow from the last round, which must not be offered here.
    EXPECT_EQ(message(), "You have no bolts to brand.");
    object_type bolts = make(k_bolt);
    bolts.number = 5;
    // The pack decides where the bolts go, so the key comes from the slot that inven_carry
    // returns. The closing '\0' makes the single letter a string.
    const char key[] = {index_to_label(inven_carry(&bolts)), '\0'};
    tt->keys(key);
    EXPECT_TRUE(brand_bolts());
    // The bolts are found by kind, so the check does not depend on their place in the pack. Unlike
    // arrows, which may get either brand, they are expected to get fire.
    for (int s = 0; s < INVEN_PACK; s++) {
        if (inventory[s].k_idx != k_bolt) continue;
        EXPECT_EQ(inventory[s].name2, EGO_AMMO_FIRE);
    }
}

TEST_F(ObjectMagic, IdentifyingSaysWhereAndHowGoodItIs)
{
    // Static, so that the lambda below can reach it without a capture. It outlives the test for
    // that reason and is cleared first.
    static std::vector<int> sounds;
    sounds.clear();
    op_ptr->opt[OPT_use_sound] = true;
    sound_hook = [](int s) { sounds.push_back(s); };

    object_type hammer = make(K_HAMMER);
    hammer.name1 = 16;
    const int slot = inven_carry(&hammer);
    tt->keys("a");
    ASSERT_TRUE(ident_spell());
    EXPECT_EQ(message().rfind("In your pack: ", 0), 0u) << message();
    EXPECT_EQ(history_get_num(), 1u);
    EXPECT_EQ(sounds, std::vector<int>{89});
    EXPECT_TRUE(object_is_known(&inventory[slot]));

    // Nothing left to identify.
    EXPECT_FALSE(ident_spell());
    EXPECT_EQ(message(), "You have nothing to identify.");

    object_type ring = make(K_RING);
    // A negative pval makes this a bad ring, which must play a different sound from the artifact
    // hammer above.
    ring.pval = -2;
    inventory[INVEN_LEFT] = ring;
    do_ident_item(INVEN_LEFT, &inventory[INVEN_LEFT]);
    EXPECT_EQ(sounds.back(), 87);
    EXPECT_EQ(message(), "Wearing on your left hand: a Ring (c).");

    object_type potion = make(K_POTION);
    potion.marked = 1;
    const int idx = floor_carry(p_ptr->pos_y, p_ptr->pos_x, &potion);
    // A negative item number stands for a floor object and a plain one for an inventory slot; the
    // message takes its "On the ground" from that.
    do_ident_item(-idx, &o_list[idx]);
    EXPECT_EQ(message(), "On the ground: a Potion.");
    // The hook is global and would go on recording sounds in later tests.
    sound_hook = nullptr;
}

TEST_F(ObjectMagic, TheRingOfPowersMalignantAura)
{
    // A seed whose first draw below 10 gives the aura.
    u32b seed = 1;
    // Tries seeds until one gives a first draw of 0 or 1 out of 10, so the test does not depend on
    // which seed that is.
    for (;; seed++) {
        Rand_value = seed;
        if (Rand_div(10) < 2) break;
    }
    // The trial draw moved the generator on. Setting the seed back makes ring_of_power draw that
    // same number first.
    Rand_value = seed;
    p_ptr->exp_factor = 100;
    p_ptr->exp = p_ptr->max_exp = 400;
    p_ptr->level = p_ptr->max_level = 10;
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_cur[i] = p_ptr->stat_max[i] = 15;
    ring_of_power(5);
    EXPECT_EQ(message(), "You are surrounded by a malignant aura.");
    for (int i = 0; i < A_MAX; i++) {
        // The maximum itself falls, and the current value equals it, so there is no gap left that
        // restoring the stat could fill.
        EXPECT_LT(p_ptr->stat_max[i], 15) << "for good: " << i;
        EXPECT_EQ(p_ptr->stat_cur[i], p_ptr->stat_max[i]);
    }
    // A quarter is lost, from the maximum as well: 400 - 100 = 300.
    EXPECT_EQ(p_ptr->exp, 300);
    EXPECT_EQ(p_ptr->max_exp, 300);
}

// The brand spells use fixed ego numbers, so the data files must hold the right brand under each
// number; a reordered ego list would fail here.
TEST(BrandContent, TheBrandsAndTheRingOfPower)
{
    content_load loaded = load_content({"object", "ego_item", "artifact"});
    ASSERT_TRUE(loaded) << loaded.where;
    // An ASSERT, because the lines below index e_info up to EGO_AMMO_COLD and would read past a
    // shorter table.
    ASSERT_GT(z_info->e_max, EGO_AMMO_COLD);
    EXPECT_TRUE(e_info[EGO_BRAND_FIRE].flags2 & TR2_BRAND_FIRE);
    EXPECT_TRUE(e_info[EGO_BRAND_COLD].flags2 & TR2_BRAND_COLD);
    EXPECT_TRUE(e_info[EGO_AMMO_FIRE].flags2 & TR2_BRAND_FIRE);
    EXPECT_TRUE(e_info[EGO_AMMO_COLD].flags2 & TR2_BRAND_COLD);
    for (int e : {EGO_AMMO_FIRE, EGO_AMMO_COLD}) {
        // Each ammunition ego must allow shots, arrows and bolts, since branding puts the same two
        // egos on all of them.
        std::vector<int> tvals(std::begin(e_info[e].tval), std::end(e_info[e].tval));
        for (int tval : {TV_SHOT, TV_ARROW, TV_BOLT})
            EXPECT_NE(std::find(tvals.begin(), tvals.end(), tval), tvals.end()) << e << " " << tval;
    }
    int bizarre_rings = 0;
    // Starts at 1 because artifact number 0 means no artifact.
    for (int a = 1; a < z_info->a_max; a++)
        if (a_info[a].tval == TV_RING && a_info[a].effect == EF_BIZARRE) bizarre_rings++;
    EXPECT_EQ(bizarre_rings, 1);
}

} // namespace
