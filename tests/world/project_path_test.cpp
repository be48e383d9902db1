// Projection paths, projectable grids and scatter.
#include "world/project_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rand.h"
#include "support/ascii_map.h"
#include "world/sight.h"

// A 30 x 40 hall of floor with a wall at (5, 20) and a monster at (8, 10), in map
// coordinates; the player is at (10, 10). Grids of the cases are in level coordinates.
static void build_hall()
{
    std::vector<std::string> rows(30, std::string(40, '.'));
    rows[5][20] = '#';
    rows[10][10] = '@';
    build_ascii_level(rows);
    cave_m_idx[ASCII_MAP_Y + 8][ASCII_MAP_X + 10] = 3;
}

static std::string path_text(const grid_code *path, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) {
        s += (i ? " " : "") + std::to_string(grid_y(path[i])) + "," + std::to_string(grid_x(path[i]));
    }
    return s;
}

TEST(ProjectPath, Cases)
{
    build_hall();
    struct path_case {
        int range, y1, x1, y2, x2, flg;
        int length;
        int last_y, last_x;
        const char *why;
    } cases[] = {
        {18, 10, 10, 10, 40, 0, 18, 10, 28, "a row ends at the range: columns 11-28"},
        {18, 20, 5, 5, 5, 0, 15, 5, 5, "a column ends on its target"},
        {18, 1, 1, 29, 29, 0, 12, 13, 13, "a true diagonal ends after 12 grids (12 + 6 = 18)"},
        {18, 12, 5, 12, 9, 0, 4, 12, 9, "the target is the last grid"},
        {18, 12, 5, 12, 9, PROJECT_PAST_TARGET, 18, 12, 23, "past the target on to the range"},
        {18, 6, 15, 6, 25, PROJECT_PAST_TARGET, 6, 6, 21, "a wall ends the path and belongs to it"},
        {18, 6, 20, 6, 30, 0, 1, 6, 21, "a first grid that is a wall"},
        {18, 11, 11, 5, 11, PROJECT_STOP_AT_MONSTER, 2, 9, 11, "stops on a monster"},
        {18, 11, 11, 5, 11, 0, 6, 5, 11, "passes a monster without the flag"},
        {18, 14, 11, 5, 11, PROJECT_STOP_AT_MONSTER, 3, 11, 11, "stops on the player too"},
        {18, 8, 8, 8, 9, 0, 1, 8, 9, "a neighbour"},
        {5, 3, 3, 3, 30, 0, 5, 3, 8, "a short range"},
    };
    for (const path_case &c : cases) {
        grid_code path[64];
        int n = project_path(path, c.range, c.y1, c.x1, c.y2, c.x2, c.flg);
        SCOPED_TRACE(c.why);
        ASSERT_EQ(n, c.length) << path_text(path, n);
        EXPECT_EQ(grid_y(path[n - 1]), c.last_y) << path_text(path, n);
        EXPECT_EQ(grid_x(path[n - 1]), c.last_x) << path_text(path, n);
    }
}

TEST(ProjectPath, SameGridIsEmptyAndLinesStayStraight)
{
    build_hall();
    grid_code path[18];
    EXPECT_EQ(project_path(path, 18, 8, 8, 8, 8, 0), 0);

    // A shallow line climbs one row per two columns, and every step is to a neighbour.
    int n = project_path(path, 18, 20, 2, 15, 12, 0);
    EXPECT_EQ(path_text(path, n), "20,3 19,4 19,5 18,6 18,7 17,8 17,9 16,10 16,11 15,12");
    for (int i = 1; i < n; i++)
        EXPECT_EQ(distance(grid_y(path[i - 1]), grid_x(path[i - 1]), grid_y(path[i]), grid_x(path[i])), 1);
}

TEST(Projectable, ReachesOnlyOpenTargetsInRange)
{
    build_hall();
    struct reach_case {
        int y1, x1, y2, x2, flg;
        bool want;
        const char *why;
    } cases[] = {
        {8, 8, 8, 8, 0, false, "the same grid"},
        {8, 8, 8, 9, 0, true, "a neighbour"},
        {6, 15, 6, 21, 0, false, "a wall is never projectable"},
        {6, 15, 6, 25, 0, false, "behind a wall"},
        {10, 10, 10, 28, 0, true, "at the range"},
        {10, 10, 10, 29, 0, false, "one past it"},
        {11, 11, 5, 11, 0, true, "past a monster"},
        {11, 11, 5, 11, PROJECT_STOP_AT_MONSTER, false, "a monster in the way"},
        {11, 11, 9, 11, PROJECT_STOP_AT_MONSTER, true, "the monster itself"},
    };
    for (const reach_case &c : cases)
        EXPECT_EQ(projectable(c.y1, c.x1, c.y2, c.x2, c.flg), c.want) << c.why;
}

TEST(Scatter, StaysWithinReachSightAndTheBorder)
{
    build_ascii_level({
        "....",
        ".#..",
        "....",
    });
    Rand_quick = true;
    Rand_value = 1234;
    int y = 0, x = 0;
    scatter(&y, &x, 2, 2, 0);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(x, 2);

    // d = 1 around a corner grid: only the four grids inside the border are possible,
    // and the wall among them is in sight as every neighbour is.
    bool seen[3][3] = {};
    for (int i = 0; i < 400; i++) {
        scatter(&y, &x, 1, 1, 1);
        ASSERT_TRUE(in_bounds_fully(y, x));
        ASSERT_LE(std::abs(y - 1), 1);
        ASSERT_LE(std::abs(x - 1), 1);
        seen[y][x] = true;
    }
    EXPECT_TRUE(seen[1][1] && seen[1][2] && seen[2][1] && seen[2][2]);

    // Farther out the wall hides what lies behind it.
    for (int i = 0; i < 400; i++) {
        scatter(&y, &x, 3, 1, 3);
        ASSERT_LE(distance(3, 1, y, x), 3);
        ASSERT_TRUE(los(3, 1, y, x)) << y << "," << x;
    }
}
