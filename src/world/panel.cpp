// Map panel scrolling. The main terminal shows the map in its region right of the
// 13-column sidebar and below the message line; the panel's origin is the terminal's
// offset_y, offset_x.
#include "world/panel.h"

#include <algorithm>

#include "core/front_end.h"
#include "core/term.h"
#include "player/player.h"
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

// One axis of verify_panel: the new origin for the player at p on a view of the given
// size starting at w.
static int verify_axis(int p, int w, int size, bool centre)
{
    int half = size / 2;
    if (centre) return p != w + half ? p - half : w;
    if (p < w + 3 || p >= w + size - 3) return p - half;
    return w;
}

void verify_panel()
{
    term *t = Term;
    if (!t) return;
    panel_size s = screen_size(t);
    bool centre = op_ptr->opt[OPT_center_player] && !p_ptr->running;
    int wy = verify_axis(p_ptr->pos_y, t->offset_y, s.hgt, centre);
    int wx = verify_axis(p_ptr->pos_x, t->offset_x, s.wid, centre);
    modify_panel(t, wy, wx);
}
