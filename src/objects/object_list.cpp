// The level's object list: records handed out and freed, floor piles and monster chains
// linked through next_object, the squeeze that closes holes, and the wipe of a level.
#include "objects/object.h"

#include "core/rand.h"
#include "data/limits.h"
#include "game/game_state.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/sight.h"
#include "world/terrain.h"

// Hands out and frees records of one array, linked by index into chains that start at a grid's
// cave_o_idx or a monster's held_o_idx. A record that moves must therefore have its index
// rewritten wherever it is stored. Freeing zeroes a record and lowers o_cnt; the hole stays below
// o_max until o_pop reuses it, compact_objects closes it or wipe_o_list resets the list.
object_type *o_list = nullptr;
s16b o_max = 1;
s16b o_cnt = 0;

void object_wipe(object_type *o)
{
    *o = object_type{};
}

void object_copy(object_type *dst, const object_type *src)
{
    *dst = *src;
}

void object_prep(object_type *o, int k_idx)
{
    const object_kind *k = &k_info[k_idx];
    object_wipe(o);
    o->k_idx = static_cast<s16b>(k_idx);
    o->tval = k->tval;
    o->sval = k->sval;
    o->pval = k->pval;
    // The roll replaces the kind's pval: charge_base 5 with 2 dice of 4 sides gives 7 to 13
    // charges.
    if (k->tval == TV_STAFF || k->tval == TV_WAND)
        o->pval = static_cast<s16b>(k->charge_base + damroll(k->charge_dice, k->charge_sides));
    o->number = 1;
    o->weight = k->weight;
    o->to_hit = k->to_h;
    o->to_dam = k->to_d;
    o->to_ac = k->to_a;
    o->ac = k->ac;
    o->dice_num = k->dd;
    o->dice_sides = k->ds;
    if (k->flags4 & TR4_LIGHT_CURSE) o->flags4 |= TR4_LIGHT_CURSE;
}

static int list_capacity()
{
    return z_info ? z_info->o_max : 0;
}

// Holes are searched only once o_max has reached the capacity. The caller must set the record's
// k_idx before the next call, or the search may hand out the same hole again.
s16b o_pop()
{
    if (o_max < list_capacity()) {
        o_cnt++;
        return o_max++;
    }
    for (s16b i = 1; i < o_max; i++) {
        if (o_list[i].k_idx) continue;
        o_cnt++;
        return i;
    }
    if (character_dungeon) msg_print("Too many objects!");
    return 0;
}

object_type *get_first_object(int y, int x)
{
    if (!in_bounds(y, x)) return nullptr;
    const s16b o_idx = cave_o_idx[y][x];
    return o_idx ? &o_list[o_idx] : nullptr;
}

object_type *get_next_object(const object_type *o)
{
    return o->next_object ? &o_list[o->next_object] : nullptr;
}

int scan_floor(int *items, int max, int y, int x, int mode)
{
    if (!in_bounds(y, x)) return 0;
    int num = 0;
    for (s16b i = cave_o_idx[y][x]; i && num < max; i = o_list[i].next_object) {
        const object_type *o = &o_list[i];
        // Rejected objects do not count towards max and do not end the walk, even with
        // SCAN_FLOOR_FIRST.
        if ((mode & SCAN_FLOOR_TESTED) && !item_tester_okay(o)) continue;
        if ((mode & SCAN_FLOOR_SEEN) && (!o->marked || squelch_hide_item(o))) continue;
        items[num++] = i;
        if (mode & SCAN_FLOOR_FIRST) break;
    }
    return num;
}

// The head of the chain or pile that holds object i.
static s16b *chain_head(const object_type *o)
{
    if (o->held_by_monster) return &mon_list[o->held_by_monster].held_o_idx;
    return &cave_o_idx[o->y][o->x];
}

void excise_object_idx(int i)
{
    object_type *o = &o_list[i];
    // link points at the index that leads to the current record, the head or a next_object, so
    // removing the head needs no separate case.
    s16b *link = chain_head(o);
    while (*link && *link != i)
        link = &o_list[*link].next_object;
    if (!*link) return;
    *link = o->next_object;
    o->next_object = 0;
}

void delete_object_idx(int i)
{
    object_type *o = &o_list[i];
    // Unlinking and redrawing need the record's position and holder, so the wipe comes last.
    excise_object_idx(i);
    if (!o->held_by_monster) lite_spot(o->y, o->x);
    object_wipe(o);
    o_cnt--;
}

