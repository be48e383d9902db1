// The pack: carrying into a full pack and its overflow slot, where rings go, splitting a
// device stack on a drop, taking off, combining and the pack order.
#include "objects/pack.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/object.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

using Pack = ObjectWorld;

// Swords that never stack with one another.
static object_type distinct_sword(ObjectWorld &w, int i)
{
    object_type o = w.make(K_SWORD);
    // The differing to-hit bonus is what keeps these swords apart.
    o.to_hit = static_cast<s16b>(i);
    return o;
}

// Slots 0 to 22 are the pack proper and INVEN_PACK, slot 23, takes the overflow. With 23 swords
// inven_carry_okay already refuses, yet inven_carry still places one more object there; with 24 it
// returns -1.
TEST_F(Pack, AFullPackOverflowsOnceAndThenRefuses)
{
    struct pack_case {
        int carried;
        bool stacks; // the new object stacks with one carried
        bool okay;   // inven_carry_okay
        int slot;    // inven_carry
    } cases[] = {
        {0, false, true, 0},
        {22, false, true, 0},           // a torch sorts before the swords
        {23, false, false, INVEN_PACK}, // but not into a full pack
        {23, true, true, 0},
        {24, false, false, -1},
    };
    for (const pack_case &c : cases) {
        // The pack, its count and its weight are cleared together, since each row fills the pack
        // anew.
        for (object_type &o : pack)
            object_wipe(&o);
        p_ptr->inven_cnt = 0;
        p_ptr->total_weight = 0;
        for (int i = 0; i < c.carried; i++) {
            object_type o = distinct_sword(*this, 50 + i);
            inven_carry(&o);
        }
        ASSERT_EQ(p_ptr->inven_cnt, c.carried);
        object_type extra = c.stacks ? make(K_POTION) : make(K_TORCH);
        if (c.stacks) {
            object_type potion = make(K_POTION);
            inventory[0] = potion; // replaces a sword, so the count stays
        }
        // This is asked before carrying, because inven_carry changes the pack it judges.
        EXPECT_EQ(inven_carry_okay(&extra), c.okay) << c.carried;
        const int slot = inven_carry(&extra);
        EXPECT_EQ(slot, c.slot) << c.carried;
        // A slot of -1 must not be used as an index.
        if (slot >= 0) {
            EXPECT_EQ(inventory[slot].tval, extra.tval) << c.carried;
        }
    }
}

TEST_F(Pack, ARingGoesToTheRightHandWhileItIsFree)
{
    object_type ring = make(K_RING);
    EXPECT_EQ(wield_slot(&ring), INVEN_RIGHT);
    inventory[INVEN_RIGHT] = ring;
    EXPECT_EQ(wield_slot(&ring), INVEN_LEFT);
    inventory[INVEN_LEFT] = ring;
    // With both hands full the left one is given, so the ring there is the one to be replaced.
    EXPECT_EQ(wield_slot(&ring), INVEN_LEFT);
    object_type arrow = make(K_ARROW);
    // An arrow counts as wearable but has no slot of its own, so callers cannot take wearable_p as
    // a promise of one.
    EXPECT_EQ(wield_slot(&arrow), -1);
    EXPECT_TRUE(wearable_p(&arrow));
    // Equipment letters follow the slots, not the items worn, so the left ring is 'c' even with
    // nothing wielded. A letter whose slot is empty gives -1.
    EXPECT_EQ(label_to_equip('c'), INVEN_LEFT);
    EXPECT_EQ(label_to_equip('a'), -1);
    EXPECT_EQ(label_to_inven('a'), -1);
}

TEST_F(Pack, DroppingPartOfAWandStackSharesItsCharges)
{
    object_type wands = make(K_WAND);
    wands.number = 5;
    // The pval holds the charges of the whole stack. Dropping 3 of 5 wands takes 10 x 3 / 5 = 6
    // along and leaves 4.
    wands.pval = 10;
    // The wands are carried, not written into the slot, so that total_weight includes them before
    // the drop reduces it.
    const int slot = inven_carry(&wands);
    ASSERT_EQ(slot, 0);
    inven_drop(slot, 3);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(inventory[0].pval, 4);
    const object_type *dropped = get_first_object(p_ptr->pos_y, p_ptr->pos_x);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->number, 3);
    EXPECT_EQ(dropped->pval, 6);
    EXPECT_EQ(p_ptr->total_weight, 2 * kinds[K_WAND].weight);
}

