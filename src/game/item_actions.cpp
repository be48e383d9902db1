// The item action table and its commands.
#include "game/item_actions.h"
#include "game/world_upkeep.h"

#include "core/check.h"
#include "core/formatter.h"
#include "core/quark.h"
#include "core/strings.h"
#include "game/cmd_item.h"
#include "game/disturb.h"
#include "game/refuel.h"
#include "game/wield.h"
#include "game/spell_commands.h"
#include "game/use_item.h"
#include "objects/inscription.h"
#include "objects/light.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/knowledge.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "player/update.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "world/terrain.h"

// Message types sounded by each way of using an object.
static constexpr int SOUND_QUAFF = 11;
static constexpr int SOUND_ZAP = 12;
static constexpr int SOUND_EAT = 16;
static constexpr int SOUND_ACTIVATE = 30;
static constexpr int SOUND_USE_STAFF = 31;

bool obj_has_inscrip(const object_type *o)
{
    return o->inscription != 0;
}

bool obj_can_takeoff(const object_type *o)
{
    return !obj_is_cursed(o);
}

// The filter also protects obj_wear, which uses the wield_slot result to index the equipment:
// anything whose slot lies below INVEN_WIELD is never offered to it.
bool obj_can_wear(const object_type *o)
{
    return wield_slot(o) >= INVEN_WIELD;
}

bool obj_is_staff(const object_type *o)
{
    return o->tval == TV_STAFF;
}
bool obj_is_wand(const object_type *o)
{
    return o->tval == TV_WAND;
}
bool obj_is_potion(const object_type *o)
{
    return o->tval == TV_POTION;
}
bool obj_is_scroll(const object_type *o)
{
    return o->tval == TV_SCROLL;
}
bool obj_is_food(const object_type *o)
{
    return o->tval == TV_FOOD;
}

bool obj_can_browse(const object_type *o)
{
    // A class without a realm has book_tval 0; testing that first keeps an object of tval 0 from
    // matching it.
    return cp_ptr->book_tval && o->tval == cp_ptr->book_tval;
}

bool obj_can_zap(const object_type *o)
{
    // A stack counts as ready while at least one rod is idle: of three rods with two charging, 2 <
    // 3 and the stack is offered; with all three charging it is not.
    return o->tval == TV_ROD && rods_charging(o) < o->number;
}

bool obj_can_activate(const object_type *o)
{
    // The identity test comes first, so an object the player has not identified is left out
    // whether or not it could activate. A non-zero timeout here means it is still recharging.
    if (!object_is_known(o) || o->timeout) return false;
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    // The masked word converts to bool, so any non-zero result reads as true; only the fourth flag
    // word matters here.
    return f4 & TR4_ACTIVATE;
}

// Judges fuel against the light now in INVEN_LIGHT, so the answer changes when another light is
// wielded. Without a light there, nothing counts as fuel.
bool obj_can_refill(const object_type *o)
{
    const object_type *light = &inventory[INVEN_LIGHT];
    if (light->tval != TV_LIGHT) return false;
    if (light->sval == SV_LIGHT_LANTERN && o->tval == TV_FLASK) return true;
    // For lights, timeout is the fuel left, not a recharge delay. Both must be of the same sval,
    // so a torch never feeds a lantern, and a burnt-out one with timeout 0 is not offered.
    return o->tval == TV_LIGHT && o->sval == light->sval && o->timeout > 0;
}

// Shared by casting and studying, through obj_study_pre. The realm is tested first, so a class
// without books gets that answer even when it is also blind or confused.
bool obj_cast_pre()
{
    if (!cp_ptr->book_tval) {
        msg_print("You cannot pray or produce magics.");
        return false;
    }
    if (p_ptr->timed[TMD_BLIND] || no_lite()) {
        msg_print("You cannot see!");
        return false;
    }
    if (p_ptr->timed[TMD_CONFUSED]) {
        msg_print("You are too confused!");
        return false;
    }
    return true;
}

bool obj_study_pre()
{
    // The casting conditions come first and print their own reason, so a failure here returns
    // without a second message.
    if (!obj_cast_pre()) return false;
    if (!p_ptr->new_spells) {
        msg_format("You cannot learn any new %ss!", spell_noun());
        return false;
    }
    return true;
}

