// Acting on squelched objects: destroying them on request, dropping them from the pack.
#include "core/message_log.h"
#include "objects/floor.h"
#include "objects/inscription.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "ui/message_line.h"

// The message type whose sound is the destroying one.
static constexpr u16b MSG_DESTROY = 32;

void squelch_items()
{
    int count = 0;
    item_tester_hook = squelch_item_ok;

    int floor_list[MAX_FLOOR_STACK];
    const int floor_num =
        scan_floor(floor_list, MAX_FLOOR_STACK, p_ptr->pos_y, p_ptr->pos_x, SCAN_FLOOR_TESTED);
    for (int i = 0; i < floor_num; ++i) {
        const int idx = floor_list[i];
        if (o_list[idx].name1) continue;
        floor_item_increase(idx, -o_list[idx].number);
        floor_item_optimize(idx);
        ++count;
    }

    // From the end of the pack, so that the slots still to come do not move.
    for (int slot = INVEN_PACK - 1; slot >= 0; --slot) {
        const object_type *o = &inventory[slot];
        if (!o->k_idx || o->name1 || !item_tester_okay(o)) continue;
        inven_item_increase(slot, -o->number);
        inven_item_optimize(slot);
        ++count;
    }

    item_tester_hook = nullptr;
    if (count > 0) {
        message_format(MSG_DESTROY, 0, "%d item%s squelched.", count, count > 1 ? "s" : "");
        p_ptr->notice |= PN_COMBINE | PN_REORDER;
    }
}

void squelch_drop()
{
    for (int slot = INVEN_PACK - 1; slot >= 0; --slot) {
        const object_type *o = &inventory[slot];
        if (!o->k_idx || !squelch_item_ok(o)) continue;
        if (check_for_inscrip(o, "!d") || check_for_inscrip(o, "!*")) continue;
        inven_drop(slot, o->number);
    }
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
}
