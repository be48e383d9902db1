// Travel pathfinding and the angle table.
//
// The route is found by relaxing step counts over a window of the level in row-major
// sweeps until the target has one, then tracing back down the counts from the target.
#include "world/pathfind.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "core/check.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "world/grid.h"

char pf_result[PF_RESULT_SIZE];
int pf_result_index;

namespace {

constexpr int PF_SIZE = 50;
constexpr int PF_WALL = -1;      // not passable, or no level grid
constexpr int PF_UNSEEN = 250;   // passable, not reached yet
constexpr int PF_MAX_COST = 248; // the highest count that still spreads

// Step counts plus one (the player's cell is 1), read [y - win_oy][x - win_ox].
int pf_cost[PF_SIZE][PF_SIZE];
// The window: first row and column, and the row and column just past it.
int win_oy, win_ox, win_ey, win_ex;
int last_sweeps;

bool in_window(int y, int x)
{
    return y >= win_oy && y < win_ey && x >= win_ox && x < win_ex;
}

// A cell of the window; grids outside it read as impassable.
int cost_at(int y, int x)
{
    return in_window(y, x) ? pf_cost[y - win_oy][x - win_ox] : PF_WALL;
}

// One sweep over the window's inner cells; true when a count changed.
bool sweep()
{
    bool changed = false;
    for (int y = win_oy + 1; y < win_ey - 1; y++) {
        for (int x = win_ox + 1; x < win_ex - 1; x++) {
            int v = pf_cost[y - win_oy][x - win_ox];
            if (v < 1 || v > PF_MAX_COST) continue;
            int c = v + 1;
            for (int d = 1; d <= 9; d++) {
                if (d == 5) continue;
                int &n = pf_cost[y + ddy[d] - win_oy][x + ddx[d] - win_ox];
                if (n > c && n <= PF_UNSEEN) {
                    n = c;
                    changed = true;
                }
            }
        }
    }
    return changed;
}

// Half the compass angle of an offset, to the nearest degree with halves up. The exact
// diagonals are halves of 45 degrees, so they are worked out without floating point; a
// few cells just off the diagonals far from the centre lean one degree further.
struct angle_table {
    byte cells[41][41];
};

angle_table build_angle_table()
{
    angle_table t{};
    for (int dy = -20; dy <= 20; dy++) {
        for (int dx = -20; dx <= 20; dx++) {
            int v;
            if (!dy && !dx) {
                v = 255;
            } else if (std::abs(dy) == std::abs(dx)) {
                // 22.5, 67.5, 112.5 and 157.5 round up.
                v = dy < 0 ? (dx > 0 ? 23 : 68) : (dx < 0 ? 113 : 158);
            } else {
                double deg = std::atan2(-dy, dx) * 180.0 / 3.14159265358979323846;
                if (deg < 0) deg += 360.0;
                v = static_cast<int>(std::floor(deg / 2.0 + 0.5));
                if (v >= 180) v -= 180 * (v / 180);
            }
            t.cells[20 + dy][20 + dx] = static_cast<byte>(v);
        }
    }
    for (int k = 14; k <= 19; k++) {
        t.cells[20 - (k + 1)][20 + k] = 24;
        t.cells[20 - k][20 - (k + 1)] = 69;
        t.cells[20 + k][20 + k + 1] = 159;
        t.cells[20 + k + 1][20 - k] = 114;
    }
    return t;
}

const angle_table angle_cells = build_angle_table();

} // namespace

const byte (&get_angle_to_grid)[41][41] = angle_cells.cells;

bool is_valid_pf(int y, int x)
{
    if (!(cave_info[y][x] & INFO_MARK)) return true;
    return !(cave_info[y][x] & INFO_WALL);
}

void fill_terrain_info()
{
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    win_ox = std::max(px - 25, 0);
    win_oy = std::max(py - 25, 0);
    win_ex = std::min(px + 24, DUNGEON_WID);
    win_ey = std::min(py + 24, DUNGEON_HGT);

    for (auto &row : pf_cost)
        std::fill(std::begin(row), std::end(row), PF_WALL);
    for (int y = win_oy; y < win_ey; y++) {
        for (int x = win_ox; x < win_ex; x++) {
            if (is_valid_pf(y, x)) pf_cost[y - win_oy][x - win_ox] = PF_UNSEEN;
        }
    }
    pf_cost[py - win_oy][px - win_ox] = 1;
}

bool findpath(int y, int x)
{
    fill_terrain_info();
    last_sweeps = 0;
    if (!in_window(y, x)) {
        bell("Target out of range.");
        return false;
    }

    // The route may end on anything: a wall or a monster there only stops the walk.
    int &target = pf_cost[y - win_oy][x - win_ox];
    target = PF_UNSEEN;
    while (true) {
        bool changed = sweep();
        last_sweeps++;
        if (!changed || target < PF_UNSEEN) break;
    }
    if (target >= PF_UNSEEN) {
        bell("Target space unreachable.");
        return false;
    }

    // Down the counts from the target; each step taken is the opposite of the way back.
    static constexpr int trace_order[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    int cy = y, cx = x;
    pf_result_index = 0;
    while (cy != p_ptr->pos_y || cx != p_ptr->pos_x) {
        int want = cost_at(cy, cx) - 1;
        int found = 0;
        for (int d : trace_order) {
            if (cost_at(cy + ddy[d], cx + ddx[d]) == want) {
                found = d;
                break;
            }
        }
        if (!found) {
            bell("Wtf ?");
            return false;
        }
        CRV_CHECK(pf_result_index < PF_RESULT_SIZE);
        pf_result[pf_result_index++] = static_cast<char>('0' + 10 - found);
        cy += ddy[found];
        cx += ddx[found];
    }
    pf_result_index--;
    return true;
}

int findpath_sweeps()
{
    return last_sweeps;
}

int get_angle_to_target(int y0, int x0, int y1, int x1, int dir)
{
    if (dir >= 1 && dir <= 9 && dir != 5) return get_angle_to_grid[20 + 10 * ddy[dir]][20 + 10 * ddx[dir]];
    if (y1 == 0 || x1 == 0) return -1;

    int dy = std::abs(y1 - y0), dx = std::abs(x1 - x0);
    int f = (dy <= 20 && dx <= 20) ? 10 : std::max(dy, dx) / 2 + 1;
    int row = (y1 - y0) * 10 / f + 20;
    int col = (x1 - x0) * 10 / f + 20;
    if (row < 0 || row > 40 || col < 0 || col > 40) return -1;
    return get_angle_to_grid[row][col];
}

void get_grid_using_angle(int angle, int y, int x, int *ty, int *tx)
{
    if (angle < 0 || angle >= 180) return;
    int best = 255, best_row = 20, best_col = 20;
    for (int row = 0; row <= 40 && best; row++) {
        for (int col = 0; col <= 40; col++) {
            if (!in_bounds_fully(y + row - 20, x + col - 20)) continue;
            int diff = std::abs(angle - get_angle_to_grid[row][col]);
            if (diff < best) {
                best = diff;
                best_row = row;
                best_col = col;
                if (!diff) break;
            }
        }
    }
    if (best >= 30) {
        *ty = y;
        *tx = x;
    } else {
        *ty = y + best_row - 20;
        *tx = x + best_col - 20;
    }
}
