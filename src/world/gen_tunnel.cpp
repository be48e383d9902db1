// Tunnels, doors, veins and destruction.
//
// A tunnel is an orthogonal random walk that leans toward its target. It breaks through
// the outer wall of a room (sealing the wall around the opening, so that no other tunnel
// opens the same side beside it), passes through rooms untouched, and when it runs into
// an existing corridor records the spot as a door candidate and may stop there. Granite
// it digs is kept in a list and turned into floor once the walk ends.
#include "world/gen_tunnel.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "objects/object.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/monster.h"

// Steps after which a tunnel gives up.
static constexpr int TUNNEL_STEPS_MAX = 2000;

static int sign(int v)
{
    return (v > 0) - (v < 0);
}

void correct_dir(int *rdir, int *cdir, int y1, int x1, int y2, int x2)
{
    *rdir = sign(y2 - y1);
    *cdir = sign(x2 - x1);
    if (*rdir && *cdir) {
        if (Rand_div(100) < 50) {
            *rdir = 0;
        } else {
            *cdir = 0;
        }
    }
}

void rand_dir(int *rdir, int *cdir)
{
    int i = static_cast<int>(Rand_div(4));
    *rdir = ddy_ddd[i];
    *cdir = ddx_ddd[i];
}

static void tunnel_reaim(int *rdir, int *cdir, int y1, int x1, int y2, int x2)
{
    correct_dir(rdir, cdir, y1, x1, y2, x2);
    if (Rand_div(100) < 10) rand_dir(rdir, cdir);
}

static bool tunnel_blocks(int feat)
{
    return feat == FEAT_PERM_SOLID || feat == FEAT_PERM_OUTER || feat == FEAT_GRANITE_SOLID;
}

static void grid_list_add(grid_pair *list, int *count, int max, int y, int x)
{
    if (*count >= max) return;
    list[*count].y = static_cast<byte>(y);
    list[*count].x = static_cast<byte>(x);
    (*count)++;
}

// The tunnel broke through the room wall at (y, x): the wall around it turns solid.
static void tunnel_seal_wall(int y, int x)
{
    for (int yy = y - 1; yy <= y + 1; yy++) {
        for (int xx = x - 1; xx <= x + 1; xx++) {
            if (cave_feat[yy][xx] == FEAT_GRANITE_OUTER) cave_set_feat(yy, xx, FEAT_GRANITE_SOLID);
        }
    }
}

void build_tunnel(int row1, int col1, int row2, int col2)
{
    int start_row = row1;
    int start_col = col1;
    dun->tunnel_count = 0;
    dun->pierce_count = 0;
    bool door_flag = false;
    int row_dir;
    int col_dir;
    correct_dir(&row_dir, &col_dir, row1, col1, row2, col2);

    int steps = 0;
    while (row1 != row2 || col1 != col2) {
        if (steps++ > TUNNEL_STEPS_MAX) {
            gen_stats.tunnels_at_cap++;
            break;
        }
        if (Rand_div(100) < 30) tunnel_reaim(&row_dir, &col_dir, row1, col1, row2, col2);

        int tmp_row = row1 + row_dir;
        int tmp_col = col1 + col_dir;
        while (!in_bounds_fully(tmp_row, tmp_col)) {
            tunnel_reaim(&row_dir, &col_dir, row1, col1, row2, col2);
            tmp_row = row1 + row_dir;
            tmp_col = col1 + col_dir;
        }

        int feat = cave_feat[tmp_row][tmp_col];
        if (tunnel_blocks(feat)) continue;

        if (feat == FEAT_GRANITE_OUTER) {
            int beyond = cave_feat[tmp_row + row_dir][tmp_col + col_dir];
            if (tunnel_blocks(beyond) || beyond == FEAT_GRANITE_OUTER) continue;
            row1 = tmp_row;
            col1 = tmp_col;
            grid_list_add(dun->pierces, &dun->pierce_count, PIERCE_MAX, row1, col1);
            tunnel_seal_wall(row1, col1);
        } else if (cave_info[tmp_row][tmp_col] & INFO_ROOM) {
            row1 = tmp_row;
            col1 = tmp_col;
        } else if (feat < FEAT_GRANITE_FILL) {
            row1 = tmp_row;
            col1 = tmp_col;
            if (!door_flag) {
                grid_list_add(dun->doors, &dun->door_count, DOOR_MAX, row1, col1);
                door_flag = true;
            }
            // Far enough from the start, the tunnel may end at the corridor it met.
            if (Rand_div(100) >= 15) {
                int dy = row1 - start_row;
                int dx = col1 - start_col;
                if (dy > 10 || -dy > 10 || dx > 10 || -dx > 10) break;
            }
        } else {
            row1 = tmp_row;
            col1 = tmp_col;
            grid_list_add(dun->tunnel_grids, &dun->tunnel_count, TUNNEL_GRID_MAX, row1, col1);
            door_flag = false;
        }
    }
    gen_stats.tunnels++;

    for (int i = 0; i < dun->tunnel_count; i++) {
        cave_set_feat(dun->tunnel_grids[i].y, dun->tunnel_grids[i].x, FEAT_FLOOR);
    }
    for (int i = 0; i < dun->pierce_count; i++) {
        int y = dun->pierces[i].y;
        int x = dun->pierces[i].x;
        cave_set_feat(y, x, FEAT_FLOOR);
        if (Rand_div(100) < 25) place_random_door(y, x);
    }
}

