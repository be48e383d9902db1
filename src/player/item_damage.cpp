// Harm the elements and disenchantment do to the objects the player carries and wears.
#include "player/item_damage.h"

#include "core/rand.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"

// The message type of objects destroyed.
static constexpr u16b MSG_DESTROY = 32;

bool hates_acid(const object_type *o)
{
    // Every armour class is caught here by one test, so the switch lists only what is not armour.
    if (tval_is_armour(o->tval)) return true;
    switch (o->tval) {
    case TV_SKELETON:
    case TV_BOTTLE:
    case TV_JUNK:
    case TV_CHEST:
    case TV_ARROW:
    case TV_BOLT:
    case TV_BOW:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD:
    case TV_STAFF:
    case TV_SCROLL: return true;
    default: return false;
    }
}

bool hates_elec(const object_type *o)
{
    return o->tval == TV_RING || o->tval == TV_WAND || o->tval == TV_ROD;
}

// Unlike acid, fire does not take armour as a whole: only boots, gloves, cloaks and soft armour
// are listed, so shields, helms and heavier body armour pass unharmed. Bolts are left out too,
// though arrows burn.
bool hates_fire(const object_type *o)
{
    switch (o->tval) {
    case TV_CHEST:
    case TV_ARROW:
    case TV_BOW:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_BOOTS:
    case TV_GLOVES:
    case TV_CLOAK:
    case TV_SOFT_ARMOR:
    case TV_LIGHT:
    case TV_STAFF:
    case TV_SCROLL:
    case TV_BOOK:
    case TV_PRAYER_BOOK: return true;
    default: return false;
    }
}

bool hates_cold(const object_type *o)
{
    return o->tval == TV_BOTTLE || o->tval == TV_POTION || o->tval == TV_FLASK;
}

// object_flags fills all four words at once; the element tests need only the last, which holds the
// TR4_IGNORE bits.
static u32b object_flags4(const object_type *o)
{
    u32b f1;
    u32b f2;
    u32b f3;
    u32b f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    return f4;
}

bool set_acid_destroy(const object_type *o)
{
    // The cheap class test comes first, so the flags are worked out only for objects that acid
    // could harm. The three tests below follow the same pattern.
    return hates_acid(o) && !(object_flags4(o) & TR4_IGNORE_ACID);
}

bool set_elec_destroy(const object_type *o)
{
    return hates_elec(o) && !(object_flags4(o) & TR4_IGNORE_ELEC);
}

bool set_fire_destroy(const object_type *o)
{
    return hates_fire(o) && !(object_flags4(o) & TR4_IGNORE_FIRE);
}

bool set_cold_destroy(const object_type *o)
{
    return hates_cold(o) && !(object_flags4(o) & TR4_IGNORE_COLD);
}

// "Your", "All of your", "One of your" or "Some of your", by how much of the stack.
static const char *damage_prefix(int affected, int number)
{
    // The strings stop at the y because the caller's format goes on with "our": "All of y" becomes
    // "All of your". A single object is tested first, or it would read "All of your".
    if (number == 1) return "Y";
    if (affected == number) return "All of y";
    if (affected == 1) return "One of y";
    return "Some of y";
}

