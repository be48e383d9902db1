// Monster movement choices: pursuit by sight and flow, pack tactics, hiding and fleeing.
#include "world/mon_move.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/sight.h"

// How far the flow target lies beyond the player, in steps of the chosen direction.
static constexpr int FLOW_AIM_STEPS = 16;
// The deepest flow a monster follows.
static constexpr int FLOW_FOLLOW_MAX = 32;

static bool option(int n)
{
    return op_ptr->opt[n];
}

// The grids the ring searches consider: inside the level's permanent border.
static bool ring_grid_ok(int y, int x)
{
    // Ring offsets reach up to nine grids from the monster and can leave the level, so the
    // searches ask this before they index a cave array.
    return y >= 1 && y <= DUNGEON_HGT - 2 && x >= 1 && x <= DUNGEON_WID - 2;
}

// Walks the eight neighbours and keeps one whose stamp is no older and whose cost is no higher
// than the best so far; of equals, the last scanned stays. On false the target is untouched, so
// get_moves can ignore the result and head straight for the player.
bool get_moves_aux(int m_idx, int *yp, int *xp)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    if (!option(OPT_adult_ai_sound)) return false;
    if (race->flags1 & (RF1_PASS_WALL | RF1_KILL_WALL)) return false;

    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    const int my = mon->grid_y, mx = mon->grid_x;
    // An old stamp is only a scent, which only a nose follows.
    if (cave_when[my][mx] < cave_when[py][px]) {
        if (!cave_when[my][mx] || !option(OPT_adult_ai_smell)) return false;
    }
    if (cave_cost[my][mx] > FLOW_FOLLOW_MAX || cave_cost[my][mx] > race->vision) return false;
    if (cave_info[my][mx] & INFO_VIEW) return false;

    int best_when = 0;
    int best_cost = 999;
    bool found = false;
    for (int i = 7; i >= 0; i--) {
        int y = my + ddy_ddd[i], x = mx + ddx_ddd[i];
        int when = cave_when[y][x];
        if (!when || when < best_when) continue;
        // The cost must hold up even against an older stamp: after stamp 50 at cost 4, stamp 51 at
        // cost 5 is refused, at cost 4 taken.
        if (cave_cost[y][x] > best_cost) continue;
        best_when = when;
        best_cost = cave_cost[y][x];
        // Aimed past the player along the step, not from the monster's own grid.
        *yp = py + FLOW_AIM_STEPS * ddy_ddd[i];
        *xp = px + FLOW_AIM_STEPS * ddx_ddd[i];
        // With the player at (20, 30) and the step (0, -1) the target is (20, 14). A monster at
        // (22, 33) then has the offset (2, 19) in get_moves, and moves_toward puts 4, the chosen
        // step, first.
        found = true;
    }
    return found;
}

// Reads the safe grid out of the offset find_safety left and replaces that offset with one to a
// single neighbour. On false the incoming offset stands, and the monster heads directly for the
// safe grid.
bool get_fear_moves_aux(int m_idx, int *yp, int *xp)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    const int my = mon->grid_y, mx = mon->grid_x;
    const int gy = my - *yp, gx = mx - *xp; // the safe grid
    if (!option(OPT_adult_ai_sound)) return false;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    if (cave_when[my][mx] < cave_when[py][px]) return false;
    if (cave_cost[my][mx] > FLOW_FOLLOW_MAX || cave_cost[my][mx] > race->vision) return false;

    int best_when = 0;
    int best_score = -1;
    int by = 0, bx = 0;
    for (int i = 7; i >= 0; i--) {
        int y = my + ddy_ddd[i], x = mx + ddx_ddd[i];
        int when = cave_when[y][x];
        if (!when || when < best_when) continue;
        // Near the safe grid and far from the player's flow.
        int score = 5000 / (distance(y, x, gy, gx) + 3) - 500 / (cave_cost[y][x] + 1);
        // A neighbour 2 from the safe grid scores 5000 / 5 - 500 / 10 = 950 at cost 9, but 750 at
        // cost 1. Distance 8 at cost 0 gives 454 - 500 = -46; raised to 0 it still beats the
        // starting -1, so a poor neighbour remains eligible.
        if (score < 0) score = 0;
        if (score < best_score) continue;
        best_when = when;
        best_score = score;
        by = y;
        bx = x;
    }
    if (best_score < 0) return false;
    *yp = my - by;
    *xp = mx - bx;
    return true;
}

