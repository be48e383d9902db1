// Moving the player and monsters by magic, and the random effects of nexus.
#include "player/teleport.h"

#include "core/check.h"
#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/sight.h"

// Sounds of the player's and a monster's teleport, and the message type of a level teleport.
static constexpr int MSG_TELEPORT = 9;
static constexpr int MSG_TPOTHER = 14;
static constexpr u16b MSG_TPLEVEL = 24;
// Grids drawn in one pass of the search, and the farthest a search reaches.
static constexpr int TELEPORT_TRIES = 500;
static constexpr int TELEPORT_REACH = 200;
// Passes at full reach and no minimum distance before the search stops drawing and looks
// at every grid instead.
static constexpr int TELEPORT_WIDE_PASSES = 4;
// The deepest level: a level teleport from here goes up.
static constexpr int DEPTH_LAST = 127;

// The grids a teleport may end on: inside the level's border, and no more.
static bool teleport_interior(int y, int x)
{
    return y >= 1 && y <= DUNGEON_HGT - 2 && x >= 1 && x <= DUNGEON_WID - 2;
}

static bool teleport_away_okay(int y, int x)
{
    if (!teleport_interior(y, x)) return false;
    if (cave_info[y][x] & INFO_WALL) return false;
    if (cave_m_idx[y][x] != 0) return false;
    return cave_feat[y][x] != FEAT_GLYPH;
}

static bool teleport_player_okay(int y, int x)
{
    if (!teleport_interior(y, x)) return false;
    if (cave_feat[y][x] != FEAT_FLOOR) return false;
    if (cave_o_idx[y][x] || cave_m_idx[y][x]) return false;
    return !(cave_info[y][x] & INFO_VAULT);
}

// One of the grids at a distance of min to dis from the start that the test accepts,
// each equally likely; false when there is none.
static bool teleport_scan(int py, int px, int dis, int min, bool (*okay)(int, int), int *ty, int *tx)
{
    int seen = 0;
    for (int y = 1; y <= DUNGEON_HGT - 2; y++) {
        for (int x = 1; x <= DUNGEON_WID - 2; x++) {
            int d = distance(py, px, y, x);
            if (d < min || d > dis || !okay(y, x)) continue;
            // Each grid replaces the choice with chance 1 in the grids seen so far.
            if (Rand_div(static_cast<u32b>(++seen)) == 0) {
                *ty = y;
                *tx = x;
            }
        }
    }
    return seen > 0;
}

// The search of both random teleports: passes of random draws within dis of the start and
// at least dis / 2 away, each failed pass doubling dis (up to 200) and halving the
// minimum; after a few passes at full reach, every grid is looked at.
static bool teleport_find(int py, int px, int dis, bool (*okay)(int, int), int *ty, int *tx)
{
    if (dis < 1) dis = 1;
    if (dis > TELEPORT_REACH) dis = TELEPORT_REACH;
    int min = dis / 2;
    int wide_passes = 0;
    while (wide_passes < TELEPORT_WIDE_PASSES) {
        for (int tries = 0; tries < TELEPORT_TRIES; tries++) {
            int y;
            int x;
            int d;
            do {
                y = py - dis + static_cast<int>(Rand_div(static_cast<u32b>(2 * dis + 1)));
                x = px - dis + static_cast<int>(Rand_div(static_cast<u32b>(2 * dis + 1)));
                d = distance(py, px, y, x);
            } while (d < min || d > dis);
            if (okay(y, x)) {
                *ty = y;
                *tx = x;
                return true;
            }
        }
        if (dis == TELEPORT_REACH && min == 0) wide_passes++;
        dis = dis * 2 > TELEPORT_REACH ? TELEPORT_REACH : dis * 2;
        min /= 2;
    }
    return teleport_scan(py, px, dis, min, okay, ty, tx);
}

void teleport_away(int m_idx, int dis)
{
    CRV_CHECK(m_idx > 0 && m_idx < mon_max);
    monster_type *m = &mon_list[m_idx];
    if (!m->race_idx) return;
    int oy = m->grid_y;
    int ox = m->grid_x;
    int ny;
    int nx;
    if (!teleport_find(oy, ox, dis, teleport_away_okay, &ny, &nx)) return;
    sound(MSG_TPOTHER);
    monster_swap(oy, ox, ny, nx);
}

