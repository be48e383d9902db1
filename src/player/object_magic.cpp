// Enchanting, identifying, recharging, cursing and branding objects.
#include "player/object_magic.h"

#include "core/rand.h"
#include "data/limits.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/aimed_effects.h"
#include "player/experience.h"
#include "player/healing.h"
#include "player/identify.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/stats.h"
#include "ui/inkey.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"

// Changes objects that the player picks or wears, and holds the filters for picking them. The
// spells that ask for an item set a tester first, call get_item, turn the number into an object
// with item_object, and pass it to a worker such as enchant or brand_object; the tester must be
// set before the prompt, which uses it to choose what to offer. Raising bonuses, by spell or by
// brand, goes through enchant and this table, indexed by the current bonus from 0 to 15. Changes
// are announced through the player's update, notice and redraw bits rather than applied at once.
const s16b enchant_table[16] = {0, 10, 50, 100, 200, 300, 400, 500, 700, 950, 990, 992, 995, 997, 999, 1000};

// The chance out of 1000 that a bonus resists rising.
static int enchant_resistance(int bonus)
{
    // The entry is 0, so a negative bonus always passes this test, while +9 meets 950 and passes 5
    // times in 100. At 15 the table reaches 1000, so no bonus climbs further.
    if (bonus < 0) return enchant_table[0];
    if (bonus > 15) return 1000;
    return enchant_table[bonus];
}

// One try at raising a bonus; true when it rose.
static bool enchant_one(object_type *o, s16b *bonus, bool artifact)
{
    // The roll is 1 to 1000, never 0, so a resistance of 0 cannot stop it and one of 1000 always
    // does.
    if (static_cast<int>(1 + Rand_div(1000)) <= enchant_resistance(*bonus)) return false;
    // Artifacts must also win an even roll, which halves their chance at any bonus.
    if (artifact && Rand_div(100) >= 50) return false;
    (*bonus)++;

    // Brought back to no penalty, the bonus may take the curse with it.
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    // Asks for a curse on the object itself, but takes the permanent curse from the combined
    // flags, which no enchantment lifts. The bonus has already risen, so going from -1 to 0
    // qualifies.
    if ((o->flags4 & TR4_CURSE_MASK) && !(f4 & TR4_PERMA_CURSE) && *bonus >= 0 && Rand_div(100) < 25) {
        msg_print("The curse is broken!");
        uncurse_object(o);
    }
    return true;
}

bool enchant(object_type *o, int n, int eflag)
{
    const bool artifact = o->name1 != 0;
    // Sets how the size of a stack dilutes the attempts. One sword gives 100 and every attempt
    // counts; two give 200 and about half do. Ammunition is divided by 20, so 20 arrows count as
    // one sword and 40 as two.
    int prob = o->number * 100;
    if (tval_is_ammo(o->tval)) prob /= 20;

    bool raised = false;
    for (int i = 0; i < n; i++) {
        // A large stack takes most attempts without effect.
        if (prob > 100 && Rand_div(prob) >= 100) continue;
        // Each bonus asked for gets its own try within the same attempt, so one attempt can raise
        // several.
        if ((eflag & ENCH_TOHIT) && enchant_one(o, &o->to_hit, artifact)) raised = true;
        if ((eflag & ENCH_TODAM) && enchant_one(o, &o->to_dam, artifact)) raised = true;
        if ((eflag & ENCH_TOAC) && enchant_one(o, &o->to_ac, artifact)) raised = true;
    }
    if (!raised) return false;
    p_ptr->update |= PU_BONUS;
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    return true;
}

