// The octant table and the field of view.
#include "world/view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/map_events.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"

// Each view test draws a small level as text, runs update_view on it and then reads the result
// from the flag bits of cave_info, view_n or the redraw counter. All of that is global state, as
// are the player's position, light and blindness, so a test sets them up before the update it
// checks. The octant table has to be built by vinfo_init before a view is computed, which the
// fixture does. Expected counts are exact because the view is cut off by a whole-number distance.
static constexpr int Y = ASCII_MAP_Y, X = ASCII_MAP_X;

TEST(ViewTable, FirstEntriesCoverEverySlope)
{
    // Bits 0 to 29 of the first word and the three full words after it make 30 + 96 = 126 slopes.
    // The grid due east and the diagonal one must cover them between them, while entry 0, the
    // player's own grid, has none.
    ASSERT_EQ(vinfo_init(), 0);
    EXPECT_EQ(vinfo[0].dy, 0);
    EXPECT_EQ(vinfo[0].dx, 0);
    EXPECT_EQ(vinfo[1].dy, 0);
    EXPECT_EQ(vinfo[1].dx, 1);
    EXPECT_EQ(vinfo[2].dy, 1);
    EXPECT_EQ(vinfo[2].dx, 1);
    EXPECT_EQ(vinfo[0].bits[0] | vinfo[0].bits[1] | vinfo[0].bits[2] | vinfo[0].bits[3], 0u);
    EXPECT_EQ(vinfo[1].bits[0] | vinfo[2].bits[0], (1u << 30) - 1);
    for (int j = 1; j < 4; j++)
        EXPECT_EQ(vinfo[1].bits[j] | vinfo[2].bits[j], 0xFFFFFFFFu);

    // Every grid of the octant is in the table once, with its offsets and distance.
    bool listed[VIEW_RADIUS + 1][VIEW_RADIUS + 1] = {};
    // Grid offsets are packed as 256 per row plus the column: dy 1, dx 2 gives 258 in grids[0],
    // and -258 in grids[4] for the grid directly opposite.
    for (const vinfo_entry &e : vinfo) {
        ASSERT_LE(e.dy, e.dx);
        EXPECT_FALSE(listed[e.dy][e.dx]) << int(e.dy) << "," << int(e.dx);
        listed[e.dy][e.dx] = true;
        EXPECT_EQ(e.dist, e.dx + e.dy / 2);
        EXPECT_LE(e.dist, VIEW_RADIUS);
        EXPECT_EQ(e.grids[0], e.dy * 256 + e.dx);
        EXPECT_EQ(e.grids[4], -e.dy * 256 - e.dx);
    }
    // The eastward chain ends at entry 0, whose empty slope bits match nothing.
    EXPECT_EQ(vinfo[VIEW_GRID_COUNT - 1].next_east, &vinfo[0]);
}

// A square of floor, `half` grids each way from the player in its centre, with walls and
// marks drawn over it by the caller.
static std::vector<std::string> floor_square(int half)
{
    // The side is odd so that there is an exact centre: half 22 gives 45 by 45 with the player at
    // [22][22].
    std::vector<std::string> rows(2 * half + 1, std::string(2 * half + 1, '.'));
    rows[half][half] = '@';
    return rows;
}

// Counts grids with at least one of the given bits, so zero for a combined mask means that none of
// them is set. It scans the whole level, which also catches strays outside the drawn map.
static int count_grids(int bit)
{
    int n = 0;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            n += (cave_info[y][x] & bit) != 0;
    }
    return n;
}

class FieldOfView : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no view is computed from an unbuilt
    // table.
    void SetUp() override { ASSERT_EQ(vinfo_init(), 0); }
};

TEST_F(FieldOfView, OpenArenaAndTorchLight)
{
    // The floor reaches 22 grids out and the view 20, so no wall cuts it. With distance as the
    // longer offset plus half the shorter, that is 1 grid for the player, 80 on the axes, 52 on
    // the diagonals and 8 * 127 between them: 1149.
    build_ascii_level(floor_square(22));
    update_view();
    EXPECT_EQ(view_n, 1149);
    EXPECT_EQ(count_grids(INFO_VIEW), 1149);
    EXPECT_EQ(count_grids(INFO_SEEN), 0) << "no light, nothing lit";
    EXPECT_TRUE(no_lite());

    p_ptr->cur_light = 1;
    update_view();
    EXPECT_EQ(count_grids(INFO_SEEN), 9);
    EXPECT_EQ(ascii_info_rows(3, 3, INFO_SEEN)[0], "...");
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++)
            EXPECT_TRUE(cave_info[p_ptr->pos_y + dy][p_ptr->pos_x + dx] & INFO_SEEN);
    }
    EXPECT_FALSE(no_lite());

    p_ptr->cur_light = 2;
    update_view();
    // The grid at (2, 1) has distance 2 + 1 / 2 = 2 and is lit; the corner at (2, 2) has 2 + 1 = 3
    // and is not.
    EXPECT_EQ(count_grids(INFO_SEEN), 21) << "distance below 3: a 5 x 5 square less its corners";
}

