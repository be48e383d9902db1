// Floor piles: merging on a drop, the 23-object limit and the squelched object that gives
// way, breakage texts, and the artifact that never breaks.
#include "objects/floor.h"

#include <gtest/gtest.h>

#include "core/rand.h"
#include "objects/object.h"
#include "player/player.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "world/feature.h"
#include "world/grid.h"

namespace {

using FloorPile = ObjectWorld;

// The second drop returns the index of the first object: the pile gains a count of 2 but no second
// record and no link.
TEST_F(FloorPile, ADropOntoAnEqualObjectMergesIntoIt)
{
    const int first = place(K_POTION, 2, 2);
    ASSERT_NE(first, 0);
    EXPECT_EQ(place(K_POTION, 2, 2), first);
    EXPECT_EQ(o_list[first].number, 2);
    EXPECT_EQ(o_cnt, 1);
    EXPECT_EQ(o_list[first].next_object, 0);
}

TEST_F(FloorPile, AFullPileRefusesUnlessASquelchedObjectGivesWay)
{
    for (int i = 0; i < MAX_FLOOR_STACK; i++) {
        object_type o = make(K_SWORD);
        // A different bonus on every sword keeps them from merging, so each one takes a place in
        // the pile.
        o.to_hit = static_cast<s16b>(i);
        ASSERT_NE(floor_carry(2, 2, &o), 0) << i;
    }
    object_type extra = make(K_TORCH);
    // An index of 0 is the refusal, and the object count shows that nothing was taken.
    EXPECT_EQ(floor_carry(2, 2, &extra), 0);
    EXPECT_EQ(o_cnt, MAX_FLOOR_STACK);

    // Hide the two oldest (the pile runs newest first): the very oldest goes.
    op_ptr->opt[OPT_hide_squelchable] = true;
    squelch_level[SQUELCH_MELEE] = SQUELCH_ALL;
    // Follows the links to the end of the pile, keeping the object in front of the last as well.
    int tail = cave_o_idx[2][2], before = 0;
    while (o_list[tail].next_object) {
        before = tail;
        tail = o_list[tail].next_object;
    }
    // Sensing is what lets the squelch setting apply to these two. The other swords are not sensed
    // and so stay protected.
    o_list[tail].ident |= IDENT_SENSED;
    o_list[before].ident |= IDENT_SENSED;
    // Noted now because the record at tail is freed by the next drop and may be used again.
    const int oldest_hit = o_list[tail].to_hit;
    EXPECT_EQ(floor_get_idx_oldest_squelched(2, 2), tail);
    const int now = floor_carry(2, 2, &extra);
    ASSERT_NE(now, 0);
    EXPECT_EQ(cave_o_idx[2][2], now) << "the new object heads the pile";
    // One object goes and one comes, so the pile stays at its limit.
    EXPECT_EQ(o_cnt, MAX_FLOOR_STACK);
    for (object_type *o = get_first_object(2, 2); o; o = get_next_object(o))
        EXPECT_FALSE(o->tval == TV_SWORD && o->to_hit == oldest_hit);
}

TEST_F(FloorPile, NoStackingRefusesAnOccupiedGrid)
{
    op_ptr->opt[OPT_adult_no_stacking] = true;
    ASSERT_NE(place(K_POTION, 2, 2), 0);
    EXPECT_NE(place(K_POTION, 2, 2), 0) << "an object it stacks with still takes it";
    EXPECT_EQ(place(K_TORCH, 2, 2), 0);
}

TEST_F(FloorPile, BreakageTextsFollowTheCount)
{
    object_type one = make(K_POTION);
    // A breakage chance of 100 makes the outcome certain, so no seed is needed.
    drop_near(&one, 100, 3, 6);
    EXPECT_EQ(message(), "The Potion breaks.");
    object_type some = make(K_POTION);
    some.number = 3;
    drop_near(&some, 100, 3, 6);
    EXPECT_EQ(message(), "The Potions break.");
    EXPECT_EQ(o_cnt, 0);
}

TEST_F(FloorPile, ADropLandsNearAndAnArtifactNeverBreaks)
{
    object_type art = make(K_HAMMER);
    // A nonzero name1 makes the hammer an artifact. It is dropped with the same certain breakage
    // as the potions above and must still land.
    art.name1 = 16;
    drop_near(&art, 100, 3, 6);
    ASSERT_EQ(o_cnt, 1);
    EXPECT_EQ(cave_o_idx[3][6], 1) << "the player's own grid scores best";
    EXPECT_EQ(message(), "You feel something roll beneath your feet.");

    // No floor within reach: an ordinary object disappears.
    object_type lost = make(K_TORCH);
    build_ascii_level({"#####", "#:#:#", "#####"});
    // The chance is 0 here, so the loss comes from having no place to land and not from breaking.
    drop_near(&lost, 0, 2, 2);
    EXPECT_EQ(message(), "The Wooden Torch disappears.");
}

TEST_F(FloorPile, AnArtifactWithNoFloorNearWandersToAnEmptyFloor)
{
    // The first character of the map is column 1, so the dots lie in columns 12 and 13 of the last
    // two rows. The drop is at the opposite corner, far from any floor.
    build_ascii_level({
        ":::::::::::::",
        ":::::::::::..",
        ":::::::::::..",
    });
    object_type art = make(K_HAMMER);
    art.name1 = 16;
    drop_near(&art, 100, 1, 1);
    ASSERT_EQ(o_cnt, 1);
    const object_type &placed = o_list[1];
    EXPECT_EQ(cave_feat[placed.y][placed.x], FEAT_FLOOR);
    EXPECT_GE(placed.x, 12) << "only the far corner is floor";
    EXPECT_EQ(message(), "") << "no breakage is reported";
}

TEST_F(FloorPile, FloorRecordCountsAndCharges)
{
    object_type wand = make(K_WAND);
    wand.pval = 1;
    wand.ident = IDENT_KNOWN;
    const int i = floor_carry(2, 2, &wand);
    floor_item_charges(i);
    EXPECT_EQ(message(), "There are 1 charge remaining.");
    // 1 and 300 would be 301, but the count stops at 255. Taking 300 away again stops at 0 instead
    // of going below.
    floor_item_increase(i, 300);
    EXPECT_EQ(o_list[i].number, 255);
    floor_item_increase(i, -300);
    EXPECT_EQ(o_list[i].number, 0);
    // An empty stack keeps its record until this call, which removes it and unlinks it from the
    // grid.
    floor_item_optimize(i);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(cave_o_idx[2][2], 0);
}

} // namespace
