// The placers of level generation: staircases, rubble, objects and gold on random grids,
// and the player's starting grid.
#include "world/generate.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/floor.h"
#include "objects/object.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/monster.h"
#include "world/trap.h"

// The deepest level; at and beyond it staircases lead only up.
static constexpr int MAX_DEPTH = 127;
// Draws of one pass of alloc_stairs before it asks for one wall fewer.
static constexpr int STAIR_PASS_DRAWS = 3001;

bool cave_empty_floor(int y, int x)
{
    // The exact match turns down hidden traps too, although they look like floor. The coordinates
    // are not tested, so the caller must pass a grid of the level.
    return cave_feat[y][x] == FEAT_FLOOR && !cave_o_idx[y][x] && !cave_m_idx[y][x];
}

// Counts 0 to 4. Only granite and permanent walls count, as they are numbered from
// FEAT_GRANITE_FILL up; doors, rubble and mineral veins do not. The neighbours are read without a
// bounds test, so the grid must not lie on the edge of the map.
int next_to_walls(int y, int x)
{
    int k = 0;
    if (cave_feat[y + 1][x] >= FEAT_GRANITE_FILL) k++;
    if (cave_feat[y - 1][x] >= FEAT_GRANITE_FILL) k++;
    if (cave_feat[y][x + 1] >= FEAT_GRANITE_FILL) k++;
    if (cave_feat[y][x - 1] >= FEAT_GRANITE_FILL) k++;
    return k;
}

// The staircase a level allows in place of the one asked for.
static int stair_feature_for_depth(int feat)
{
    int depth = p_ptr->depth;
    if (depth == 0) return FEAT_DOWN_STAIR;
    // Neither a quest level nor the deepest one gets a way down, whatever was asked for.
    if (is_quest(depth) || depth >= MAX_DEPTH) return FEAT_UP_STAIR;
    return feat;
}

void alloc_stairs(int feat, int num, int walls)
{
    // Settled once, so all the staircases of one call are of the same kind.
    feat = stair_feature_for_depth(feat);
    for (int i = 0; i < num; i++) {
        // Draws made with no wall required: past the bound no grid will ever do.
        long bare_draws = 0;
        long draws = 0;
        bool placed = false;
        while (!placed) {
            // A pass that places nothing lowers the requirement by one. With walls at 2, 3001
            // draws look for two walls, 3001 more for one, and the rest take any empty floor until
            // GEN_SEARCH_DRAWS is reached.
            for (int j = 0; j < STAIR_PASS_DRAWS && !placed; j++) {
                if (walls == 0) {
                    // This leaves only the inner loop; the same test after it ends the search.
                    if (bare_draws == GEN_SEARCH_DRAWS) break;
                    bare_draws++;
                }
                draws++;
                int y = static_cast<int>(Rand_div(DUNGEON_HGT));
                int x = static_cast<int>(Rand_div(DUNGEON_WID));
                // The order matters: the border is permanent wall, so the floor test rejects edge
                // grids before next_to_walls would read outside the map.
                if (!cave_empty_floor(y, x) || next_to_walls(y, x) < walls) continue;
                cave_set_feat(y, x, feat);
                placed = true;
            }
            if (bare_draws == GEN_SEARCH_DRAWS) break;
            // The lowered requirement stays for the staircases still to come, so they do not
            // repeat passes that have already failed.
            if (walls > 0) walls--;
        }
        gen_note_draws(GEN_SEARCH_STAIRS, draws);
        // Tested by the flag and not by the count, because the very last draw allowed may have
        // succeeded.
        if (!placed) {
            gen_abandon("no grid for a staircase");
            return;
        }
    }
}

// Whether the grid fits alloc_object's placement set.
static bool alloc_object_fits(int set, int y, int x)
{
    bool in_room = cave_info[y][x] & INFO_ROOM;
    switch (set) {
    case ALLOC_WHERE_CORRIDOR: return !in_room;
    case ALLOC_WHERE_ROOM: return in_room;
    default: return true;
    }
}

void gen_draw_any_grid(int *yp, int *xp)
{
    *yp = static_cast<int>(Rand_div(DUNGEON_HGT));
    *xp = static_cast<int>(Rand_div(DUNGEON_WID));
}

void gen_grid_near(int y, int x, int dy, int dx, int *yp, int *xp)
{
    // Rand_div(2 * dy + 1) gives 0 to 2 * dy, so the offset runs evenly from -dy to dy: with dy at
    // 2, from -2 to 2. The loop ends only if some grid of that rectangle is in bounds, so the
    // centre should be a grid of the level.
    do {
        *yp = y + static_cast<int>(Rand_div(2 * dy + 1)) - dy;
        *xp = x + static_cast<int>(Rand_div(2 * dx + 1)) - dx;
    } while (!in_bounds(*yp, *xp));
}

