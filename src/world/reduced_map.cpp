// The reduced map.
#include "world/reduced_map.h"

#include "core/color.h"
#include "core/term.h"
#include "core/front_end.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/region.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/map_info.h"
#include "world/monster_race.h"

// Scales the level down by integer division, so several grids can land on one cell, and lets the
// picture of highest rank win it. display_map turns each grid into a picture, ranks it with
// priority against this table and keeps the winning rank in cell_priority, which it clears before
// drawing. do_cmd_view_map wraps that in a saved screen and a wait for a key.
const feature_priority priority_table[14] = {
    {FEAT_NONE, 2},         {FEAT_FLOOR, 5},
    {FEAT_SECRET_DOOR, 10}, {FEAT_QUARTZ, 11},
    {FEAT_MAGMA, 12},       {FEAT_RUBBLE, 13},
    {FEAT_OPEN_DOOR, 15},   {FEAT_BROKEN_DOOR, 15},
    {FEAT_CLOSED_DOOR, 17}, {FEAT_QUARTZ_GOLD, 19},
    {FEAT_MAGMA_GOLD, 19},  {FEAT_UP_STAIR, 25},
    {FEAT_DOWN_STAIR, 25},  {0, 0},
};

// The rank drawn in each cell during one display_map.
static byte cell_priority[DUNGEON_HGT][DUNGEON_WID];

byte priority(byte a, char c)
{
    // Ranks go by picture, not by grid, so the first entry wins when two features look alike; the
    // entry with priority 0 ends the loop.
    for (const feature_priority *p = priority_table; p->priority; p++) {
        const feature_type *f = &f_info[p->feat];
        if (static_cast<char>(f->x_char) == c && f->x_attr == a) return p->priority;
    }
    // An unlisted picture beats gold veins at 19 and loses to stairs at 25.
    return 20;
}

void display_map(int *cy, int *cx)
{
    const int level_hgt = p_ptr->depth ? DUNGEON_HGT : TOWN_HEIGHT;
    const int level_wid = p_ptr->depth ? DUNGEON_WID : TOWN_WIDTH;
    int map_hgt = Term->height - 2, map_wid = Term->width - 2;
    if (map_hgt > level_hgt) map_hgt = level_hgt;
    if (map_wid > level_wid) map_wid = level_wid;
    // This return leaves cy and cx unwritten, so a caller must preset them.
    if (map_hgt < 1 || map_wid < 1) return;

    // Plain pictures: no light or memory shading on the small map.
    const bool special_lite = op_ptr->opt[OPT_view_special_lite];
    const bool granite_lite = op_ptr->opt[OPT_view_granite_lite];
    op_ptr->opt[OPT_view_special_lite] = false;
    op_ptr->opt[OPT_view_granite_lite] = false;

    // Every rank is above 0, so the first grid to reach a cell is drawn.
    for (int row = 0; row < map_hgt; row++)
        for (int col = 0; col < map_wid; col++)
            cell_priority[row][col] = 0;
    window_make(0, 0, map_wid + 1, map_hgt + 1);

    for (int y = 0; y < level_hgt; y++) {
        // With 22 rows for 66 grids, y 65 gives 65 * 22 / 66 = 21, the last row.
        const int row = y * map_hgt / level_hgt;
        for (int x = 0; x < level_wid; x++) {
            int col = x * map_wid / level_wid;
            // A big tile takes two columns, so it starts on an even one: 7 becomes 6.
            if (use_bigtile) col &= ~1;
            grid_data g;
            byte a, ta;
            char c, tc;
            map_info(y, x, &g);
            grid_data_as_text(&g, &a, &c, &ta, &tc);
            const byte rank = priority(a, c);
            // On equal rank the first grid drawn stays.
            if (cell_priority[row][col] >= rank) continue;
            Term_putch(col + 1, row + 1, a, c);
            if (use_bigtile) {
                if (a & 0x80)
                    Term_putch(col + 2, row + 1, 255, static_cast<char>(255));
                else
                    Term_putch(col + 2, row + 1, COLOR_WHITE, ' ');
            }
            cell_priority[row][col] = rank;
        }
    }

    // The player shows whatever else shares the cell.
    const int row = p_ptr->pos_y * map_hgt / level_hgt;
    int col = p_ptr->pos_x * map_wid / level_wid;
    if (use_bigtile) col &= ~1;
    Term_putch(col + 1, row + 1, r_info[0].x_attr, static_cast<char>(r_info[0].x_char));
    if (cy) *cy = row + 1;
    if (cx) *cx = col + 1;

    // The options are global, so no return may come between their change and this restore.
    op_ptr->opt[OPT_view_special_lite] = special_lite;
    op_ptr->opt[OPT_view_granite_lite] = granite_lite;
}

void do_cmd_view_map()
{
    screen_save();
    prt("Please wait...", 0, 0);
    Term_fresh();
    Term_clear();

    int cy = 0, cx = 0;
    display_map(&cy, &cx);
    const char *hint = "Hit any key to continue";
    // The hint has 23 characters, so starting 11 left of the middle centres it.
    put_str(hint, Term->height - 1, Term->width / 2 - 11);
    Term_gotoxy(cx, cy);
    anykey();
    screen_load();
}