void teleport_player(int dis)
{
    int py = p_ptr->pos_y;
    int px = p_ptr->pos_x;
    int ny;
    int nx;
    if (!teleport_find(py, px, dis, teleport_player_okay, &ny, &nx)) return;
    sound(MSG_TELEPORT);
    monster_swap(py, px, ny, nx);
    handle_stuff();
}

// A grid within d of (y, x) and inside the level's border: the square is clipped to the
// border, so a target on the border or beyond still draws only grids a player can reach.
static void teleport_to_draw(int y, int x, int d, int *ny, int *nx)
{
    int y1 = y - d < 1 ? 1 : y - d;
    int y2 = y + d > DUNGEON_HGT - 2 ? DUNGEON_HGT - 2 : y + d;
    int x1 = x - d < 1 ? 1 : x - d;
    int x2 = x + d > DUNGEON_WID - 2 ? DUNGEON_WID - 2 : x + d;
    if (y1 > y2) y1 = y2 = (y < 1) ? 1 : DUNGEON_HGT - 2;
    if (x1 > x2) x1 = x2 = (x < 1) ? 1 : DUNGEON_WID - 2;
    *ny = y1 + static_cast<int>(Rand_div(static_cast<u32b>(y2 - y1 + 1)));
    *nx = x1 + static_cast<int>(Rand_div(static_cast<u32b>(x2 - x1 + 1)));
}

static bool teleport_to_okay(int y, int x)
{
    return cave_feat[y][x] == FEAT_FLOOR && !cave_o_idx[y][x] && !cave_m_idx[y][x];
}

void teleport_player_to(int y, int x)
{
    // A level without a single grid to land on leaves the player where it is.
    bool any = false;
    for (int gy = 1; gy <= DUNGEON_HGT - 2 && !any; gy++) {
        for (int gx = 1; gx <= DUNGEON_WID - 2 && !any; gx++)
            any = teleport_to_okay(gy, gx);
    }
    if (!any) return;

    // The spread widens by one each time the draws at a spread have had as many failures
    // as its square has grids; past the level's size every grid is within reach, and the
    // draws go on until one lands.
    int d = 0;
    int failures = 0;
    int ny;
    int nx;
    while (true) {
        teleport_to_draw(y, x, d, &ny, &nx);
        if (teleport_to_okay(ny, nx)) break;
        if (++failures > 4 * d * d + 4 * d + 1) {
            failures = 0;
            if (d < DUNGEON_WID) d++;
        }
    }
    sound(MSG_TELEPORT);
    monster_swap(p_ptr->pos_y, p_ptr->pos_x, ny, nx);
    handle_stuff();
}

void teleport_player_level()
{
    if (op_ptr->opt[OPT_adult_ironman]) {
        msg_print("Nothing happens.");
        return;
    }
    bool up;
    if (p_ptr->depth == 0)
        up = false;
    else if (is_quest(p_ptr->depth) || p_ptr->depth >= DEPTH_LAST)
        up = true;
    else
        up = Rand_div(100) < 50;
    if (up) {
        message_format(MSG_TPLEVEL, 0, "You rise up through the ceiling.");
        p_ptr->depth--;
    } else {
        message_format(MSG_TPLEVEL, 0, "You sink through the floor.");
        p_ptr->depth++;
    }
    p_ptr->leaving = true;
}

void apply_nexus(const monster_type *m)
{
    switch (Rand_div(7)) {
    case 0:
    case 1:
    case 2: teleport_player(200); break;
    case 3:
    case 4: teleport_player_to(m->grid_y, m->grid_x); break;
    case 5:
        if (static_cast<int>(Rand_div(100)) < p_ptr->state.skills[SKILL_SAVE]) {
            msg_print("You resist the effects!");
            break;
        }
        teleport_player_level();
        break;
    case 6: {
        if (static_cast<int>(Rand_div(100)) < p_ptr->state.skills[SKILL_SAVE]) {
            msg_print("You resist the effects!");
            break;
        }
        msg_print("Your body starts to scramble...");
        int a = static_cast<int>(Rand_div(A_MAX));
        int b;
        do {
            b = static_cast<int>(Rand_div(A_MAX));
        } while (b == a);
        s16b max = p_ptr->stat_max[a];
        s16b cur = p_ptr->stat_cur[a];
        p_ptr->stat_max[a] = p_ptr->stat_max[b];
        p_ptr->stat_cur[a] = p_ptr->stat_cur[b];
        p_ptr->stat_max[b] = max;
        p_ptr->stat_cur[b] = cur;
        p_ptr->update |= PU_BONUS;
        break;
    }
    }
}