// The first condition that fails is the only one reported, so a blind player in the dark hears
// about the blindness alone. As do_item runs this before the prompt, a refusal costs no energy.
bool obj_read_pre()
{
    if (p_ptr->timed[TMD_BLIND]) {
        msg_print("You can't see anything.");
        return false;
    }
    if (no_lite()) {
        msg_print("You have no light to read by.");
        return false;
    }
    if (p_ptr->timed[TMD_CONFUSED]) {
        msg_print("You are too confused to read!");
        return false;
    }
    if (p_ptr->timed[TMD_AMNESIA]) {
        msg_print("You can't remember how to read!");
        return false;
    }
    return true;
}

bool obj_refill_pre()
{
    const object_type *light = &inventory[INVEN_LIGHT];
    // The tval must be checked before the sval below, because an sval only identifies a light
    // within TV_LIGHT. obj_refill does not repeat either test and relies on this one.
    if (light->tval != TV_LIGHT) {
        msg_print("You are not wielding a light.");
        return false;
    }
    // Only a torch or a lantern takes fuel; any other light would spend the turn for none.
    if ((light->sval != SV_LIGHT_TORCH && light->sval != SV_LIGHT_LANTERN) || light->name1) {
        msg_print("Your light cannot be refilled.");
        return false;
    }
    return true;
}

// Inscriptions change what stacks and what is squelched, and how both lists read.
static void inscription_changed()
{
    // Only raises flags; the combining, squelching and redrawing happen later, so the object
    // pointer held by the caller is not disturbed here.
    p_ptr->notice |= PN_COMBINE | PN_SQUELCH;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

static void obj_uninscribe(object_type *o, int)
{
    // Zero is the mark for no inscription, the same value obj_has_inscrip tests for.
    o->inscription = 0;
    msg_print("Inscription removed.");
    inscription_changed();
}

// Room for an inscription typed in, and for an object's name.
static constexpr int INSCRIPTION_LEN = 80;
static constexpr int NAME_LEN = 80;

static void obj_inscribe(object_type *o, int)
{
    char name[NAME_LEN];
    object_desc(name, sizeof name, o, true, ODESC_FULL);
    msg_format("Inscribing %s.", name);
    message_flush();

    char text[INSCRIPTION_LEN] = "";
    // The old inscription fills the buffer, so the player edits it instead of starting afresh.
    // Text longer than the buffer is cut to INSCRIPTION_LEN - 1 characters.
    if (o->inscription) my_strcpy(text, quark_str(o->inscription), sizeof text);
    // A cancelled prompt keeps the old inscription and raises no flags, unlike an empty answer,
    // which clears it.
    if (!get_string("Inscription: ", text, sizeof text)) return;
    // An empty answer leaves no inscription, so the object stacks with its plain fellows.
    o->inscription = text[0] ? quark_add(text) : 0;
    inscription_changed();
}

static void obj_examine(object_type *o, int)
{
    object_info_screen(o, false);
}

static void obj_takeoff(object_type *, int item)
{
    inven_takeoff(item, 255);
    p_ptr->energy_use = 50;
}

// Replaces whatever occupies the object's slot, after two checks on the worn object: a curse
// refuses outright, and then its inscription may ask for confirmation. With two "!t" marks the
// player must agree twice, and one refusal ends the command before anything moves.
static void obj_wear(object_type *o, int item)
{
    const int slot = wield_slot(o);
    const object_type *worn = &inventory[slot];
    // A k_idx of 0 marks an empty slot, which has neither a curse to hold it nor an inscription to
    // ask about.
    if (worn->k_idx && obj_is_cursed(worn)) {
        char base[NAME_LEN];
        object_desc(base, sizeof base, worn, false, ODESC_BASE);
        msg_format("The %s you are %s appears to be cursed.", base, describe_use(slot));
        return;
    }
    // "!t" guards the worn object against being taken off, a wield in its place included.
    if (worn->k_idx)
        for (int n = check_for_inscrip(worn, "!t"); n > 0; n--)
            if (!verify_item("Really take off", slot)) return;
    wield_item(o, item);
}

// The row offers only equipment and pack, so item is a slot number here and never a negated floor
// index.
static void obj_drop(object_type *o, int item)
{
    const int amount = get_quantity(nullptr, o->number);
    // A quantity of zero abandons the drop before any energy is spent.
    if (amount <= 0) return;
    // A curse binds only what is worn: slots from INVEN_WIELD up are refused, while a cursed
    // object in the pack can be dropped freely.
    if (item >= INVEN_WIELD && obj_is_cursed(o)) {
        msg_print("Hmmm, it seems to be cursed.");
        return;
    }
    inven_drop(item, amount);
    p_ptr->energy_use = 50;
}

static void obj_browse(object_type *o, int)
{
    do_cmd_browse_aux(o);
}

static void obj_study(object_type *o, int)
{
    object_kind_track(o->k_idx);
    // Handles the pending updates now, so the tracked book is dealt with before the spell choice
    // opens instead of after the command ends.
    handle_stuff();
    int spell = spell_choose_new(o);
    // A negative answer means no spell was chosen; returning here leaves the turn unspent.
    if (spell < 0) return;
    spell_learn(spell);
    p_ptr->energy_use = 100;
}

static void obj_cast(object_type *o, int)
{
    object_kind_track(o->k_idx);
    handle_stuff();
    int spell = get_spell(o, spell_verb(), true, false);
    // -2 is kept apart from the other negative answers: it means the book holds no spell the
    // player knows and deserves a message, while the rest end the command silently.
    if (spell == -2) {
        msg_format("You don't know any %ss in that book.", spell_noun());
        return;
    }
    if (spell < 0) return;
    // The turn is charged only when spell_cast reports success, so a cast abandoned partway is
    // free.
    if (spell_cast(spell)) p_ptr->energy_use = 100;
}

// This and the next six actions differ only in what they hand to do_cmd_use: the message type to
// sound, and how the use is paid for. USE_CHARGE serves staffs and wands, USE_TIMEOUT rods and
// activations, and USE_SINGLE food, potions and scrolls.
static void obj_use_staff(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_USE_STAFF, USE_CHARGE);
}
static void obj_use_wand(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_ZAP, USE_CHARGE);
}
static void obj_use_rod(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_ZAP, USE_TIMEOUT);
}
static void obj_activate(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_ACTIVATE, USE_TIMEOUT);
}
static void obj_use_food(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_EAT, USE_SINGLE);
}
static void obj_use_potion(object_type *o, int item)
{
    do_cmd_use(o, item, SOUND_QUAFF, USE_SINGLE);
}
static void obj_use_scroll(object_type *o, int item)
{
    // Scrolls pass 0 where the others pass a message type, as they have no sound of their own in
    // the list above.
    do_cmd_use(o, item, 0, USE_SINGLE);
}

