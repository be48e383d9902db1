// Travel routes and the angle table.
#include "world/pathfind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/test_term.h"
#include "world/grid.h"

namespace {

// A 60 x 120 floor, remembered, with the player at level grid (31, 61).
constexpr int PY = 31, PX = 61;

struct PathTest : ::testing::Test {
    test_term tt;
    std::vector<std::string> rows = std::vector<std::string>(60, std::string(120, '.'));
    std::vector<std::string> marks = std::vector<std::string>(60, std::string(120, 'm'));
    void SetUp() override
    {
        messages_init();
        character_generated = true;
        rows[PY - 1][PX - 1] = '@';
    }
    void build() { build_ascii_level(rows, marks); }
    void map_set(int y, int x, char c) { rows[y - 1][x - 1] = c; }
    std::string last_bell() { return messages_num() ? message_str(0) : ""; }

    // Walks the route from the player: every step onto a grid a route may cross, next to the last one,
    // ending on (y, x).
    void expect_route_to(int y, int x)
    {
        int cy = PY, cx = PX;
        for (int i = pf_result_index; i >= 0; i--) {
            int d = pf_result[i] - '0';
            ASSERT_TRUE(d >= 1 && d <= 9 && d != 5) << pf_result[i];
            cy += ddy[d];
            cx += ddx[d];
            if (cy != y || cx != x) {
                ASSERT_TRUE(is_valid_pf(cy, cx)) << cy << "," << cx;
            }
        }
        EXPECT_EQ(cy, y);
        EXPECT_EQ(cx, x);
    }
};

} // namespace

TEST_F(PathTest, RoutesAndRefusals)
{
    build();
    struct {
        int y, x;
        bool found;
        const char *bell;
    } cases[] = {
        {PY, PX + 23, true, ""},
        {PY, PX + 24, false, "Target out of range."},
        {PY, PX - 26, false, "Target out of range."},
        {PY, PX, false, "Target space unreachable."},
        {PY, PX - 25, true, ""},      // the window's first column
        {PY - 25, PX, true, ""},      // its first row
        {PY - 25, PX - 25, true, ""}, // its corner
        {PY + 23, PX + 23, true, ""},
    };
    for (const auto &c : cases) {
        messages_init();
        EXPECT_EQ(findpath(c.y, c.x), c.found) << c.y << "," << c.x;
        EXPECT_EQ(last_bell(), c.bell);
        if (c.found) expect_route_to(c.y, c.x);
    }

    ASSERT_TRUE(findpath(PY - 1, PX + 1));
    EXPECT_EQ(pf_result_index, 0);
    EXPECT_EQ(pf_result[0], '9');
}

TEST_F(PathTest, RememberedDoorsBlockUnknownGridsDoNot)
{
    // A remembered wall across the whole window, with one way through at row PY - 10.
    for (int y = 1; y <= 60; y++)
        map_set(y, PX + 5, '#');
    map_set(PY - 10, PX + 5, '+');
    build();
    EXPECT_FALSE(findpath(PY, PX + 10));
    EXPECT_EQ(last_bell(), "Target space unreachable.");

    // Never seen, the door might be open: the route goes through it.
    cave_info[PY - 10][PX + 5] &= ~INFO_MARK;
    ASSERT_TRUE(findpath(PY, PX + 10));
    expect_route_to(PY, PX + 10);

    // A remembered wall as the target: the route ends on it.
    ASSERT_TRUE(findpath(PY, PX + 5));
    expect_route_to(PY, PX + 5);
}

TEST_F(PathTest, MazeRouteAndNoAllocation)
{
    // A serpentine maze: walls across the window every other row, open at alternate ends.
    for (int y = PY + 2; y <= PY + 8; y += 2) {
        for (int x = 1; x <= 120; x++)
            map_set(y, x, '#');
        map_set(y, ((y - PY) / 2) % 2 ? PX - 23 : PX + 21, '.');
    }
    build();
    install_counting_mem_hooks();
    long before = allocation_count();
    ASSERT_TRUE(findpath(PY + 9, PX + 21));
    EXPECT_EQ(allocation_count(), before);
    expect_route_to(PY + 9, PX + 21);
    EXPECT_GT(pf_result_index, 150) << "the route winds through every row";
    EXPECT_GT(findpath_sweeps(), 1);
}

TEST(Angles, TableAndTargets)
{
    const auto &t = get_angle_to_grid;
    EXPECT_EQ(t[20][20], 255);
    EXPECT_EQ(t[20][30], 0);   // east
    EXPECT_EQ(t[10][20], 45);  // north
    EXPECT_EQ(t[20][10], 90);  // west
    EXPECT_EQ(t[30][20], 135); // south
    for (int k = 1; k <= 20; k++) {
        EXPECT_EQ(t[20 - k][20 + k], 23) << k;
        EXPECT_EQ(t[20 - k][20 - k], 68) << k;
        EXPECT_EQ(t[20 + k][20 - k], 113) << k;
        EXPECT_EQ(t[20 + k][20 + k], 158) << k;
    }
    // Just off the diagonals near the table's edge the angles lean one further.
    for (int k = 14; k <= 19; k++) {
        EXPECT_EQ(t[20 - (k + 1)][20 + k], 24) << k;
        EXPECT_EQ(t[20 - k][20 - (k + 1)], 69) << k;
        EXPECT_EQ(t[20 + k][20 + k + 1], 159) << k;
        EXPECT_EQ(t[20 + k + 1][20 - k], 114) << k;
    }
    EXPECT_EQ(t[20 - 14][20 + 13], 24) << "rounded the ordinary way";
    for (const auto &row : t)
        for (byte v : row)
            EXPECT_TRUE(v < 180 || v == 255);

    struct {
        int y0, x0, y1, x1, dir, angle;
    } cases[] = {
        {10, 10, 10, 40, 0, 0},                                                    // scaled into the table
        {10, 10, 10, 10, 0, 255}, {10, 10, 5, 15, 0, 23},  {10, 10, 0, 15, 0, -1}, // the boundary row
        {10, 10, 40, 10, 0, 135}, {10, 10, 40, 10, 8, 45}, // a direction wins over the grid
        {10, 10, 40, 10, 5, 135},
    };
    for (const auto &c : cases)
        EXPECT_EQ(get_angle_to_target(c.y0, c.x0, c.y1, c.x1, c.dir), c.angle)
            << c.y1 << "," << c.x1 << " dir " << c.dir;

    int ty = 0, tx = 0;
    get_grid_using_angle(0, 30, 30, &ty, &tx);
    EXPECT_EQ(ty, 30);
    EXPECT_GT(tx, 30);
    get_grid_using_angle(45, 30, 30, &ty, &tx);
    EXPECT_LT(ty, 30);
    EXPECT_EQ(tx, 30);
    ty = tx = -7;
    get_grid_using_angle(180, 30, 30, &ty, &tx);
    EXPECT_EQ(ty, -7);
}
