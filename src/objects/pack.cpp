// The player's pack and equipment: slots and their uses, carrying, taking off and dropping,
// and the pack order: the class's books first, then higher classes, aware kinds, lower
// subclasses, known objects, brighter lights and greater values.
#include "objects/pack.h"

#include "core/check.h"
#include "objects/floor.h"
#include "objects/inscription.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"

// Keeps pack, overflow slot and equipment in one array, and the counts and total weight in p_ptr
// in step with it. Amounts are taken away through inven_item_increase, which may leave a record
// with number 0; inven_item_describe, where a message is wanted, comes next, and
// inven_item_optimize removes the empty record last. inven_carry puts objects in, at the place
// pack_before gives, and raises notice flags for combining and reordering. The pack is kept
// without gaps, so adding, removing, combining or sorting can change the slot numbers of other
// objects.
object_type *inventory;

bool item_tester_full = false;
int item_tester_tval = 0;
bool (*item_tester_hook)(const object_type *o) = nullptr;

bool item_tester_okay(const object_type *o)
{
    // item_tester_full wins over the other tests, even the one for an empty record; the hook comes
    // last and so sees only filled, non-gold records of the wanted class.
    if (item_tester_full) return true;
    if (!o->k_idx || o->tval == TV_GOLD) return false;
    if (item_tester_tval && o->tval != item_tester_tval) return false;
    return item_tester_hook ? item_tester_hook(o) : true;
}

char index_to_label(int slot)
{
    // Slots 0 to 23 give 'a' to 'x', and 24 to 35 give 'a' to 'l', so the letter alone does not
    // tell pack from equipment.
    return static_cast<char>(slot < INVEN_WIELD ? 'a' + slot : 'a' + (slot - INVEN_WIELD));
}

int label_to_inven(int c)
{
    const int slot = c >= 'a' && c <= 'z' ? c - 'a' : -1;
    // 'y' and 'z' would be slots 24 and 25, already equipment, so the upper limit rejects them.
    if (slot < 0 || slot > INVEN_PACK || !inventory[slot].k_idx) return -1;
    return slot;
}

int label_to_equip(int c)
{
    const int slot = c >= 'a' && c <= 'z' ? INVEN_WIELD + c - 'a' : -1;
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL || !inventory[slot].k_idx) return -1;
    return slot;
}

// Whether the object in the slot is beyond what the player's strength holds steady.
static bool slot_too_heavy(int slot)
{
    const int hold = adj_str_hold[p_ptr->state.stat_ind[A_STR]];
    // Weight is in tenths of a pound and the division rounds down: with a hold of 15, a weight of
    // 159 is still steady and 160 is too heavy.
    return hold < inventory[slot].weight / 10;
}

// The use texts of the equipment slots, from INVEN_WIELD on.
struct slot_use {
    const char *mention;
    const char *describe;
};
// The rows must stay in the order of the INVEN_* slots, as they are picked by slot - INVEN_WIELD:
// slot 29 reads row 5, counted from 0, the light source.
static constexpr slot_use slot_uses[INVEN_TOTAL - INVEN_WIELD] = {
    {"Wielding", "attacking monsters with"},
    {"Shooting", "shooting missiles with"},
    {"On left hand", "wearing on your left hand"},
    {"On right hand", "wearing on your right hand"},
    {"Around neck", "wearing around your neck"},
    {"Light source", "using to light the way"},
    {"On body", "wearing on your body"},
    {"About body", "wearing on your back"},
    {"On arm", "wearing on your arm"},
    {"On head", "wearing on your head"},
    {"On hands", "wearing on your hands"},
    {"On feet", "wearing on your feet"},
};

const char *mention_use(int slot)
{
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return "In pack";
    if (slot == INVEN_WIELD && slot_too_heavy(slot)) return "Just lifting";
    if (slot == INVEN_BOW && slot_too_heavy(slot)) return "Just holding";
    return slot_uses[slot - INVEN_WIELD].mention;
}

const char *describe_use(int slot)
{
    if (slot < INVEN_WIELD || slot >= INVEN_TOTAL) return "carrying in your pack";
    if (slot == INVEN_WIELD && slot_too_heavy(slot)) return "just lifting";
    if (slot == INVEN_BOW && slot_too_heavy(slot)) return "just holding";
    return slot_uses[slot - INVEN_WIELD].describe;
}

// Sound of wielding.
static constexpr int SOUND_WIELD = 124;

int wield_slot(const object_type *o)
{
    switch (o->tval) {
    case TV_BOW: return INVEN_BOW;
    case TV_DIGGER:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: return INVEN_WIELD;
    case TV_BOOTS: return INVEN_FEET;
    case TV_GLOVES: return INVEN_HANDS;
    case TV_HELM:
    case TV_CROWN: return INVEN_HEAD;
    case TV_SHIELD: return INVEN_ARM;
    case TV_CLOAK: return INVEN_OUTER;
    case TV_SOFT_ARMOR:
    case TV_HARD_ARMOR:
    case TV_DRAGON_ARMOR: return INVEN_BODY;
    case TV_LIGHT: return INVEN_LIGHT;
    case TV_AMULET: return INVEN_NECK;
    // With both hands full this still answers the left hand, so the slot may already be occupied.
    case TV_RING: return inventory[INVEN_RIGHT].k_idx ? INVEN_LEFT : INVEN_RIGHT;
    default: return -1;
    }
}

