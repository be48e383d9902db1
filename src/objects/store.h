// The town's stores: their stock and the kind tables they draw new stock from.
#pragma once

#include "core/types.h"
#include "objects/store_owner.h"

struct object_type;

// Special stores; stores 1-5 draw their stock from the store stock file's tables.
inline constexpr int STORE_IDX_GENERAL = 0;
inline constexpr int STORE_IDX_BLACK_MARKET = 6;
inline constexpr int STORE_IDX_HOME = 7;

// The stacks every store can hold.
inline constexpr int STORE_STOCK_SIZE = 24;

struct store_type {
    byte owner;     // index of the current owner among the store's owners
    byte stock_num; // stacks in stock
    s16b stock_size;
    object_type *stock; // stock_size records; those from stock_num on are wiped
    s16b table_num;     // kind indices in table
    s16b table_size;    // kind indices the store stock file announced
    s16b *table;        // kind indices to draw from, one per unit of each kind's weight
};

// The eight stores, the home last; null until the store stock file is read.
extern store_type *store;

// Makes the eight stores: every field zero but an empty stock of STORE_STOCK_SIZE stacks.
// Stores made before are released first.
void stores_make();
// Releases the stores, their stock and their tables.
void stores_free();
// Gives every store an owner and an empty stock. Stocking the stores for a new game
// comes with the store upkeep.
void store_init();