int alloc_object(int set, int typ, int num, int depth)
{
    // Evaluated afresh for each item, so a grid that received rubble or an object earlier in the
    // loop no longer fits.
    auto fits = [set](int y, int x) { return cave_empty_floor(y, x) && alloc_object_fits(set, y, x); };
    for (int k = 0; k < num; k++) {
        int y;
        int x;
        if (!gen_search_grid(GEN_SEARCH_OBJECT, "no grid for an object", gen_draw_any_grid, fits, &y, &x)) {
            return num;
        }
        switch (typ) {
        case ALLOC_WHAT_RUBBLE: place_rubble(y, x); break;
        case ALLOC_WHAT_TRAP: place_trap(y, x); break;
        case ALLOC_WHAT_GOLD: place_gold(y, x, depth); break;
        case ALLOC_WHAT_OBJECT: place_object(y, x, depth, false, false); break;
        default: break;
        }
    }
    return num;
}

// The player's grid is drawn inside the border.
static void player_spot_draw(int *yp, int *xp)
{
    *yp = rand_range(1, DUNGEON_HGT - 2);
    *xp = rand_range(1, DUNGEON_WID - 2);
}

static bool player_spot_fits(int y, int x)
{
    // Vault grids are left out, so the player never starts inside one.
    return cave_empty_floor(y, x) && !(cave_info[y][x] & INFO_VAULT);
}

void new_player_spot()
{
    int y;
    int x;
    if (!gen_search_grid(GEN_SEARCH_PLAYER, "no grid for the player", player_spot_draw, player_spot_fits, &y,
                         &x)) {
        return;
    }

    if (!op_ptr->opt[OPT_adult_no_stairs]) {
        // At most one staircase is made, and down goes first if both are wanted. Clearing the flag
        // keeps the next level from getting a staircase for the same request.
        if (p_ptr->create_down_stair) {
            cave_set_feat(y, x, FEAT_DOWN_STAIR);
            p_ptr->create_down_stair = false;
        } else if (p_ptr->create_up_stair) {
            cave_set_feat(y, x, FEAT_UP_STAIR);
            p_ptr->create_up_stair = false;
        }
    }
    player_place(y, x);
}

// A floor grid of the level without objects: where objects may be dropped.
static bool place_object_okay(int y, int x)
{
    // The bounds test comes first because it guards the two array reads. Monsters are not looked
    // at, so an object may be put under one.
    return in_bounds(y, x) && cave_feat[y][x] == FEAT_FLOOR && !cave_o_idx[y][x];
}

void place_object(int y, int x, int level, bool good, bool great)
{
    if (!place_object_okay(y, x)) return;
    object_type scratch;
    object_wipe(&scratch);
    // Making an object can fail; the grid then simply stays empty.
    if (!make_object(&scratch, level, good, great)) return;
    scratch.origin = ORIGIN_FLOOR;
    scratch.origin_depth = static_cast<byte>(p_ptr->depth);
    // An artifact that found no room may be generated again.
    if (!floor_carry(y, x, &scratch) && scratch.name1) a_info[scratch.name1].cur_num = 0;
}

void place_gold(int y, int x, int level)
{
    if (!place_object_okay(y, x)) return;
    object_type scratch;
    object_wipe(&scratch);
    make_gold(&scratch, level, -1);
    floor_carry(y, x, &scratch);
}

void place_rubble(int y, int x)
{
    // Replaces whatever feature is there without a test, so the caller chooses a fitting grid, as
    // alloc_object does.
    cave_set_feat(y, x, FEAT_RUBBLE);
}

void place_up_stairs(int y, int x)
{
    cave_set_feat(y, x, FEAT_UP_STAIR);
}

void place_down_stairs(int y, int x)
{
    cave_set_feat(y, x, FEAT_DOWN_STAIR);
}

void place_random_stairs(int y, int x)
{
    // Does nothing on a grid that is not plain floor or that holds an object, so a caller cannot
    // count on a staircase being there afterwards.
    if (cave_feat[y][x] != FEAT_FLOOR || cave_o_idx[y][x]) return;
    int depth = p_ptr->depth;
    if (depth == 0) {
        place_down_stairs(y, x);
    } else if (is_quest(depth) || depth >= MAX_DEPTH) {
        place_up_stairs(y, x);
    } else if (Rand_div(100) < 50) {
        place_down_stairs(y, x);
    } else {
        place_up_stairs(y, x);
    }
}
