// The item commands.
#include "game/cmd_item.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/quark.h"
#include "core/term.h"
#include "game/wield.h"
#include "objects/floor.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_info.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "objects/stack.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/text_out.h"

// The object of an item prompt's choice: a pack or equipment slot, or a floor object.
static object_type *chosen_object(int item)
{
    return item >= 0 ? &inventory[item] : &o_list[-item];
}

static void show_list(bool equipment)
{
    screen_save();
    if (equipment)
        show_equip();
    else
        show_inven();
    prt(equipment ? "(Equipment) Command: " : "(Inventory) Command: ", 0, 0);
    const char key = inkey();
    p_ptr->command_new = key == KEY_ESCAPE ? 0 : static_cast<s16b>(static_cast<byte>(key));
    screen_load();
}

void do_cmd_inven()
{
    show_list(false);
}

void do_cmd_equip()
{
    show_list(true);
}

static bool is_worn_cursed(const object_type *o)
{
    return (o->flags4 & TR4_CURSE_MASK) != 0;
}

void do_cmd_wield()
{
    item_tester_hook = wearable_p;
    int item = 0;
    if (!get_item(&item, "Wear/Wield which item? ", "You have nothing you can wear or wield.",
                  GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    object_type *o = chosen_object(item);
    const int slot = wield_slot(o);
    if (slot < INVEN_WIELD) return;
    if (inventory[slot].k_idx && is_worn_cursed(&inventory[slot])) {
        char name[80];
        object_desc(name, sizeof name, &inventory[slot], false, ODESC_BASE);
        msg_format("The %s you are %s appears to be cursed.", name, describe_use(slot));
        return;
    }
    if (!get_item_allow(item, false)) return;
    wield_item(o, item);
    p_ptr->energy_use = 100;
}

static bool is_worn(const object_type *o)
{
    return o->k_idx != 0;
}

void do_cmd_takeoff()
{
    item_tester_hook = is_worn;
    int item = 0;
    if (!get_item(&item, "Take off which item? ", "You are not wearing anything to take off.",
                  GET_ITEM_EQUIP))
        return;
    if (item < INVEN_WIELD) return;
    if (is_worn_cursed(&inventory[item])) {
        msg_print("Hmmm, it seems to be cursed.");
        return;
    }
    if (!get_item_allow(item, false)) return;
    inven_takeoff(item, 255);
    p_ptr->energy_use = 50;
}

// Room for an inscription typed in.
static constexpr int INSCRIPTION_LEN = 80;

void do_cmd_inscribe()
{
    int item = 0;
    if (!get_item(&item, "Inscribe which item? ", "You have nothing to inscribe.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    object_type *o = chosen_object(item);
    char name[80];
    object_desc(name, sizeof name, o, true, ODESC_FULL);
    msg_format("Inscribing %s.", name);
    message_flush();
    char text[INSCRIPTION_LEN] = "";
    if (o->inscription) {
        const char *old = quark_str(o->inscription);
        int i = 0;
        for (; old[i] && i < INSCRIPTION_LEN - 1; i++)
            text[i] = old[i];
        text[i] = '\0';
    }
    if (!get_string("Inscription: ", text, sizeof text)) return;
    o->inscription = quark_add(text);
    p_ptr->notice |= PN_COMBINE | PN_SQUELCH;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

static bool is_inscribed(const object_type *o)
{
    return o->inscription != 0;
}

void do_cmd_uninscribe()
{
    item_tester_hook = is_inscribed;
    int item = 0;
    if (!get_item(&item, "Un-inscribe which item? ", "You have nothing to un-inscribe.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    chosen_object(item)->inscription = 0;
    msg_print("Inscription removed.");
    p_ptr->notice |= PN_COMBINE | PN_SQUELCH;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

void do_cmd_destroy()
{
    int item = 0;
    if (!get_item(&item, "Destroy which item? ", "You have nothing to destroy.",
                  GET_ITEM_PACK | GET_ITEM_FLOOR | GET_ITEM_SQUELCHED))
        return;
    if (item == ITEM_SQUELCHED) {
        squelch_items();
        return;
    }
    object_type *o = chosen_object(item);
    const int amount = o->number > 1 ? get_quantity(nullptr, o->number) : 1;
    if (amount <= 0) return;
    if (!get_item_allow(item, false)) return;

    object_type copy = *o;
    copy.number = static_cast<byte>(amount);
    char name[80];
    object_desc(name, sizeof name, &copy, true, ODESC_FULL);
    if (o->name1) {
        msg_format("You cannot destroy %s.", name);
        return;
    }
    char question[120];
    strnfmt(question, sizeof question, "Really destroy %s? ", name);
    if (!get_check(question)) return;
    msg_format("You destroy %s.", name);
    p_ptr->energy_use = 100;
    if (item >= 0) {
        reduce_charges(o, amount);
        inven_item_increase(item, -amount);
        inven_item_describe(item);
        inven_item_optimize(item);
    } else {
        reduce_charges(o, amount);
        floor_item_increase(-item, -amount);
        floor_item_describe(-item);
        floor_item_optimize(-item);
    }
}

void do_cmd_observe()
{
    int item = 0;
    if (!get_item(&item, "Examine which item? ", "You have nothing to examine.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    object_info_screen(chosen_object(item), true);
}

void object_info_screen(const object_type *o, bool full)
{
    prt("", 0, 0);
    Term_gotoxy(0, 0);
    text_out_hook = text_out_to_screen;
    screen_save();
    object_info_header(o);
    if (!object_info(o, full)) text_out("\n\nThis item does not seem to possess any special abilities.");
    text_out_c(COLOR_L_BLUE, "\n\n[Press any key to continue]\n");
    anykey();
    screen_load();
}
