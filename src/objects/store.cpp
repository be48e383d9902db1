// The town's stores: making and releasing their records, owners, a new game's stock.
#include "objects/store.h"

#include <cstring>

#include "core/memory.h"
#include "core/rand.h"
#include "data/limits.h"
#include "objects/object.h"

// Owns the array of stores from allocation to release and gives each store its owner. stores_make
// must run before store_owner or store_shuffle, which index the array unchecked; store_init then
// draws owners, empties the stock and fills it through store_maint.
store_type *store = nullptr;
s32b store_current = 0;

void stores_make()
{
    stores_free();
    store = static_cast<store_type *>(mem_alloc(sizeof(store_type) * MAX_STORES));
    for (int i = 0; i < MAX_STORES; i++) {
        store[i] = store_type{};
        store[i].stock_size = STORE_STOCK_SIZE;
        store[i].stock = static_cast<object_type *>(mem_alloc(sizeof(object_type) * STORE_STOCK_SIZE));
        std::memset(store[i].stock, 0, sizeof(object_type) * STORE_STOCK_SIZE);
    }
}

void stores_free()
{
    if (!store) return;
    for (int i = 0; i < MAX_STORES; i++) {
        mem_free(store[i].stock);
        mem_free(store[i].table);
    }
    store = static_cast<store_type *>(mem_free(store));
}

const owner_type *store_owner(int st)
{
    // b_info holds b_max owners per store in a row: store 2 with b_max 4 and owner 3 is entry 11.
    return &b_info[st * z_info->b_max + store[st].owner];
}

void store_init()
{
    if (!store) return; // no store stock file was read
    for (int i = 0; i < MAX_STORES; i++) {
        store_type &s = store[i];
        s.owner = static_cast<byte>(Rand_div(z_info->b_max));
        s.stock_num = 0;
        for (int j = 0; j < s.stock_size; j++)
            object_wipe(&s.stock[j]);
    }
    // A second loop, because the black market's upkeep reads the other stores' stock, which must
    // be wiped by then.
    for (int i = 0; i < MAX_STORES; i++) {
        if (i == STORE_IDX_HOME) continue;
        for (int j = 0; j < 10; j++)
            store_maint(i);
    }
}

void store_shuffle(int st)
{
    // With a single owner the redraw below would never end.
    if (st == STORE_IDX_HOME || z_info->b_max < 2) return;
    byte owner = store[st].owner;
    while (owner == store[st].owner)
        owner = static_cast<byte>(Rand_div(z_info->b_max));
    store[st].owner = owner;
}
