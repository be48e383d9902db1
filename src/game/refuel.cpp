// Refuelling the wielded light.
#include "game/refuel.h"

#include "objects/floor.h"
#include "objects/light.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"

// The fuel a torch gains beyond the other torch's own in binding the two.
static constexpr int TORCH_BINDING_FUEL = 5;

// A lantern that gave its fuel stays, empty: alone it is simply emptied, from a stack one
// comes away to the pack, or to the floor when the stack lay there.
static void empty_lantern(object_type *source, int item)
{
    if (source->number == 1) {
        source->timeout = 0;
    } else {
        object_type emptied = *source;
        emptied.number = 1;
        emptied.timeout = 0;
        source->number--;
        if (item >= 0) {
            p_ptr->total_weight -= emptied.weight;
            inven_carry(&emptied);
        } else {
            drop_near(&emptied, 0, p_ptr->pos_y, p_ptr->pos_x);
        }
    }
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN;
}

void refill_lamp(object_type *lamp, object_type *source, int item)
{
    // A flask keeps its oil in pval, a lantern in its fuel.
    int fuel = lamp->timeout + (source->timeout ? source->timeout : source->pval);
    msg_print("You fuel your lamp.");
    if (fuel >= FUEL_LAMP) {
        fuel = FUEL_LAMP;
        msg_print("Your lamp is full.");
    }
    lamp->timeout = static_cast<s16b>(fuel);
    if (source->tval == TV_LIGHT && source->sval == SV_LIGHT_LANTERN)
        empty_lantern(source, item);
    else
        item_use_up(item, 1);
    p_ptr->update |= PU_TORCH;
    p_ptr->redraw |= PR_EQUIP;
}

void refuel_torch(object_type *torch, object_type *source, int item)
{
    int fuel = torch->timeout + source->timeout + TORCH_BINDING_FUEL;
    msg_print("You combine the torches.");
    if (fuel < FUEL_TORCH) {
        msg_print("Your torch glows more brightly.");
    } else {
        fuel = FUEL_TORCH;
        msg_print("Your torch is fully fueled.");
    }
    torch->timeout = static_cast<s16b>(fuel);
    item_use_up(item, 1);
    p_ptr->update |= PU_TORCH;
    p_ptr->redraw |= PR_EQUIP;
}
