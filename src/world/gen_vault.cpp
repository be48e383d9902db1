// Vaults: hand-drawn templates stamped into the level, terrain first and then their
// monsters and objects, so that every monster stands on finished ground.
#include "world/gen_room.h"

#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/terrain.h"
#include "world/trap.h"
#include "world/vault.h"

// The map's first pass: the ground of one character.
static void vault_terrain(int y, int x, char c)
{
    // Floor goes down for every character drawn, so those that only vault_inhabit handles still
    // get ground to stand on. The cases below overwrite it where needed.
    cave_set_feat(y, x, FEAT_FLOOR);
    // INFO_ROOM makes try_door refuse these grids and build_tunnel cross them without digging,
    // except at the outer granite of '%', which it may pierce.
    cave_info[y][x] |= INFO_ROOM | INFO_VAULT;
    switch (c) {
    case '#': cave_set_feat(y, x, FEAT_GRANITE_INNER); break;
    case '%': cave_set_feat(y, x, FEAT_GRANITE_OUTER); break;
    case 'X': cave_set_feat(y, x, FEAT_PERM_INNER); break;
    case '+': cave_set_feat(y, x, FEAT_SECRET_DOOR); break;
    case '^': place_trap(y, x); break;
    case '*':
        if (Rand_div(100) < 75) {
            place_object(y, x, p_ptr->depth, false, false);
        } else {
            place_trap(y, x);
        }
        break;
    default: break;
    }
}

// The map's second pass: the monsters and treasure of one character.
static void vault_inhabit(int y, int x, char c)
{
    int depth = p_ptr->depth;
    switch (c) {
    case '&': place_monster(y, x, depth + 5, true, true); break;
    case ',':
        // The two rolls are independent: one time in four the grid gets both attempts, and one
        // time in four neither.
        if (Rand_div(100) < 50) place_monster(y, x, depth + 3, true, true);
        if (Rand_div(100) < 50) place_object(y, x, depth + 7, false, false);
        break;
    case '8':
        place_monster(y, x, depth + 40, true, true);
        place_object(y, x, depth + 20, true, false);
        break;
    case '9':
        place_monster(y, x, depth + 9, true, true);
        place_object(y, x, depth + 7, true, false);
        break;
    case '@': place_monster(y, x, depth + 11, true, true); break;
    default: break;
    }
}

// The data must hold ymax * xmax characters with no row separators, because t advances once per
// grid. A height of 11 at yval 20 covers rows 15 to 25; a height of 10 covers 15 to 24.
void build_vault(int yval, int xval, int ymax, int xmax, const char *data)
{
    int top = yval - ymax / 2;
    int left = xval - xmax / 2;
    for (int pass = 0; pass < 2; pass++) {
        const char *t = data;
        for (int dy = 0; dy < ymax; dy++) {
            for (int dx = 0; dx < xmax; dx++, t++) {
                // A blank keeps whatever ground was there and gets no room or vault flags, which
                // lets a vault have an irregular outline.
                if (*t == ' ') continue;
                if (pass == 0) {
                    vault_terrain(top + dy, left + dx, *t);
                } else {
                    vault_inhabit(top + dy, left + dx, *t);
                }
            }
        }
    }
}

// A random template of the type; room_build refuses vault rooms when there is none.
static const vault_type *vault_choose(int type)
{
    // Drawing again until the type matches gives each template of that type the same chance.
    while (true) {
        const vault_type *v = &v_info[Rand_div(z_info->v_max)];
        if (v->type == type) return v;
    }
}

static void build_vault_room(int yval, int xval, int type, const char *kind)
{
    const vault_type *v = vault_choose(type);
    if (op_ptr->opt[OPT_cheat_room]) msg_format("%s (%s)", kind, v_name + v->name);
    // The sum feeds calculate_feeling once the level is built; clear_cave zeroes it before each
    // pass.
    rating = static_cast<s16b>(rating + v->rating);
    int depth = p_ptr->depth;
    // The flag is certain up to depth 59, where the draw cannot exceed 19 * 19 + 1 = 362. Beyond
    // that it grows rarer: at depth 100 the draw runs to 3601, so 399 chances in 3601 remain.
    if (depth <= 50 ||
        static_cast<int>(Rand_div(static_cast<u32b>((depth - 40) * (depth - 40) + 1))) + 1 < 400) {
        good_item_flag = true;
    }
    build_vault(yval, xval, v->height, v->width, v_text + v->text);
}

void build_type7(int yval, int xval)
{
    build_vault_room(yval, xval, VAULT_LESSER, "Lesser vault");
}

void build_type8(int yval, int xval)
{
    build_vault_room(yval, xval, VAULT_GREATER, "Greater vault");
}
