// Store upkeep: new random stock, the general store's staples, the black market's rules
// and the turnover of every store's stock.
#include <algorithm>

#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/light.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"

namespace {

enum staple_rule : int {
    STAPLE_ONE = 0,         // exactly one
    STAPLE_MASS = 1,        // as many as mass_produce makes
    STAPLE_NINETY_NINE = 2, // exactly 99
};

struct store_staple {
    int tval;
    int sval;
    int rule;
};

// The general store's fixed stock: rations, torches, the cheapest scrolls, oil, spikes,
// ammunition, two diggers and a cloak.
constexpr store_staple staples[] = {
    {TV_FOOD, 35, STAPLE_MASS},       {TV_LIGHT, 0, STAPLE_MASS},        {TV_SCROLL, 11, STAPLE_MASS},
    {TV_SCROLL, 8, STAPLE_MASS},      {TV_FLASK, 0, STAPLE_MASS},        {TV_SPIKE, 0, STAPLE_MASS},
    {TV_SHOT, 1, STAPLE_NINETY_NINE}, {TV_ARROW, 1, STAPLE_NINETY_NINE}, {TV_BOLT, 1, STAPLE_NINETY_NINE},
    {TV_DIGGER, 1, STAPLE_ONE},       {TV_DIGGER, 4, STAPLE_ONE},        {TV_CLOAK, 1, STAPLE_ONE},
};

// Every object made for a store is known and marked as store stock.
void store_mark(object_type *o)
{
    object_known(o);
    o->ident |= IDENT_STORE;
    o->origin = ORIGIN_STORE;
}

// Store lights come fuelled.
void store_fuel(object_type *o)
{
    if (o->tval == TV_LIGHT) o->timeout = light_starting_fuel(o->sval);
}

// Where a restock or a sell-off stops: within 12 stacks and the store's capacity.
int stock_target(int st, int target)
{
    return std::clamp(target, 12, std::min(30, static_cast<int>(store[st].stock_size)));
}

} // namespace

bool black_market_ok(const object_type *o)
{
    if (o->name2 || o->to_ac > 2 || o->to_hit > 1 || o->to_dam > 2) return true;
    if (object_value(o, 1) < 10) return false;
    for (int st = 0; st < STORE_IDX_BLACK_MARKET; st++) {
        const store_type &s = store[st];
        for (int slot = 0; slot < s.stock_num; slot++)
            if (s.stock[slot].k_idx == o->k_idx) return false;
    }
    return true;
}

int store_get_choice(int st)
{
    const store_type &s = store[st];
    if (s.table_num <= 0) return 0;
    return s.table[Rand_div(static_cast<u32b>(s.table_num))];
}

bool store_create_random(int st)
{
    const int max_depth = p_ptr->max_depth;
    int low = 1;
    int high = 5 + std::max(max_depth - 20, 0);
    if (st == STORE_IDX_BLACK_MARKET) {
        low = max_depth + 5;
        high = max_depth + 20;
    }
    low = std::min(low, 55);
    high = std::min(high, 70);

    for (int tries = 0; tries < 6; tries++) {
        const int level = rand_range(low, high);
        const int k_idx = st == STORE_IDX_BLACK_MARKET ? get_obj_num(level, false) : store_get_choice(st);
        int tval = 0;
        int sval = 0;
        if (!lookup_reverse(k_idx, &tval, &sval)) {
            msg_print("Invalid object index in store_create_random()!");
            continue;
        }
        if (tval == TV_CHEST) continue;

        object_type o;
        object_prep(&o, k_idx);
        apply_magic(&o, level, false, false, false);
        store_mark(&o);
        if (st == STORE_IDX_BLACK_MARKET && !black_market_ok(&o)) continue;
        if (object_value(&o, 1) <= 0) continue;
        store_fuel(&o);
        mass_produce(&o);
        if (store_carry(st, &o) >= 0) return true;
    }
    return false;
}

int store_create_item(int st, int tval, int sval)
{
    const int k_idx = lookup_kind(tval, sval);
    if (!k_idx) {
        msg_print("No object in store_create_item().");
        return -1;
    }
    object_type o;
    object_prep(&o, k_idx);
    store_mark(&o);
    store_fuel(&o);
    return store_carry(st, &o);
}

void store_create_staples()
{
    store_type &s = store[STORE_IDX_GENERAL];
    for (const store_staple &staple : staples) {
        int slot = store_find(STORE_IDX_GENERAL, staple.tval, staple.sval);
        if (slot < 0) slot = store_create_item(STORE_IDX_GENERAL, staple.tval, staple.sval);
        if (slot < 0) {
            msg_print("No object from store_find");
            continue;
        }
        object_type *o = &s.stock[slot];
        switch (staple.rule) {
        case STAPLE_MASS: mass_produce(o); break;
        case STAPLE_ONE: o->number = 1; break;
        case STAPLE_NINETY_NINE: o->number = 99; break;
        default: break;
        }
    }
}

bool store_maint(int st)
{
    if (st == STORE_IDX_HOME) return true;
    if (st == STORE_IDX_GENERAL) {
        store_create_staples();
        return true;
    }

    // Making stock must not change the feeling of the level the player is on.
    const s16b saved_rating = rating;
    store_type &s = store[st];

    if (st == STORE_IDX_BLACK_MARKET) {
        for (int slot = s.stock_num - 1; slot >= 0; slot--) {
            if (black_market_ok(&s.stock[slot])) continue;
            store_item_increase(st, slot, -255);
            store_item_optimize(st, slot);
        }
    }

    const int sell_to = stock_target(st, s.stock_num - 1 - static_cast<int>(Rand_div(6)));
    while (s.stock_num > sell_to)
        store_delete_item(st);

    // The restock target never exceeds the store's room, so a full store is not a failure.
    const int restock_to = stock_target(st, s.stock_num + 1 + static_cast<int>(Rand_div(6)));
    bool ok = s.stock_num >= restock_to;
    int attempt = 0;
    for (; !ok && attempt < 501; attempt++) {
        if (!store_create_random(st)) break;
        ok = s.stock_num >= restock_to;
    }
    if (!ok && attempt == 501) msg_print("Debug: Gave up while creating items with store_create_random.");
    rating = saved_rating;
    return ok;
}
