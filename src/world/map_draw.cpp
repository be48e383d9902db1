// Drawing the level on the map views.
//
// A view shows the window of the level whose top-left grid is its terminal's offset_y,
// offset_x: on the main terminal in the region of ROW_MAP and COL_MAP, on a subwindow
// from its cell (0, 0). With big tiles each grid takes two cells, the second a pad that
// the front end draws as the tile's right half. Nothing here is flushed to the screen.
#include "world/map_draw.h"

#include "core/color.h"
#include "core/front_end.h"
#include "core/term.h"
#include "player/player.h"
#include "ui/window_flags.h"
#include "world/grid.h"
#include "world/map_info.h"

// Where a view shows its grids: the cells of its map region, in terminal cells.
struct map_region {
    int row, col;   // the region's top-left cell
    int rows, cols; // its size in grids
    int cell_width; // terminal columns per grid: 2 with big tiles
};

static bool is_main_view(const term *t)
{
    return t == carnvel_term[0];
}

static map_region view_region(const term *t, bool main_map)
{
    map_region r{0, 0, t->height, t->width, use_bigtile ? 2 : 1};
    if (main_map) {
        r = {ROW_MAP, COL_MAP, t->height - ROW_MAP - 1, t->width - COL_MAP - 1, r.cell_width};
    }
    // A grid whose pad would fall off the view is not drawn.
    r.cols /= r.cell_width;
    return r;
}

// Whether a subwindow exists and shows the map.
static term *map_subwindow(int j)
{
    term *t = carnvel_term[j];
    if (!t || !(op_ptr->window_flag[j] & PW_MAP)) return nullptr;
    return t;
}

// Queues one picture, with the pad cell after it for big tiles.
static void queue_grid(term *t, int col, int row, byte a, char c, byte ta, char tc)
{
    Term_queue_char(t, col, row, a, c, ta, tc);
    if (!use_bigtile) return;
    if (a & 0x80) {
        Term_queue_char(t, col + 1, row, 255, static_cast<char>(255), 0, 0);
    } else {
        Term_queue_char(t, col + 1, row, COLOR_WHITE, ' ', 0, 0);
    }
}

// The cell of grid (y, x) in the region, or false when the view does not show it.
static bool grid_cell(const term *t, const map_region &r, int y, int x, int *col, int *row)
{
    int ky = y - t->offset_y, kx = x - t->offset_x;
    if (ky < 0 || ky >= r.rows || kx < 0 || kx >= r.cols) return false;
    *row = r.row + ky;
    *col = r.col + kx * r.cell_width;
    return true;
}

static void draw_grid_in(term *t, const map_region &r, int y, int x)
{
    int col, row;
    if (!in_bounds(y, x) || !grid_cell(t, r, y, x, &col, &row)) return;
    grid_data g;
    map_info(y, x, &g);
    byte a, ta;
    char c, tc;
    grid_data_as_text(&g, &a, &c, &ta, &tc);
    queue_grid(t, col, row, a, c, ta, tc);
}

static void draw_view(term *t, bool main_map)
{
    const map_region r = view_region(t, main_map);
    for (int ky = 0; ky < r.rows; ky++) {
        int y = t->offset_y + ky;
        if (y >= DUNGEON_HGT) break;
        for (int kx = 0; kx < r.cols; kx++) {
            int x = t->offset_x + kx;
            if (x >= DUNGEON_WID) break;
            draw_grid_in(t, r, y, x);
        }
    }
}

void prt_map_view(term *t)
{
    draw_view(t, is_main_view(t));
}

void map_draw_grid(term *t, int y, int x)
{
    draw_grid_in(t, view_region(t, is_main_view(t)), y, x);
}

void prt_map()
{
    for (int j = 1; j < CARNVEL_TERM_MAX; j++) {
        if (term *t = map_subwindow(j)) draw_view(t, false);
    }
    if (Term) draw_view(Term, true);
}

void move_cursor_relative(int y, int x)
{
    term *old = Term;
    for (int j = 1; j < CARNVEL_TERM_MAX; j++) {
        term *t = map_subwindow(j);
        if (!t) continue;
        int row = y - t->offset_y;
        int col = (x - t->offset_x) * (use_bigtile ? 2 : 1);
        if (row < 0 || row >= t->height || col < 0 || col >= t->width) continue;
        Term_activate(t);
        Term_gotoxy(col, row);
        Term_activate(old);
    }
    if (!Term) return;
    int col, row;
    if (grid_cell(Term, view_region(Term, true), y, x, &col, &row)) Term_gotoxy(col, row);
}

void print_rel(char c, byte a, int y, int x)
{
    for (int j = 1; j < CARNVEL_TERM_MAX; j++) {
        term *t = map_subwindow(j);
        int col, row;
        if (t && grid_cell(t, view_region(t, false), y, x, &col, &row)) queue_grid(t, col, row, a, c, 0, 0);
    }
    int col, row;
    if (Term && grid_cell(Term, view_region(Term, true), y, x, &col, &row))
        queue_grid(Term, col, row, a, c, 0, 0);
}