bool find_safety(int m_idx, int *yp, int *xp)
{
    const monster_type *mon = &mon_list[m_idx];
    const int fy = mon->grid_y, fx = mon->grid_x;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    const bool sound = option(OPT_adult_ai_sound);
    int gy = 0, gx = 0, gdis = 0;
    // Ring 0 is the monster's own grid. The first ring with a fitting grid ends the search, so a
    // near refuge beats a far one; within the ring the grid farthest from the player wins.
    for (int d = 1; d < DIST_RINGS; d++) {
        for (int i = 0; i < dist_rings.size[d]; i++) {
            int y = fy + dist_offsets_y[d][i], x = fx + dist_offsets_x[d][i];
            if (!ring_grid_ok(y, x) || (cave_info[y][x] & INFO_WALL)) continue;
            if (sound) {
                if (cave_when[y][x] < cave_when[py][px]) continue;
                // From cost 10, a grid of ring 3 passes up to cost 16. A higher cost marks a grid
                // that is close by but a long way round.
                if (cave_cost[y][x] > cave_cost[fy][fx] + 2 * d) continue;
            }
            if (cave_info[y][x] & INFO_VIEW) continue;
            int dis = distance(y, x, py, px);
            if (dis <= gdis) continue;
            gy = y;
            gx = x;
            gdis = dis;
        }
        if (gdis > 0) {
            *yp = fy - gy;
            *xp = fx - gx;
            return true;
        }
    }
    return false;
}

bool find_hiding(int m_idx, int *yp, int *xp)
{
    const monster_type *mon = &mon_list[m_idx];
    const int fy = mon->grid_y, fx = mon->grid_x;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    // No hiding grid may be nearer the player than this: 12 * 3 / 4 + 2 = 11 for a monster 12
    // away, 5 for one 4 away.
    const int min = distance(py, px, fy, fx) * 3 / 4 + 2;
    int gy = 0, gx = 0, gdis = 999;
    for (int d = 1; d < DIST_RINGS; d++) {
        for (int i = 0; i < dist_rings.size[d]; i++) {
            int y = fy + dist_offsets_y[d][i], x = fx + dist_offsets_x[d][i];
            if (!ring_grid_ok(y, x) || (cave_info[y][x] & INFO_WALL)) continue;
            if (cave_m_idx[y][x] != 0 || (cave_info[y][x] & INFO_VIEW)) continue;
            if (!projectable(fy, fx, y, x, PROJECT_STOP_AT_MONSTER)) continue;
            int dis = distance(y, x, py, px);
            // The reverse of find_safety: the grid nearest the player wins, as long as it respects
            // min.
            if (dis >= gdis || dis < min) continue;
            gy = y;
            gx = x;
            gdis = dis;
        }
        if (gdis < 999) {
            *yp = fy - gy;
            *xp = fx - gx;
            return true;
        }
    }
    return false;
}

bool mon_will_run(int m_idx)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // Tested before fear, so beyond 25 grids even a frightened monster does not run.
    if (mon->player_dist > 25) return false;
    if (mon->fear_count) return true;
    if (mon->player_dist <= 5) return false;

    const u32b p = static_cast<u32b>(p_ptr->level);
    // The index bit gives some monsters of a race 8 levels more nerve. Against player level 50, a
    // level 20 monster at index 3 has 45 and runs, since 45 + 4 <= 50; at index 9 it has 53, and
    // health decides.
    const u32b m = race->level + static_cast<u32b>(m_idx & 8) + 25;
    if (m > p + 4) return false;
    if (m + 4 <= p) return true;

    // Who is stronger, by level and health, in unsigned 32-bit arithmetic.
    const u32b p_mhp = static_cast<u32b>(p_ptr->max_hp);
    const u32b m_mhp = static_cast<u32b>(mon->max_hp);
    const u32b pv = p * p_mhp + 4 * static_cast<u32b>(p_ptr->hp);
    const u32b mv = m * m_mhp + 4 * static_cast<u32b>(mon->hp);
    // Cross-multiplied, this compares level + 4 * hp / max_hp, so full health is worth the 4
    // levels of margin above. A level 50 player at 200 of 200 has pv 10800, a monster with m 53 at
    // 10 of 40 has mv 2160: both products are 432000, and on a tie it stays.
    return pv * m_mhp > mv * p_mhp;
}