TEST_F(Pack, TakingOffNothingChangesNothing)
{
    inventory[INVEN_WIELD] = make(K_SWORD);
    // The sword was written straight into its slot, so the count has to be set by hand.
    p_ptr->equip_cnt = 1;
    EXPECT_EQ(inven_takeoff(INVEN_WIELD, 0), -1);
    EXPECT_EQ(inven_takeoff(INVEN_WIELD, -3), -1);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_SWORD);
    EXPECT_EQ(p_ptr->inven_cnt, 0);

    // Asking for more than is worn takes off what there is. The sword lands in slot 0 of the empty
    // pack, which the message shows as (a).
    EXPECT_EQ(inven_takeoff(INVEN_WIELD, 5), 0);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, 0);
    EXPECT_EQ(p_ptr->equip_cnt, 0);
    EXPECT_EQ(message(), "You were wielding a Long Sword (2d5) (a).");
}

TEST_F(Pack, CombiningMergesAndBanksGold)
{
    inventory[0] = make(K_POTION);
    inventory[1] = make(K_TORCH);
    inventory[2] = make(K_POTION);
    inventory[3] = make(K_GOLD);
    inventory[3].pval = 40;
    p_ptr->inven_cnt = 4;
    // The second potion joins the first and the gold goes to the purse by its pval, so two slots
    // close up and the torch stays in slot 1.
    combine_pack();
    EXPECT_EQ(p_ptr->inven_cnt, 2);
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(inventory[1].k_idx, K_TORCH);
    EXPECT_EQ(p_ptr->gold, 40);
    EXPECT_EQ(message(), "You combine some items in your pack.");
}

TEST_F(Pack, TheClassBooksComeFirstThenTheOrder)
{
    cls.book_tval = TV_WAND; // this class reads wands as its books
    kinds[K_POTION].aware = 0;
    object_type torch_dim = make(K_TORCH), torch_bright = make(K_TORCH);
    // Both torches are known, so knowledge does not separate them and only the light they give
    // does.
    torch_dim.ident = torch_bright.ident = IDENT_KNOWN;
    torch_dim.pval = 1;
    torch_bright.pval = 4;
    // In pack order: the book class, then higher tvals first, unaware kinds last within a
    // class, lower svals first, unknown after known, brighter lights first.
    const std::vector<object_type> want = {
        make(K_WAND), make(K_POTION), torch_bright, torch_dim, make(K_DAGGER), make(K_SWORD), make(K_CHEST),
    };
    // The pack is filled in reverse order, so sorting has real work to do.
    for (int i = 0; i < static_cast<int>(want.size()); i++)
        inventory[i] = want[want.size() - 1 - i];
    p_ptr->inven_cnt = static_cast<s16b>(want.size());
    reorder_pack();
    for (int i = 0; i < static_cast<int>(want.size()); i++) {
        EXPECT_EQ(inventory[i].k_idx, want[i].k_idx) << "slot " << i;
        // The two torches share a kind, so only pval tells whether the brighter one came first.
        EXPECT_EQ(inventory[i].pval, want[i].pval) << "slot " << i;
    }
    EXPECT_EQ(message(), "You reorder some items in your pack.");
}

TEST_F(Pack, SlotLettersAndUses)
{
    EXPECT_EQ(index_to_label(0), 'a');
    EXPECT_EQ(index_to_label(INVEN_PACK), 'x');
    // Equipment letters start again from 'a' at the first equipment slot.
    EXPECT_EQ(index_to_label(INVEN_FEET), 'l');
    EXPECT_STREQ(describe_use(INVEN_NECK), "wearing around your neck");
    EXPECT_STREQ(mention_use(3), "In pack");
    // With so little strength the sword in the bow slot is too heavy, which changes the wording
    // for that slot.
    p_ptr->state.stat_ind[A_STR] = 0; // holds 4 lb
    inventory[INVEN_BOW] = make(K_SWORD);
    EXPECT_STREQ(mention_use(INVEN_BOW), "Just holding");
    EXPECT_STREQ(describe_use(INVEN_WIELD), "attacking monsters with") << "an empty slot is never too heavy";
}

} // namespace
