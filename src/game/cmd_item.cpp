// The pack and equipment lists, destroying objects, and the object information screen.
#include "game/cmd_item.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/term.h"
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
    object_type *o = item_object(item);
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
