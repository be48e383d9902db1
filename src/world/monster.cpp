// The live monsters of the level: slots of the monster list, compaction, carried objects
// and the exchange of occupants.
#include "world/monster.h"

#include <cstring>

#include "core/memory.h"
#include "core/rand.h"
#include "data/limits.h"
#include "game/disturb.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/stack.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_update.h"
#include "world/monster_race.h"
#include "world/target.h"
#include "world/terrain.h"

// Slot 0 is never handed out, so index 0 can mean "no monster" in cave_m_idx, in the target and in
// the functions that return an index. That is why mon_max starts at 1 and the scans begin there.
monster_type *mon_list = nullptr;
s16b mon_max = 1;
s16b mon_cnt = 0;
s16b num_repro = 0;
bool shimmer_monsters = false;
bool repair_mflag_nice = false;
bool repair_mflag_show = false;
bool repair_mflag_mark = false;

void mon_list_init()
{
    mon_list_free();
    std::size_t size = sizeof(monster_type) * z_info->m_max;
    mon_list = static_cast<monster_type *>(mem_alloc(size));
    // Zeroed records have race_idx 0, which marks every slot as free.
    std::memset(mon_list, 0, size);
}

void mon_list_free()
{
    mon_list = static_cast<monster_type *>(mem_free(mon_list));
    mon_max = 1;
    mon_cnt = 0;
    num_repro = 0;
    shimmer_monsters = false;
    repair_mflag_nice = repair_mflag_show = repair_mflag_mark = false;
}

// The slot is counted in mon_cnt at once, but stays free to every scan until its race_idx is set.
// The caller must fill it before anything else asks for a slot, or a full list could hand out the
// same one twice.
s16b mon_pop()
{
    // Hand out new slots while there are any; holes are reused only once the list is full.
    if (mon_max < z_info->m_max) {
        mon_cnt++;
        return mon_max++;
    }
    for (s16b i = 1; i < mon_max; i++) {
        if (mon_list[i].race_idx) continue;
        mon_cnt++;
        return i;
    }
    if (character_dungeon) msg_print("Too many monsters!");
    return 0;
}

s16b monster_place(int y, int x, const monster_type *mon)
{
    // The grid is tested before a slot is taken, so a refusal leaves mon_cnt unchanged.
    if (cave_m_idx[y][x] != 0) return 0;
    s16b i = mon_pop();
    if (!i) return 0;
    cave_m_idx[y][x] = i;
    monster_type *placed = &mon_list[i];
    *placed = *mon;
    placed->grid_y = static_cast<byte>(y);
    placed->grid_x = static_cast<byte>(x);
    // update_mon reads the record's race and grid and measures the distance from it, so it can run
    // only after these are filled in.
    update_mon(i, true);

    monster_race *race = &r_info[placed->race_idx];
    if (race->flags0 & RF0_ATTR_MULTI) shimmer_monsters = true;
    if (race->flags1 & RF1_MULTIPLY) num_repro++;
    race->cur_num++;
    return i;
}

// Leaves a hole and does not lower mon_max, so a scan by index can delete as it goes, as
// compact_monsters does. A slot that is already free is ignored, which keeps the counters right on
// a repeated call.
void delete_monster_idx(int i)
{
    monster_type *mon = &mon_list[i];
    if (!mon->race_idx) return;
    monster_race *race = &r_info[mon->race_idx];
    race->cur_num--;
    if (race->flags1 & RF1_MULTIPLY) num_repro--;
    if (target_get_monster() == i) target_set_monster(0);
    if (p_ptr->health_who == i) health_track(0);

    int y = mon->grid_y;
    int x = mon->grid_x;
    cave_m_idx[y][x] = 0;
    // What it carries goes with it: a dying monster drops its objects before this.
    for (s16b o = mon->held_o_idx, next; o; o = next) {
        // The link is read first because deleting the object gives up the record that holds it.
        next = o_list[o].next_object;
        delete_object_idx(o);
    }
    *mon = monster_type{};
    mon_cnt--;
    // Redrawn last, once the grid no longer names the monster.
    lite_spot(y, x);
}

void delete_monster(int y, int x)
{
    if (!in_bounds(y, x)) return;
    if (cave_m_idx[y][x] > 0) delete_monster_idx(cave_m_idx[y][x]);
}

bool compaction_eligible(const monster_type *mon, int pass)
{
    // Pass 1 takes only levels up to 5 at distance 95 or more; pass 10 takes levels up to 50 at 50
    // or more. From pass 20 the distance limit is 0 or less and distance no longer matters.
    const int level_limit = 5 * pass;
    const int distance_limit = 5 * (20 - pass);
    if (r_info[mon->race_idx].level > level_limit) return false;
    return distance_limit <= 0 || mon->player_dist >= distance_limit;
}

int compaction_saving_throw(const monster_type *mon, int pass)
{
    const monster_race *race = &r_info[mon->race_idx];
    int chance = 90;
    if ((race->flags0 & RF0_QUESTOR) && pass < 1000) chance = 100;
    if (race->flags0 & RF0_UNIQUE) chance = 99;
    return chance;
}

// Whether pass `pass` of a compaction spares the monster.
static bool compaction_spares(const monster_type *mon, int pass)
{
    if (!compaction_eligible(mon, pass)) return true;
    // The roll runs from 0 to 99, so a chance of 90 spares nine in ten and a chance of 100 always
    // spares.
    return static_cast<int>(Rand_div(100)) < compaction_saving_throw(mon, pass);
}

