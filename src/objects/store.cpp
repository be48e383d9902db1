// The town's stores: making and releasing their records.
#include "objects/store.h"

#include <cstring>

#include "core/memory.h"
#include "core/rand.h"
#include "data/limits.h"
#include "objects/object.h"

store_type *store = nullptr;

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

void store_init()
{
    if (!store) return;
    for (int i = 0; i < MAX_STORES; i++) {
        store_type &s = store[i];
        s.owner = z_info && z_info->b_max ? static_cast<byte>(Rand_div(z_info->b_max)) : 0;
        s.stock_num = 0;
        for (int j = 0; j < s.stock_size; j++)
            object_wipe(&s.stock[j]);
    }
}
