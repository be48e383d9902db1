// Distance and line of sight.
//
// The sight line is walked along its longer axis with an integer error term scaled by both
// axis lengths (f2 = ax * ay is half a grid), so no division or floating point is needed.
// Where the line passes exactly through a corner (the term equals f2) both diagonal
// neighbours are skipped and only the grid after the corner is tested.
#include "world/sight.h"

#include <cstdlib>

#include "world/grid.h"

int distance(int y1, int x1, int y2, int x2)
{
    int dy = std::abs(y1 - y2);
    int dx = std::abs(x1 - x2);
    return dy > dx ? dy + dx / 2 : dx + dy / 2;
}

static bool wall_at(int y, int x)
{
    return cave_info[y][x] & INFO_WALL;
}

// Along a row or a column: every grid strictly between the two.
static bool straight_los(int y1, int x1, int y2, int x2)
{
    int sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    int sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
    for (int y = y1 + sy, x = x1 + sx; y != y2 || x != x2; y += sy, x += sx) {
        if (wall_at(y, x)) return false;
    }
    return true;
}

bool los(int y1, int x1, int y2, int x2)
{
    int dy = y2 - y1, dx = x2 - x1;
    int ay = std::abs(dy), ax = std::abs(dx);
    if (ax <= 1 && ay <= 1) return true;
    if (dx == 0 || dy == 0) return straight_los(y1, x1, y2, x2);

    int sx = dx < 0 ? -1 : 1;
    int sy = dy < 0 ? -1 : 1;

    // A knight's move is decided by the one grid beside the start.
    if (ax == 1 && ay == 2) return !wall_at(y1 + sy, x1);
    if (ay == 1 && ax == 2) return !wall_at(y1, x1 + sx);

    int f2 = ax * ay;
    int f1 = f2 * 2;

    if (ax >= ay) {
        int q = ay * ay;
        int m = q * 2;
        int tx = x1 + sx;
        int ty = y1;
        if (q == f2) {
            ty += sy;
            q -= f1;
        }
        while (tx != x2) {
            if (wall_at(ty, tx)) return false;
            q += m;
            if (q < f2) {
                tx += sx;
            } else if (q > f2) {
                ty += sy;
                if (wall_at(ty, tx)) return false;
                q -= f1;
                tx += sx;
            } else {
                ty += sy;
                q -= f1;
                tx += sx;
            }
        }
    } else {
        int q = ax * ax;
        int m = q * 2;
        int ty = y1 + sy;
        int tx = x1;
        if (q == f2) {
            tx += sx;
            q -= f1;
        }
        while (ty != y2) {
            if (wall_at(ty, tx)) return false;
            q += m;
            if (q < f2) {
                ty += sy;
            } else if (q > f2) {
                tx += sx;
                if (wall_at(ty, tx)) return false;
                q -= f1;
                ty += sy;
            } else {
                tx += sx;
                q -= f1;
                ty += sy;
            }
        }
    }
    return true;
}
