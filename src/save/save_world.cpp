// The savefile blocks of the world: the pack and equipment, the stores, the level's grids,
// its objects and monsters, the ghost placeholder and the character history.
//
// The file keeps no links: the readers rebuild the floor piles, the monsters' carried
// objects and the grid indexes of monsters and player, on a game freshly started (empty
// pack, stores and lists, so the lists hand out 1, 2, 3, ... in order). Every stored
// value that indexes a table or the grid is checked first, and every loop stops once the
// buffer has run dry.
#include "save/save_world.h"

#include "core/formatter.h"
#include "core/quark.h"
#include "data/limits.h"
#include "game/chest.h"
#include "game/game_state.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/store_owner.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/terrain.h"

// Whether the "dungeon" block of this load gave a level; the objects and monsters blocks
// place nothing on a level that was not loaded.
static bool level_loaded = false;

// ---- objects

// Pseudo-identification feelings the file may hold: 9, "uncursed", and anything past the
// last read as no feeling.
static constexpr byte PSEUDO_UNCURSED = 9;
static constexpr byte PSEUDO_LAST = 10;
// The older format stores some feelings raised by this much.
static constexpr byte OLDER_PSEUDO_OFFSET = 100;

static bool older_format = false;

void set_older_format(bool on)
{
    older_format = on;
}

static constexpr std::size_t INSCRIPTION_SIZE = 128;

// Ego abilities that scale with pval (bits 0-16 of flags1) and with p2val (bits 17-31).
static constexpr u32b EGO_PVAL_FLAGS = 0x0001FFFF;
static constexpr u32b EGO_P2VAL_FLAGS = 0xFFFE0000;

void wr_item(const object_type *o)
{
    wr_s16b(o->k_idx);
    wr_byte(o->y);
    wr_byte(o->x);
    wr_byte(o->tval);
    wr_byte(o->sval);
    wr_s16b(o->pval);
    wr_s16b(o->p2val);
    wr_byte(o->pseudo);
    wr_byte(o->number);
    wr_s16b(o->weight);
    wr_byte(o->name1);
    wr_byte(o->name2);
    wr_s16b(o->timeout);
    wr_s16b(o->to_hit);
    wr_s16b(o->to_dam);
    wr_s16b(o->to_ac);
    wr_s16b(o->ac);
    wr_byte(o->dice_num);
    wr_byte(o->dice_sides);
    wr_byte(o->ident);
    wr_byte(o->marked);
    wr_byte(o->origin);
    wr_byte(o->origin_depth);
    wr_u16b(o->origin_race);
    wr_u32b(o->flags1);
    wr_u32b(o->flags2);
    wr_u32b(o->flags3);
    wr_u32b(o->flags4);
    wr_s16b(o->held_by_monster);
    wr_string(o->inscription ? quark_str(o->inscription) : "");
}