void delete_object(int y, int x)
{
    if (!in_bounds(y, x)) return;
    s16b next;
    for (s16b i = cave_o_idx[y][x]; i; i = next) {
        // Read before the wipe zeroes it.
        next = o_list[i].next_object;
        object_wipe(&o_list[i]);
        o_cnt--;
    }
    cave_o_idx[y][x] = 0;
    lite_spot(y, x);
}

void compact_objects_aux(int from, int to)
{
    // Without this return the final wipe would erase the record.
    if (from == to) return;
    // A record in mid-chain is referred to only by another record's next_object, so the whole list
    // is searched.
    for (int i = 1; i < o_max; i++) {
        object_type *o = &o_list[i];
        if (o->k_idx && o->next_object == from) o->next_object = static_cast<s16b>(to);
    }
    object_type *o = &o_list[from];
    if (o->held_by_monster) {
        monster_type *m = &mon_list[o->held_by_monster];
        if (m->held_o_idx == from) m->held_o_idx = static_cast<s16b>(to);
    } else if (cave_o_idx[o->y][o->x] == from) {
        cave_o_idx[o->y][o->x] = static_cast<s16b>(to);
    }
    object_copy(&o_list[to], o);
    object_wipe(o);
}

// Moves the last record into every hole, so the live ones fill 1 to o_cnt.
static void squeeze_objects()
{
    // Going down, the records above i are already live. With 1, 3 and 5 live and o_max 6, record 5
    // moves to 4, then 4 to 2, which leaves 1 to 3 and o_max 4.
    for (int i = o_max - 1; i >= 1; i--) {
        if (o_list[i].k_idx) continue;
        compact_objects_aux(o_max - 1, i);
        o_max--;
    }
}

// Whether pass cnt of the compaction spares object i.
static bool compaction_spares(const object_type *o, int cnt)
{
    const object_kind *k = &k_info[o->k_idx];
    // Pass 1 spares kinds above level 5 and objects nearer than 95; pass 10 those above 50 or
    // nearer than 50; from pass 20 distance no longer counts. Squelched kinds get neither
    // protection.
    const int level_limit = 5 * cnt;
    const int distance_limit = 5 * (20 - cnt);
    if (k->level > level_limit && !k->squelch) return true;

    int y = o->y, x = o->x;
    if (o->held_by_monster) {
        const monster_type *m = &mon_list[o->held_by_monster];
        y = m->grid_y;
        x = m->grid_x;
        if (Rand_div(100) < 90 && !k->squelch) return true;
    }
    if (distance_limit > 0 && distance(p_ptr->pos_y, p_ptr->pos_x, y, x) < distance_limit && !k->squelch)
        return true;

    // Rand_div(100) is below 100, so artifacts stay until pass 1000; others that get this far go
    // one time in ten.
    const u32b survival = (o->name1 && cnt < 1000) ? 100 : 90;
    return Rand_div(100) < survival;
}

void compact_objects(int size)
{
    // More than the live objects can never be deleted: asking for it would never end.
    if (size > o_cnt) size = o_cnt;
    if (size > 0) {
        msg_print("Compacting objects...");
        for (int i = 1; i < o_max && size > 0; i++) {
            const object_type *o = &o_list[i];
            if (!o->k_idx) continue;
            if (o->tval == TV_GOLD || squelch_item_ok(o)) {
                delete_object_idx(i);
                size--;
            }
        }
        for (int cnt = 1; size > 0; cnt++) {
            for (int i = 1; i < o_max && size > 0; i++) {
                const object_type *o = &o_list[i];
                if (!o->k_idx || compaction_spares(o, cnt)) continue;
                delete_object_idx(i);
                size--;
            }
        }
    }
    squeeze_objects();
}

void wipe_o_list()
{
    for (int i = 1; i < o_max; i++) {
        object_type *o = &o_list[i];
        if (!o->k_idx) continue;
        if (o->name1) {
            // An artifact the player never learnt may be found again.
            if (!object_is_known(o)) a_info[o->name1].cur_num = 0;
            history_lose_artifact(o->name1);
        }
        // The whole list goes, so zeroing the heads is enough and no chain needs unlinking.
        if (o->held_by_monster)
            mon_list[o->held_by_monster].held_o_idx = 0;
        else
            cave_o_idx[o->y][o->x] = 0;
        object_wipe(o);
    }
    o_max = 1;
    o_cnt = 0;
}