TEST_F(FieldOfView, AWallDueEastHidesItsCone)
{
    std::vector<std::string> rows = floor_square(22);
    // The centre is [22][22], so this wall touches the player on the east side.
    rows[22][23] = '#';
    build_ascii_level(rows);
    update_view();
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    EXPECT_TRUE(cave_info[py][px + 1] & INFO_VIEW) << "the wall itself";
    for (int dx = 2; dx <= 20; dx++) {
        for (int dy = -dx; dy <= dx; dy++) {
            if (distance(0, 0, dy, dx) > VIEW_RADIUS) continue;
            // As dy runs only from -dx to dx, this holds just for the two exact diagonals. The
            // distance check ends those at dx 13 (13 + 6 = 19), since 14 + 7 = 21 is too far.
            bool want = std::abs(dy) >= dx;
            EXPECT_EQ(bool(cave_info[py + dy][px + dx] & INFO_VIEW), want) << dy << "," << dx;
        }
    }
}

TEST_F(FieldOfView, LitRoomSeenFromADarkCorridor)
{
    // The room's interior is lit, its walls glow too; the player stands in the dark
    // corridor outside its doorway.
    build_ascii_level(
        {
            "###########",
            "#.........#",
            "#.........#",
            "#.........#",
            "#####.#####",
            "    #@#    ",
            "    #.#    ",
        },
        {
            "RRRRRRRRRRR",
            "RRRRRRRRRRR",
            "RRRRRRRRRRR",
            "RRRRRRRRRRR",
            "RRRRRRRRRRR",
        });
    // The option is set before the update because the INFO_MARK checks below look at what that
    // update remembers.
    op_ptr->opt[OPT_view_perma_grids] = true;
    update_view();
    EXPECT_EQ(ascii_info_rows(7, 11, INFO_SEEN), (std::vector<std::string>{
                                                     "...*****...",
                                                     "....***....",
                                                     "....***....",
                                                     "....***....",
                                                     ".....*.....",
                                                     "...........",
                                                     "...........",
                                                 }))
        << "the lit floor through the doorway, and the far wall behind lit floor";
    // This wall glows and is in view, but the player faces it from the unlit corridor, so glow
    // alone must not make it seen. The same goes for the wall across the doorway.
    EXPECT_FALSE(cave_info[Y + 4][X + 4] & INFO_SEEN) << "the doorway's outer face stays dark";
    EXPECT_TRUE(cave_info[Y + 4][X + 4] & INFO_VIEW);
    EXPECT_TRUE(cave_info[Y + 2][X + 5] & INFO_MARK) << "newly seen grids are remembered";
    EXPECT_TRUE(cave_info[Y + 4][X + 6] & INFO_VIEW);
    EXPECT_FALSE(cave_info[Y + 4][X + 6] & INFO_SEEN);
    EXPECT_FALSE(cave_info[Y + 6][X + 5] & INFO_MARK) << "the dark corridor is not";
}

TEST_F(FieldOfView, BlindnessKeepsTheViewButSeesNothing)
{
    build_ascii_level(floor_square(5), std::vector<std::string>(11, std::string(11, 'g')));
    // The light alone would show nine grids, so only the blindness can account for none being
    // seen.
    p_ptr->cur_light = 1;
    p_ptr->timed[TMD_BLIND] = 10;
    update_view();
    // The 11 by 11 floor gains one ring of border, and its corner at (6, 6) has distance 9, well
    // within the view.
    EXPECT_EQ(count_grids(INFO_VIEW), 13 * 13) << "the square and its border";
    EXPECT_EQ(count_grids(INFO_SEEN), 0);
    EXPECT_EQ(count_grids(INFO_MARK), 0) << "nothing new is remembered";
    EXPECT_TRUE(no_lite());
}