int rd_item(object_type *o)
{
    rd_s16b(&o->k_idx);
    if (o->k_idx < 0 || o->k_idx >= z_info->k_max) return -1;
    rd_byte(&o->y);
    rd_byte(&o->x);
    rd_byte(&o->tval);
    rd_byte(&o->sval);
    rd_s16b(&o->pval);
    rd_s16b(&o->p2val);
    rd_byte(&o->pseudo);
    if (older_format && o->pseudo >= OLDER_PSEUDO_OFFSET) o->pseudo -= OLDER_PSEUDO_OFFSET;
    if ((!older_format && o->pseudo == PSEUDO_UNCURSED) || o->pseudo > PSEUDO_LAST) o->pseudo = 0;
    rd_byte(&o->number);
    rd_s16b(&o->weight);
    rd_byte(&o->name1);
    rd_byte(&o->name2);
    rd_s16b(&o->timeout);
    rd_s16b(&o->to_hit);
    rd_s16b(&o->to_dam);
    rd_s16b(&o->to_ac);
    rd_s16b(&o->ac);
    byte dice_num, dice_sides;
    rd_byte(&dice_num);
    rd_byte(&dice_sides);
    rd_byte(&o->ident);
    rd_byte(&o->marked);
    rd_byte(&o->origin);
    rd_byte(&o->origin_depth);
    rd_u16b(&o->origin_race);
    rd_u32b(&o->flags1);
    rd_u32b(&o->flags2);
    rd_u32b(&o->flags3);
    rd_u32b(&o->flags4);
    rd_s16b(&o->held_by_monster);
    char text[INSCRIPTION_SIZE];
    rd_string(text, sizeof text);
    if (buffer_failed) return -1;
    if (text[0]) o->inscription = quark_add(text);

    // Stacks divide by their size, and the race of origin indexes the races.
    if (o->number == 0) return -1;
    if (o->origin_race >= z_info->r_max) return -1;

    // The kind again from the type, as kinds may have moved; one that is gone leaves an
    // object of no kind for the caller to drop.
    o->k_idx = static_cast<s16b>(lookup_kind(o->tval, o->sval));
    if (!o->k_idx || !k_info[o->k_idx].name) {
        o->k_idx = 0;
        return 0;
    }
    const object_kind *k = &k_info[o->k_idx];
    // A chest's level indexes its traps.
    if (o->tval == TV_CHEST && (o->pval < -(CHEST_LEVELS - 1) || o->pval > CHEST_LEVELS - 1)) return -1;

    if (!wearable_p(o)) {
        o->to_hit = k->to_h;
        o->to_dam = k->to_d;
        o->to_ac = k->to_a;
        o->ac = k->ac;
        o->dice_num = k->dd;
        o->dice_sides = k->ds;
        o->weight = k->weight;
        o->name1 = 0;
        o->name2 = 0;
        return 0;
    }

    if (o->name1 >= z_info->a_max) return -1;
    if (o->name1 && !a_info[o->name1].name) o->name1 = 0;
    if (o->name2 >= z_info->e_max) return -1;
    if (o->name2 && !e_info[o->name2].name) o->name2 = 0;

    o->ac = k->ac;
    o->dice_num = k->dd;
    o->dice_sides = k->ds;
    o->weight = k->weight;
    if (o->name1) {
        const artifact_type *a = &a_info[o->name1];
        o->pval = a->pval;
        o->p2val = a->p2val;
        o->ac = a->ac;
        o->dice_num = a->dd;
        o->dice_sides = a->ds;
        o->weight = a->weight;
    }
    if (o->name2) {
        const ego_item_type *e = &e_info[o->name2];
        // Extra damage dice of an ego item survive.
        if (k->dd < dice_num && k->ds == dice_sides) o->dice_num = dice_num;
        if ((e->flags1 & EGO_PVAL_FLAGS) && !o->pval) o->pval = 1;
        if ((e->flags1 & EGO_P2VAL_FLAGS) && !o->p2val) o->p2val = 1;
    }
    return 0;
}

// Reads one record into a cleared scratch object, noting a failure.
static bool rd_item_noted(object_type *o)
{
    object_wipe(o);
    if (rd_item(o) == 0 && !buffer_failed) return true;
    note("Error reading item");
    return false;
}

// ---- inventory

static constexpr u16b INVENTORY_END = 0xFFFF;

void wr_inventory()
{
    for (int i = 0; i < INVEN_TOTAL; i++) {
        if (!inventory[i].k_idx) continue;
        wr_u16b(static_cast<u16b>(i));
        wr_item(&inventory[i]);
    }
    wr_u16b(INVENTORY_END);
}

