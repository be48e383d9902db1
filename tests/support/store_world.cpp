// The store tests' world.
#include "support/store_world.h"

#include "core/memory.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/obj_power.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "world/mon_power.h"

// Extends the object world until its stores can be stocked and can trade. SetUp prices the base
// kinds, appends its own, points the game's globals at the grown vectors, rates the objects, and
// only then makes the stores and readies the player. The globals point straight into vectors owned
// by the fixture, so they must be set again after anything that may make a vector grow. The
// remaining functions prepare stock for a single store.
static int store_kind(StoreWorld &w, byte tval, byte sval, s32b cost, const char *name)
{
    object_kind k{};
    k.tval = tval;
    k.sval = sval;
    k.cost = cost;
    k.weight = 10;
    return w.add_kind(k, name);
}

void StoreWorld::SetUp()
{
    ObjectWorld::SetUp();
    // The base SetUp has to run first, as these entries of kinds are its work.
    kinds[K_POTION].cost = 100;
    kinds[K_WAND].cost = 200;
    kinds[K_ARROW].cost = 1;
    kinds[K_TORCH].cost = 1;
    kinds[K_SWORD].cost = 300;
    kinds[K_DAGGER].cost = 30;

    k_ration = store_kind(*this, TV_FOOD, 35, 3, "Ration~ of Food");
    k_lantern = store_kind(*this, TV_LIGHT, 1, 100, "& Lantern~");
    k_scroll_light = store_kind(*this, TV_SCROLL, 11, 15, "Light");
    k_scroll_word = store_kind(*this, TV_SCROLL, 8, 150, "Word of Recall");
    k_flask = store_kind(*this, TV_FLASK, 0, 3, "& Flask~ of oil");
    k_spike = store_kind(*this, TV_SPIKE, 0, 1, "& Iron Spike~");
    k_shot = store_kind(*this, TV_SHOT, 1, 1, "& Iron Shot~");
    k_bolt = store_kind(*this, TV_BOLT, 1, 2, "& Bolt~");
    k_shovel = store_kind(*this, TV_DIGGER, 1, 10, "& Shovel~");
    k_pick = store_kind(*this, TV_DIGGER, 4, 50, "& Pick~");
    k_cloak = store_kind(*this, TV_CLOAK, 1, 5, "& Cloak~");
    k_polearm = store_kind(*this, TV_POLEARM, 2, 120, "& Spear~");
    k_magic_book = store_kind(*this, TV_BOOK, 0, 25, "[First Steps]");
    k_prayer_book = store_kind(*this, TV_PRAYER_BOOK, 0, 25, "[Small Mercies]");
    k_boots = store_kind(*this, TV_BOOTS, 2, 4, "& Pair~ of Soft Boots");
    // The kinds are reached by index: a reference taken while kinds were still being added could
    // dangle once the vector grew.
    for (int k : {k_shot, k_bolt, k_shovel, k_pick, k_polearm}) {
        kinds[k].dd = 1;
        kinds[k].ds = 4;
    }
    kinds[k_cloak].ac = 1;
    kinds[k_boots].ac = 2;
    kinds[k_lantern].pval = 2;
    // Taken just before the loop, so the potions occupy this index and the 29 after it without a
    // gap; stock_table_with_potions counts on that.
    k_first_potion = static_cast<int>(kinds.size());
    // Each potion gets its own sval, from 20 to 49, while the name and price are shared.
    for (int i = 0; i < POTION_KINDS; i++)
        store_kind(*this, TV_POTION, static_cast<byte>(20 + i), 50, "Tonic");

    // Adding kinds may have moved both vectors, so the limit and the pointers are refreshed before
    // anything reads them.
    limits.k_max = static_cast<u16b>(kinds.size());
    k_info = kinds.data();
    k_name = a_name = e_name = names.data();
    // Weapons are rated against the monsters: one plain race makes the average.
    races[1].power = 10;
    // Equal to the power of the single race above, and set before init_obj_power does its rating.
    tot_mon_power = 10;
    init_obj_power();

    limits.b_max = 2;
    // One flat array holds the owners of all stores, b_max records for each store.
    owners.assign(MAX_STORES * limits.b_max, owner_type{});
    for (owner_type &o : owners) {
        o.owner_name = add_name("Grendo the Fair");
        o.max_cost = 5000;
    }
    b_info = owners.data();
    b_name = names.data();
    // The owners' names went into the same vector and may have moved it, so the name pointers
    // taken earlier are set once more.
    k_name = a_name = e_name = names.data();

    // Needs the kinds and the owners in place, hence its position after both.
    stores_make();
    store_current = 1;
    // Charisma 18/90 prices at the value; the stores recompute the player's state.
    p_ptr->stat_max[A_CHR] = p_ptr->stat_cur[A_CHR] = 18 + 90;
    // Stored by hand as well, so the index is right even before a store recomputes the state.
    p_ptr->state.stat_ind[A_CHR] = 24;
    p_ptr->gold = 1000;
}

void StoreWorld::stock_table_with_potions(int st)
{
    // The stores release their tables.
    mem_free(store[st].table);
    // Allocated with mem_alloc to match the release by mem_free; a vector's storage would not do
    // here.
    store[st].table = static_cast<s16b *>(mem_alloc(POTION_KINDS * sizeof(s16b)));
    for (int i = 0; i < POTION_KINDS; i++)
        store[st].table[i] = static_cast<s16b>(k_first_potion + i);
    store[st].table_num = POTION_KINDS;
    // Size and number are equal, so the table has no spare entries.
    store[st].table_size = store[st].table_num;
}

object_type StoreWorld::stock_object(int k_idx)
{
    object_type o = make(k_idx);
    object_known(&o);
    // Or-ed in, so that bits already set in ident stay as they are.
    o.ident |= IDENT_STORE;
    o.origin = ORIGIN_STORE;
    return o;
}