TEST_F(FieldOfView, RedrawsOnlyWhatChanged)
{
    build_ascii_level(floor_square(22));
    p_ptr->cur_light = 1;
    // The counter starts after the level is built, so the total holds only what the updates
    // report.
    map_event_counter redraws;
    update_view();
    EXPECT_EQ(redraws.total, 9) << "the newly seen grids";
    EXPECT_EQ(count_grids(INFO_TEMP), 0);

    redraws.clear();
    install_counting_mem_hooks();
    // The baseline is taken with the hooks in place and nothing changed since the last update, so
    // one measurement covers both allocation and redrawing.
    long before = allocation_count();
    update_view();
    EXPECT_EQ(allocation_count(), before) << "the view allocates nothing";
    EXPECT_EQ(redraws.total, 0) << "an unchanged view redraws nothing";

    // One step east: three grids come into the light and three leave it.
    p_ptr->pos_x++;
    // The 3 by 3 patch of light moves by one column: three grids behind it go dark, three ahead
    // light up and six stay as they were. Dark grids entering or leaving the far edge of the view
    // cause no redraw.
    update_view();
    EXPECT_EQ(redraws.total, 6);
    EXPECT_EQ(redraws.at(p_ptr->pos_y, p_ptr->pos_x - 2), 1);
    EXPECT_EQ(redraws.at(p_ptr->pos_y, p_ptr->pos_x + 1), 1);

    redraws.clear();
    forget_view();
    EXPECT_EQ(view_n, 0);
    // Forgetting redraws each grid that was in view, not just the nine seen ones. After the step
    // east the wall is still out of range, so the count is again 1149.
    EXPECT_EQ(redraws.total, 1149);
    EXPECT_EQ(count_grids(INFO_VIEW | INFO_SEEN), 0);
    forget_view();
    EXPECT_EQ(redraws.total, 1149) << "an empty view is left alone";
}

TEST_F(FieldOfView, LeavesTheSharedScratchListAlone)
{
    build_ascii_level(floor_square(22));
    p_ptr->cur_light = 3;
    update_view();
    // The list is filled after a first update, and the player then moves, so the second update has
    // an old view to compare with and real changes to handle while the list is in use.
    temp_n = 2;
    temp_g[0] = grid_of(5, 6);
    temp_g[1] = grid_of(7, 8);
    p_ptr->pos_y++;
    update_view();
    EXPECT_EQ(temp_n, 2);
    EXPECT_EQ(temp_g[0], grid_of(5, 6));
    EXPECT_EQ(temp_g[1], grid_of(7, 8));
}

TEST_F(FieldOfView, SymmetricMapGivesSymmetricView)
{
    // Pillars and walls placed the same under all eight reflections of the square.
    const int half = 21;
    std::vector<std::string> rows = floor_square(half);
    // Offsets from the centre, each placed with both signs and with row and column swapped: {1, 3}
    // becomes eight walls, while {2, 2} and {0, 6} become four.
    const int spots[][2] = {{1, 3}, {2, 2}, {4, 1}, {0, 6}, {5, 7}, {3, 9}, {8, 8}, {1, 12}, {6, 13}};
    for (const auto &s : spots) {
        for (int sy : {-1, 1}) {
            for (int sx : {-1, 1}) {
                rows[half + sy * s[0]][half + sx * s[1]] = '#';
                rows[half + sy * s[1]][half + sx * s[0]] = '#';
            }
        }
    }
    build_ascii_level(rows);
    update_view();
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    auto in_view = [&](int dy, int dx) { return bool(cave_info[py + dy][px + dx] & INFO_VIEW); };
    int checked = 0;
    for (int dy = -half; dy <= half; dy++) {
        for (int dx = -half; dx <= half; dx++) {
            bool v = in_view(dy, dx);
            // Flipping rows, flipping columns and swapping the two generate all eight reflections,
            // so three comparisons per grid are enough.
            ASSERT_EQ(in_view(-dy, dx), v) << dy << "," << dx;
            ASSERT_EQ(in_view(dy, -dx), v) << dy << "," << dx;
            ASSERT_EQ(in_view(dx, dy), v) << dy << "," << dx;
            checked += v;
        }
    }
    // An empty view or an unobstructed one would be symmetric too; the two bounds show that the
    // walls hid something and left something.
    EXPECT_GT(checked, 200);
    EXPECT_LT(checked, 1149);
}
