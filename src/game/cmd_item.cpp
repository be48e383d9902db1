// The item commands.
#include "game/cmd_item.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/quark.h"
#include "core/term.h"
#include "game/wield.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_info.h"
#include "objects/object_info.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/stat_tables.h"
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

// Shows the whole pack or equipment with the prompt and keeps the key pressed as the next
// command; Escape queues none.
static void show_list(bool equipment, const char *prompt)
{
    p_ptr->command_wrk = static_cast<s16b>(equipment ? USE_EQUIP : USE_INVEN);
    screen_save();
    item_tester_full = true;
    if (equipment)
        show_equip();
    else
        show_inven();
    item_tester_full = false;
    prt(prompt, 0, 0);
    const char key = inkey();
    p_ptr->command_new = key == KEY_ESCAPE ? 0 : static_cast<s16b>(static_cast<byte>(key));
    screen_load();
}

void do_cmd_inven()
{
    const int weight = p_ptr->total_weight;
    // The share of the weight the character carries without slowing down, in percent.
    const int capacity = 10 * weight / (6 * adj_str_wgt[p_ptr->state.stat_ind[A_STR]]);
    char prompt[80];
    strnfmt(prompt, sizeof prompt, "(Inventory) Burden %d.%dlb (%d%% capacity). Command: ", weight / 10,
            weight % 10, capacity);
    show_list(false, prompt);
}

void do_cmd_equip()
{
    show_list(true, "(Equipment) Command: ");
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

// Message type of destroying.
static constexpr u16b MSG_DESTROY = 32;

// The feeling an artifact gives away by resisting destruction: first that it cannot be
// destroyed, and once that is known whether it is cursed.
static void sense_indestructible(object_type *o)
{
    if (object_is_known(o)) return;
    if (!(o->ident & IDENT_SENSED))
        o->pseudo = INSCRIP_INDESTRUCTIBLE;
    else
        o->pseudo = (o->flags4 & TR4_CURSE_MASK) ? INSCRIP_TERRIBLE : INSCRIP_SPECIAL;
    o->ident |= IDENT_SENSED;
    p_ptr->notice |= PN_COMBINE;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

// Offers to squelch the kind of a destroyed object from now on.
static void offer_squelch(const object_type *o)
{
    object_kind *kind = &k_info[o->k_idx];
    if (!squelch_tval(kind->tval)) return;
    char base[50];
    object_desc(base, sizeof base, o, false, ODESC_BASE | ODESC_PLURAL);
    char question[80];
    strnfmt(question, sizeof question, "Ignore %s in future? ", base);
    if (!get_check(question)) return;
    kind->squelch = 1;
    msg_format("Ignoring %s from now on.", base);
}

void do_cmd_destroy()
{
    int item = 0;
    if (!get_item(&item, "Destroy which item? ", "You have nothing to destroy.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR | GET_ITEM_SQUELCHED))
        return;
    if (item == ITEM_SQUELCHED) {
        squelch_items();
        return;
    }
    object_type *o = chosen_object(item);
    const int amount = get_quantity(nullptr, o->number);
    if (amount <= 0) return;
    if (!get_item_allow(item, false)) return;

    // The question names the part to go, with its share of the charges.
    object_type part = *o;
    part.number = static_cast<byte>(amount);
    if (o->tval == TV_WAND || o->tval == TV_STAFF || o->tval == TV_ROD)
        part.pval = static_cast<s16b>(o->pval * amount / o->number);
    char name[80];
    object_desc(name, sizeof name, &part, true, ODESC_FULL);
    char question[120];
    strnfmt(question, sizeof question, "Really destroy %s? ", name);
    if (!get_check(question)) return;

    if (o->name1) {
        msg_format("You cannot destroy %s.", name);
        sense_indestructible(o);
        return;
    }
    message_format(MSG_DESTROY, 0, "You destroy %s.", name);
    reduce_charges(o, amount);
    offer_squelch(o);
    item_use_up(item, amount);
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