bool wearable_p(const object_type *o)
{
    return tval_is_wearable(o->tval);
}

void inven_item_charges(int slot)
{
    const object_type *o = &inventory[slot];
    if (o->tval != TV_STAFF && o->tval != TV_WAND) return;
    if (!object_is_known(o)) return;
    msg_format("You have %d charge%s remaining.", o->pval, o->pval == 1 ? "" : "s");
}

// Belongs between inven_item_increase and inven_item_optimize: the record must still be there to
// be named, even with number 0. The artifact branch does not look at the number; it takes the
// artifact to be gone.
void inven_item_describe(int slot)
{
    const object_type *o = &inventory[slot];
    char name[80];
    if (o->name1 && object_is_known(o)) {
        object_desc(name, sizeof(name), o, false, ODESC_FULL);
        msg_format("You no longer have the %s (%c).", name, index_to_label(slot));
    } else {
        object_desc(name, sizeof(name), o, true, ODESC_FULL);
        msg_format("You have %s (%c).", name, index_to_label(slot));
    }
}

void inven_item_increase(int slot, int n)
{
    object_type *o = &inventory[slot];
    int number = o->number + n;
    if (number > 255) number = 255;
    if (number < 0) number = 0;
    // The weight follows the change really made, not n: a stack of 3 asked to lose 5 goes to 0 and
    // sheds the weight of 3.
    const int change = number - o->number;
    if (!change) return;
    o->number = static_cast<byte>(number);
    p_ptr->total_weight += change * o->weight;
    p_ptr->update |= PU_BONUS | PU_MANA;
    p_ptr->notice |= PN_COMBINE;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

// Removes pack slot i, moving the slots after it down.
static void pack_close_gap(int i)
{
    // The last move brings the overflow slot to slot 22, so equipment is untouched; the wipe then
    // clears the copy left in slot 23. Lowering inven_cnt is left to the caller.
    for (int j = i; j < INVEN_PACK; j++)
        inventory[j] = inventory[j + 1];
    object_wipe(&inventory[INVEN_PACK]);
}

void inven_item_optimize(int slot)
{
    object_type *o = &inventory[slot];
    if (!o->k_idx || o->number) return;
    // An equipment slot just becomes empty, while a pack slot is filled from behind, so the slot
    // numbers after it drop by one.
    if (slot >= INVEN_WIELD) {
        object_wipe(o);
        p_ptr->equip_cnt--;
        p_ptr->update |= PU_BONUS | PU_TORCH | PU_MANA;
        p_ptr->redraw |= PR_EQUIP;
        return;
    }
    pack_close_gap(slot);
    p_ptr->inven_cnt--;
    p_ptr->redraw |= PR_INVEN;
}

void item_use_up(int item, int amount)
{
    // Object list indices start at 1, so 0 can only mean pack slot 0 and a negative item is a
    // floor object.
    if (item >= 0) {
        inven_item_increase(item, -amount);
        inven_item_describe(item);
        inven_item_optimize(item);
    } else {
        floor_item_increase(-item, -amount);
        floor_item_describe(-item);
        floor_item_optimize(-item);
    }
}

bool inven_stack_okay(const object_type *o)
{
    for (int i = 0; i < INVEN_PACK; i++)
        if (inventory[i].k_idx && object_similar(&inventory[i], o)) return true;
    return false;
}

bool inven_carry_okay(const object_type *o)
{
    return p_ptr->inven_cnt < INVEN_PACK || inven_stack_okay(o);
}

// Whether o goes before q in the pack.
static bool pack_before(const object_type *o, const object_type *q)
{
    const int book = cp_ptr ? cp_ptr->book_tval : 0;
    const bool o_book = book && o->tval == book;
    const bool q_book = book && q->tval == book;
    if (o_book != q_book) return o_book;
    if (o->tval != q->tval) return o->tval > q->tval;
    const bool o_aware = k_info[o->k_idx].aware, q_aware = k_info[q->k_idx].aware;
    if (!o_aware) return false;
    if (!q_aware) return true;
    if (o->sval != q->sval) return o->sval < q->sval;
    const bool o_known = object_is_known(o), q_known = object_is_known(q);
    if (!o_known) return false;
    if (!q_known) return true;
    if (o->tval == TV_LIGHT && o->pval != q->pval) return o->pval > q->pval;
    return object_value(o, 1) > object_value(q, 1);
}

int inven_carry(object_type *o)
{
    apply_autoinscription(o);

    int last = -1;
    for (int i = 0; i < INVEN_PACK; i++) {
        object_type *q = &inventory[i];
        if (!q->k_idx) continue;
        last = i;
        if (!object_similar(q, o)) continue;
        object_absorb(q, o);
        p_ptr->total_weight += o->number * o->weight;
        p_ptr->update |= PU_BONUS;
        p_ptr->redraw |= PR_INVEN;
        return i;
    }
    if (p_ptr->inven_cnt > INVEN_PACK) return -1;

    int place = 0;
    while (place <= INVEN_PACK && inventory[place].k_idx)
        place++;
    if (place > INVEN_PACK) return -1;
    if (place < INVEN_PACK) {
        int at = 0;
        while (at < place && !pack_before(o, &inventory[at]))
            at++;
        // Shifts from the top so that nothing is overwritten: with slots 0 to 4 filled and at 2,
        // slot 4 goes to 5, 3 to 4 and 2 to 3.
        for (int j = last; j >= at; j--)
            inventory[j + 1] = inventory[j];
        object_wipe(&inventory[at]);
        place = at;
    }

    object_type *slot = &inventory[place];
    object_copy(slot, o);
    // Floor and monster chain data mean nothing in the pack; a kept next_object would still point
    // into o_list.
    slot->next_object = 0;
    slot->held_by_monster = 0;
    slot->y = slot->x = 0;
    slot->marked = 0;
    p_ptr->total_weight += slot->number * slot->weight;
    p_ptr->inven_cnt++;
    p_ptr->update |= PU_BONUS;
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN;
    return place;
}

int inven_takeoff(int slot, int amount)
{
    if (amount <= 0) return -1;
    object_type *o = &inventory[slot];
    if (amount > o->number) amount = o->number;

    // Copied and named before the slot is emptied; the weight that inven_item_increase takes off
    // comes back through inven_carry.
    object_type taken = *o;
    taken.number = static_cast<byte>(amount);
    char name[80];
    object_desc(name, sizeof(name), &taken, true, ODESC_FULL);
    const char *verb = slot == INVEN_WIELD                          ? "You were wielding"
                       : (slot == INVEN_BOW || slot == INVEN_LIGHT) ? "You were holding"
                                                                    : "You were wearing";

    inven_item_increase(slot, -amount);
    inven_item_optimize(slot);
    const int now = inven_carry(&taken);
    // The overflow slot is emptied before every command, so a taken-off object always finds
    // room; a caller that breaks that loses nothing silently.
    CRV_CHECK(now >= 0);

    sound(SOUND_WIELD);
    msg_format("%s %s (%c).", verb, name, index_to_label(now));
    p_ptr->notice |= PN_SQUELCH;
    return now;
}

void inven_drop(int slot, int amount)
{
    if (amount <= 0) return;
    if (amount > inventory[slot].number) amount = inventory[slot].number;
    // Equipment goes through the pack first, and slot then means its pack slot, possibly a larger
    // stack it joined.
    if (slot >= INVEN_WIELD) slot = inven_takeoff(slot, amount);

    object_type *o = &inventory[slot];
    object_type dropped = *o;
    // Called while both records still have the full number; the pack's own count is cut only after
    // the drop.
    distribute_charges(o, &dropped, amount);
    dropped.number = static_cast<byte>(amount);

    char name[80];
    object_desc(name, sizeof(name), &dropped, true, ODESC_FULL);
    msg_format("You drop %s (%c).", name, index_to_label(slot));
    drop_near(&dropped, 0, p_ptr->pos_y, p_ptr->pos_x);

    inven_item_increase(slot, -amount);
    inven_item_describe(slot);
    inven_item_optimize(slot);
}

void combine_pack()
{
    bool merged = false;
    // Runs from the top down: closing a gap moves only slots already looked at, so none is
    // skipped. Objects merge into the earlier slot, and starting at INVEN_PACK lets the overflow
    // object join a stack too.
    for (int i = INVEN_PACK; i > 0; i--) {
        object_type *o = &inventory[i];
        if (!o->k_idx) continue;
        bool gone = false;
        if (o->tval == TV_GOLD) {
            p_ptr->gold += o->pval;
            gone = true;
        } else {
            for (int j = 0; j < i; j++) {
                object_type *q = &inventory[j];
                if (!q->k_idx || !object_similar(q, o)) continue;
                object_absorb(q, o);
                merged = gone = true;
                break;
            }
        }
        if (!gone) continue;
        p_ptr->inven_cnt--;
        pack_close_gap(i);
        p_ptr->redraw |= PR_INVEN;
    }
    if (merged) msg_print("You combine some items in your pack.");
}

void reorder_pack()
{
    bool moved = false;
    for (int i = 0; i < INVEN_PACK; i++) {
        if (!inventory[i].k_idx) continue;
        int j = 0;
        // Insertion sort: the slots before i are in order, and slot i moves to the first one it
        // goes before. With i 4 and j 1, slots 3, 2 and 1 move up by one and the held copy goes to
        // 1.
        while (j < i && inventory[j].k_idx && !pack_before(&inventory[i], &inventory[j]))
            j++;
        if (j >= i) continue;
        const object_type held = inventory[i];
        for (int k = i; k > j; k--)
            inventory[k] = inventory[k - 1];
        inventory[j] = held;
        p_ptr->redraw |= PR_INVEN;
        moved = true;
    }
    if (moved) msg_print("You reorder some items in your pack.");
}
