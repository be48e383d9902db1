// Where a monster wants to go: at the player, along the sound and scent of the player, around
// the player with its pack, into hiding, or away in fear. The result is five keypad
// directions in order of preference for the monster's turn to try.
#pragma once

#include "core/types.h"

// Distance rings: ring d lists every offset (dy, dx) at game distance exactly d, for d of
// 0-9, rows from -1 up to -d, then 0, then 1 to d, and columns in the same order within a
// row; each list ends with (0, 0).
inline constexpr int DIST_RINGS = 10;
inline constexpr int DIST_RING_MAX = 48; // the most offsets of a ring (ring 9)

struct dist_ring_table {
    s16b y[DIST_RINGS][DIST_RING_MAX + 1];
    s16b x[DIST_RINGS][DIST_RING_MAX + 1];
    int size[DIST_RINGS];
};

consteval dist_ring_table make_dist_rings()
{
    dist_ring_table t{};
    // -1, -2, ..., -d, 0, 1, ..., d: the order of rows, and of columns within a row.
    auto step = [](int i, int d) { return i < d ? -(i + 1) : i - d; };
    for (int d = 0; d < DIST_RINGS; d++) {
        int n = 0;
        for (int i = 0; i <= 2 * d; i++) {
            int dy = step(i, d);
            for (int j = 0; j <= 2 * d; j++) {
                int dx = step(j, d);
                int ay = dy < 0 ? -dy : dy;
                int ax = dx < 0 ? -dx : dx;
                int dist = ay > ax ? ay + ax / 2 : ax + ay / 2;
                if (dist != d) continue;
                t.y[d][n] = static_cast<s16b>(dy);
                t.x[d][n] = static_cast<s16b>(dx);
                n++;
            }
        }
        t.size[d] = n;
    }
    return t;
}

inline constexpr dist_ring_table dist_rings = make_dist_rings();
inline constexpr const auto &dist_offsets_y = dist_rings.y;
inline constexpr const auto &dist_offsets_x = dist_rings.x;

// Fills mm with five directions for monster m_idx, best first; false when it wants to stay.
bool get_moves(int m_idx, int mm[5]);

// Flow pursuit: replaces the target with a point on the sound (or, with smell, the old
// scent) of the player; true when it did.
bool get_moves_aux(int m_idx, int *yp, int *xp);
// Refines a fleeing offset (monster minus its safe grid) by the flow; true when it did.
bool get_fear_moves_aux(int m_idx, int *yp, int *xp);
// A grid out of the player's view to flee to, or one to lie in wait at; true when found,
// with the offset set to the monster's grid minus that grid.
bool find_safety(int m_idx, int *yp, int *xp);
bool find_hiding(int m_idx, int *yp, int *xp);
// Whether monster m_idx flees from the player now.
bool mon_will_run(int m_idx);