bool enchant_spell(int num_hit, int num_dam, int num_ac)
{
    // Any armour amount restricts the choice to armour; otherwise only weapons are offered.
    item_tester_hook = num_ac ? item_tester_hook_armor : item_tester_hook_weapon;
    int item = 0;
    if (!get_item(&item, "Enchant which item? ", "You have nothing to enchant.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return false;
    object_type *o = item_object(item);

    char name[80];
    object_desc(name, sizeof name, o, false, ODESC_BASE);
    // Printed before the attempts, so the glow is seen even when the enchantment then fails.
    msg_format("%s %s glow%s brightly!", item >= 0 ? "Your" : "The", name, o->number > 1 ? "" : "s");

    // A count of 0 makes no attempt and returns false, so the bonuses not asked for stay
    // untouched.
    bool raised = enchant(o, num_hit, ENCH_TOHIT);
    if (enchant(o, num_dam, ENCH_TODAM)) raised = true;
    if (enchant(o, num_ac, ENCH_TOAC)) raised = true;
    if (!raised) {
        flush_fail();
        msg_print("The enchantment failed.");
    }
    // False is kept for a prompt that gave no item; a failed enchantment still returns true.
    return true;
}

bool ident_spell()
{
    item_tester_hook = item_tester_unknown;
    int item = 0;
    if (!get_item(&item, "Identify which item? ", "You have nothing to identify.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return false;
    do_ident_item(item, item_object(item));
    return true;
}

bool recharge(int num)
{
    item_tester_hook = item_tester_hook_recharge;
    int item = 0;
    if (!get_item(&item, "Recharge which item? ", "You have nothing to recharge.",
                  GET_ITEM_PACK | GET_ITEM_FLOOR))
        return false;
    object_type *o = item_object(item);

    // The deeper the kind and the more charges each holds already, the likelier a backfire.
    const int lev = k_info[o->k_idx].level;
    // With num 60, a level 20 kind and 6 charges on 2 wands: (60 + 100 - 20 - 30) / 15 = 7, a
    // backfire 1 time in 7. The division needs a stack of at least one.
    const int i = (num + 100 - lev - 10 * (o->pval / o->number)) / 15;
    // Testing i < 2 first makes hopeless cases backfire for certain and keeps zero or negative
    // values away from Rand_div.
    if (i < 2 || Rand_div(i) == 0) {
        msg_print("The recharge backfires!");
        msg_print("There is a bright flash of light.");
        // The charges are reduced while the stack still has its old count; then a single object is
        // destroyed, not the whole stack.
        reduce_charges(o, 1);
        item_use_up(item, 1);
    } else {
        // The + 1 keeps the range at 1 or more for Rand_div. With num 60 and level 20, t is 60 /
        // 22 + 1 = 3, so 3 to 5 charges are added.
        const int t = num / (lev + 2) + 1;
        o->pval = static_cast<s16b>(o->pval + 3 + Rand_div(t));
        o->ident &= ~IDENT_EMPTY;
    }
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN;
    return true;
}

// The black aura on a worn object: an artifact shrugs it off half the time; otherwise
// blast lowers its bonuses and it becomes heavily cursed.
static bool curse_worn(int slot, const char *what, void (*blast)(object_type *o))
{
    object_type *o = &inventory[slot];
    // False only for an empty slot; an artifact that resists still returns true.
    if (!o->k_idx) return false;
    char name[80];
    // Described before the blast, so the message shows the bonuses the object had.
    object_desc(name, sizeof name, o, false, ODESC_FULL);
    if (o->name1 && Rand_div(100) < 50) {
        msg_format("A %s tries to %s, but your %s resists the effects!", "terrible black aura", what, name);
        return true;
    }
    msg_format("A terrible black aura blasts your %s!", name);
    blast(o);
    o->flags4 |= TR4_LIGHT_CURSE | TR4_HEAVY_CURSE;
    p_ptr->update |= PU_BONUS | PU_MANA;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    return true;
}

bool curse_armor()
{
    // Takes 1 to 3 points off the armour bonus, whatever it was, so repeated curses add up.
    return curse_worn(INVEN_BODY, "surround your armor",
                      [](object_type *o) { o->to_ac = static_cast<s16b>(o->to_ac - (1 + Rand_div(3))); });
}

bool curse_weapon()
{
    return curse_worn(INVEN_WIELD, "surround your weapon", [](object_type *o) {
        // Both bonuses are replaced, not reduced: a weapon of +8 ends between -1 and -3 at one
        // stroke.
        o->to_hit = static_cast<s16b>(-(1 + Rand_div(3)));
        o->to_dam = static_cast<s16b>(-(1 + Rand_div(3)));
    });
}

static const char *brand_word(int brand_type)
{
    if (brand_type == EGO_BRAND_FIRE || brand_type == EGO_AMMO_FIRE) return "fiery";
    if (brand_type == EGO_BRAND_COLD || brand_type == EGO_AMMO_COLD) return "frosty";
    return "magical";
}

// Whether the object may become the ego item: an ordinary object of some worth, and an
// ego record the data files hold.
static bool can_brand(const object_type *o, int brand_type)
{
    if (!o->k_idx || (o->flags4 & TR4_CURSE_MASK) || !k_info[o->k_idx].cost) return false;
    if (o->name1 || o->name2) return false;
    // The range is checked before e_info is indexed, so an index outside the table is refused, not
    // read.
    return brand_type > 0 && brand_type < z_info->e_max && e_info[brand_type].name;
}

void brand_object(object_type *o, int brand_type)
{
    if (!can_brand(o, brand_type)) {
        flush_fail();
        msg_print("The Branding failed.");
        return;
    }
    char name[80];
    object_desc(name, sizeof name, o, false, ODESC_BASE);
    msg_format("A %s aura surrounds the %s.", brand_word(brand_type), name);
    // Set after the message, which therefore names the plain object, and before enchant, which
    // works out the object's flags with the ego in place.
    o->name2 = static_cast<byte>(brand_type);
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    // Four to six attempts, each trying both to-hit and to-dam; any of them may fail without
    // undoing the brand.
    enchant(o, 4 + Rand_div(3), ENCH_TOHIT | ENCH_TODAM);
}

void brand_weapon()
{
    brand_object(&inventory[INVEN_WIELD], Rand_div(100) < 25 ? EGO_BRAND_FIRE : EGO_BRAND_COLD);
}

bool brand_ammo()
{
    item_tester_hook = item_tester_hook_ammo;
    int item = 0;
    if (!get_item(&item, "Brand which kind of ammunition? ", "You have nothing to brand.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return false;
    brand_object(item_object(item), Rand_div(100) < 50 ? EGO_AMMO_FIRE : EGO_AMMO_COLD);
    // True once ammunition was chosen, even if brand_object refused it.
    return true;
}

bool brand_bolts()
{
    // Filters by a single object class instead of a hook function, so only bolts are offered.
    item_tester_tval = TV_BOLT;
    int item = 0;
    if (!get_item(&item, "Brand which bolts? ", "You have no bolts to brand.",
                  GET_ITEM_PACK | GET_ITEM_FLOOR))
        return false;
    brand_object(item_object(item), EGO_AMMO_FIRE);
    return true;
}

void ring_of_power(int dir)
{
    // Chances in 10: 2 for the malignant aura, 1 for the dispelling, 3 for the ball and 4 for the
    // bolt. Only the last two use dir.
    switch (Rand_div(10)) {
    case 0:
    case 1:
        msg_print("You are surrounded by a malignant aura.");
        for (int stat = 0; stat < A_MAX; stat++)
            dec_stat(stat, true);
        // A quarter goes from both values, 1000 becoming 750; below 4 the division gives 0 and
        // nothing is lost. check_experience runs only after both have changed.
        p_ptr->exp -= p_ptr->exp / 4;
        p_ptr->max_exp -= p_ptr->max_exp / 4;
        check_experience();
        break;
    case 2:
        msg_print("You are surrounded by a powerful aura.");
        dispel_monsters(1000);
        break;
    case 3:
    case 4:
    case 5: fire_ball(GF_MANA, dir, 300, 3); break;
    default: fire_bolt(GF_MANA, dir, 250); break;
    }
}

bool item_tester_hook_weapon(const object_type *o)
{
    return tval_is_weapon(o->tval);
}

bool item_tester_hook_armor(const object_type *o)
{
    return tval_is_armour(o->tval);
}

bool item_tester_unknown(const object_type *o)
{
    return !object_is_known(o);
}

bool item_tester_hook_recharge(const object_type *o)
{
    return o->tval == TV_STAFF || o->tval == TV_WAND;
}

bool item_tester_hook_ammo(const object_type *o)
{
    return tval_is_ammo(o->tval);
}
