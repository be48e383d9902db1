// The store owners: records of the owner file, a fixed number per store.
#pragma once

#include "core/types.h"

// The stores of the town; the home is the last.
inline constexpr int MAX_STORES = 8;

// One owner (records of b_info: owner n of store s is record s * b_max + n).
struct owner_type {
    u32b owner_name; // name-pool offset
    s32b max_cost;   // the most the owner pays for an item
};

// The loaded owners, b_max (of z_info) for each store, and their names; null until loaded.
extern owner_type *b_info;
extern char *b_name;
extern char *b_text;
