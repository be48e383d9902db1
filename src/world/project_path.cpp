// Projection paths.
//
// The path walks along its longer axis and steps sideways when an error term, scaled by
// both axis lengths so that half = ay * ax stands for half a grid, reaches half a grid.
// The range counts each sideways step as half a grid more, as the game distance does. No
// bounds test is made: the permanent border ends every path as a wall.
#include "world/project_path.h"

#include <cstdlib>

#include "core/check.h"
#include "core/rand.h"
#include "world/sight.h"

// Whether the path ends on the grid just added (n grids so far, k of them sideways).
static bool path_ends_at(int y, int x, int n, int k, int range, int y2, int x2, int flg)
{
    if (n + k / 2 >= range) return true;
    if (!(flg & PROJECT_PAST_TARGET) && y == y2 && x == x2) return true;
    if (cave_info[y][x] & INFO_WALL) return true;
    if ((flg & PROJECT_STOP_AT_MONSTER) && cave_m_idx[y][x] != 0) return true;
    return false;
}

int project_path(grid_code *path, int range, int y1, int x1, int y2, int x2, int flg)
{
    if (y1 == y2 && x1 == x2) return 0;

    int ay = std::abs(y2 - y1), sy = y2 < y1 ? -1 : 1;
    int ax = std::abs(x2 - x1), sx = x2 < x1 ? -1 : 1;
    int half = ay * ax;
    int full = half * 2;

    // Each grid is one step along the longer axis (both on a true diagonal), with a
    // sideways step first whenever the error term reaches half a grid.
    bool diagonal = ay == ax;
    int major_y = ay >= ax ? sy : 0, major_x = ax >= ay ? sx : 0;
    int minor_y = ay < ax ? sy : 0, minor_x = ax < ay ? sx : 0;
    int minor = ay < ax ? ay : ax;
    int frac = minor * minor;
    int m = diagonal ? 0 : frac * 2;

    int y = y1 + major_y, x = x1 + major_x;
    int n = 0, k = 0;
    while (true) {
        path[n++] = grid_of(y, x);
        if (diagonal) k = n;
        if (path_ends_at(y, x, n, k, range, y2, x2, flg)) break;
        if (m) {
            frac += m;
            if (frac >= half) {
                y += minor_y;
                x += minor_x;
                frac -= full;
                k++;
            }
        }
        y += major_y;
        x += major_x;
    }
    return n;
}

bool projectable(int y1, int x1, int y2, int x2, int flg)
{
    grid_code path[PROJECT_RANGE];
    int n = project_path(path, PROJECT_RANGE, y1, x1, y2, x2, flg);
    if (n == 0) return false;
    grid_code last = path[n - 1];
    if (cave_info[last] & INFO_WALL) return false;
    return grid_y(last) == y2 && grid_x(last) == x2;
}

void scatter(int *yp, int *xp, int y, int x, int d)
{
    // The centre is always acceptable, so the search ends once it can be drawn.
    CRV_CHECK(in_bounds_fully(y, x));
    CRV_CHECK(d >= 0);
    while (true) {
        int ny = y - d + static_cast<int>(Rand_div(2 * d + 1));
        int nx = x - d + static_cast<int>(Rand_div(2 * d + 1));
        if (!in_bounds_fully(ny, nx)) continue;
        if (d > 1 && distance(y, x, ny, nx) > d) continue;
        if (!los(y, x, ny, nx)) continue;
        *yp = ny;
        *xp = nx;
        return;
    }
}
