// Damage to the player: what the elements leave of a blow and take from the pack and
// armour, death and the warning, and disenchantment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/damage.h"
#include "player/item_damage.h"
#include "player/player.h"
#include "support/message_catcher.h"
#include "support/object_world.h"

namespace {

// Hits a player of 1000 hit points with single blows and reads the results from the hit points,
// the pack, the worn armour and the message log. The element functions are run for their own
// arithmetic and for what they do to carried and worn things, while inven_damage, take_hit and
// apply_disenchant are also called directly. Stacks are placed straight into pack slots, so a test
// decides exactly what can be lost. The random state is seeded before each test, and tests of
// chance use many rounds with bounds on the total.
class DamageTest : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        // With 1000 to start from, the loss of a blow is simply 1000 - hp.
        p_ptr->max_hp = p_ptr->hp = 1000;
        Rand_state_init(11);
    }

    // A stack straight into a pack slot.
    object_type &carry(int slot, int k_idx, int number)
    {
        pack[slot] = make(k_idx);
        pack[slot].number = static_cast<byte>(number);
        // The slot is written directly, so the count must be raised by hand. Fill slots from 0
        // upward, and note that the reference returned belongs to the slot: it shows another
        // object if the pack closes up.
        p_ptr->inven_cnt++;
        return pack[slot];
    }

    std::vector<std::string> all_messages()
    {
        std::vector<std::string> out;
        // Age 0 is the newest message, so counting down gives them oldest first.
        for (int age = messages_num() - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
};

// The rows behave as if resistances add up in steps. One step takes a third, rounded up: 31 leaves
// 11. Two steps do it twice: 70 leaves 24, then 8. Vulnerability takes one step away, so with a
// resistance the blow stays at 30, and alone it gives 70 * 4 / 3 = 93. An immune but vulnerable
// player still loses 8 of 70, the same as with two steps.
TEST_F(DamageTest, ElementLevels)
{
    const struct {
        void (*element)(int, const char *);
        bool immune, resist, vulnerable, timed;
        int dam, loss;
    } cases[] = {
        {fire_dam, false, false, false, false, 30, 30}, {fire_dam, false, true, false, false, 30, 10},
        {fire_dam, false, true, false, true, 70, 8},    {fire_dam, false, false, false, true, 31, 11},
        {fire_dam, true, false, true, false, 70, 8},    {fire_dam, true, false, false, false, 70, 0},
        {fire_dam, false, true, true, false, 30, 30},   {fire_dam, false, false, true, false, 70, 93},
        {fire_dam, false, false, false, false, 0, 0},   {cold_dam, false, true, false, false, 30, 10},
        {elec_dam, false, false, true, false, 30, 40},
    };
    for (const auto &c : cases) {
        p_ptr->hp = 1000;
        player_state &s = p_ptr->state;
        // All three elements get the same flags, so a row can name any of the functions. Every
        // flag is written each time, leaving nothing from the row before.
        s.im_fire = s.im_cold = s.im_elec = c.immune;
        s.res_fire = s.res_cold = s.res_elec = c.resist;
        s.vuln_fire = s.vuln_cold = s.vuln_elec = c.vulnerable;
        p_ptr->timed[TMD_RESIST_FIRE] = p_ptr->timed[TMD_RESIST_COLD] = p_ptr->timed[TMD_RESIST_ELEC] =
            c.timed ? 10 : 0;
        c.element(c.dam, "a test");
        EXPECT_EQ(1000 - p_ptr->hp, c.loss)
            << c.dam << " " << c.immune << c.resist << c.vulnerable << c.timed;
    }
}

TEST_F(DamageTest, AcidOnArmourTakesHalfTheBlow)
{
    // Every armour slot holds a piece, so acid always strikes one.
    for (int slot : {INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET}) {
        pack[slot] = make(K_SWORD);
        pack[slot].tval = TV_SOFT_ARMOR;
        pack[slot].ac = 5;
    }
    acid_dam(30, "acid");
    EXPECT_EQ(1000 - p_ptr->hp, 15);
    int struck = 0;
    // Counts pieces that lost exactly one point. The walk relies on the armour slots lying
    // together from INVEN_BODY to INVEN_FEET.
    for (int slot = INVEN_BODY; slot <= INVEN_FEET; slot++)
        struck += pack[slot].to_ac == -1;
    EXPECT_EQ(struck, 1);
}

// The bounds tell the chances apart: 1 in 100 would lose about 198 arrows and 3 in 100 about 594,
// both outside 300 to 500.
TEST_F(DamageTest, ThePackChanceFollowsTheBlowBeforeArmourHalvesIt)
{
    for (int slot : {INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET}) {
        pack[slot] = make(K_SWORD);
        pack[slot].tval = TV_SOFT_ARMOR;
        pack[slot].ac = 1000; // never worn down
        pack[slot].flags4 = TR4_IGNORE_ACID;
    }
    // Arrows hate acid: 2 in 100 of 99 arrows, 200 times, loses about 396.
    int lost = 0;
    for (int i = 0; i < 200; i++) {
        // Each blow costs 15, so without this the player would be dead after 67 of the 200 blows.
        p_ptr->hp = 1000;
        // carry raises the count every round, though it is the same slot that is filled again.
        p_ptr->inven_cnt = 0;
        pack[0] = object_type{};
        object_type &arrows = carry(0, K_ARROW, 99);
        acid_dam(30, "acid");
        lost += 99 - arrows.number;
    }
    EXPECT_GT(lost, 300);
    EXPECT_LT(lost, 500);
}

TEST_F(DamageTest, ImmunityHarmsNoObject)
{
    p_ptr->state.im_cold = true;
    carry(0, K_POTION, 5);
    for (int i = 0; i < 100; i++)
        cold_dam(200, "cold");
    EXPECT_EQ(pack[0].number, 5);
    EXPECT_EQ(p_ptr->hp, 1000);
}

TEST_F(DamageTest, ASureChanceDestroysEveryStackItTests)
{
    carry(0, K_POTION, 3);
    carry(1, K_POTION, 2);
    carry(2, K_DAGGER, 1);
    // The result counts single objects, 3 + 2, not stacks. The two potion stacks lie side by side,
    // so a walk that skipped the slot after closing a gap would miss the second.
    EXPECT_EQ(inven_damage(set_cold_destroy, 100), 5);
    // The dagger has moved down from slot 2 to slot 0.
    EXPECT_EQ(pack[0].k_idx, K_DAGGER);
    EXPECT_EQ(pack[1].k_idx, 0);
    const std::vector<std::string> got = all_messages();
    ASSERT_EQ(got.size(), 2u);
    for (const std::string &m : got) {
        EXPECT_EQ(m.rfind("All of your ", 0), 0u) << m;
        EXPECT_NE(m.find("were destroyed!"), std::string::npos) << m;
    }
}

TEST_F(DamageTest, WeaponsAreDamagedNotDestroyed)
{
    object_type &dagger = carry(0, K_DAGGER, 1);
    // Damaged weapons do not count towards the result, which is the number destroyed.
    EXPECT_EQ(inven_damage(set_acid_destroy, 10000), 0);
    EXPECT_EQ(dagger.to_hit, -1);
    EXPECT_EQ(dagger.to_dam, -1);
    EXPECT_TRUE(p_ptr->update & PU_BONUS);
    EXPECT_EQ(message(), std::string("Your Dagger (1d4) (-1,-1) (a) was damaged!"));
}

TEST_F(DamageTest, DeviceChargesGoWithTheShareOfTheStackLost)
{
    object_type &wands = carry(0, K_WAND, 4);
    wands.pval = 20;
    // A quarter destroyed on average; whatever is lost takes its share of the charges.
    while (wands.number == 4)
        inven_damage(set_elec_destroy, 25);
    ASSERT_GT(wands.number, 0) << "seed changed: all four went";
    // The loop ends at the first loss, so the whole loss came from a stack of four with 20
    // charges: one wand gone leaves 15, two leave 10.
    EXPECT_EQ(wands.pval, 20 - 20 * (4 - wands.number) / 4);
}

TEST_F(DamageTest, HitPointWarningAndDeath)
{
    op_ptr->hitpoint_warn = 5; // warn below 500
    take_hit(400, "x");
    EXPECT_EQ(times_logged("Low hitpoint warning!"), 0);
    // Hit points go from 600 to 400, then 390 and 380. The first text appears once, at the
    // crossing, and the second at each of the three blows.
    take_hit(200, "x");
    take_hit(10, "x");
    take_hit(10, "x");
    EXPECT_EQ(times_logged("Low hitpoint warning!"), 1);
    EXPECT_EQ(times_logged("*** LOW HITPOINT WARNING! ***"), 3);

    p_ptr->hp = 1000;
    p_ptr->timed[TMD_INVULN] = 5;
    // Invulnerability stops a blow of 8999 entirely, but one of 9000 gets through.
    take_hit(8999, "x");
    EXPECT_EQ(p_ptr->hp, 1000);
    take_hit(9000, "x");
    EXPECT_TRUE(p_ptr->is_dead);

    // A blow past the record's 16 bits kills rather than wrapping round.
    p_ptr->is_dead = false;
    // Both must be cleared: a dead player takes no further hits, and 40000 would pass the
    // invulnerability anyway, hiding what is tested. In 16 bits, 1000 - 40000 would wrap to 26536,
    // leaving the player alive.
    p_ptr->timed[TMD_INVULN] = 0;
    p_ptr->hp = 1000;
    take_hit(40000, "a great blow");
    EXPECT_TRUE(p_ptr->is_dead);
    EXPECT_LT(p_ptr->hp, 0);
    EXPECT_STREQ(p_ptr->died_from, "a great blow");
}

TEST_F(DamageTest, DeathNamesItsCauseOnce)
{
    p_ptr->hp = 5;
    take_hit(6, "a fire trap");
    EXPECT_TRUE(p_ptr->is_dead);
    EXPECT_TRUE(p_ptr->leaving);
    EXPECT_STREQ(p_ptr->died_from, "a fire trap");
    EXPECT_EQ(message(), "You die.");
    take_hit(100, "something else");
    // The second blow is ignored altogether, so the hit points stay at -1 and the first cause is
    // kept.
    EXPECT_EQ(p_ptr->hp, -1);
    EXPECT_STREQ(p_ptr->died_from, "a fire trap");
}

TEST_F(DamageTest, Disenchantment)
{
    static constexpr int slots[8] = {INVEN_WIELD, INVEN_BOW,  INVEN_BODY,  INVEN_OUTER,
                                     INVEN_ARM,   INVEN_HEAD, INVEN_HANDS, INVEN_FEET};
    // Nothing to lower: false whichever slot is drawn.
    for (int slot : slots)
        pack[slot] = make(K_SWORD);
    for (int i = 0; i < 20; i++)
        EXPECT_FALSE(apply_disenchant(0));

    // A +10 item loses one point, now and then two.
    int lost_two = 0;
    for (int i = 0; i < 400; i++) {
        // Refilled each round so that every slot has something to lose, whichever is drawn.
        for (int slot : slots) {
            pack[slot].to_hit = 10;
            pack[slot].to_dam = 0;
        }
        ASSERT_TRUE(apply_disenchant(0));
        for (int slot : slots) {
            int lost = 10 - pack[slot].to_hit;
            EXPECT_TRUE(lost == 0 || lost == 1 || lost == 2);
            lost_two += lost == 2;
        }
    }
    // The bounds lie evenly about 80 of 400, a second point lost one time in five.
    EXPECT_GT(lost_two, 40);
    EXPECT_LT(lost_two, 120);

    // An artifact resists about three times in five.
    int resisted = 0;
    for (int slot : slots) {
        pack[slot].name1 = 16;
        // These bonuses are not refilled between rounds, so they start high enough to outlast all
        // 1000.
        pack[slot].to_hit = 1000;
    }
    for (int i = 0; i < 1000; i++) {
        int before = 0;
        for (int slot : slots)
            before += pack[slot].to_hit;
        apply_disenchant(0);
        int after = 0;
        for (int slot : slots)
            after += pack[slot].to_hit;
        // Comparing the sums over all slots shows whether anything was lost without knowing which
        // slot was drawn.
        resisted += before == after;
    }
    EXPECT_GT(resisted, 540);
    EXPECT_LT(resisted, 660);
}

} // namespace