// Each pack slot ends in one of two ways: damaged, where the whole stack loses bonus and stays, or
// affected, where some of its objects are removed. Only removed objects count in the result, so a
// return of 0 does not mean that nothing was harmed.
int inven_damage(bool (*test)(const object_type *o), int perc)
{
    int destroyed_total = 0;
    // From the last pack slot down, so a stack destroyed whole and the gap it leaves never
    // spare the stack after it its roll.
    for (int slot = INVEN_PACK - 1; slot >= 0; slot--) {
        object_type *o = &inventory[slot];
        // Empty slots and artifacts are passed over before the test is called, so the test sees
        // only real, ordinary objects.
        if (!o->k_idx || o->name1 || !test(o)) continue;

        int affected = 0;
        bool damaged = false;
        if (o->tval == TV_BOW || o->tval == TV_DIGGER || o->tval == TV_HAFTED || o->tval == TV_POLEARM ||
            o->tval == TV_SWORD) {
            // One roll decides for the whole stack, as its objects share one set of bonuses. With
            // perc 3 the chance is 3 in 10000, far below the 300 in 10000 that each potion of a
            // stack faces.
            if (static_cast<int>(Rand_div(10000)) < perc) {
                o->to_hit--;
                o->to_dam--;
                damaged = true;
            }
        } else if (tval_is_armour(o->tval)) {
            if (static_cast<int>(Rand_div(10000)) < perc) {
                o->to_ac--;
                damaged = true;
            }
        } else {
            // Scaled to the roll out of 10000: perc 3 gives 300, or 3 in 100, for most objects and
            // 75 for a rod.
            int chance = (o->tval == TV_ROD) ? perc * 25 : perc * 100;
            for (int i = 0; i < o->number; i++) {
                if (static_cast<int>(Rand_div(10000)) < chance) affected++;
            }
        }
        if (damaged) {
            p_ptr->update |= PU_BONUS;
            p_ptr->redraw |= PR_EQUIP;
            // The message below words itself by this count, so a damaged stack reads as "All of
            // your".
            affected = o->number;
        }
        if (!affected) continue;

        char name[80];
        // Described before any removal, because inven_item_optimize may leave the slot empty or
        // holding another object.
        object_desc(name, sizeof(name), o, false, ODESC_FULL);
        message_format(MSG_DESTROY, 0, "%sour %s (%c) %s %s!", damage_prefix(affected, o->number), name,
                       index_to_label(slot), affected > 1 ? "were" : "was",
                       damaged ? "damaged" : "destroyed");
        // Damaged objects stay in the pack, so they must not reach the removal below.
        if (damaged) continue;

        // The charges of devices go with the share of the stack that is lost.
        if ((o->tval == TV_WAND || o->tval == TV_STAFF || o->tval == TV_ROD) && affected < o->number)
            o->pval = static_cast<s16b>(o->pval - o->pval * affected / o->number);
        // The charges above are shared out by the old count, so the count may drop only after
        // that: 5 wands with 10 charges that lose 2 keep 10 - 10 * 2 / 5 = 6.
        inven_item_increase(slot, -affected);
        inven_item_optimize(slot);
        destroyed_total += affected;
    }
    return destroyed_total;
}

bool minus_ac()
{
    // The slot is drawn before it is known to hold anything, and there is no second draw: each
    // empty slot is one chance in six that nothing is struck.
    static constexpr int slots[6] = {INVEN_BODY, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_HEAD, INVEN_FEET};
    object_type *o = &inventory[slots[Rand_div(6)]];
    // A piece whose total armour is already 0 or less is not struck, so acid never takes the total
    // below 0. With ac 4 and to_ac -3 the total is 1, and one more hit brings it to 0.
    if (!o->k_idx || o->ac + o->to_ac <= 0) return false;

    char name[80];
    object_desc(name, sizeof(name), o, false, ODESC_BASE);
    if (object_flags4(o) & TR4_IGNORE_ACID) {
        msg_format("Your %s is unaffected!", name);
        return true;
    }
    msg_format("Your %s is damaged!", name);
    o->to_ac--;
    p_ptr->update |= PU_BONUS;
    p_ptr->redraw |= PR_EQUIP;
    return true;
}

// A bonus that disenchantment lowers: one point, and one more now and then for a high one.
static void disenchant_bonus(s16b *bonus)
{
    // A zero or negative bonus stays as it is; disenchantment only takes away what is good.
    if (*bonus <= 0) return;
    (*bonus)--;
    // Tested after the first point is gone, so the extra loss starts at a bonus of 7: 7 drops to 6
    // and then, one time in five, to 5, while 6 drops to 5 and stops.
    if (*bonus > 5 && Rand_div(100) < 20) (*bonus)--;
}

bool apply_disenchant(int mode)
{
    (void)mode;
    static constexpr int slots[8] = {INVEN_WIELD, INVEN_BOW,  INVEN_BODY,  INVEN_OUTER,
                                     INVEN_ARM,   INVEN_HEAD, INVEN_HANDS, INVEN_FEET};
    int slot = slots[Rand_div(8)];
    object_type *o = &inventory[slot];
    // An empty slot, or an item with no positive bonus, ends the attempt silently. At least one of
    // the three bonuses below therefore does drop.
    if (!o->k_idx || (o->to_hit <= 0 && o->to_dam <= 0 && o->to_ac <= 0)) return false;

    char name[80];
    object_desc(name, sizeof(name), o, false, ODESC_BASE);
    // The roll is made only for artifacts, which resist 60 times in 100.
    if (o->name1 && Rand_div(100) < 60) {
        msg_format("Your %s (%c) resist%s disenchantment!", name, index_to_label(slot),
                   o->number == 1 ? "s" : "");
        return true;
    }
    disenchant_bonus(&o->to_hit);
    disenchant_bonus(&o->to_dam);
    disenchant_bonus(&o->to_ac);
    msg_format("Your %s (%c) %s disenchanted!", name, index_to_label(slot), o->number == 1 ? "was" : "were");
    p_ptr->update |= PU_BONUS;
    p_ptr->redraw |= PR_EQUIP;
    return true;
}
