// Tunnels, doors, veins and destroyed areas.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "core/rand.h"
#include "objects/object.h"
#include "objects/floor.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/level.h"
#include "world/gen_room.h"
#include "world/gen_tunnel.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/mon_place.h"
#include "world/monster.h"

namespace {

// Carves tunnels, veins, doors and destroyed areas into hand-made levels and checks which grids
// may change. Tests lay out rooms, corridors or open floor first, call the generator function, and
// then read cave_feat, the plan's pierced walls or gen_stats. Where nothing or only certain grids
// may change, a snapshot of the whole level's features is taken after the layout and compared with
// one taken at the end. Random results are checked over many draws, with tolerances or minimum
// counts instead of exact values.
std::vector<byte> features()
{
    return level_features(DUNGEON_HGT, DUNGEON_WID);
}

class TunnelTest : public LevelTest {
protected:
    TunnelTest() : LevelTest(10) {}

    // A room with an outer wall around floor rows y1-y2 and columns x1-x2.
    void room(int y1, int x1, int y2, int x2)
    {
        // The marked rectangle and the wall ring reach one grid past the floor on each side. For
        // room(10, 10, 14, 20) the floor is rows 10-14 and columns 10-20, and the wall runs along
        // rows 9 and 15 and columns 9 and 21.
        generate_room(y1 - 1, x1 - 1, y2 + 1, x2 + 1, false);
        generate_draw(y1 - 1, x1 - 1, y2 + 1, x2 + 1, FEAT_GRANITE_OUTER);
        generate_fill(y1, x1, y2, x2, FEAT_FLOOR);
    }
};

TEST_F(TunnelTest, ToItselfDigsNothing)
{
    room(10, 10, 14, 20);
    std::vector<byte> before = features();
    // Start and end are the same grid, once on a room's floor and once out in the granite; neither
    // call may dig or record a door.
    build_tunnel(12, 15, 12, 15);
    build_tunnel(30, 100, 30, 100);
    EXPECT_EQ(features(), before);
    EXPECT_EQ(plan.door_count, 0);
}

// Tunnels between two rooms enter only through pierced walls, and each opening seals the
// wall around it.
TEST_F(TunnelTest, PiercedWallsAreSealedAround)
{
    int openings = 0;
    for (int seed = 0; seed < 40; seed++) {
        Rand_state_init(static_cast<u32b>(seed));
        // Each seed starts again from solid granite, so corridors dug for the previous seed cannot
        // shorten or redirect this one.
        level_fill(FEAT_GRANITE_FILL);
        room(10, 10, 14, 20);
        room(40, 100, 44, 120);
        build_tunnel(12, 15, 42, 110);
        for (int i = 0; i < plan.pierce_count; i++) {
            int y = plan.pierces[i].y;
            int x = plan.pierces[i].x;
            openings++;
            EXPECT_NE(cave_feat[y][x], FEAT_GRANITE_OUTER);
            // The wall either side of the opening is sealed; no outer wall is left around it.
            int solid = 0;
            for (int d = 0; d < 8; d++) {
                int feat = cave_feat[y + ddy_ddd[d]][x + ddx_ddd[d]];
                EXPECT_NE(feat, FEAT_GRANITE_OUTER) << "beside the opening at " << y << "," << x;
                solid += feat == FEAT_GRANITE_SOLID;
            }
            EXPECT_GE(solid, 2) << "beside the opening at " << y << "," << x;
        }
        // The rooms' floors are untouched.
        EXPECT_EQ(cave_feat[12][15], FEAT_FLOOR);
        EXPECT_EQ(cave_feat[42][110], FEAT_FLOOR);
    }
    // The checks inside the loop pass trivially when no wall is pierced. Over 40 seeds this
    // demands more than one opening per tunnel on average.
    EXPECT_GT(openings, 40);
}

TEST_F(TunnelTest, WalledInTunnelGivesUp)
{
    // The permanent ring takes rows and columns 19 to 21 and leaves one floor grid at 20,20 with
    // no diggable neighbour.
    generate_draw(19, 19, 21, 21, FEAT_PERM_SOLID);
    cave_set_feat(20, 20, FEAT_FLOOR);
    std::vector<byte> before = features();
    build_tunnel(20, 20, 40, 150);
    // The tunnel must end by reaching its cap, not its target, and leave every feature as it was.
    EXPECT_EQ(gen_stats.tunnels_at_cap, 1);
    EXPECT_EQ(features(), before);
}

TEST_F(TunnelTest, VeinsTouchOnlyGraniteAndShowTheirTreasure)
{
    // The floor patch is rows 25-40 by columns 80-120, which is 16 * 41 = 656 grids; the count at
    // the end must still be exactly that.
    level_floor(25, 80, 40, 120);
    std::map<int, int> seen;
    for (int i = 0; i < 30; i++) {
        build_streamer(FEAT_MAGMA, 5);
        build_streamer(FEAT_QUARTZ, 5);
    }
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            seen[cave_feat[y][x]]++;
    }
    for (const auto &[feat, count] : seen) {
        EXPECT_TRUE(feat == FEAT_FLOOR || feat == FEAT_GRANITE_FILL || feat == FEAT_PERM_SOLID ||
                    feat == FEAT_MAGMA || feat == FEAT_QUARTZ || feat == FEAT_MAGMA_GOLD ||
                    feat == FEAT_QUARTZ_GOLD)
            << feat;
    }
    EXPECT_GT(seen[FEAT_MAGMA_GOLD], 0);
    EXPECT_GT(seen[FEAT_QUARTZ_GOLD], 0);
    EXPECT_EQ(seen[FEAT_FLOOR], 16 * 41) << "floor is never a vein";
    EXPECT_TRUE(level_boundary_ok());
}