// Whether the player stands in the open: the eight neighbours that are floor-like ground
// or room grids.
static int player_open_neighbours()
{
    int open = 0;
    for (int i = 0; i < 8; i++) {
        int y = p_ptr->pos_y + ddy_ddd[i], x = p_ptr->pos_x + ddx_ddd[i];
        if (cave_feat[y][x] <= FEAT_DOWN_STAIR || (cave_info[y][x] & INFO_ROOM)) open++;
    }
    return open;
}

// The five directions toward an offset (monster minus target), by octant.
static void moves_toward(int y, int x, int mm[5])
{
    const int ay = y < 0 ? -y : y;
    const int ax = x < 0 ? -x : x;
    // Bit 8 means above the target, 4 right of it, 2 mostly vertical, 1 mostly horizontal. The
    // offset (3, 1) gives 4 + 2 = 6 and the order 8, 7, 9, 4, 6.
    int v = 0;
    if (y < 0) v += 8;
    if (x > 0) v += 4;
    if (ay > 2 * ax)
        v += 2;
    else if (ax > 2 * ay)
        v += 1;

    auto set = [mm](int a, int b, int c, int d, int e) {
        mm[0] = a;
        mm[1] = b;
        mm[2] = c;
        mm[3] = d;
        mm[4] = e;
    };
    // Bits 2 and 1 exclude each other, so the cases cover every v. Each order holds the best
    // direction, its two neighbours, then the two at right angles to it.
    switch (v) {
    case 0: ay > ax ? set(9, 8, 6, 7, 3) : set(9, 6, 8, 3, 7); break;
    case 1:
    case 9: y < 0 ? set(6, 3, 9, 2, 8) : set(6, 9, 3, 8, 2); break;
    case 2:
    case 6: x < 0 ? set(8, 9, 7, 6, 4) : set(8, 7, 9, 4, 6); break;
    case 4: ay > ax ? set(7, 8, 4, 9, 1) : set(7, 4, 8, 1, 9); break;
    case 5:
    case 13: y < 0 ? set(4, 1, 7, 2, 8) : set(4, 7, 1, 8, 2); break;
    case 8: ay > ax ? set(3, 2, 6, 1, 9) : set(3, 6, 2, 9, 1); break;
    case 10:
    case 14: x < 0 ? set(2, 3, 1, 6, 4) : set(2, 1, 3, 4, 6); break;
    case 12: ay > ax ? set(1, 2, 4, 3, 7) : set(1, 4, 2, 7, 3); break;
    default: break;
    }
}

bool get_moves(int m_idx, int mm[5])
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    int y2 = py, x2 = px;
    if (option(OPT_adult_ai_sound)) get_moves_aux(m_idx, &y2, &x2);
    int y = mon->grid_y - y2;
    int x = mon->grid_x - x2;

    bool done = false;
    // Pack animals lie in wait for a healthy player who keeps out of the open.
    if (option(OPT_adult_ai_packs) && (race->flags0 & RF0_FRIENDS) && (race->flags2 & RF2_ANIMAL) &&
        !(race->flags1 & (RF1_PASS_WALL | RF1_KILL_WALL))) {
        if (player_open_neighbours() <= 6 && p_ptr->hp > p_ptr->max_hp / 2) {
            if (find_hiding(m_idx, &y, &x)) done = true;
        }
    }

    if (!done && mon_will_run(m_idx)) {
        // find_safety must run first, since the flow step starts from its offset. When it is not
        // used or finds nothing, the pursuit offset is mirrored and the monster heads the opposite
        // way.
        if (option(OPT_adult_ai_smart) && find_safety(m_idx, &y, &x)) {
            if (option(OPT_adult_ai_sound)) get_fear_moves_aux(m_idx, &y, &x);
        } else {
            y = -y;
            x = -x;
        }
        done = true;
    }

    // A pack closes in on a free grid around the player.
    if (!done && option(OPT_adult_ai_packs) && (race->flags0 & RF0_FRIENDS) && mon->player_dist > 1) {
        // The random start spreads the pack around the player. Each neighbour is tried at most
        // once; if none is free, the last one tried remains the target.
        int start = static_cast<int>(Rand_div(8));
        for (int i = start; i < start + 8; i++) {
            y2 = py + ddy_ddd[i % 8];
            x2 = px + ddx_ddd[i % 8];
            if (!(cave_info[y2][x2] & INFO_WALL) && cave_m_idx[y2][x2] == 0) break;
        }
        y = mon->grid_y - y2;
        x = mon->grid_x - x2;
    }

    // A zero offset has no direction; mm is left unfilled, so callers must check the result.
    if (!y && !x) return false;
    moves_toward(y, x, mm);
    return true;
}