// Moves the record of slot from into the free slot to, with everything that refers to it.
static void compact_monsters_aux(int from, int to)
{
    if (from == to) return;
    monster_type *mon = &mon_list[from];
    // The grid must be repointed while the old record still holds its coordinates.
    cave_m_idx[mon->grid_y][mon->grid_x] = static_cast<s16b>(to);
    for (s16b o = mon->held_o_idx; o; o = o_list[o].next_object)
        o_list[o].held_by_monster = static_cast<s16b>(to);
    // The record moves first: the target's check reads the monster at its new slot.
    mon_list[to] = *mon;
    *mon = monster_type{};
    if (target_get_monster() == from) target_set_monster(to);
    if (p_ptr->health_who == from) p_ptr->health_who = static_cast<s16b>(to);
}

void compact_monsters(int size)
{
    if (size) msg_print("Compacting monsters...");
    // The passes grow ever less choosy; they stop once enough are gone or none is left.
    int deleted = 0;
    for (int pass = 1; deleted < size && mon_cnt > 0; pass++) {
        // A pass always runs to the end of the list, so more than size monsters may go.
        for (int i = 1; i < mon_max; i++) {
            const monster_type *mon = &mon_list[i];
            if (!mon->race_idx || compaction_spares(mon, pass)) continue;
            delete_monster_idx(i);
            deleted++;
        }
    }
    // Going down, every slot above i is already live, so the last slot can fill the hole. With
    // mon_max 6 and holes at 2 and 4, 5 moves to 4, then 4 moves to 2, and mon_max ends at 4. If
    // the hole is itself the last slot, nothing moves and mon_max just drops.
    for (int i = mon_max - 1; i >= 1; i--) {
        if (mon_list[i].race_idx) continue;
        compact_monsters_aux(mon_max - 1, i);
        mon_max--;
    }
}

void wipe_mon_list()
{
    for (int i = mon_max - 1; i >= 1; i--) {
        monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        // Race counts outlive the level, so each live record is taken off its race before it is
        // cleared.
        r_info[mon->race_idx].cur_num--;
        cave_m_idx[mon->grid_y][mon->grid_x] = 0;
        *mon = monster_type{};
    }
    mon_max = 1;
    mon_cnt = 0;
    num_repro = 0;
    target_set_monster(0);
    health_track(0);
}

s16b monster_carry(int m_idx, const object_type *obj)
{
    monster_type *mon = &mon_list[m_idx];
    for (s16b i = mon->held_o_idx; i; i = o_list[i].next_object) {
        // The first carried object that matches absorbs the new one, so no object slot is needed
        // and this works even with a full object list.
        if (!object_similar(&o_list[i], obj)) continue;
        object_absorb(&o_list[i], obj);
        return i;
    }
    s16b i = o_pop();
    if (!i) return 0;
    object_type *o = &o_list[i];
    object_copy(o, obj);
    o->marked = 0;
    // Grid 0, 0 together with held_by_monster marks the object as carried and not lying on the
    // floor.
    o->y = 0;
    o->x = 0;
    o->held_by_monster = static_cast<s16b>(m_idx);
    // The new object becomes the head of the chain, so the old head must be linked behind it
    // before held_o_idx changes.
    o->next_object = mon->held_o_idx;
    mon->held_o_idx = i;
    return i;
}

// Moves whoever stood at the other grid (index m) to this one.
static void monster_move_occupant(int m, int y, int x)
{
    if (m > 0) {
        mon_list[m].grid_y = static_cast<byte>(y);
        mon_list[m].grid_x = static_cast<byte>(x);
        update_mon(m, true);
    } else if (m < 0) {
        // The player's view, distances and noise flow are only flagged here, to be recomputed
        // later, while a moved monster is updated at once.
        p_ptr->pos_y = static_cast<s16b>(y);
        p_ptr->pos_x = static_cast<s16b>(x);
        p_ptr->redraw |= PR_DTRAP;
        p_ptr->update |= PU_PANEL | PU_DISTANCE | PU_UPDATE_VIEW | PU_UPDATE_FLOW;
    }
}

void monster_swap(int y1, int x1, int y2, int x2)
{
    // Both indices are read before either grid is written, and both grids are written before the
    // occupants move, so update_mon runs with the map already exchanged. An empty grid gives 0,
    // which moves nobody, so a swap with an empty grid is a plain move.
    int m1 = cave_m_idx[y1][x1];
    int m2 = cave_m_idx[y2][x2];
    cave_m_idx[y1][x1] = static_cast<s16b>(m2);
    cave_m_idx[y2][x2] = static_cast<s16b>(m1);
    monster_move_occupant(m1, y2, x2);
    monster_move_occupant(m2, y1, x1);
    lite_spot(y1, x1);
    lite_spot(y2, x2);
}

// Any occupant refuses the placement, even the player's own -1. The -1 of an earlier grid is not
// cleared here; moving a player already on the level is the work of monster_swap.
bool player_place(int y, int x)
{
    if (cave_m_idx[y][x] != 0) return false;
    p_ptr->pos_y = static_cast<s16b>(y);
    p_ptr->pos_x = static_cast<s16b>(x);
    cave_m_idx[y][x] = -1;
    return true;
}