TEST_F(TunnelTest, DoorMix)
{
    std::map<int, int> kinds;
    const int draws = 100000;
    for (int i = 0; i < draws; i++) {
        place_random_door(10, 10);
        int feat = cave_feat[10][10];
        // Locked doors span 7 consecutive features and stuck doors 8. Folding each span into its
        // first value lets the shares be counted per kind of door.
        if (feat >= FEAT_LOCKED_DOOR_FIRST && feat < FEAT_LOCKED_DOOR_FIRST + 7)
            feat = FEAT_LOCKED_DOOR_FIRST;
        if (feat >= FEAT_STUCK_DOOR_FIRST && feat < FEAT_STUCK_DOOR_FIRST + 8) feat = FEAT_STUCK_DOOR_FIRST;
        kinds[feat]++;
    }
    auto share = [&](int feat) { return 100.0 * kinds[feat] / draws; };
    // The six expected shares add up to 100 percent. With 100000 draws the standard deviation of a
    // 30 percent share is about 0.15 points, so a tolerance of 1.0 leaves ample room for chance.
    EXPECT_NEAR(share(FEAT_OPEN_DOOR), 30.0, 1.0);
    EXPECT_NEAR(share(FEAT_BROKEN_DOOR), 10.0, 1.0);
    EXPECT_NEAR(share(FEAT_SECRET_DOOR), 20.0, 1.0);
    EXPECT_NEAR(share(FEAT_CLOSED_DOOR), 30.0, 1.0);
    EXPECT_NEAR(share(FEAT_LOCKED_DOOR_FIRST), 9.9, 0.6);
    EXPECT_NEAR(share(FEAT_STUCK_DOOR_FIRST), 0.1, 0.1);
    // share() reads through operator[], which inserts a zero for a missing key, so six keys exist
    // by now in any case. The size check therefore catches a seventh, unexpected feature.
    EXPECT_EQ(kinds.size(), 6u);
}