int rd_inventory(u32b)
{
    for (;;) {
        u16b slot;
        rd_u16b(&slot);
        if (buffer_failed) return -1;
        if (slot == INVENTORY_END) return 0;
        object_type obj;
        if (!rd_item_noted(&obj)) return -1;
        if (!obj.k_idx) continue;
        if (slot >= INVEN_TOTAL) return -1;

        int to;
        if (slot < INVEN_WIELD) {
            // The pack and its overflow slot: a save made right after an object fell
            // into the overflow holds all of them.
            if (p_ptr->inven_cnt >= INVEN_PACK + 1) {
                note("Too many items in the inventory!");
                return -1;
            }
            to = p_ptr->inven_cnt++;
        } else {
            if (inventory[slot].k_idx) {
                note("Error reading item");
                return -1;
            }
            to = slot;
            p_ptr->equip_cnt++;
        }
        object_copy(&inventory[to], &obj);
        p_ptr->total_weight += obj.number * obj.weight;
    }
}

// ---- stores

void wr_stores()
{
    wr_u16b(MAX_STORES);
    for (int i = 0; i < MAX_STORES; i++) {
        const store_type *s = &store[i];
        wr_u32b(0);
        wr_s16b(0);
        wr_byte(s->owner);
        wr_byte(s->stock_num);
        wr_s16b(0);
        wr_s16b(0);
        for (int j = 0; j < s->stock_num; j++)
            wr_item(&s->stock[j]);
    }
}

int rd_stores(u32b)
{
    u16b count;
    rd_u16b(&count);
    if (count > MAX_STORES) {
        note(format("Too many (%u) stores!", count));
        return -1;
    }
    for (int i = 0; i < count && !buffer_failed; i++) {
        store_type *s = &store[i];
        strip_bytes(6);
        byte owner, num;
        rd_byte(&owner);
        rd_byte(&num);
        strip_bytes(4);
        if (buffer_failed) return -1;
        if (owner >= z_info->b_max) {
            note("Illegal store owner!");
            return -1;
        }
        s->owner = owner;
        for (int j = 0; j < num; j++) {
            object_type obj;
            if (!rd_item_noted(&obj)) return -1;
            if (obj.k_idx && s->stock_num < STORE_STOCK_SIZE && s->stock_num < s->stock_size)
                object_copy(&s->stock[s->stock_num++], &obj);
        }
    }
    return 0;
}

// ---- dungeon

// The longest run of one pair.
static constexpr int RUN_MAX = 255;

// Writes the grids' values row by row as (count, value) pairs.
template <class Value> static void wr_layer(Value value)
{
    int count = 0;
    byte prev = 0;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            const byte v = value(y, x);
            if (v != prev || count == RUN_MAX) {
                wr_byte(static_cast<byte>(count));
                wr_byte(prev);
                prev = v;
                count = 1;
            } else {
                count++;
            }
        }
    }
    if (count) {
        wr_byte(static_cast<byte>(count));
        wr_byte(prev);
    }
}

// Reads pairs until every grid has its value; grids of a run past the last row drop.
template <class Store> static void rd_layer(Store store_value)
{
    int y = 0, x = 0;
    while (y < DUNGEON_HGT && !buffer_failed) {
        byte count, value;
        rd_byte(&count);
        rd_byte(&value);
        if (buffer_failed) return;
        for (int i = 0; i < count && y < DUNGEON_HGT; i++) {
            store_value(y, x, value);
            if (++x == DUNGEON_WID) {
                x = 0;
                y++;
            }
        }
    }
}

// The bits of cave_info a savefile keeps: what the player knows and the level's layout.
static constexpr byte SAVED_INFO_BITS = INFO_MARK | INFO_GLOW | INFO_VAULT | INFO_ROOM;
// The deepest dungeon level.
static constexpr int MAX_DEPTH = 127;

void wr_dungeon()
{
    if (p_ptr->is_dead) return;
    wr_u16b(static_cast<u16b>(p_ptr->depth));
    wr_u16b(0);
    wr_u16b(static_cast<u16b>(p_ptr->pos_y));
    wr_u16b(static_cast<u16b>(p_ptr->pos_x));
    wr_u16b(DUNGEON_HGT);
    wr_u16b(DUNGEON_WID);
    wr_u16b(0);
    wr_u16b(0);
    wr_layer([](int y, int x) { return static_cast<byte>(cave_info[y][x] & SAVED_INFO_BITS); });
    wr_layer([](int y, int x) { return cave_info2[y][x]; });
    wr_layer([](int y, int x) { return cave_feat[y][x]; });
    // The lists written next must be dense, so that their readers hand out the same
    // indexes again.
    compact_objects(0);
    compact_monsters(0);
}

