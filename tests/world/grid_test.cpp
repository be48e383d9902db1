// The grid store: the two strides, the scratch list's two views and the border check.
#include "world/grid.h"

#include <gtest/gtest.h>

#include "support/ascii_map.h"
#include "world/feature.h"

// Checks that the grid arrays accept a packed grid code or a row and column for the same cell,
// that two byte lists overlay one code list, and that bounds, direction tables and the level's
// edge rule hold. The arrays are global and a second init keeps them, so contents pass from one
// test to the next until a clear, a free or a fresh level.
TEST(GridStore, FlagBytesTakeGridCodesAndRowsAlike)
{
    grid_store_init();
    cave_info[grid_of(65, 197)] = INFO_ROOM;
    EXPECT_EQ(cave_info[65][197], INFO_ROOM);
    // The |= needs this byte to be zero beforehand, or the comparison through the packed code
    // would find extra flags.
    cave_info[3][7] |= INFO_GLOW;
    EXPECT_EQ(cave_info[grid_of(3, 7)], INFO_GLOW);
    EXPECT_EQ(grid_y(grid_of(65, 197)), 65);
    EXPECT_EQ(grid_x(grid_of(65, 197)), 197);

    // The true-width arrays end exactly at the last grid.
    cave_feat[65][197] = FEAT_PERM_SOLID;
    // With 66 rows of 198 the last index is 65 * 198 + 197 = 13067, one less than the 13068 cells.
    EXPECT_EQ(&cave_feat[65][197], cave_feat.cells + DUNGEON_HGT * DUNGEON_WID - 1);
    EXPECT_EQ(&cave_m_idx[1][0], cave_m_idx.cells + DUNGEON_WID);
}

TEST(GridStore, ScratchListBytesAreTheCodeStorage)
{
    grid_store_init();
    EXPECT_EQ(static_cast<void *>(temp_y), static_cast<void *>(temp_g));
    EXPECT_EQ(temp_x, temp_y + TEMP_MAX);
    temp_x[TEMP_MAX - 1] = 0xAB; // the last byte of the storage
    EXPECT_EQ(reinterpret_cast<byte *>(temp_g)[2 * TEMP_MAX - 1], 0xAB);
}

TEST(GridStore, InitOnceClearAndFree)
{
    grid_store_init();
    byte *first = cave_feat.cells;
    cave_feat[10][10] = FEAT_RUBBLE;
    grid_store_init();
    EXPECT_EQ(cave_feat.cells, first) << "a second init keeps the arrays";
    EXPECT_EQ(cave_feat[10][10], FEAT_RUBBLE);
    grid_store_clear();
    EXPECT_EQ(cave_feat[10][10], 0);
    // Every pointer must come back null, so a later init can tell that it has to allocate again.
    grid_store_free();
    EXPECT_EQ(cave_feat.cells, nullptr);
    EXPECT_EQ(cave_info.cells, nullptr);
    EXPECT_EQ(view_g, nullptr);
    EXPECT_EQ(temp_x, nullptr);
}

TEST(GridStore, BoundsOfTheLevelAndOfItsInside)
{
    EXPECT_TRUE(in_bounds(0, 0));
    EXPECT_TRUE(in_bounds(65, 197));
    EXPECT_FALSE(in_bounds(66, 0));
    EXPECT_FALSE(in_bounds(0, 198));
    EXPECT_FALSE(in_bounds(-1, 5));
    EXPECT_TRUE(in_bounds_fully(1, 1));
    EXPECT_TRUE(in_bounds_fully(64, 196));
    EXPECT_FALSE(in_bounds_fully(0, 5));
    EXPECT_FALSE(in_bounds_fully(5, 197));
}

TEST(GridStore, DirectionTablesAgree)
{
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(ddx[ddd[i]], ddx_ddd[i]);
        EXPECT_EQ(ddy[ddd[i]], ddy_ddd[i]);
    }
    for (int d = 1; d <= 9; d++) {
        if (d == 5) continue;
        EXPECT_EQ(cycle[chome[d]], d);
        // One step round the cycle turns a direction by an eighth.
        int next = cycle[chome[d] + 1];
        // From north (0, -1) to north-east (1, -1) the sum is 1; a quarter turn would give 2.
        EXPECT_EQ(std::abs(ddx[next] - ddx[d]) + std::abs(ddy[next] - ddy[d]), 1) << d;
    }
}

TEST(LevelBoundary, AcceptsPermanentEdgesOnly)
{
    build_ascii_level({"..", ".."});
    EXPECT_TRUE(level_boundary_ok());

    struct edge_case {
        int y, x;
    } edges[] = {{0, 5}, {65, 100}, {30, 0}, {30, 197}, {0, 0}, {65, 197}};
    for (const edge_case &e : edges) {
        // Rebuilding for each edge keeps one grid's change from deciding the next result.
        build_ascii_level({".."});
        cave_feat[e.y][e.x] = FEAT_FLOOR;
        EXPECT_FALSE(level_boundary_ok()) << "floor at " << e.y << "," << e.x;
        cave_feat[e.y][e.x] = FEAT_PERM_BUILDING;
        EXPECT_TRUE(level_boundary_ok()) << "any permanent wall will do at " << e.y << "," << e.x;
    }

    build_ascii_level({".."});
    // The inside is checked too, but only for feature numbers that are out of range.
    cave_feat[10][10] = FEAT_COUNT;
    EXPECT_FALSE(level_boundary_ok()) << "a feature of 64 inside the level";
    cave_feat[10][10] = FEAT_PERM_SOLID;
    EXPECT_TRUE(level_boundary_ok());
}