int next_to_corr(int y1, int x1)
{
    int k = 0;
    for (int i = 0; i < 4; i++) {
        int y = y1 + ddy_ddd[i];
        int x = x1 + ddx_ddd[i];
        if (cave_info[y][x] & (INFO_WALL | INFO_ROOM)) continue;
        if (cave_feat[y][x] != FEAT_FLOOR) continue;
        k++;
    }
    return k;
}

bool possible_doorway(int y, int x)
{
    if (next_to_corr(y, x) < 2) return false;
    if (cave_feat[y - 1][x] >= FEAT_MAGMA && cave_feat[y + 1][x] >= FEAT_MAGMA) return true;
    return cave_feat[y][x - 1] >= FEAT_MAGMA && cave_feat[y][x + 1] >= FEAT_MAGMA;
}

void try_door(int y, int x)
{
    if (!in_bounds(y, x)) return;
    // Tested before possible_doorway reads the neighbours: the border grids are walls, so
    // a grid passing this test lies inside the border.
    if (cave_feat[y][x] >= FEAT_MAGMA) return;
    if (cave_info[y][x] & INFO_ROOM) return;
    if (Rand_div(100) < 90 && possible_doorway(y, x)) place_random_door(y, x);
}

void place_secret_door(int y, int x)
{
    cave_set_feat(y, x, FEAT_SECRET_DOOR);
}

void place_closed_door(int y, int x)
{
    u32b r = Rand_div(400);
    if (r < 300) {
        cave_set_feat(y, x, FEAT_CLOSED_DOOR);
    } else if (r < 399) {
        cave_set_feat(y, x, FEAT_LOCKED_DOOR_FIRST + static_cast<int>(Rand_div(7)));
    } else {
        cave_set_feat(y, x, FEAT_STUCK_DOOR_FIRST + static_cast<int>(Rand_div(8)));
    }
}

void place_random_door(int y, int x)
{
    u32b r = Rand_div(1000);
    if (r < 300) {
        cave_set_feat(y, x, FEAT_OPEN_DOOR);
    } else if (r < 400) {
        cave_set_feat(y, x, FEAT_BROKEN_DOOR);
    } else if (r < 600) {
        cave_set_feat(y, x, FEAT_SECRET_DOOR);
    } else {
        place_closed_door(y, x);
    }
}

void build_streamer(int feat, int chance)
{
    int y = 23 + static_cast<int>(Rand_div(21));
    int x = 84 + static_cast<int>(Rand_div(31));
    int dir = ddd[Rand_div(8)];

    while (true) {
        for (int i = 0; i < 5; i++) {
            int ty;
            int tx;
            gen_grid_near(y, x, 2, 2, &ty, &tx);
            int here = cave_feat[ty][tx];
            if (here < FEAT_GRANITE_FILL || here > FEAT_GRANITE_SOLID) continue;
            // Treasure in a vein shows: magma 54, quartz 55.
            cave_set_feat(ty, tx, Rand_div(chance) == 0 ? feat + 4 : feat);
        }
        y += ddy[dir];
        x += ddx[dir];
        if (!in_bounds(y, x)) break;
    }
}

// Wrecks the grids within 15 of the epicentre.
static void destroy_area(int y1, int x1)
{
    for (int y = y1 - 15; y <= y1 + 15; y++) {
        for (int x = x1 - 15; x <= x1 + 15; x++) {
            if (!in_bounds_fully(y, x)) continue;
            if (distance(y1, x1, y, x) > 15) continue;
            delete_monster(y, x);
            if (!cave_valid_bold(y, x)) continue;
            delete_object(y, x);
            u32b r = Rand_div(200);
            if (r < 20) {
                cave_set_feat(y, x, FEAT_GRANITE_FILL);
            } else if (r < 70) {
                cave_set_feat(y, x, FEAT_QUARTZ);
            } else if (r < 100) {
                cave_set_feat(y, x, FEAT_MAGMA);
            } else {
                cave_set_feat(y, x, FEAT_FLOOR);
            }
            cave_info[y][x] &= static_cast<byte>(~(INFO_ROOM | INFO_VAULT | INFO_GLOW));
        }
    }
}

void destroy_level()
{
    if (op_ptr->opt[OPT_cheat_room]) msg_print("Destroyed Level");
    for (int n = 0; n < static_cast<int>(1 + Rand_div(5)); n++) {
        int x1 = rand_range(5, DUNGEON_WID - 6);
        int y1 = rand_range(5, DUNGEON_HGT - 6);
        destroy_area(y1, x1);
    }
}
