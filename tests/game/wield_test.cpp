// Wielding from the pack and the floor, and the overflow slot emptied at the player's feet.
#include "game/wield.h"

#include <gtest/gtest.h>

#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

using Wield = ObjectWorld;

TEST_F(Wield, OneOfAStackIsWornAndTheOldOneTakenOff)
{
    object_type rings = make(K_RING);
    rings.number = 2;
    rings.ident |= IDENT_KNOWN;
    inven_carry(&rings);
    inventory[INVEN_RIGHT] = make(K_RING);
    inventory[INVEN_RIGHT].ident |= IDENT_KNOWN;
    inventory[INVEN_RIGHT].pval = 3; // does not stack with the pack's
    p_ptr->equip_cnt = 1;

    wield_item(&inventory[0], 0);
    EXPECT_EQ(inventory[INVEN_LEFT].number, 1) << "the right hand is taken, so the left";
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_EQ(p_ptr->equip_cnt, 2);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(message(), "You are wearing a Ring (c).");

    // From the floor, cursed: the curse is felt at once.
    object_type cursed = make(K_SWORD);
    cursed.flags4 = TR4_HEAVY_CURSE;
    const int idx = floor_carry(p_ptr->pos_y, p_ptr->pos_x, &cursed);
    wield_item(&o_list[idx], -idx);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, INSCRIP_CURSED);
    EXPECT_TRUE(inventory[INVEN_WIELD].ident & IDENT_TRIED);
    EXPECT_EQ(message(), "Oops! It feels deathly cold!");
}

TEST_F(Wield, TheOverflowSlotIsDroppedWhole)
{
    object_type arrows = make(K_ARROW);
    arrows.number = 30;
    inventory[INVEN_PACK] = arrows;
    p_ptr->inven_cnt = 1;
    p_ptr->total_weight = 30 * arrows.weight;
    pack_overflow();
    EXPECT_EQ(inventory[INVEN_PACK].k_idx, 0);
    EXPECT_EQ(p_ptr->inven_cnt, 0);
    EXPECT_EQ(p_ptr->total_weight, 0);
    const object_type *dropped = get_first_object(p_ptr->pos_y, p_ptr->pos_x);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->number, 30);
    EXPECT_EQ(message(2), "Your pack overflows!");
    EXPECT_EQ(message(1), "You drop 30 Arrows (1d9) (+0,+0) (x).");
}

} // namespace