// A doorway needs corridor on two sides between two walls; the feature is tested before
// the neighbours are read, so the level's edge is safe.
TEST_F(TunnelTest, TryDoor)
{
    level_floor(20, 10, 20, 30); // an east-west corridor
    int doors = 0;
    for (int i = 0; i < 200; i++) {
        // The floor is put back before each try, so the 200 tries are independent and a door from
        // an earlier one is not counted again.
        cave_set_feat(20, 15, FEAT_FLOOR);
        try_door(20, 15);
        doors += cave_feat[20][15] != FEAT_FLOOR;
    }
    EXPECT_NEAR(doors, 180, 25);
    try_door(0, 0);
    try_door(DUNGEON_HGT - 1, DUNGEON_WID - 1);
    try_door(-1, 5);
    EXPECT_TRUE(level_boundary_ok());
    // The corridor's end has corridor on one side only.
    for (int i = 0; i < 50; i++)
        try_door(20, 30);
    EXPECT_EQ(cave_feat[20][30], FEAT_FLOOR);
}

// Enough destruction to reach every grid: monsters go everywhere, even from the stairs
// that stay; permanent walls, staircases, shop entrances and artifacts stay.
TEST_F(TunnelTest, DestructionSparesWhatMustStay)
{
    level_floor(1, 1, DUNGEON_HGT - 2, DUNGEON_WID - 2);
    for (int y = 2; y < DUNGEON_HGT - 2; y += 3) {
        for (int x = 2; x < DUNGEON_WID - 2; x += 3) {
            // The kind depends on the column alone: x = 101 gives 33 % 3 = 0, a staircase. Rows
            // and columns are three apart, so each of these features has plain floor around it.
            int kind = (x / 3) % 3;
            cave_set_feat(y, x,
                          kind == 0   ? FEAT_UP_STAIR
                          : kind == 1 ? FEAT_SHOP_FIRST + 2
                                      : FEAT_PERM_INNER);
        }
    }
    cave_info[30][100] |= INFO_ROOM | INFO_VAULT | INFO_GLOW;
    object_type artifact{};
    artifact.k_idx = 1;
    // A non-zero name1 is what sets this object apart from the plain one below, which keeps 0 and
    // must be destroyed.
    artifact.name1 = 3;
    ASSERT_NE(floor_carry(30, 100, &artifact), 0);
    object_type plain{};
    plain.k_idx = 1;
    ASSERT_NE(floor_carry(31, 100, &plain), 0);
    // Guards the layout: if the pattern above changed, the monster placed next would no longer
    // test a staircase that stays.
    ASSERT_EQ(cave_feat[32][101], FEAT_UP_STAIR);
    ASSERT_TRUE(place_monster_aux(32, 101, 1, true, false)); // on a staircase
    ASSERT_TRUE(place_monster_aux(31, 101, 1, true, false));
    std::vector<byte> before = features();

    for (int round = 0; round < 60; round++)
        destroy_level();

    std::vector<byte> after = features();
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); i++) {
        int feat = before[i];
        // Decided from the snapshot taken before the destruction, so a permanent feature that was
        // replaced still counts as one that had to stay.
        bool must_stay = feat == FEAT_UP_STAIR || feat == FEAT_SHOP_FIRST + 2 || feat >= FEAT_PERM_BUILDING;
        if (must_stay) {
            EXPECT_EQ(after[i], before[i]) << "grid " << i / DUNGEON_WID << "," << i % DUNGEON_WID;
        }
        changed += after[i] != before[i];
    }
    // Without this the test would pass even if destroy_level did nothing to the terrain.
    EXPECT_GT(changed, 1000);
    ASSERT_NE(get_first_object(30, 100), nullptr);
    EXPECT_EQ(get_first_object(30, 100)->name1, 3);
    EXPECT_TRUE(cave_info[30][100] & INFO_ROOM) << "the artifact's grid is left as it was";
    EXPECT_EQ(get_first_object(31, 100), nullptr);
    EXPECT_EQ(mon_cnt, 0);
    EXPECT_EQ(cave_m_idx[32][101], 0);
    EXPECT_TRUE(level_boundary_ok());
}

} // namespace
