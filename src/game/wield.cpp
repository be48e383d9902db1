// Wearing and wielding.
#include "game/wield.h"

#include "game/disturb.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

// Sounds of wielding and of a curse felt.
static constexpr int SOUND_WIELD = 124;
static constexpr int SOUND_CURSED = 125;

// How the message names what the slot now holds.
static const char *wield_verb(int slot)
{
    if (slot == INVEN_WIELD) return "You are wielding";
    if (slot == INVEN_BOW) return "You are shooting with";
    if (slot == INVEN_LIGHT) return "Your light source is";
    return "You are wearing";
}

void wield_item(object_type *o, int item)
{
    const int slot = wield_slot(o);
    p_ptr->energy_use = 100;

    // Copied before the stack shrinks: o may point at the very record that floor_item_optimize
    // deletes, so nothing below reads o again. One object is worn, whatever the stack holds.
    object_type worn = *o;
    worn.number = 1;
    if (item >= 0) {
        inven_item_increase(item, -1);
        inven_item_optimize(item);
    } else {
        // A floor object comes as its negated index, so item -7 takes one from o_list[7].
        floor_item_increase(-item, -1);
        floor_item_optimize(-item);
    }
    if (inventory[slot].k_idx) inven_takeoff(slot, 255);

    object_type *placed = &inventory[slot];
    *placed = worn;
    // The slot is filled directly, so the weight and the count of worn objects are brought up to
    // date here.
    p_ptr->total_weight += placed->weight;
    p_ptr->equip_cnt++;
    object_tried(placed);
    object_notice_on_wield(placed);

    char name[80];
    object_desc(name, sizeof(name), placed, true, ODESC_FULL);
    sound(SOUND_WIELD);
    msg_format("%s %s (%c).", wield_verb(slot), name, index_to_label(slot));

    if (placed->flags4 & TR4_CURSE_MASK) {
        sound(SOUND_CURSED);
        msg_print("Oops! It feels deathly cold!");
        placed->pseudo = INSCRIP_CURSED;
        placed->ident |= IDENT_SENSED;
        p_ptr->notice |= PN_SQUELCH;
    }
    p_ptr->update |= PU_BONUS | PU_TORCH | PU_MANA;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

void pack_overflow()
{
    object_type *o = &inventory[INVEN_PACK];
    if (!o->k_idx) return;
    disturb(0, 0);
    msg_print("Your pack overflows!");
    char name[80];
    object_desc(name, sizeof(name), o, true, ODESC_FULL);
    msg_format("You drop %s (%c).", name, index_to_label(INVEN_PACK));
    // A chance of 0 keeps the object from breaking. The floor gets a copy or absorbs the object,
    // so the slot must stay full until this returns and is emptied after it.
    drop_near(o, 0, p_ptr->pos_y, p_ptr->pos_x);
    // A count fits in a byte, so -255 covers a stack of any size.
    inven_item_increase(INVEN_PACK, -255);
    inven_item_describe(INVEN_PACK);
    inven_item_optimize(INVEN_PACK);
    notice_stuff();
    handle_stuff();
}
