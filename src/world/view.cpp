// The field of view.
//
// Shadow casting over a precomputed octant. Every sight line from the centre of the
// player's grid is one of 126 slopes; the table lists, for each of the 161 grids of one
// octant, the slopes that pass through it. A scan walks the octant outward, breadth first,
// keeping a mask of the slopes still open: a wall takes its slopes out of the mask, and a
// grid is in view exactly when one of its slopes is still open when the scan reaches it.
// The same table serves all eight octants through each entry's eight grid-code offsets, so
// a scan does no trigonometry and walks no lines, only four ANDs per grid.
#include "world/view.h"

#include <cstring>

#include "core/check.h"
#include "core/fatal.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "core/sort.h"
#include "player/player.h"
#include "player/timed.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"

vinfo_entry vinfo[VIEW_GRID_COUNT];

bool crv_sort_comp_hook_longs(void *u, void *, int a, int b)
{
    const s32b *x = static_cast<const s32b *>(u);
    return x[a] <= x[b];
}

void crv_sort_swap_hook_longs(void *u, void *, int a, int b)
{
    s32b *x = static_cast<s32b *>(u);
    s32b t = x[a];
    x[a] = x[b];
    x[b] = t;
}

// The builder's working record.
struct vinfo_slopes {
    int slope_count;
    s32b slopes[VIEW_SLOPE_COUNT];
    s32b slope_min[VIEW_RADIUS + 1][VIEW_RADIUS + 1];
    s32b slope_max[VIEW_RADIUS + 1][VIEW_RADIUS + 1];
};

// Records the slope m of one corner of grid (dy, dx).
static void vinfo_init_aux(vinfo_slopes *hack, int dy, int dx, s32b m)
{
    if (m > 0 && m <= VIEW_SLOPE_SCALE) {
        int i = 0;
        while (i < hack->slope_count && hack->slopes[i] != m)
            i++;
        if (i == hack->slope_count) {
            if (hack->slope_count >= VIEW_SLOPE_COUNT) quit_fmt("Too many slopes (%d)!", VIEW_SLOPE_COUNT);
            hack->slopes[hack->slope_count++] = m;
        }
    }
    if (m < hack->slope_min[dy][dx]) hack->slope_min[dy][dx] = m;
    if (m > hack->slope_max[dy][dx]) hack->slope_max[dy][dx] = m;
}

// The grid-code offsets of (dy, dx) in the eight octants.
static void vinfo_fill_grids(vinfo_entry &e, int dy, int dx)
{
    const int offsets[8] = {
        dy * 256 + dx,  dx * 256 + dy,  dx * 256 - dy,  dy * 256 - dx,
        -dy * 256 - dx, -dx * 256 - dy, -dx * 256 + dy, -dy * 256 + dx,
    };
    for (int o = 0; o < 8; o++)
        e.grids[o] = static_cast<s16b>(offsets[o]);
}

// The entry of (dy, dx): the newest one when it is that grid already, else a new one.
static vinfo_entry *vinfo_link(int &made, int dy, int dx)
{
    vinfo_entry &newest = vinfo[made - 1];
    if (newest.dy == dy && newest.dx == dx) return &newest;
    if (made >= VIEW_GRID_COUNT) quit_fmt("Too many grids (%d >= %d)!", made, VIEW_GRID_COUNT);
    vinfo_entry &e = vinfo[made++];
    e.dy = static_cast<byte>(dy);
    e.dx = static_cast<byte>(dx);
    return &e;
}

errr vinfo_init()
{
    vinfo_slopes *hack = static_cast<vinfo_slopes *>(mem_alloc(sizeof(vinfo_slopes)));
    std::memset(hack, 0, sizeof(*hack));
    std::memset(vinfo, 0, sizeof(vinfo));

    int num_grids = 0;
    for (int dy = 0; dy <= VIEW_RADIUS; dy++) {
        for (int dx = dy; dx <= VIEW_RADIUS; dx++) {
            if (distance(0, 0, dy, dx) > VIEW_RADIUS) continue;
            hack->slope_min[dy][dx] = 999999999;
            hack->slope_max[dy][dx] = 0;
            if (num_grids >= VIEW_GRID_COUNT)
                quit_fmt("Too many grids (%d >= %d)!", num_grids, VIEW_GRID_COUNT);
            num_grids++;
            vinfo_init_aux(hack, dy, dx, (dy * 100000000 - 50000000) / (dx * 1000 + 500));
            vinfo_init_aux(hack, dy, dx, (dy * 100000000 - 50000000) / (dx * 1000 - 500));
            vinfo_init_aux(hack, dy, dx, (dy * 100000000 + 50000000) / (dx * 1000 + 500));
            vinfo_init_aux(hack, dy, dx, (dy * 100000000 + 50000000) / (dx * 1000 - 500));
        }
    }
    if (num_grids < VIEW_GRID_COUNT) quit_fmt("Too few grids (%d < %d)!", num_grids, VIEW_GRID_COUNT);
    if (hack->slope_count < VIEW_SLOPE_COUNT) {
        quit_fmt("Too few slopes (%d < %d)!", hack->slope_count, VIEW_SLOPE_COUNT);
    }

    crv_sort_comp = crv_sort_comp_hook_longs;
    crv_sort_swap = crv_sort_swap_hook_longs;
    crv_sort(hack->slopes, nullptr, hack->slope_count);

    // Entries are made breadth first, each taken in the order it was made.
    int made = 1;
    for (int i = 0; i < made; i++) {
        vinfo_entry &e = vinfo[i];
        int dy = e.dy, dx = e.dx;
        vinfo_fill_grids(e, dy, dx);
        for (int k = 0; i > 0 && k < VIEW_SLOPE_COUNT; k++) {
            if (hack->slope_min[dy][dx] < hack->slopes[k] && hack->slopes[k] < hack->slope_max[dy][dx]) {
                e.bits[3 - k / 32] |= 1u << (k % 32);
            }
        }
        e.next_east = distance(0, 0, dy, dx + 1) <= VIEW_RADIUS ? vinfo_link(made, dy, dx + 1) : &vinfo[0];
        e.next_diag =
            distance(0, 0, dy + 1, dx + 1) <= VIEW_RADIUS ? vinfo_link(made, dy + 1, dx + 1) : &vinfo[0];
        if (dy == dx) e.next_east = e.next_diag;
        e.dist = static_cast<byte>(dx + dy / 2);
    }

    const u32b low30 = (1u << 30) - 1;
    bool masks_ok = (vinfo[1].bits[0] | vinfo[2].bits[0]) == low30;
    for (int j = 1; j < 4; j++)
        masks_ok = masks_ok && (vinfo[1].bits[j] | vinfo[2].bits[j]) == 0xFFFFFFFFu;
    mem_free(hack);
    if (!masks_ok) quit("Incorrect bit masks!");
    return 0;
}

