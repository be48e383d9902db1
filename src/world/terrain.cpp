// Terrain changes, the map memory and the map-wide lighting.
#include "world/terrain.h"

#include "game/game_state.h"
#include "objects/object.h"
#include "player/player.h"
#include "ui/game_event.h"
#include "world/feature.h"
#include "world/grid.h"

// Keeps the feature map, the light and memory flags in cave_info and the marks on floor objects in
// agreement when terrain or light changes. cave_set_feat handles one grid and passes it through
// note_spot and lite_spot, while the map-wide functions write the flags directly and finish with
// request_map_refresh, which only sets update and redraw bits for later.
bool no_lite()
{
    return !(cave_info[p_ptr->pos_y][p_ptr->pos_x] & INFO_SEEN);
}

bool cave_valid_bold(int y, int x)
{
    int feat = cave_feat[y][x];
    if (feat_is_permanent(feat)) return false;
    if (feat == FEAT_UP_STAIR || feat == FEAT_DOWN_STAIR) return false;
    if (feat >= FEAT_SHOP_FIRST && feat <= FEAT_SHOP_LAST) return false;
    for (const object_type *o = get_first_object(y, x); o; o = get_next_object(o)) {
        if (o->name1) return false;
    }
    return true;
}

void cave_set_feat(int y, int x, int feat)
{
    cave_feat[y][x] = static_cast<byte>(feat);
    // los and project_path read INFO_WALL rather than the feature, so a feature written without
    // this step would leave sight and projections following the old terrain.
    if (feat_blocks_sight(feat)) {
        cave_info[y][x] |= INFO_WALL;
    } else {
        cave_info[y][x] &= static_cast<byte>(~INFO_WALL);
    }
    if (character_dungeon) {
        // Memory is updated before the redraw is asked for, so the display can show the new state.
        note_spot(y, x);
        lite_spot(y, x);
    }
}

void note_spot(int y, int x)
{
    byte &info = cave_info[y][x];
    if (!(info & INFO_SEEN)) return;
    // Objects come before the INFO_MARK test because a new object may lie on a grid already
    // remembered.
    for (object_type *o = get_first_object(y, x); o; o = get_next_object(o)) {
        o->marked = true;
    }
    if (info & INFO_MARK) return;
    if (!feat_is_floor_like(cave_feat[y][x])) {
        info |= INFO_MARK;
    } else if (((info & INFO_GLOW) && op_ptr->opt[OPT_view_perma_grids]) ||
               op_ptr->opt[OPT_view_torch_grids]) {
        info |= INFO_MARK;
    }
}

void lite_spot(int y, int x)
{
    event_signal_point(GE_MAP, x, y);
}

// Every object on the floor (not carried) is noticed, or forgotten.
static void mark_floor_objects(bool marked)
{
    // Entry 0 is skipped, and k_idx 0 marks an unused slot.
    for (int i = 1; i < o_max; i++) {
        object_type *o = &o_list[i];
        if (o->k_idx && !o->held_by_monster) o->marked = marked;
    }
}

// What a map-wide change of light or memory asks of the player's update and redraw.
static void request_map_refresh()
{
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS;
    p_ptr->redraw |= PR_MAP | PR_MONLIST | PR_ITEMLIST;
}

void wiz_lite()
{
    mark_floor_objects(true);
    // With view_torch_grids on, floors are lit here but not marked; note_spot marks them once they
    // are seen.
    bool mark_floor = op_ptr->opt[OPT_view_perma_grids] && !op_ptr->opt[OPT_view_torch_grids];
    // Leaving out the outermost ring keeps the neighbour offsets below inside the arrays. Rock
    // with no open ground beside it stays unlit and unmarked.
    for (int y = 1; y < DUNGEON_HGT - 1; y++) {
        for (int x = 1; x < DUNGEON_WID - 1; x++) {
            if (!feat_is_open_ground(cave_feat[y][x])) continue;
            for (int i = 0; i < 9; i++) {
                int yy = y + ddy_ddd[i];
                int xx = x + ddx_ddd[i];
                byte &info = cave_info[yy][xx];
                info |= INFO_GLOW;
                if (!feat_is_floor_like(cave_feat[yy][xx]) || mark_floor) info |= INFO_MARK;
            }
        }
    }
    request_map_refresh();
}

void wiz_dark()
{
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            // Only memory and INFO2_DTRAP are cleared; INFO_GLOW stays, so lit grids remain lit.
            cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
            cave_info2[y][x] &= static_cast<byte>(~INFO2_DTRAP);
        }
    }
    mark_floor_objects(false);
    request_map_refresh();
}

void town_illuminate(bool daytime)
{
    bool perma = op_ptr->opt[OPT_view_perma_grids];
    for (int y = 0; y < TOWN_HEIGHT; y++) {
        for (int x = 0; x < TOWN_WIDTH; x++) {
            byte &info = cave_info[y][x];
            if (!feat_is_floor_like(cave_feat[y][x])) {
                info |= INFO_GLOW | INFO_MARK;
            } else if (daytime) {
                info |= INFO_GLOW;
                if (perma) info |= INFO_MARK;
            } else {
                info &= static_cast<byte>(~INFO_GLOW);
                if (perma) info &= static_cast<byte>(~INFO_MARK);
            }
        }
    }
    // This must follow the first pass, which at night would darken the floor around the entrances
    // again. The entrances must already be placed, as town_gen does by calling town_gen_hack
    // first.
    for (int y = 0; y < TOWN_HEIGHT; y++) {
        for (int x = 0; x < TOWN_WIDTH; x++) {
            int feat = cave_feat[y][x];
            if (feat < FEAT_SHOP_FIRST || feat > FEAT_SHOP_LAST) continue;
            for (int i = 0; i < 8; i++) {
                byte &info = cave_info[y + ddy_ddd[i]][x + ddx_ddd[i]];
                info |= INFO_GLOW;
                if (perma) info |= INFO_MARK;
            }
        }
    }
    request_map_refresh();
}
