// Knowledge: the feeling of an object, what wielding reveals, and the pseudo-identification
// of the pack and equipment.
#include "objects/knowledge.h"

#include <gtest/gtest.h>

#include "core/message_log.h"
#include "game/game_state.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/object_world.h"

namespace {

using Knowledge = ObjectWorld;

TEST_F(Knowledge, FeelingsOfObjects)
{
    // Bonuses are judged against those of the kind, so with +2 and +2 here an object at 2,2,0 is
    // average. 5,3,1 lies above in each figure and -1,0,-2 below in each, while 5,0,0 is above in
    // to-hit but below in to-damage and so feels strange.
    kinds[K_SWORD].to_h = 2;
    kinds[K_SWORD].to_d = 2;
    struct feel_case {
        const char *what;
        byte name1, name2;
        u32b curse;
        s16b to_hit, to_dam, to_ac;
        int want;
    } cases[] = {
        {"artifact", 16, 0, 0, 2, 2, 0, INSCRIP_SPECIAL},
        {"cursed artifact", 16, 0, TR4_HEAVY_CURSE, 2, 2, 0, INSCRIP_TERRIBLE},
        {"ego", 0, 1, 0, 2, 2, 0, INSCRIP_EXCELLENT},
        {"cursed ego", 0, 1, TR4_LIGHT_CURSE, 2, 2, 0, INSCRIP_WORTHLESS},
        {"cursed", 0, 0, TR4_LIGHT_CURSE, 9, 9, 9, INSCRIP_CURSED},
        {"bonuses of the kind", 0, 0, 0, 2, 2, 0, INSCRIP_AVERAGE},
        {"bonuses above", 0, 0, 0, 5, 3, 1, INSCRIP_MAGICAL},
        {"bonuses below", 0, 0, 0, -1, 0, -2, INSCRIP_MAGICAL},
        {"bonuses mixed", 0, 0, 0, 5, 0, 0, INSCRIP_STRANGE},
    };
    for (const feel_case &c : cases) {
        object_type o = make(K_SWORD);
        o.name1 = c.name1;
        o.name2 = c.name2;
        o.flags4 = c.curse;
        o.to_hit = c.to_hit;
        o.to_dam = c.to_dam;
        o.to_ac = c.to_ac;
        EXPECT_EQ(object_pseudo(&o), c.want) << c.what;
    }
}

TEST_F(Knowledge, WieldingAnnouncesObviousAbilitiesInOrder)
{
    turn = 500;
    object_type o = make(K_RING);
    // STR1, SPEED1, STEALTH1 and SEARCH1 take their value from pval, -2, and STR2 takes its from
    // p2val, 3, so the same ring weakens and strengthens its wearer.
    o.flags1 = TR1_STR1 | TR1_SPEED1 | TR1_STEALTH1 | TR1_STR2 | TR1_SEARCH1;
    o.flags4 = TR4_TELEPATHY;
    o.pval = -2;
    o.p2val = 3;
    const u16b before = messages_num();
    object_notice_on_wield(&o);
    ASSERT_EQ(messages_num() - before, 5) << "searching is not obvious";
    // Index 0 is the newest message, so reading from 4 down to 0 gives the order of announcement:
    // the first modifier's strength, stealth and speed, then the second's strength, then
    // telepathy.
    EXPECT_EQ(message(4), "You feel strangely weak!");
    EXPECT_EQ(message(3), "You feel strangely noisy.");
    EXPECT_EQ(message(2), "You feel strangely sluggish.");
    EXPECT_EQ(message(1), "You feel strangely strong!");
    EXPECT_EQ(message(0), "Your mind feels strangely sharper!");
    EXPECT_EQ(o.pseudo, INSCRIP_EXCELLENT) << "even a cursed modifier feels excellent";
    EXPECT_TRUE(o.ident & IDENT_SENSED);
    EXPECT_EQ(object_last_wield, 500);

    // With nothing obvious to announce, wielding leaves the feeling and the sensed mark unset too.
    object_type plain = make(K_SWORD);
    object_notice_on_wield(&plain);
    EXPECT_EQ(messages_num() - before, 5);
    EXPECT_EQ(plain.pseudo, 0);
    EXPECT_FALSE(plain.ident & IDENT_SENSED);
}

class Sensing : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        cls.sense_base = 0; // sense every time
        p_ptr->level = 10;
        p_ptr->state.stat_ind[A_STR] = 18; // strong enough to hold a sword
    }
};

TEST_F(Sensing, ConfusionSensesNothing)
{
    inventory[INVEN_WIELD] = make(K_SWORD);
    // The next test wields this same sword and does get a feeling, so the confusion alone accounts
    // for the empty result.
    inventory[INVEN_WIELD].to_hit = 5;
    p_ptr->timed[TMD_CONFUSED] = 3;
    sense_inventory();
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, 0);
}

TEST_F(Sensing, FeelingsOfWornAndCarriedObjects)
{
    inventory[INVEN_WIELD] = make(K_SWORD);
    inventory[INVEN_WIELD].to_hit = 5;
    inventory[INVEN_WIELD + 7] = make(K_SWORD); // a plain one, worn where it does not belong
    sense_inventory();
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, INSCRIP_MAGICAL);
    EXPECT_TRUE(inventory[INVEN_WIELD].ident & IDENT_SENSED);
    // The weapon slot is handled before the later one, so its message is the older of the two.
    EXPECT_EQ(message(1), "You feel the Long Sword (a) you are attacking monsters with is magical...");
    EXPECT_TRUE(inventory[INVEN_WIELD + 7].ident & IDENT_KNOWN) << "average is identified at once";
    // A search from the end limited to position 0 is a prefix test; the rest of the message is
    // left open.
    EXPECT_EQ(message(0).rfind("Wearing on your back: a Long Sword", 0), 0u) << "no feeling: " << message(0);
}

TEST_F(Sensing, ASensedPackObjectIsNeverIdentified)
{
    inventory[0] = make(K_SWORD);
    inventory[0].ident |= IDENT_SENSED;
    inventory[0].pseudo = INSCRIP_MAGICAL;
    // A single pass could miss an identification that comes only by chance, hence the many repeats
    // on an object already marked as sensed.
    for (int i = 0; i < 3000; i++)
        sense_inventory();
    EXPECT_FALSE(inventory[0].ident & IDENT_KNOWN);
}

} // namespace