// Picks the routine by the wielded light, not by the fuel. The prerequisite has limited that light
// to a torch or lantern, so one of the two branches runs and the energy set first is not spent for
// nothing.
static void obj_refill(object_type *o, int item)
{
    object_type *light = &inventory[INVEN_LIGHT];
    p_ptr->energy_use = 50;
    if (light->sval == SV_LIGHT_LANTERN)
        refill_lamp(light, o, item);
    else if (light->sval == SV_LIGHT_TORCH)
        refuel_torch(light, o, item);
}

// Where a row's objects may come from.
static constexpr int FROM_EQUIP = GET_ITEM_EQUIP;
static constexpr int FROM_WORN_OR_PACK = GET_ITEM_EQUIP | GET_ITEM_PACK;
static constexpr int FROM_CARRIED = GET_ITEM_PACK | GET_ITEM_FLOOR;
// The harmless bit is set for browsing, inscribing and examining, the rows whose actions do not
// use up or move the object.
static constexpr int FROM_CARRIED_HARMLESS = FROM_CARRIED | GET_ITEM_HARMLESS;
static constexpr int FROM_ALL = GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR;
static constexpr int FROM_ALL_HARMLESS = FROM_ALL | GET_ITEM_HARMLESS;

// clang-format off
constexpr item_command item_actions[ITEM_ACTION_COUNT] = {
    {obj_uninscribe, "uninscribe", "Un-inscribe which item? ", "You have nothing to un-inscribe.", obj_has_inscrip, FROM_ALL, nullptr},
    {obj_inscribe, "inscribe", "Inscribe which item? ", "You have nothing to inscribe.", nullptr, FROM_ALL_HARMLESS, nullptr},
    {obj_examine, "examine", "Examine which item? ", "You have nothing to examine.", nullptr, FROM_ALL_HARMLESS, nullptr},
    {obj_takeoff, "takeoff", "Take off which item? ", "You are not wearing anything you can take off.", obj_can_takeoff, FROM_EQUIP, nullptr},
    {obj_wear, "wield", "Wear/Wield which item? ", "You have nothing you can wear or wield.", obj_can_wear, FROM_CARRIED, nullptr},
    {obj_drop, "drop", "Drop which item? ", "You have nothing to drop.", nullptr, FROM_WORN_OR_PACK, nullptr},
    {obj_browse, "browse", "Browse which book? ", "You have no books that you can read.", obj_can_browse, FROM_CARRIED_HARMLESS, nullptr},
    {obj_study, "study", "Study which book? ", "You have no books that you can read.", obj_can_browse, FROM_CARRIED, obj_study_pre},
    {obj_cast, "cast", "Use which book? ", "You have no books that you can read.", obj_can_browse, FROM_CARRIED, obj_cast_pre},
    {obj_use_staff, "use", "Use which staff? ", "You have no staff to use.", obj_is_staff, FROM_CARRIED, nullptr},
    {obj_use_wand, "aim", "Aim which wand? ", "You have no wand to aim.", obj_is_wand, FROM_CARRIED, nullptr},
    {obj_use_rod, "zap", "Zap which rod? ", "You have no charged rods to zap.", obj_can_zap, FROM_CARRIED, nullptr},
    {obj_activate, "activate", "Activate which item? ", "You have nothing to activate.", obj_can_activate, FROM_EQUIP, nullptr},
    {obj_use_food, "eat", "Eat which item? ", "You have nothing to eat.", obj_is_food, FROM_CARRIED, nullptr},
    {obj_use_potion, "quaff", "Quaff which potion? ", "You have no potions to quaff.", obj_is_potion, FROM_CARRIED, nullptr},
    {obj_use_scroll, "read", "Read which scroll? ", "You have no scrolls to read.", obj_is_scroll, FROM_CARRIED, obj_read_pre},
    {obj_refill, "refill", "Refuel with what fuel source? ", "You have nothing to refuel with.", obj_can_refill, FROM_CARRIED, obj_refill_pre},
};
// clang-format on