// The grids seen before the update, for telling which changed. The view keeps its own
// list: the shared scratch list may be in use by whoever asked for the update.
static grid_code view_seen_before[VIEW_MAX];

static grid_code grid_plus(grid_code g, int offset)
{
    return static_cast<grid_code>(static_cast<u16b>(static_cast<u16b>(g) + offset));
}

// The grid one step from (y, x) toward the player's (py, px).
static grid_code step_toward(int y, int x, int py, int px)
{
    return grid_of(y < py ? y + 1 : y > py ? y - 1 : y, x < px ? x + 1 : x > px ? x - 1 : x);
}

// Scans one octant, adding what is in view to view_g; returns the new count.
static int view_scan_octant(int o, grid_code pg, int radius, int n)
{
    const int py = grid_y(pg), px = grid_x(pg);
    u32b open[4] = {(1u << 30) - 1, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    const vinfo_entry *queue[VIEW_GRID_COUNT * 2];
    int head = 0, tail = 0;
    queue[tail++] = &vinfo[1];
    queue[tail++] = &vinfo[2];
    const vinfo_entry *last = &vinfo[0];

    while (head < tail) {
        const vinfo_entry *p = queue[head++];
        if (!((p->bits[0] & open[0]) | (p->bits[1] & open[1]) | (p->bits[2] & open[2]) |
              (p->bits[3] & open[3]))) {
            continue;
        }
        grid_code g = grid_plus(pg, p->grids[o]);
        byte &info = cave_info[g];

        if (info & INFO_WALL) {
            for (int j = 0; j < 4; j++)
                open[j] &= ~p->bits[j];
            if (info & INFO_VIEW) continue;
            info |= INFO_VIEW;
            if (p->dist < radius) {
                info |= INFO_SEEN;
            } else if (info & INFO_GLOW) {
                // A lit wall shows only where the grid before it, toward the player, is lit
                // too, so the outer faces of a lit room stay dark.
                if (cave_info[step_toward(grid_y(g), grid_x(g), py, px)] & INFO_GLOW) info |= INFO_SEEN;
            }
            view_g[n++] = g;
            continue;
        }

        CRV_CHECK(tail + 2 <= VIEW_GRID_COUNT * 2);
        if (p->next_east != last) queue[tail++] = last = p->next_east;
        if (p->next_diag != last) queue[tail++] = last = p->next_diag;
        if (info & INFO_VIEW) continue;
        info |= INFO_VIEW;
        if (p->dist < radius || (info & INFO_GLOW)) info |= INFO_SEEN;
        view_g[n++] = g;
    }
    return n;
}

void update_view()
{
    // Forget the old view, keeping what was seen.
    int seen_n = 0;
    for (int i = 0; i < view_n; i++) {
        byte &info = cave_info[view_g[i]];
        if (info & INFO_SEEN) {
            info |= INFO_TEMP;
            view_seen_before[seen_n++] = view_g[i];
        }
        info &= static_cast<byte>(~(INFO_VIEW | INFO_SEEN));
    }

    int radius = p_ptr->cur_light;
    if (radius > 0) radius++;

    const grid_code pg = grid_of(p_ptr->pos_y, p_ptr->pos_x);
    int n = 0;
    byte &here = cave_info[pg];
    here |= INFO_VIEW;
    if (radius > 0 || (here & INFO_GLOW)) here |= INFO_SEEN;
    view_g[n++] = pg;

    for (int o = 0; o < 8; o++)
        n = view_scan_octant(o, pg, radius, n);

    if (p_ptr->timed[TMD_BLIND]) {
        for (int i = 0; i < n; i++)
            cave_info[view_g[i]] &= static_cast<byte>(~INFO_SEEN);
    }

    for (int i = 0; i < n; i++) {
        grid_code g = view_g[i];
        if ((cave_info[g] & (INFO_SEEN | INFO_TEMP)) != INFO_SEEN) continue;
        note_spot(grid_y(g), grid_x(g));
        lite_spot(grid_y(g), grid_x(g));
    }
    for (int i = 0; i < seen_n; i++) {
        grid_code g = view_seen_before[i];
        byte &info = cave_info[g];
        info &= static_cast<byte>(~INFO_TEMP);
        if (!(info & INFO_SEEN)) lite_spot(grid_y(g), grid_x(g));
    }
    view_n = n;
}

void forget_view()
{
    if (!view_n) return;
    for (int i = 0; i < view_n; i++) {
        grid_code g = view_g[i];
        cave_info[g] &= static_cast<byte>(~(INFO_VIEW | INFO_SEEN));
        lite_spot(grid_y(g), grid_x(g));
    }
    view_n = 0;
}
