// The starting kit: the class's items, food and light, with what can be worn put on.
#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/light.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/birth.h"
#include "player/player.h"

// Food rations and wooden torches.
static constexpr int SV_FOOD_RATION = 35;
static constexpr s16b TORCH_START_FUEL = 5000;

// Carries number objects of the kind, known as a new character knows its own kit. A
// count of 0 gives nothing.
static void outfit_carry(int k_idx, int number, s16b timeout)
{
    if (number <= 0) return;
    object_type o;
    object_prep(&o, k_idx);
    o.number = static_cast<byte>(number);
    o.origin = ORIGIN_BIRTH;
    if (timeout) o.timeout = timeout;
    object_aware(&o);
    object_known(&o);
    inven_carry(&o);
    k_info[k_idx].seen = 1;
}

void player_outfit()
{
    for (const start_item &item : cp_ptr->start_items) {
        if (!item.tval) continue;
        const int k_idx = lookup_kind(item.tval, item.sval);
        if (!k_idx) continue;
        outfit_carry(k_idx, rand_range(item.min, item.max), 0);
    }
    if (const int food = lookup_kind(TV_FOOD, SV_FOOD_RATION)) outfit_carry(food, rand_range(3, 7), 0);
    if (const int torch = lookup_kind(TV_LIGHT, SV_LIGHT_TORCH))
        outfit_carry(torch, rand_range(3, 7), TORCH_START_FUEL);
    wield_all();
}

void wield_all()
{
    for (int i = INVEN_PACK - 1; i >= 0; i--) {
        object_type *o = &inventory[i];
        if (!o->k_idx) continue;
        const int slot = wield_slot(o);
        if (slot < INVEN_WIELD || inventory[slot].k_idx) continue;

        object_type *worn = &inventory[slot];
        object_copy(worn, o);
        worn->number = 1;
        // The pack's stack gives up its weight; the slot takes it back, so the total
        // stays that of everything carried.
        inven_item_increase(i, -1);
        inven_item_optimize(i);
        p_ptr->total_weight += worn->weight;
        p_ptr->equip_cnt++;
    }
}
