// The pickup: gold first, then what is taken automatically, then what the player
// chooses; what is left is described.
#include "game/pickup.h"

#include <cstring>

#include "core/formatter.h"
#include "core/strings.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "objects/inscription.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_lookup.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"
#include "world/map_draw.h"
#include "world/terrain.h"

// Message types of found gold, by the amount.
static constexpr u16b MSG_MONEY1 = 80; // below 200
static constexpr u16b MSG_MONEY2 = 81; // below 600
static constexpr u16b MSG_MONEY3 = 82;

// The gold kinds that count: svals 0-10.
static constexpr int GOLD_KINDS = 11;

bool auto_pickup_okay(const object_type *o)
{
    // Multiplies before dividing, so the warning works in tenths of the maximum, rounded down.
    // With max_hp 95 and a warning of 3 the limit is 285 / 10 = 28: at 27 hit points nothing is
    // taken automatically, at 28 it may be.
    if (p_ptr->hp < p_ptr->max_hp * op_ptr->hitpoint_warn / 10) return false;
    // Room is required before any of the reasons below, so neither an option nor "=g" can force an
    // object into a full pack.
    if (!inven_carry_okay(o)) return false;
    if (op_ptr->opt[OPT_pickup_inven] && inven_stack_okay(o)) return true;
    if (op_ptr->opt[OPT_pickup_always]) return true;
    return check_for_inscrip(o, "=g") > 0;
}

// "You have found N gold pieces worth of a, b and c."
static void gold_message(s32b total, const int counts[GOLD_KINDS])
{
    int kinds = 0;
    for (int sval = 0; sval < GOLD_KINDS; sval++)
        if (counts[sval]) kinds++;

    char buf[1024];
    strnfmt(buf, sizeof(buf), "You have found %ld gold pieces worth of ", static_cast<long>(total));
    int named = 0;
    for (int sval = 0; sval < GOLD_KINDS; sval++) {
        if (!counts[sval]) continue;
        char name[80];
        object_kind_name(name, sizeof(name), lookup_kind(TV_GOLD, sval), true);
        my_strcat(buf, name, sizeof(buf));
        named++;
        // The separators depend on how many kinds there are. One kind gives "a.", two give "a and
        // b.", and three give "a, b, and c.", because the comma is added only above two kinds and
        // " and" follows the last name but one.
        if (kinds > 2 && named < kinds) my_strcat(buf, ",", sizeof(buf));
        if (named == kinds - 1) my_strcat(buf, " and", sizeof(buf));
        my_strcat(buf, named < kinds ? " " : ".", sizeof(buf));
    }
    // The limits are exclusive: 199 sounds as MSG_MONEY1, 200 as MSG_MONEY2 and 600 as MSG_MONEY3.
    const u16b type = total < 200 ? MSG_MONEY1 : total < 600 ? MSG_MONEY2 : MSG_MONEY3;
    message(type, 0, buf);
}

void py_pickup_gold()
{
    int counts[GOLD_KINDS] = {};
    s32b total = 0;
    object_type *next;
    for (object_type *o = get_first_object(p_ptr->pos_y, p_ptr->pos_x); o; o = next) {
        // The successor is fetched before the object can be deleted, since its link cannot be
        // relied on afterwards.
        next = get_next_object(o);
        // Gold with an sval outside the counted kinds would index past counts, so it stays on the
        // floor and is treated like any other object by py_pickup.
        if (o->tval != TV_GOLD || o->sval >= GOLD_KINDS) continue;
        // Counts objects, not coins; gold_message only looks at whether the count is zero.
        counts[o->sval]++;
        total += o->pval;
        delete_object_idx(static_cast<int>(o - o_list));
    }
    if (!total) return;
    gold_message(total, counts);
    p_ptr->gold += total;
    p_ptr->redraw |= PR_GOLD;
}

void py_pickup_aux(int o_idx, bool message)
{
    object_type *o = &o_list[o_idx];
    const int slot = inven_carry(o);
    // A negative slot means the pack did not take the object, so it must stay on the floor and
    // nothing is announced.
    if (slot < 0) return;
    p_ptr->notice |= PN_SQUELCH;
    if (message) {
        char name[80];
        // Describes the pack slot and not the floor object, so after joining a stack the message
        // shows the whole stack.
        object_desc(name, sizeof(name), &inventory[slot], true, ODESC_FULL);
        msg_format("You have %s (%c).", name, index_to_label(slot));
    }
    if (o->name1) history_add_artifact(o->name1, object_is_known(o));
    // Must come last: the artifact entry above still reads the floor record that this deletes.
    delete_object_idx(o_idx);
}