int rd_dungeon(u32b)
{
    level_loaded = false;
    if (p_ptr->is_dead) return 0;
    s16b depth, py, px, height, width;
    rd_s16b(&depth);
    strip_bytes(2);
    rd_s16b(&py);
    rd_s16b(&px);
    rd_s16b(&height);
    rd_s16b(&width);
    strip_bytes(4);
    if (buffer_failed) return -1;
    if (depth < 0 || depth > MAX_DEPTH) {
        note(format("Ignoring illegal dungeon depth (%d)", depth));
        return 0;
    }
    if (height != DUNGEON_HGT || width != DUNGEON_WID) {
        note(format("Ignoring illegal dungeon size (%d,%d).", height, width));
        return 0;
    }
    // The player moves by reading the grids around: never on the outer wall.
    if (!in_bounds_fully(py, px)) {
        note(format("Ignoring illegal player location (%d,%d).", py, px));
        return 0;
    }

    rd_layer([](int y, int x, byte v) { cave_info[y][x] = v & SAVED_INFO_BITS; });
    rd_layer([](int y, int x, byte v) { cave_info2[y][x] = v; });
    rd_layer([](int y, int x, byte v) { cave_feat[y][x] = v; });
    if (buffer_failed) return -1;
    if (!level_boundary_ok()) {
        note("Ignoring illegal dungeon level.");
        grid_store_clear();
        return 0;
    }
    // The features are known good: set each again to bring its wall flag in step.
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_set_feat(y, x, cave_feat[y][x]);
    }

    p_ptr->depth = depth;
    if (!player_place(py, px)) {
        note(format("Cannot place player (%d,%d)!", py, px));
        return -1;
    }
    character_dungeon = true;
    level_loaded = true;
    return 0;
}

// ---- objects

void wr_objects()
{
    if (p_ptr->is_dead) return;
    wr_u16b(static_cast<u16b>(o_max));
    for (int i = 1; i < o_max; i++)
        wr_item(&o_list[i]);
}

int rd_objects(u32b)
{
    if (p_ptr->is_dead || !level_loaded) return 0;
    u16b n;
    rd_u16b(&n);
    if (buffer_failed) return -1;
    if (n > z_info->o_max) {
        note(format("Too many (%d) object entries!", n));
        return -1;
    }
    for (int i = 1; i < n; i++) {
        object_type obj;
        if (!rd_item_noted(&obj)) return -1;
        const s16b o_idx = o_pop();
        if (o_idx != i) {
            note(format("Cannot place object %d!", i));
            return -1;
        }
        object_type *o = &o_list[o_idx];
        object_copy(o, &obj);
        // An object whose kind is gone keeps its place in the list until the block ends,
        // so the indexes after it stay those the file has, and joins nothing.
        if (!o->k_idx || o->held_by_monster) continue;
        if (!in_bounds_fully(o->y, o->x)) {
            note(format("Cannot place object %d!", i));
            return -1;
        }
        o->next_object = cave_o_idx[o->y][o->x];
        cave_o_idx[o->y][o->x] = o_idx;
    }
    for (int i = 1; i < o_max; i++) {
        if (o_list[i].k_idx) continue;
        object_wipe(&o_list[i]);
        o_cnt--;
    }
    return 0;
}

// ---- monsters

// The fastest speed the energy table covers.
static constexpr int SPEED_MAX = 199;

