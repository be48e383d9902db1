// Distance and line of sight.
#include "world/sight.h"

#include <gtest/gtest.h>

#include "support/ascii_map.h"

TEST(Distance, LongerAxisPlusHalfTheShorter)
{
    // The shorter axis is halved with integer division. For (0,0) to (3,5) that is 5 + 3/2 = 6,
    // and for (0,0) to (7,1) it is 7 + 0 = 7, so a single sideways step costs nothing.
    struct distance_case {
        int y1, x1, y2, x2, want;
    } cases[] = {
        {0, 0, 3, 5, 6}, {0, 0, 4, 4, 6},    {0, 0, 0, 0, 0},    {5, 5, 5, 9, 4},
        {0, 0, 7, 1, 7}, {0, 0, 12, 12, 18}, {10, 10, 7, 15, 6},
    };
    for (const distance_case &c : cases) {
        EXPECT_EQ(distance(c.y1, c.x1, c.y2, c.x2), c.want)
            << c.y1 << "," << c.x1 << " " << c.y2 << "," << c.x2;
        EXPECT_EQ(distance(c.y2, c.x2, c.y1, c.x1), c.want) << "symmetric";
    }
}

// Map coordinates below count from the map's top-left grid.
static bool map_los(int y1, int x1, int y2, int x2)
{
    // los() takes level coordinates, so both ends are shifted by the same offset.
    return los(ASCII_MAP_Y + y1, ASCII_MAP_X + x1, ASCII_MAP_Y + y2, ASCII_MAP_X + x2);
}

TEST(LineOfSight, Cases)
{
    build_ascii_level({
        "##.......", // 0
        "##.......", // 1
        "..#......", // 2
        ".........", // 3
        "....#....", // 4
        ".........", // 5
        "#........", // 6
    });
    // Walls at the two ends do not block; the grids between them decide. From (3,1) to (5,7) the
    // line falls two rows over six columns and its midpoint is exactly the wall at (4,4). The
    // diagonal from (0,2) to (6,8) passes (1,3), (2,4), (3,5), (4,6) and (5,7), all floor.
    // Knight's moves depend on one grid: from (3,2) to (1,3) it is the wall at (2,2).
    struct los_case {
        int y1, x1, y2, x2;
        bool want;
        const char *why;
    } cases[] = {
        {0, 0, 1, 1, true, "adjacent walls see each other"},
        {0, 0, 0, 0, true, "the same grid"},
        {3, 0, 3, 8, true, "a row ignores nothing between when all is open"},
        {0, 1, 0, 6, true, "a row does not test its start"},
        {2, 8, 2, 2, true, "nor its end"},
        {2, 1, 2, 3, false, "a wall between on a row"},
        {1, 3, 6, 3, true, "a column of floor"},
        {0, 4, 6, 4, false, "a wall between on a column"},
        {3, 2, 5, 3, true, "knight's move: the grid beside the start toward the target is open"},
        {3, 2, 1, 3, false, "knight's move: the grid beside the start is the wall at (2,2)"},
        {1, 2, 3, 3, false, "knight's move down: (2,2) blocks"},
        {2, 0, 3, 2, true, "knight's move sideways: (2,1) is open"},
        {3, 1, 5, 7, false, "a long line through the wall at (4,4)"},
        {5, 7, 3, 1, false, "the same line the other way"},
        {5, 0, 6, 8, true, "a long line that passes the wall"},
        {0, 2, 6, 8, true, "a true diagonal of floor"},
        {2, 2, 0, 4, true, "a diagonal whose start is a wall"},
    };
    for (const los_case &c : cases) {
        EXPECT_EQ(map_los(c.y1, c.x1, c.y2, c.x2), c.want) << c.why;
    }
}
