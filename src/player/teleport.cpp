// Moving the player by magic.
#include "player/teleport.h"

#include "core/rand.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/monster.h"

// The sound of the player's teleport.
static constexpr int MSG_TELEPORT = 9;
// Grids drawn in one pass of the search.
static constexpr int TELEPORT_TRIES = 500;
// Passes before the search gives up: by then the distance has reached its cap of 200 and
// the minimum has fallen to 0 many passes ago, so every grid of the level was open to it.
static constexpr int TELEPORT_PASSES = 40;

static bool teleport_player_okay(int y, int x)
{
    if (!in_bounds_fully(y, x)) return false;
    if (cave_feat[y][x] != FEAT_FLOOR) return false;
    if (cave_o_idx[y][x] || cave_m_idx[y][x]) return false;
    return !(cave_info[y][x] & INFO_VAULT);
}

// A grid within dis of the start and at least min away.
static void teleport_draw(int py, int px, int dis, int min, int *y, int *x)
{
    while (true) {
        *y = py - dis + static_cast<int>(Rand_div(2 * dis + 1));
        *x = px - dis + static_cast<int>(Rand_div(2 * dis + 1));
        int d = distance(py, px, *y, *x);
        if (d >= min && d <= dis) return;
    }
}

void teleport_player(int dis)
{
    int py = p_ptr->pos_y;
    int px = p_ptr->pos_x;
    int min = dis / 2;
    for (int pass = 0; pass < TELEPORT_PASSES; pass++) {
        if (dis > 200) dis = 200;
        for (int tries = 0; tries < TELEPORT_TRIES; tries++) {
            int y;
            int x;
            teleport_draw(py, px, dis, min, &y, &x);
            if (!teleport_player_okay(y, x)) continue;
            sound(MSG_TELEPORT);
            monster_swap(py, px, y, x);
            return;
        }
        dis *= 2;
        min /= 2;
    }
}
