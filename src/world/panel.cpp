// Map panel scrolling. The main terminal shows the map in its region right of the
// 13-column sidebar and below the message line; a subwindow with the map flag shows it
// from its top-left cell. The panel's origin is the terminal's offset_y, offset_x.
#include "world/panel.h"

#include <algorithm>

#include "core/front_end.h"
#include "core/term.h"
#include "core/ui_event.h"
#include "player/player.h"
#include "ui/window_flags.h"
#include "world/grid.h"
#include "world/map_draw.h"

namespace {

struct panel_size {
    int hgt, wid;
};

// The grids a view shows: the main map region of the active terminal, or a whole window.
panel_size screen_size(const term *t)
{
    panel_size s{t->height, t->width};
    if (t == Term) {
        s.hgt -= ROW_MAP + 1;
        s.wid -= COL_MAP + 1;
    }
    if (use_bigtile) s.wid /= 2;
    return s;
}

// The map views: the active (main) terminal first, then each other terminal whose window
// flags ask for the map. Fills views and returns how many there are.
int map_views(term *(&views)[CARNVEL_TERM_MAX])
{
    int n = 0;
    if (Term) views[n++] = Term;
    for (int i = 1; i < CARNVEL_TERM_MAX; i++) {
        term *t = carnvel_term[i];
        if (!t || t == Term || !(op_ptr->window_flag[i] & PW_MAP)) continue;
        views[n++] = t;
    }
    return n;
}

// One axis of adjust_panel: the origin that brings p into a view of the given size
// starting at w. A view of one grid still moves, a grid at a time.
int adjust_axis(int p, int w, int size)
{
    int step = std::max(size / 2, 1);
    while (p >= w + size)
        w += step;
    while (p < w)
        w -= step;
    return w;
}

// One axis of verify_panel: the new origin for the player at p on a view of the given
// size starting at w.
int verify_axis(int p, int w, int size, bool centre)
{
    int half = size / 2;
    if (centre) return p != w + half ? p - half : w;
    if (p < w + 3 || p >= w + size - 3) return p - half;
    return w;
}

} // namespace

bool modify_panel(term *t, int wy, int wx)
{
    panel_size s = screen_size(t);
    bool town = p_ptr->depth == 0;
    int level_hgt = town ? TOWN_HEIGHT : DUNGEON_HGT;
    int level_wid = town ? TOWN_WIDTH : DUNGEON_WID;

    wy = std::max(std::min(wy, level_hgt - s.hgt), 0);
    wx = std::max(std::min(wx, level_wid - s.wid), 0);
    if (wy == t->offset_y && wx == t->offset_x) return false;

    t->offset_y = static_cast<s16b>(wy);
    t->offset_x = static_cast<s16b>(wx);
    p_ptr->redraw |= PR_MAP;
    return true;
}

// Moves each map view to the origin the rule gives for its origin and size; true when
// any moved.
template <typename Rule> static bool move_views(Rule rule)
{
    term *views[CARNVEL_TERM_MAX];
    int n = map_views(views);
    bool moved = false;
    for (int i = 0; i < n; i++) {
        term *t = views[i];
        panel_size s = screen_size(t);
        int wy = t->offset_y, wx = t->offset_x;
        rule(s, &wy, &wx);
        if (modify_panel(t, wy, wx)) moved = true;
    }
    return moved;
}

bool adjust_panel(int y, int x)
{
    return move_views([y, x](panel_size s, int *wy, int *wx) {
        *wy = adjust_axis(y, *wy, s.hgt);
        *wx = adjust_axis(x, *wx, s.wid);
    });
}

bool change_panel(int dir)
{
    // Integer division truncates toward zero, as half a screen either way should.
    return move_views([dir](panel_size s, int *wy, int *wx) {
        *wy += s.hgt * ddy[dir] / 2;
        *wx += s.wid * ddx[dir] / 2;
    });
}

void verify_panel()
{
    bool centre = op_ptr->opt[OPT_center_player] && !p_ptr->running;
    move_views([centre](panel_size s, int *wy, int *wx) {
        *wy = verify_axis(p_ptr->pos_y, *wy, s.hgt, centre);
        *wx = verify_axis(p_ptr->pos_x, *wx, s.wid, centre);
    });
}

bool panel_click_grid(const ui_event_data &click, int *y, int *x)
{
    const term *t = Term;
    if (!t || click.type != UE_MOUSE) return false;
    int row = click.mouse_y - ROW_MAP, col = click.mouse_x - COL_MAP;
    if (row < 0 || col < 0) return false;
    if (use_bigtile) col /= 2;
    panel_size s = screen_size(t);
    if (row >= s.hgt || col >= s.wid) return false;

    const bool town = p_ptr->depth == 0;
    const int level_hgt = town ? TOWN_HEIGHT : DUNGEON_HGT;
    const int level_wid = town ? TOWN_WIDTH : DUNGEON_WID;
    int gy = t->offset_y + row, gx = t->offset_x + col;
    if (gy < 1 || gy >= level_hgt - 1 || gx < 1 || gx >= level_wid - 1) return false;
    *y = gy;
    *x = gx;
    return true;
}
