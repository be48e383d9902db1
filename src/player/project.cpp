// The projection engine: where a bolt, beam or ball goes and what it covers, its animation
// on the map, and the handlers it hands every covered grid to, terrain first and the
// player last.
#include "player/projection.h"

#include "core/check.h"
#include "core/term.h"
#include "game/disturb.h"
#include "player/player.h"
#include "player/redraw.h"
#include "player/timed.h"
#include "player/update.h"
#include "world/map_draw.h"
#include "world/monster.h"
#include "world/sight.h"
#include "world/terrain.h"

int project_m_n;
int project_m_x;
int project_m_y;

static void add_grid(projection_area *area, int y, int x)
{
    // A full list drops the grid; PROJECT_RAD_MAX keeps a plain ball well inside it.
    if (area->grid_n >= PROJECT_GRID_MAX) return;
    area->grid_y[area->grid_n] = static_cast<byte>(y);
    area->grid_x[area->grid_n] = static_cast<byte>(x);
    area->grid_n++;
}

void project_area(projection_area *area, int who, int rad, int y, int x, int flg)
{
    if (rad > PROJECT_RAD_MAX) rad = PROJECT_RAD_MAX;
    if (rad < 0) rad = 0;
    area->rad = rad;

    int y1, x1;
    if (flg & PROJECT_FROM_TARGET) {
        y1 = y;
        x1 = x;
        flg &= ~PROJECT_FROM_TARGET;
    } else if (who < 0) {
        y1 = p_ptr->pos_y;
        x1 = p_ptr->pos_x;
    } else if (who > 0) {
        y1 = mon_list[who].grid_y;
        x1 = mon_list[who].grid_x;
    } else {
        y1 = y;
        x1 = x;
    }
    CRV_CHECK(in_bounds(y1, x1));
    if ((flg & PROJECT_PAST_TARGET) && y1 == y && x1 == x) flg &= ~PROJECT_PAST_TARGET;
    area->flg = flg;
    area->start_y = y1;
    area->start_x = x1;

    area->grid_n = 0;
    for (int &r : area->ring)
        r = 0;
    if (flg & PROJECT_BEAM) add_grid(area, y1, x1);

    area->path_n = project_path(area->path, PROJECT_RANGE, y1, x1, y, x, flg);

    // A ball explodes in front of a wall; a bolt or beam goes on into it.
    int cy = y1, cx = x1;
    int walked = 0;
    for (; walked < area->path_n; walked++) {
        int py = grid_y(area->path[walked]);
        int px = grid_x(area->path[walked]);
        if (rad > 0 && (cave_info[py][px] & INFO_WALL)) break;
        if (flg & PROJECT_BEAM) add_grid(area, py, px);
        cy = py;
        cx = px;
    }
    area->walked = walked;
    area->centre_y = cy;
    area->centre_x = cx;
    // The centre comes back as ring 0.
    if ((flg & PROJECT_BEAM) && area->grid_n > 0) area->grid_n--;

    for (int d = 0; d <= rad; d++) {
        for (int gy = cy - d; gy <= cy + d; gy++) {
            for (int gx = cx - d; gx <= cx + d; gx++) {
                if (!in_bounds(gy, gx)) continue;
                if (distance(cy, cx, gy, gx) != d) continue;
                if (!los(cy, cx, gy, gx)) continue;
                add_grid(area, gy, gx);
            }
        }
        area->ring[d + 1] = area->grid_n;
    }
}

// One frame of the animation, flushing first what the redraw pass has pending.
static void project_frame(int msec)
{
    Term_fresh();
    if (p_ptr->redraw) redraw_stuff();
    Term_xtra(TERM_XTRA_DELAY, msec);
}

static void draw_glyph(u16b pict, int y, int x)
{
    print_rel(static_cast<char>(pict & 0xFF), static_cast<byte>(pict >> 8), y, x);
}

