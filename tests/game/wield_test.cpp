// Wielding from the pack and the floor, and the overflow slot emptied at the player's feet.
#include "game/wield.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/object_world.h"
#include "ui/inkey.h"
#include "world/grid.h"

namespace {

using Wield = ObjectWorld;

// Two identical rings wait in the pack while the right hand wears a different one. One ring must
// move to the free left hand and the other stay behind, so the pack shows 1 and the worn count
// goes from 1 to 2.
TEST_F(Wield, OneOfAStackIsWornAndTheOldOneTakenOff)
{
    object_type rings = make(K_RING);
    rings.number = 2;
    rings.ident |= IDENT_KNOWN;
    inven_carry(&rings);
    inventory[INVEN_RIGHT] = make(K_RING);
    inventory[INVEN_RIGHT].ident |= IDENT_KNOWN;
    inventory[INVEN_RIGHT].pval = 3; // does not stack with the pack's
    // The slot was filled by direct assignment, which counts nothing, so the counter is brought
    // into line by hand.
    p_ptr->equip_cnt = 1;

    // The second argument tells where the object lies: zero or above is a pack slot, and a
    // negative number is a floor index with its sign turned.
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
    // The floor held a single sword, so wielding it must also free its floor record.
    EXPECT_EQ(o_cnt, 0);
    // The curse was set on this one object, and wielding marks it as cursed and tried without any
    // identifying.
    EXPECT_EQ(inventory[INVEN_WIELD].pseudo, INSCRIP_CURSED);
    EXPECT_TRUE(inventory[INVEN_WIELD].ident & IDENT_TRIED);
    EXPECT_EQ(message(), "Oops! It feels deathly cold!");
}

// Runs each row from an emptied inventory and checks the slot, the message, the counts, the
// weight, the refresh flags and the sounds together. A new row must give the exact final message,
// since message() reads only the newest.
TEST_F(Wield, WhatEachWieldingSaysAndRaises)
{
    struct {
        int k_idx;
        bool from_floor;
        u32b curse;
        bool occupied;
        int slot;
        const char *said;
    } const cases[] = {
        {K_SWORD, false, 0, false, INVEN_WIELD, "You are wielding a Long Sword (2d5) (+0,+0) (a)."},
        {K_RING, true, 0, false, INVEN_RIGHT, "You are wearing a Ring (d)."},
        {K_RING, false, TR4_LIGHT_CURSE, false, INVEN_RIGHT, "Oops! It feels deathly cold!"},
        {K_TORCH, false, 0, true, INVEN_LIGHT, "Your light source is a Wooden Torch (0 turns) (f)."},
    };
    // The lambda captures nothing, so the vector has to be static for it to be reachable.
    static std::vector<int> sounds;
    op_ptr->opt[OPT_use_sound] = true;
    sound_hook = [](int s) { sounds.push_back(s); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        // The rows share one fixture, so objects, counters, weight and flags are cleared by hand.
        // A flag left over from the row before would otherwise satisfy the checks below.
        for (int i = 0; i < INVEN_TOTAL; i++)
            inventory[i] = object_type{};
        p_ptr->inven_cnt = p_ptr->equip_cnt = 0;
        p_ptr->total_weight = 0;
        p_ptr->update = p_ptr->redraw = p_ptr->notice = 0;
        sounds.clear();
        if (c.occupied) {
            inventory[c.slot] = make(c.k_idx);
            inventory[c.slot].timeout = 7; // keeps the old one apart from the new
            p_ptr->equip_cnt = 1;
            // The worn object's weight is entered here because direct assignment skips the
            // bookkeeping, and the total checked later includes it.
            p_ptr->total_weight = inventory[c.slot].weight;
        }
        object_type o = make(c.k_idx);
        o.ident |= IDENT_KNOWN;
        o.flags4 |= c.curse;
        int item;
        object_type *source;
        if (c.from_floor) {
            const int idx = floor_carry(p_ptr->pos_y, p_ptr->pos_x, &o);
            // Negated to mark it as a floor object, while the pack branch passes its slot number
            // as it is.
            item = -idx;
            source = &o_list[idx];
        } else {
            item = inven_carry(&o);
            source = &inventory[item];
        }
        wield_item(source, item);
        EXPECT_EQ(inventory[c.slot].k_idx, c.k_idx);
        EXPECT_EQ(message(), c.said);
        EXPECT_EQ(p_ptr->equip_cnt, 1);
        // In the occupied row the new torch leaves the pack and the old one enters it, so one
        // object remains. In the other rows the pack ends empty.
        EXPECT_EQ(p_ptr->inven_cnt, c.occupied ? 1 : 0) << "the old one goes back to the pack";
        // Swapping moves weight about without changing the sum: two torches stay two. A ring from
        // the floor adds its own weight for the first time.
        EXPECT_EQ(p_ptr->total_weight, (c.occupied ? 2 : 1) * kinds[c.k_idx].weight);
        // Masked, so that other refresh bits may be set without failing the row.
        EXPECT_EQ(p_ptr->update & (PU_BONUS | PU_TORCH | PU_MANA), PU_BONUS | PU_TORCH | PU_MANA);
        EXPECT_EQ(p_ptr->redraw & (PR_INVEN | PR_EQUIP), PR_INVEN | PR_EQUIP);
        EXPECT_EQ(inventory[c.slot].pseudo, c.curse ? INSCRIP_CURSED : 0);
        // The order matters: the occupied torch gives 124, 124 and the cursed ring 124, 125, with
        // the curse heard last.
        std::vector<int> heard = {124}; // taking off makes the same sound first
        if (c.occupied) heard.push_back(124);
        if (c.curse) heard.push_back(125);
        EXPECT_EQ(sounds, heard);
    }
    // The hook is global and would go on recording in later tests.
    sound_hook = nullptr;
}

// The count and weight are set by hand to match the 30 arrows placed straight into the overflow
// slot, so both must come back to zero once the stack is dropped.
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
    // Stops before a null pointer is read on the next line.
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->number, 30);
    // Messages are numbered back from the newest, so the overflow notice at 2 came before the drop
    // at 1.
    EXPECT_EQ(message(2), "Your pack overflows!");
    EXPECT_EQ(message(1), "You drop 30 Arrows (1d9) (+0,+0) (x).");
}

} // namespace
