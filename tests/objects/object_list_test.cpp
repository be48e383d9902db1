// The level's object list: piles and monster chains through deletion, holding and the
// squeeze, the compaction that must end, and the wipe that returns lost artifacts.
#include "objects/object.h"

#include <gtest/gtest.h>

#include "core/rand.h"
#include "objects/floor.h"
#include "player/history.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

using ObjectList = ObjectWorld;

// Gives object i to monster m, at the head of its chain.
static void give_to_monster(int i, int m)
{
    // The object leaves its old chain first, while held_by_monster and next_object still say where
    // it hangs.
    excise_object_idx(i);
    o_list[i].held_by_monster = static_cast<s16b>(m);
    // The old head is saved before the next line replaces it, or the rest of the monster's chain
    // would be lost.
    o_list[i].next_object = mon_list[m].held_o_idx;
    mon_list[m].held_o_idx = static_cast<s16b>(i);
}

// Drops, deletions and gifts to monsters are mixed at random, with every chain checked after each
// round. The seed is fixed, so a failing round comes up again on the next run. Of ten draws, 0 to
// 4 drop a sword, 5 to 7 delete a record and 8 or 9 give one to a monster.
TEST_F(ObjectList, RandomChurnKeepsEveryChainThroughTheSqueeze)
{
    Rand_state_init(7);
    Rand_quick = false;
    mon_max = 4;
    for (int m = 1; m < mon_max; m++)
        mon_list[m].race_idx = 1;
    for (int round = 0; round < 300; round++) {
        const int what = static_cast<int>(Rand_div(10));
        if (what < 5) {
            // Swords of random bonuses, so few of them stack.
            object_type o = make(K_SWORD);
            o.to_hit = static_cast<s16b>(Rand_div(100));
            floor_carry(2 + static_cast<int>(Rand_div(3)), 2 + static_cast<int>(Rand_div(9)), &o);
        } else if (what < 8 && o_cnt) {
            // This picks a record from 1 to o_max - 1. Deletions leave holes in that range, so
            // k_idx is checked before the record is used.
            const int i = 1 + static_cast<int>(Rand_div(static_cast<u32b>(o_max - 1)));
            if (o_list[i].k_idx) delete_object_idx(i);
        } else if (o_cnt) {
            const int i = 1 + static_cast<int>(Rand_div(static_cast<u32b>(o_max - 1)));
            if (o_list[i].k_idx && !o_list[i].held_by_monster)
                give_to_monster(i, 1 + static_cast<int>(Rand_div(3)));
        }
        int reached = 0;
        ASSERT_TRUE(object_chains_intact(&reached)) << "round " << round;
        // A count below o_cnt would mean an object that no chain leads to.
        ASSERT_EQ(reached, o_cnt) << "round " << round;
        // This happens after rounds 49, 99 and so on. The squeeze moves records into the holes, so
        // links to them must be mended, and afterwards the objects fill records 1 to o_cnt.
        if (round % 50 == 49) {
            compact_objects(0);
            ASSERT_TRUE(object_chains_intact(&reached));
            EXPECT_EQ(reached, o_cnt);
            EXPECT_EQ(o_max, o_cnt + 1);
        }
    }
}

TEST_F(ObjectList, CompactingMoreThanThereIsEnds)
{
    for (int i = 0; i < 10; i++) {
        object_type o = make(K_SWORD);
        // Each sword has its own bonus, so the first and the last, which share a grid, stay two
        // objects.
        o.to_hit = static_cast<s16b>(i);
        floor_carry(2 + i % 3, 2 + i % 9, &o);
    }
    ASSERT_EQ(o_cnt, 10);
    // Only 10 objects exist, so 64 can never be reached; the call has to stop once the list is
    // empty.
    compact_objects(64);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(o_max, 1);
    // Starting from -1 shows that the check itself wrote the 0.
    int reached = -1;
    EXPECT_TRUE(object_chains_intact(&reached));
    EXPECT_EQ(reached, 0);
}

TEST_F(ObjectList, PopFillsHolesOnceTheListIsFull)
{
    // Record 0 is not handed out, so a limit of 4 leaves three usable records.
    limits.o_max = 4;
    EXPECT_EQ(o_pop(), 1);
    EXPECT_EQ(o_pop(), 2);
    EXPECT_EQ(o_pop(), 3);
    // o_pop does not fill a record, and a record without a kind counts as free. Marking 1 and 3
    // leaves 2 as the only hole.
    o_list[1].k_idx = o_list[3].k_idx = K_SWORD;
    EXPECT_EQ(o_pop(), 2) << "the lowest free record";
    o_list[2].k_idx = K_SWORD;
    EXPECT_EQ(o_pop(), 0);
    // Each successful pop adds one, the refilled hole included: 3 + 1 = 4. The failed pop adds
    // nothing.
    EXPECT_EQ(o_cnt, 4);
}

TEST_F(ObjectList, WipeReturnsOnlyUnknownArtifactsToThePool)
{
    object_type known = make(K_HAMMER), unknown = make(K_HAMMER);
    known.name1 = 16;
    known.ident = IDENT_KNOWN;
    unknown.name1 = 17;
    artifacts[16].cur_num = artifacts[17].cur_num = 1;
    floor_carry(2, 2, &known);
    // The unknown artifact ends up with a monster, so the wipe is tested on a held object as well
    // as on one on the floor.
    const int held = floor_carry(3, 3, &unknown);
    mon_max = 2;
    mon_list[1].race_idx = 1;
    give_to_monster(held, 1);
    // The known artifact needs a history entry for the wipe to mark as lost.
    history_add_full(HISTORY_ARTIFACT_KNOWN, 16, 1, 1, 0, "Found 'Tester'");

    wipe_o_list();
    EXPECT_EQ(artifacts[16].cur_num, 1) << "a known artifact stays made";
    EXPECT_EQ(artifacts[17].cur_num, 0) << "an unknown one may be found again";
    EXPECT_TRUE(history_list[0].type & HISTORY_ARTIFACT_LOST);
    EXPECT_EQ(mon_list[1].held_o_idx, 0);
    EXPECT_EQ(cave_o_idx[2][2], 0);
    EXPECT_EQ(o_max, 1);
    EXPECT_EQ(o_cnt, 0);
}

TEST_F(ObjectList, ScanFloorModes)
{
    const int a = place(K_SWORD, 2, 2);
    const int b = place(K_TORCH, 2, 2);
    o_list[a].marked = 1;
    int items[23];
    ASSERT_EQ(scan_floor(items, 23, 2, 2, 0), 2);
    EXPECT_EQ(items[0], b) << "the newest first";
    // Only the sword is marked, so it now comes first although it lies beneath the torch.
    EXPECT_EQ(scan_floor(items, 23, 2, 2, SCAN_FLOOR_SEEN), 1);
    EXPECT_EQ(items[0], a);
    EXPECT_EQ(scan_floor(items, 23, 2, 2, SCAN_FLOOR_FIRST), 1);
    EXPECT_EQ(scan_floor(items, 23, 66, 1, 0), 0);
    EXPECT_EQ(scan_floor(items, 23, 1, 198, 0), 0);
}

} // namespace
