// The allocation tables object creation draws from: kinds by level (all kinds, and the
// good ones for good drops) and the ego items sorted by level.
#include "objects/obj_make.h"

#include <cstring>

#include "core/check.h"
#include "core/memory.h"
#include "core/rand.h"
#include "data/alloc_entry.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "objects/tval.h"

// Builds the weighted tables from which random objects are drawn and draws kinds from them. Each
// kind table is one block with a row per level and a column per kind, beside a total per level
// that must equal the sum of its row. The good tables have the same shape but leave the other
// kinds at 0. Ego items get a separate list sorted by level. The init functions need the kind and
// ego data loaded first, and release the earlier tables themselves.
byte *obj_alloc = nullptr;
u32b *obj_total = nullptr;
byte *obj_alloc_great = nullptr;
u32b *obj_total_great = nullptr;
alloc_entry *alloc_ego_table = nullptr;
s16b alloc_ego_size = 0;

static int kind_count()
{
    return (z_info && k_info) ? z_info->k_max : 0;
}

bool kind_is_good(const object_kind *k)
{
    // Arrows and bolts are good whatever their bonuses. Other ammunition fails the weapon test
    // below and ends up not good.
    if (k->tval == TV_ARROW || k->tval == TV_BOLT) return true;
    if (tval_is_weapon(k->tval) && !tval_is_ammo(k->tval)) return k->to_h >= 0 && k->to_d >= 0;
    if (tval_is_armour(k->tval)) return k->to_a >= 0;
    switch (k->tval) {
    case TV_AMULET: return k->sval == 8;
    case TV_RING: return k->sval == 31;
    case TV_BOOK:
    case TV_PRAYER_BOOK: return k->sval > 3;
    default: return false;
    }
}

void free_obj_alloc()
{
    obj_alloc = static_cast<byte *>(mem_free(obj_alloc));
    obj_alloc_great = static_cast<byte *>(mem_free(obj_alloc_great));
    obj_total = static_cast<u32b *>(mem_free(obj_total));
    obj_total_great = static_cast<u32b *>(mem_free(obj_total_great));
}

void init_obj_alloc()
{
    free_obj_alloc();
    const int k_max = kind_count();
    // At least one column is allocated, so the size is not 0 when no kinds are loaded.
    const std::size_t cells = std::size_t{OBJ_ALLOC_LEVELS} * (k_max ? k_max : 1);
    obj_alloc = static_cast<byte *>(mem_alloc(cells));
    obj_alloc_great = static_cast<byte *>(mem_alloc(cells));
    obj_total = static_cast<u32b *>(mem_alloc(OBJ_ALLOC_LEVELS * sizeof(u32b)));
    obj_total_great = static_cast<u32b *>(mem_alloc(OBJ_ALLOC_LEVELS * sizeof(u32b)));
    std::memset(obj_alloc, 0, cells);
    std::memset(obj_alloc_great, 0, cells);
    std::memset(obj_total, 0, OBJ_ALLOC_LEVELS * sizeof(u32b));
    std::memset(obj_total_great, 0, OBJ_ALLOC_LEVELS * sizeof(u32b));

    for (int k = 1; k < k_max; k++) {
        const object_kind *kind = &k_info[k];
        if (!kind->alloc_prob) continue;
        const bool good = kind_is_good(kind);
        for (int lev = 0; lev < OBJ_ALLOC_LEVELS; lev++) {
            const bool in_range = kind->alloc_min <= lev && lev <= kind->alloc_max;
            const byte chance = in_range ? kind->alloc_prob : 0;
            // The cell of a kind is its level times k_max plus its index: with 500 kinds, kind 7
            // at level 3 sits at 1507.
            obj_alloc[lev * k_max + k] = chance;
            obj_total[lev] += chance;
            if (good) {
                obj_alloc_great[lev * k_max + k] = chance;
                obj_total_great[lev] += chance;
            }
        }
    }
}

s16b get_obj_num(int lev, bool good)
{
    // Now and then an object from much deeper.
    if (lev > 0 && Rand_div(20) == 0) lev = 1 + (lev * 100) / static_cast<int>(Rand_div(100) + 1);
    // The deeper roll can overshoot: level 10 becomes 11 at the mildest and 1001 at the wildest.
    // The clamps keep the row index inside the table.
    if (lev < 0) lev = 0;
    if (lev > OBJ_ALLOC_LEVELS - 1) lev = OBJ_ALLOC_LEVELS - 1;
    if (!obj_alloc) return 0;

    // The row width must match the one used in init_obj_alloc, so the tables have to be rebuilt
    // when the number of kinds changes.
    const int k_max = kind_count();
    const byte *row = (good ? obj_alloc_great : obj_alloc) + lev * k_max;
    const u32b total = (good ? obj_total_great : obj_total)[lev];
    if (!total) return 0;

    // The value is walked down through the chances. With chances 10 and 5 and a value of 12, the
    // first kind leaves 2, which is below 5, so the second is chosen.
    u32b value = Rand_div(total);
    for (int k = 1; k < k_max; k++) {
        if (value < row[k]) return static_cast<s16b>(k);
        value -= row[k];
    }
    return 0;
}

void free_ego_alloc()
{
    alloc_ego_table = static_cast<alloc_entry *>(mem_free(alloc_ego_table));
    alloc_ego_size = 0;
}

void init_ego_alloc()
{
    free_ego_alloc();
    const int e_max = (z_info && e_info) ? z_info->e_max : 0;

    // Rows per level, then the running totals: the rows of level L start after those below.
    int totals[EGO_LEVEL_MAX + 1] = {};
    int size = 0;
    for (int e = 1; e < e_max; e++) {
        if (!e_info[e].rarity) continue;
        // The level indexes totals and placed, whose last index is EGO_LEVEL_MAX.
        CRV_CHECK(e_info[e].level <= EGO_LEVEL_MAX);
        totals[e_info[e].level]++;
        size++;
    }
    for (int lev = 1; lev <= EGO_LEVEL_MAX; lev++)
        totals[lev] += totals[lev - 1];

    alloc_ego_size = static_cast<s16b>(size);
    const std::size_t bytes = sizeof(alloc_entry) * (size ? size : 1);
    alloc_ego_table = static_cast<alloc_entry *>(mem_alloc(bytes));
    std::memset(alloc_ego_table, 0, bytes);

    int placed[EGO_LEVEL_MAX + 1] = {};
    for (int e = 1; e < e_max; e++) {
        const ego_item_type *ego = &e_info[e];
        if (!ego->rarity) continue;
        const int lev = ego->level;
        // With 2 egos at level 0 and 3 at level 1 the totals are 2 and 5, so level 1 starts at row
        // 2. Within a level the egos keep their index order.
        alloc_entry *row = &alloc_ego_table[(lev ? totals[lev - 1] : 0) + placed[lev]++];
        // Integer division: rarity 3 gives 33, and a rarity above 100 would give 0.
        const byte chance = static_cast<byte>(100 / ego->rarity);
        row->race_idx = static_cast<u16b>(e);
        row->level = static_cast<byte>(lev);
        row->base_prob = row->hook_prob = row->draw_prob = chance;
    }
}
