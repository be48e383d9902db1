// What the player knows of a grid, and its picture.
//
// map_info reads the grid store, the pile and the monster on the grid; grid_data_as_text
// turns that into a picture, terrain first, then an object, a monster or the player over
// it. Floor-like grids change colour (or tile) with the light they are seen by, walls out
// of view darken, and a hallucinating player now and then imagines something on a bare
// grid. Both run for every grid of every view on a full redraw: constant time, nothing
// allocated.
#include "world/map_info.h"

#include "core/check.h"
#include "core/color.h"
#include "core/front_end.h"
#include "core/rand.h"
#include "data/limits.h"
#include "objects/flavor.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

bool dtrap_edge(int y, int x)
{
    if (!cave_info2[y][x]) return false;
    static constexpr int sides[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // south, east, north, west
    for (const auto &s : sides) {
        int ny = y + s[0], nx = x + s[1];
        if (in_bounds_fully(ny, nx) && !cave_info2[ny][nx]) return true;
    }
    return false;
}

u16b hallucinatory_monster()
{
    while (true) {
        const monster_race &r = r_info[Rand_div(z_info->r_max)];
        if (!r.name) continue;
        return static_cast<u16b>(r.x_attr << 8 | r.x_char);
    }
}

u16b hallucinatory_object()
{
    while (true) {
        const object_kind &k = k_info[1 + Rand_div(z_info->k_max - 1)];
        if (!k.name || !k.x_attr || !k.x_char) continue;
        return static_cast<u16b>(k.x_attr << 8 | k.x_char);
    }
}

void map_info(int y, int x, grid_data *g)
{
    CRV_CHECK(in_bounds(y, x));
    const byte info = cave_info[y][x];
    const s16b who = cave_m_idx[y][x];

    g->first_k_idx = 0;
    g->multiple_objects = false;
    g->lighting = LIGHT_GLOW;
    g->f_idx = cave_feat[y][x];
    g->in_view = info & INFO_SEEN;
    g->is_player = who < 0;
    g->m_idx = who > 0 ? static_cast<u32b>(who) : 0;
    g->hallucinate = p_ptr->timed[TMD_HALLUC] != 0;
    g->trap_border = dtrap_edge(y, x);

    if (info & (INFO_MARK | INFO_SEEN)) {
        g->f_idx = f_info[g->f_idx].mimic;
        if (feat_is_floor_like(static_cast<int>(g->f_idx))) {
            g->f_idx = FEAT_FLOOR;
            if (info & INFO_SEEN) {
                g->lighting = (info & INFO_GLOW) ? LIGHT_GLOW : LIGHT_TORCH;
            } else if (p_ptr->timed[TMD_BLIND] || !(info & INFO_GLOW)) {
                g->lighting = LIGHT_DARK;
            }
        }
    } else {
        g->f_idx = FEAT_NONE;
    }

    for (const object_type *o = get_first_object(y, x); o; o = get_next_object(o)) {
        if (!o->marked || squelch_hide_item(o)) continue;
        if (g->first_k_idx) {
            g->multiple_objects = true;
            break;
        }
        g->first_k_idx = static_cast<u32b>(o->k_idx);
    }

    // Only a real monster is checked against the list: an imagined one below stands
    // for no record at all, and the list may be empty.
    if (g->m_idx) {
        CRV_CHECK(g->m_idx < static_cast<u32b>(mon_max));
        if (!mon_list[g->m_idx].visible) g->m_idx = 0;
    }

    if (g->hallucinate && !g->m_idx && !g->first_k_idx) {
        if (Rand_div(256) == 0 && g->f_idx <= FEAT_PERM_OUTER) {
            if (Rand_div(100) <= 74) {
                g->m_idx = 1;
            } else {
                g->first_k_idx = 1;
            }
        } else {
            g->hallucinate = false;
        }
    }

    CRV_CHECK(g->f_idx <= FEAT_PERM_SOLID);
    CRV_CHECK(g->first_k_idx < z_info->k_max);
}

// Features whose tiles come with lit and dark variants.
static bool feat_supports_lighting(int feat)
{
    if (feat >= FEAT_TRAP_FIRST && feat <= FEAT_TRAP_LAST) return use_graphics != 3;
    switch (feat) {
    case FEAT_FLOOR:
    case FEAT_HIDDEN_TRAP:
    case FEAT_SECRET_DOOR:
    case FEAT_MAGMA:
    case FEAT_QUARTZ:
    case FEAT_MAGMA_HIDDEN_GOLD:
    case FEAT_QUARTZ_HIDDEN_GOLD: return true;
    default: return feat >= FEAT_GRANITE_FILL && feat <= FEAT_PERM_SOLID;
    }
}

// The lit tile of modes 2 and 3: two after the plain one, or one before it.
static void tile_lit(char *c)
{
    if (use_graphics == 2) *c = static_cast<char>(*c + 2);
    if (use_graphics == 3) *c = static_cast<char>(*c - 1);
}

// The dark tile of modes 2 and 3: one after the plain one.
static void tile_dark(char *c)
{
    if (use_graphics == 2 || use_graphics == 3) *c = static_cast<char>(*c + 1);
}

// Floor-like grids by the light they are seen by.
static void special_lighting_floor(byte *a, char *c, grid_light_type lighting, bool in_view)
{
    if (lighting == LIGHT_TORCH && op_ptr->opt[OPT_view_yellow_lite]) {
        if (use_graphics == 0 && *a == COLOR_WHITE) *a = COLOR_YELLOW;
        tile_lit(c);
    } else if (lighting == LIGHT_DARK) {
        if (use_graphics == 0 && *a == COLOR_WHITE) *a = COLOR_L_DARK;
        tile_dark(c);
    } else if (op_ptr->opt[OPT_view_bright_lite] && !in_view) {
        if (use_graphics == 0) {
            if (*a == COLOR_WHITE) {
                *a = COLOR_SLATE;
            } else if (*a == COLOR_L_GREEN) {
                *a = COLOR_GREEN;
            }
        }
        tile_dark(c);
    }
}

// Walls and the rest out of view.
static void special_wall_display(byte *a, char *c, bool in_view, int feat)
{
    if (in_view) return;
    bool tiles = use_graphics >= 2 && feat_supports_lighting(feat);
    if (p_ptr->timed[TMD_BLIND]) {
        if (use_graphics == 0 && *a == COLOR_WHITE) *a = COLOR_L_DARK;
        if (tiles) tile_dark(c);
    } else if (op_ptr->opt[OPT_view_bright_lite]) {
        if (use_graphics == 0 && *a == COLOR_WHITE) *a = COLOR_SLATE;
        if (tiles) tile_dark(c);
    } else if (tiles) {
        tile_lit(c);
    }
}

static bool is_tile(byte a, char c)
{
    return (a & 0x80) && (static_cast<byte>(c) & 0x80);
}

// A monster's picture over whatever lies beneath (a, c).
static void monster_picture(const monster_race &r, byte *a, char *c)
{
    const byte da = r.x_attr;
    const char dc = static_cast<char>(r.x_char);
    const bool attr_clear = r.flags0 & RF0_ATTR_CLEAR;
    const bool char_clear = r.flags0 & RF0_CHAR_CLEAR;
    if (is_tile(da, dc)) {
        *a = da;
        *c = dc;
    } else if (r.flags0 & RF0_ATTR_MULTI) {
        *a = static_cast<byte>(1 + Rand_div(15));
        *c = dc;
    } else if (!attr_clear && !char_clear) {
        *a = da;
        *c = dc;
    } else if ((*a & 0x80) || (static_cast<byte>(*c) & 0x80)) {
        *a = da; // a tile beneath cannot show through
        *c = dc;
    } else if (char_clear) {
        if (!attr_clear) *a = da;
    } else {
        *c = dc;
    }
}

// The player's colour by the share of hit points left, in tenths.
static byte player_health_color()
{
    // Negative hit points (or no maximum yet) are white, though the division would
    // round the first few tenths below zero up to 0.
    if (p_ptr->hp < 0 || p_ptr->max_hp <= 0) return COLOR_WHITE;
    int ratio = p_ptr->hp * 10 / p_ptr->max_hp;
    if (ratio > 10) return COLOR_WHITE;
    static constexpr byte by_tenths[11] = {
        COLOR_RED,    COLOR_RED,    COLOR_RED,    COLOR_L_RED, COLOR_L_RED, COLOR_ORANGE,
        COLOR_ORANGE, COLOR_YELLOW, COLOR_YELLOW, COLOR_WHITE, COLOR_WHITE,
    };
    return by_tenths[ratio];
}

// A picture packed as attr * 256 + char.
static void unpack_picture(u16b pict, byte *a, char *c)
{
    *a = static_cast<byte>(pict >> 8);
    *c = static_cast<char>(pict & 0xFF);
}

void grid_data_as_text(const grid_data *g, byte *ap, char *cp, byte *tap, char *tcp)
{
    const feature_type &f = f_info[g->f_idx];
    byte a = f.x_attr;
    char c = static_cast<char>(f.x_char);
    const bool floor_like = feat_is_floor_like(static_cast<int>(g->f_idx));

    if (g->trap_border && g->f_idx == FEAT_FLOOR) a = COLOR_L_GREEN;
    if (floor_like && op_ptr->opt[OPT_view_special_lite])
        special_lighting_floor(&a, &c, g->lighting, g->in_view);
    if (!floor_like && op_ptr->opt[OPT_view_granite_lite]) {
        special_wall_display(&a, &c, g->in_view, static_cast<int>(g->f_idx));
    }
    *tap = a;
    *tcp = c;

    if (g->first_k_idx) {
        if (g->hallucinate) {
            unpack_picture(hallucinatory_object(), &a, &c);
        } else {
            kind_picture(&k_info[g->first_k_idx], &a, &c);
            if (op_ptr->opt[OPT_show_piles] && g->multiple_objects) {
                a = k_info[0].x_attr;
                c = static_cast<char>(k_info[0].x_char);
            }
        }
    }

    if (g->m_idx) {
        if (g->hallucinate) {
            unpack_picture(hallucinatory_monster(), &a, &c);
        } else {
            monster_picture(r_info[mon_list[g->m_idx].race_idx], &a, &c);
        }
    } else if (g->is_player) {
        a = r_info[0].x_attr;
        c = static_cast<char>(r_info[0].x_char);
        if (op_ptr->opt[OPT_hp_changes_color] && arg_graphics == 0) a = player_health_color();
    }

    *ap = a;
    *cp = c;
}
