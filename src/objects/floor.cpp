// Floor piles: merging, the 23-object limit (a squelched object gives way), and the scatter
// of a dropped object over the grids within three steps that it can roll to.
#include "objects/floor.h"

#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"

// Sound of an object landing.
static constexpr int SOUND_DROP = 4;
// Steps an artifact wanders near its drop grid before it looks anywhere on the level, and
// the steps after which a level without an empty floor grid gives up.
static constexpr int WANDER_NEAR_STEPS = 1000;
static constexpr int WANDER_MAX_STEPS = 100000;

static bool no_stacking()
{
    return op_ptr->opt[OPT_adult_no_stacking];
}

int floor_get_idx_oldest_squelched(int y, int x)
{
    int oldest = 0;
    for (s16b i = cave_o_idx[y][x]; i; i = o_list[i].next_object)
        if (squelch_hide_item(&o_list[i])) oldest = i;
    return oldest;
}

int floor_carry(int y, int x, const object_type *o)
{
    int count = 0;
    for (s16b i = cave_o_idx[y][x]; i; i = o_list[i].next_object) {
        if (object_similar(&o_list[i], o)) {
            object_absorb(&o_list[i], o);
            return i;
        }
        count++;
    }
    if (no_stacking() && count) return 0;
    if (count >= MAX_FLOOR_STACK) {
        const int oldest = floor_get_idx_oldest_squelched(y, x);
        if (!oldest) return 0;
        delete_object_idx(oldest);
    }

    const s16b idx = o_pop();
    if (!idx) return 0;
    object_type *placed = &o_list[idx];
    object_copy(placed, o);
    placed->y = static_cast<byte>(y);
    placed->x = static_cast<byte>(x);
    placed->held_by_monster = 0;
    placed->next_object = cave_o_idx[y][x];
    cave_o_idx[y][x] = idx;
    note_spot(y, x);
    lite_spot(y, x);
    return idx;
}

// The verb ending for the object's count: "s" for one.
static const char *verb_s(const object_type *o)
{
    return o->number == 1 ? "s" : "";
}

// The best grid within three steps of (y, x) for o, or false when none will take it.
static bool choose_drop_grid(const object_type *o, int y, int x, int *by, int *bx)
{
    int best_score = -1;
    int ties = 0;
    bool found = false;
    for (int dy = -3; dy <= 3; dy++) {
        for (int dx = -3; dx <= 3; dx++) {
            const int d = dy * dy + dx * dx;
            if (d > 10) continue;
            const int ty = y + dy, tx = x + dx;
            if (!in_bounds_fully(ty, tx) || !los(y, x, ty, tx) || cave_feat[ty][tx] != FEAT_FLOOR) continue;

            int shown = 0, hidden = 0;
            bool merges = false;
            for (s16b i = cave_o_idx[ty][tx]; i; i = o_list[i].next_object) {
                if (squelch_hide_item(&o_list[i]))
                    hidden++;
                else
                    shown++;
                if (object_similar(&o_list[i], o)) merges = true;
            }
            if (!merges) shown++;
            if (no_stacking() && shown > 1) continue;
            if (shown + hidden > MAX_FLOOR_STACK && !floor_get_idx_oldest_squelched(ty, tx)) continue;

            const int score = 1000 - (d + 5 * shown);
            if (score < best_score) continue;
            if (score > best_score) ties = 0;
            best_score = score;
            ties++;
            if (ties > 1 && Rand_div(static_cast<u32b>(ties)) != 0) continue;
            *by = ty;
            *bx = tx;
            found = true;
        }
    }
    return found;
}

// An artifact that found no place wanders until it finds an empty floor grid: near the
// drop grid at first, then anywhere on the level. False when the level has no such grid.
static bool wander_artifact(int *y, int *x)
{
    for (int step = 0; step < WANDER_MAX_STEPS; step++) {
        int ty, tx;
        if (step < WANDER_NEAR_STEPS) {
            ty = *y + static_cast<int>(Rand_div(3)) - 1;
            tx = *x + static_cast<int>(Rand_div(3)) - 1;
        } else {
            ty = static_cast<int>(Rand_div(DUNGEON_HGT));
            tx = static_cast<int>(Rand_div(DUNGEON_WID));
        }
        if (!in_bounds(ty, tx) || cave_feat[ty][tx] != FEAT_FLOOR) continue;
        *y = ty;
        *x = tx;
        if (!cave_o_idx[ty][tx]) return true;
    }
    return false;
}

void drop_near(const object_type *o, int chance, int y, int x)
{
    char name[80];
    object_desc(name, sizeof(name), o, false, 0);
    const bool artifact = o->name1 != 0;

    if (!artifact && static_cast<int>(Rand_div(100)) < chance) {
        msg_format("The %s break%s.", name, verb_s(o));
        return;
    }

    int by = y, bx = x;
    bool placed = true;
    if (!choose_drop_grid(o, y, x, &by, &bx)) {
        if (!artifact) {
            msg_format("The %s disappear%s.", name, verb_s(o));
            if (p_ptr->wizard) msg_print("Breakage (no floor space).");
            return;
        }
        by = y;
        bx = x;
        placed = wander_artifact(&by, &bx);
    }

    if (!placed || !floor_carry(by, bx, o)) {
        msg_format("The %s disappear%s.", name, verb_s(o));
        if (p_ptr->wizard) msg_print("Breakage (too many objects).");
        if (artifact) a_info[o->name1].cur_num = 0;
        return;
    }

    sound(SOUND_DROP);
    if (chance && cave_m_idx[by][bx] < 0) msg_print("You feel something roll beneath your feet.");
}

void floor_item_charges(int item)
{
    const object_type *o = &o_list[item];
    if (o->tval != TV_STAFF && o->tval != TV_WAND) return;
    if (!object_is_known(o)) return;
    msg_format("There are %d charge%s remaining.", o->pval, o->pval == 1 ? "" : "s");
}

void floor_item_describe(int item)
{
    char name[80];
    object_desc(name, sizeof(name), &o_list[item], true, ODESC_FULL);
    msg_format("You see %s.", name);
}

void floor_item_increase(int item, int n)
{
    object_type *o = &o_list[item];
    int number = o->number + n;
    if (number > 255) number = 255;
    if (number < 0) number = 0;
    o->number = static_cast<byte>(number);
}

void floor_item_optimize(int item)
{
    const object_type *o = &o_list[item];
    if (!o->k_idx || o->number) return;
    delete_object_idx(item);
}