void do_item(int index)
{
    // The index picks a row purely by position, so the table must list its rows in the order of
    // the ITEM_ enum. A row inserted in only one of them would silently shift every later command
    // onto the wrong action.
    CRV_CHECK(index >= 0 && index < ITEM_ACTION_COUNT);
    const item_command &row = item_actions[index];
    // Runs ahead of the prompt, so the player is not asked to choose an object for a command that
    // cannot go ahead.
    if (row.prereq && !row.prereq()) return;

    // Set even when the row's filter is null, which clears any filter left from earlier and lets
    // the prompt offer everything in the allowed sources.
    item_tester_hook = row.filter;
    int item = 0;
    // On a cancel or when nothing qualifies, item is not meaningful and the action must not run.
    if (!get_item(&item, row.prompt, row.noop, row.sources)) return;
    object_type *o = item_object(item);
    // do_item charges no energy itself. An action that sets none, such as examining, or that
    // returns early leaves the turn unspent.
    row.action(o, item);
}

void do_cmd_uninscribe()
{
    do_item(ITEM_UNINSCRIBE);
}
void do_cmd_inscribe()
{
    do_item(ITEM_INSCRIBE);
}
void do_cmd_observe()
{
    do_item(ITEM_EXAMINE);
}
void do_cmd_takeoff()
{
    do_item(ITEM_TAKEOFF);
}
void do_cmd_wield()
{
    do_item(ITEM_WIELD);
}
void do_cmd_drop()
{
    do_item(ITEM_DROP);
}
void do_cmd_browse()
{
    do_item(ITEM_BROWSE);
}
void do_cmd_study()
{
    do_item(ITEM_STUDY);
}
void do_cmd_cast()
{
    do_item(ITEM_CAST);
}
// Uses the casting row unchanged; the prompt for the spell gets its wording from spell_verb and
// spell_noun.
void do_cmd_pray()
{
    do_item(ITEM_CAST);
}
void do_cmd_use_staff()
{
    do_item(ITEM_USE_STAFF);
}
void do_cmd_aim_wand()
{
    do_item(ITEM_AIM_WAND);
}
void do_cmd_zap_rod()
{
    do_item(ITEM_ZAP_ROD);
}
void do_cmd_activate()
{
    do_item(ITEM_ACTIVATE);
}
void do_cmd_eat_food()
{
    do_item(ITEM_EAT_FOOD);
}
void do_cmd_quaff_potion()
{
    do_item(ITEM_QUAFF_POTION);
}
void do_cmd_read_scroll()
{
    do_item(ITEM_READ_SCROLL);
}
void do_cmd_refill()
{
    do_item(ITEM_REFILL);
}