// The flight along the path: the bolt glyph on each grid in view, for a beam a trail of
// explosion glyphs behind it. True when anything was shown.
static bool animate_path(const projection_area *area, int typ, int msec)
{
    bool drawn = false;
    int py = area->start_y, px = area->start_x;
    for (int i = 0; i < area->walked; i++) {
        int y = grid_y(area->path[i]);
        int x = grid_x(area->path[i]);
        if (cave_info[y][x] & INFO_VIEW) {
            draw_glyph(bolt_pict(py, px, y, x, typ), y, x);
            move_cursor_relative(y, x);
            project_frame(msec);
            lite_spot(y, x);
            Term_fresh();
            if (area->flg & PROJECT_BEAM) draw_glyph(bolt_pict(y, x, y, x, typ), y, x);
            drawn = true;
        } else if (drawn) {
            // An unseen stretch keeps the pace of the seen one.
            Term_xtra(TERM_XTRA_DELAY, msec);
        }
        py = y;
        px = x;
    }
    return drawn;
}

// The explosion, ring by ring from the centre out, then the grids put back.
static void animate_explosion(const projection_area *area, int typ, int msec, bool drawn)
{
    bool shown = false;
    u16b ball = bolt_pict(area->centre_y, area->centre_x, area->centre_y, area->centre_x, typ);
    for (int d = 0; d <= area->rad; d++) {
        for (int i = area->ring[d]; i < area->ring[d + 1]; i++) {
            int y = area->grid_y[i], x = area->grid_x[i];
            if (!(cave_info[y][x] & INFO_VIEW)) continue;
            draw_glyph(ball, y, x);
            shown = true;
        }
        move_cursor_relative(area->centre_y, area->centre_x);
        Term_fresh();
        if (p_ptr->redraw) redraw_stuff();
        if (drawn || shown) Term_xtra(TERM_XTRA_DELAY, msec);
    }
    if (!shown) return;
    for (int i = 0; i < area->grid_n; i++) {
        int y = area->grid_y[i], x = area->grid_x[i];
        if (cave_info[y][x] & INFO_VIEW) lite_spot(y, x);
    }
    move_cursor_relative(area->centre_y, area->centre_x);
    Term_fresh();
    if (p_ptr->redraw) redraw_stuff();
}

using grid_handler = bool (*)(int who, int dist, int y, int x, int dam, int typ);

// Runs the handler on every covered grid with its ring distance; with stop_at_first the
// walk ends at the first grid that reports something noticed.
static bool each_grid(const projection_area *area, grid_handler handler, int who, int dam, int typ,
                      bool stop_at_first)
{
    bool notice = false;
    int dist = 0;
    for (int i = 0; i < area->grid_n; i++) {
        while (dist < area->rad && i >= area->ring[dist + 1])
            dist++;
        if (handler(who, dist, area->grid_y[i], area->grid_x[i], dam, typ)) {
            notice = true;
            if (stop_at_first) break;
        }
    }
    return notice;
}

bool project(int who, int rad, int y, int x, int dam, int typ, int flg)
{
    projection_area area;
    project_area(&area, who, rad, y, x, flg);
    flg = area.flg;

    bool animate = !p_ptr->timed[TMD_BLIND] && !(flg & PROJECT_NO_DRAW);
    int msec = op_ptr->delay_factor * op_ptr->delay_factor;

    handle_stuff();
    bool drawn = animate && animate_path(&area, typ, msec);
    if (area.grid_n == 0) return false;
    if (animate) animate_explosion(&area, typ, msec, drawn);

    bool notice = false;
    if (flg & PROJECT_GRIDS) {
        if (each_grid(&area, project_f, who, dam, typ, false)) notice = true;
        // Light and darkness take effect before the objects and monsters are seen to.
        if (p_ptr->update) update_stuff();
    }
    if (flg & PROJECT_OBJECTS) {
        if (each_grid(&area, project_o, who, dam, typ, false)) notice = true;
    }
    if (flg & PROJECT_CREATURES) {
        project_m_n = 0;
        project_m_x = 0;
        project_m_y = 0;
        if (each_grid(&area, project_m, who, dam, typ, false)) notice = true;
        if (who < 0 && project_m_n == 1) {
            int m_idx = cave_m_idx[project_m_y][project_m_x];
            if (m_idx > 0 && mon_list[m_idx].visible) {
                monster_race_track(mon_list[m_idx].race_idx);
                health_track(m_idx);
            }
        }
        // The player is affected once at most.
        if (each_grid(&area, project_p, who, dam, typ, true)) notice = true;
    }
    return notice;
}
