// Destroying and dropping squelched objects.
#include "objects/squelch.h"

#include "core/message_log.h"
#include "core/quark.h"
#include "objects/floor.h"
#include "objects/inscription.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/object_world.h"

#include <gtest/gtest.h>

namespace {

class SquelchActions : public ObjectWorld {
protected:
    // The base set-up runs first because the potion mark is written onto the kinds it prepares.
    // The quarks must be ready before carry() adds an inscription.
    void SetUp() override
    {
        ObjectWorld::SetUp();
        quarks_init();
        kinds[K_POTION].squelch = 1; // potions go kind by kind
    }
    // Counts slots and not quantities, so a stack counts once.
    int in_pack(int k_idx)
    {
        int n = 0;
        for (int i = 0; i < INVEN_PACK; ++i)
            n += inventory[i].k_idx == k_idx;
        return n;
    }
    // Writes straight into the slot, so each test decides the exact order of the pack.
    void carry(int slot, int k_idx, const char *inscription = nullptr)
    {
        inventory[slot] = make(k_idx);
        if (inscription) inventory[slot].inscription = quark_add(inscription);
    }
};

TEST_F(SquelchActions, SquelchItemsDestroysUnderfootAndInThePack)
{
    carry(0, K_POTION);
    carry(1, K_DAGGER);
    // This inscription protects nothing, so the potion goes too: two from the pack and one from
    // the floor make the 3 in the message.
    carry(2, K_POTION, "two");
    const int floor = place(K_POTION, p_ptr->pos_y, p_ptr->pos_x);
    place(K_DAGGER, p_ptr->pos_y, p_ptr->pos_x);
    ASSERT_GT(floor, 0);

    squelch_items();
    EXPECT_EQ(message(), "3 items squelched.");
    EXPECT_EQ(in_pack(K_DAGGER), 1);
    EXPECT_EQ(in_pack(K_POTION), 0);
    EXPECT_EQ(o_list[floor].k_idx, 0);
    EXPECT_EQ(item_tester_hook, nullptr);
    EXPECT_NE(p_ptr->notice & PN_REORDER, 0u);

    // Nothing left to squelch: no message.
    const int before = messages_num();
    // The message count is compared, since the last message would still be the old one.
    squelch_items();
    EXPECT_EQ(messages_num(), before);
}

TEST_F(SquelchActions, SquelchDropSparesTheProtected)
{
    carry(0, K_POTION, "!d");
    carry(1, K_POTION);
    carry(2, K_POTION, "!*");
    squelch_drop();
    // "!d" keeps one in the pack, and "!*" is never squelched.
    EXPECT_EQ(in_pack(K_POTION), 2);
    EXPECT_EQ(check_for_inscrip(&inventory[0], "!d"), 1);
    // This potion began in slot 2; it is now in slot 1 because the pack closed up over the dropped
    // one.
    EXPECT_EQ(check_for_inscrip(&inventory[1], "!*"), 1);
    EXPECT_EQ(o_cnt, 1) << "the other was dropped";
}

} // namespace