void wr_monsters()
{
    if (p_ptr->is_dead) return;
    wr_u16b(static_cast<u16b>(mon_max));
    for (int i = 1; i < mon_max; i++) {
        const monster_type *m = &mon_list[i];
        wr_s16b(m->race_idx);
        wr_byte(m->grid_y);
        wr_byte(m->grid_x);
        wr_s16b(m->hp);
        wr_s16b(m->max_hp);
        wr_s16b(m->sleep_count);
        wr_byte(m->speed);
        wr_byte(m->energy);
        wr_byte(m->stun_count);
        wr_byte(m->confusion_count);
        wr_byte(m->fear_count);
        wr_byte(0);
    }
}

// Whether a stored monster can stand in the game: a named race, inside the level (moves
// read the grids around it), within the energy table and alive with hit points to lose.
static bool monster_record_ok(const monster_type *m)
{
    if (m->race_idx < 1 || m->race_idx >= z_info->r_max || !r_info[m->race_idx].name) return false;
    if (!in_bounds_fully(m->grid_y, m->grid_x)) return false;
    return m->speed <= SPEED_MAX && m->max_hp >= 1;
}

int rd_monsters(u32b)
{
    if (p_ptr->is_dead || !level_loaded) return 0;
    u16b n;
    rd_u16b(&n);
    if (buffer_failed) return -1;
    if (n > z_info->m_max) {
        note(format("Too many (%d) monster entries!", n));
        return -1;
    }
    for (int i = 1; i < n; i++) {
        monster_type m{};
        rd_s16b(&m.race_idx);
        rd_byte(&m.grid_y);
        rd_byte(&m.grid_x);
        rd_s16b(&m.hp);
        rd_s16b(&m.max_hp);
        rd_s16b(&m.sleep_count);
        rd_byte(&m.speed);
        rd_byte(&m.energy);
        rd_byte(&m.stun_count);
        rd_byte(&m.confusion_count);
        rd_byte(&m.fear_count);
        strip_bytes(1);
        if (buffer_failed) return -1;
        if (!monster_record_ok(&m) || monster_place(m.grid_y, m.grid_x, &m) != i) {
            note(format("Cannot place monster %d", i));
            return -1;
        }
    }
    // The objects the monsters carry, each chain newest first as the file lists them.
    for (int j = 1; j < o_max; j++) {
        object_type *o = &o_list[j];
        const int h = o->held_by_monster;
        if (!o->k_idx || !h) continue;
        if (h < 0 || h >= mon_max || !mon_list[h].race_idx) {
            note("Invalid monster index");
            return -1;
        }
        o->next_object = mon_list[h].held_o_idx;
        mon_list[h].held_o_idx = static_cast<s16b>(j);
    }
    return 0;
}

// ---- ghost

static constexpr std::size_t GHOST_NAME_SIZE = 64;
static constexpr int GHOST_ZEROES = 60;

void wr_ghost()
{
    if (p_ptr->is_dead) return;
    wr_string("Broken Ghost");
    for (int i = 0; i < GHOST_ZEROES; i++)
        wr_byte(0);
}

int rd_ghost(u32b)
{
    if (p_ptr->is_dead) return 0;
    char name[GHOST_NAME_SIZE];
    rd_string(name, sizeof name);
    strip_bytes(GHOST_ZEROES);
    return 0;
}

// ---- history

void wr_history()
{
    const u32b n = history_get_num();
    wr_u32b(n);
    for (u32b i = 0; i < n; i++) {
        const history_entry *e = &history_list[i];
        wr_u16b(e->type);
        wr_s32b(e->turn);
        wr_s16b(e->depth);
        wr_s16b(e->level);
        wr_byte(e->a_idx);
        wr_string(e->event);
    }
}

int rd_history(u32b)
{
    history_clear();
    u32b n;
    rd_u32b(&n);
    for (u32b i = 0; i < n && !buffer_failed; i++) {
        history_entry e{};
        rd_u16b(&e.type);
        rd_s32b(&e.turn);
        rd_s16b(&e.depth);
        rd_s16b(&e.level);
        rd_byte(&e.a_idx);
        rd_string(e.event, sizeof e.event);
        if (!buffer_failed) history_add_full(e.type, e.a_idx, e.depth, e.level, e.turn, e.event);
    }
    return 0;
}