// Has the form item_tester_hook needs, so the scan and the prompt apply the same room test that
// py_pickup used for its takeable count.
static bool pack_can_take(const object_type *o)
{
    return inven_carry_okay(o);
}

// Tells what lies on the grid that was not taken.
static void describe_pile(const int *listed, int count, int takeable, bool blind)
{
    if (count == 1) {
        const object_type *o = &o_list[listed[0]];
        // Lack of room takes precedence over blindness in the wording. A blind player also gets
        // only the base name below, not the full description.
        const char *verb = !takeable ? "have no room for" : blind ? "feel" : "see";
        char name[80];
        object_desc(name, sizeof(name), o, true, blind ? ODESC_BASE : ODESC_FULL);
        message_flush();
        msg_format("You %s %s.", verb, name);
        return;
    }
    if (op_ptr->opt[OPT_pickup_detail]) {
        int items[PICKUP_LIST_MAX];
        const int n = scan_floor(items, PICKUP_LIST_MAX, p_ptr->pos_y, p_ptr->pos_x, SCAN_FLOOR_SEEN);
        screen_save();
        show_floor(items, n, false);
        const char *verb = !takeable ? "have no room for the following objects"
                           : blind   ? "feel something on the floor"
                                     : "see";
        prt(format("You %s: ", verb), 0, 0);
        if (op_ptr->opt[OPT_hilite_player]) move_cursor_relative(p_ptr->pos_y, p_ptr->pos_x);
        // The key that dismisses the list is not lost: it becomes the next command, so the player
        // can act straight from this view.
        p_ptr->command_new = static_cast<s16b>(static_cast<signed char>(inkey()));
        screen_load();
        return;
    }
    message_flush();
    if (!takeable)
        msg_print("You have no room for any of the items on the floor.");
    else
        msg_format("You %s a pile of %d items.", blind ? "feel" : "see", count);
}

// The player's choice among the takeable objects of the pile. A choice made counts 1 and
// what the next choice takes; a cancel leaves the automatic pickups' count.
static int pickup_by_prompt(int mode, int last_listed, int automatic)
{
    if (mode == 1) {
        int items[PICKUP_LIST_MAX];
        item_tester_hook = pack_can_take;
        const int n = scan_floor(items, PICKUP_LIST_MAX, p_ptr->pos_y, p_ptr->pos_x,
                                 SCAN_FLOOR_TESTED | SCAN_FLOOR_SEEN);
        item_tester_hook = nullptr;
        if (n < 2) {
            py_pickup_aux(last_listed, true);
            return 1;
        }
    }
    item_tester_hook = pack_can_take;
    int choice;
    if (!get_item(&choice, "Get which item?", "You see nothing there.", GET_ITEM_FLOOR)) return automatic;
    // Floor objects come back as negated indices, so a value of zero or more is no floor object
    // and is ignored.
    if (choice >= 0) return automatic; // the prompt offers only the floor
    py_pickup_aux(-choice, false);
    // Looks at the pile afresh, since the pack has just changed. Mode 2 skips the single-object
    // shortcut, so even one remaining object is asked about. Taking two objects and then
    // cancelling, with no automatic pickups, returns 1 + (1 + 0) = 2.
    return 1 + py_pickup(2);
}

// Gold does not count towards the result. Automatic pickups happen in every mode; the mode only
// decides whether the rest is offered or described.
int py_pickup(int mode)
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    const bool blind = p_ptr->timed[TMD_BLIND] || no_lite();
    if (!get_first_object(py, px)) return 0;

    py_pickup_gold();

    int listed[PICKUP_LIST_MAX];
    int count = 0, takeable = 0, automatic = 0;
    object_type *next;
    for (object_type *o = get_first_object(py, px); o; o = next) {
        next = get_next_object(o);
        // Hidden objects are passed over before disturb, so they neither interrupt the player nor
        // appear in the counts.
        if (squelch_hide_item(o)) continue;
        // Ends the whole walk once 24 objects are listed, so objects further down the pile are not
        // picked up automatically either.
        if (count == PICKUP_LIST_MAX) break;
        disturb(0, 0);
        const int o_idx = static_cast<int>(o - o_list);
        if (auto_pickup_okay(o)) {
            py_pickup_aux(o_idx, true);
            automatic++;
            continue;
        }
        listed[count++] = o_idx;
        if (inven_carry_okay(o)) takeable++;
    }
    if (!count) return automatic;

    // With nothing takeable, even the pickup command falls through to the description, which then
    // says there is no room.
    if ((mode == 1 || mode == 2) && takeable) return pickup_by_prompt(mode, listed[count - 1], automatic);
    describe_pile(listed, count, takeable, blind);
    return automatic;
}
