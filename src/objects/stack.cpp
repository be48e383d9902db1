// The stacking rules: which objects merge, what the merged record keeps, and the sharing
// of a device stack's charges (staffs, wands) or recharge time (rods).
#include "objects/stack.h"

#include "data/limits.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

// Wearables and ammunition merge only with equal bonuses and dice.
static bool same_wearable(const object_type *o, const object_type *j)
{
    if (object_is_known(o) != object_is_known(j)) return false;
    if (o->to_hit != j->to_hit || o->to_dam != j->to_dam || o->to_ac != j->to_ac) return false;
    if (o->pval != j->pval || o->name1 != j->name1 || o->name2 != j->name2) return false;
    // A timeout on either object bars the merge, except for lights, which need equal timeouts:
    // 4000 and 5000 stay apart.
    if ((o->timeout || j->timeout) && o->tval != TV_LIGHT) return false;
    if (o->tval == TV_LIGHT && o->timeout != j->timeout) return false;
    return o->ac == j->ac && o->dice_num == j->dice_num && o->dice_sides == j->dice_sides;
}

// The classes that stack whether or not they are known.
static bool stacks_unknown(int tval)
{
    switch (tval) {
    case TV_STAFF:
    case TV_WAND:
    case TV_ROD:
    case TV_SCROLL:
    case TV_SPELL:
    case TV_POTION:
    case TV_FOOD: return true;
    default: return false;
    }
}

// Wearables other than ammunition stack only once known.
static bool wearable_stack_class(int tval)
{
    return tval_is_wearable(tval) && !tval_is_ammo(tval);
}

bool object_similar(const object_type *o, const object_type *j)
{
    if (o->k_idx != j->k_idx || o->tval == TV_CHEST) return false;
    const bool both_known = object_is_known(o) && object_is_known(j);
    if (wearable_stack_class(o->tval) || tval_is_ammo(o->tval)) {
        // Ammunition skips this check, so two unknown stacks can merge; same_wearable still
        // refuses a known one with an unknown one.
        if (wearable_stack_class(o->tval) && !both_known) return false;
        if (!same_wearable(o, j)) return false;
    } else if (!stacks_unknown(o->tval) && !both_known) {
        return false;
    }
    // Two different inscriptions conflict, but one alone does not, and object_absorb carries it
    // over.
    if (o->inscription && j->inscription && o->inscription != j->inscription) return false;
    if (o->pseudo != j->pseudo) return false;
    if (o->flags1 != j->flags1 || o->flags2 != j->flags2 || o->flags3 != j->flags3 || o->flags4 != j->flags4)
        return false;
    // The merge is all or nothing: 60 and 39 make 99 and pass, 60 and 40 are refused.
    return o->number + j->number <= MAX_STACK_SIZE;
}

static bool dropped_by_unique(const object_type *o)
{
    // The race number is checked against r_max before it indexes r_info.
    if (!r_info || !z_info || o->origin_race >= z_info->r_max) return false;
    return (r_info[o->origin_race].flags0 & RF0_UNIQUE) != 0;
}

void object_merge_origin(object_type *o, const object_type *j)
{
    if (o->origin == j->origin && o->origin_depth == j->origin_depth && o->origin_race == j->origin_race)
        return;
    if (o->origin == ORIGIN_DROP && j->origin == ORIGIN_DROP) {
        const bool o_unique = dropped_by_unique(o);
        const bool j_unique = dropped_by_unique(j);
        if (o_unique && !j_unique) return;
        if (j_unique && !o_unique) {
            o->origin_depth = j->origin_depth;
            o->origin_race = j->origin_race;
            return;
        }
    }
    // Reached when both or neither came from a unique, or when either origin is not a drop. Only
    // the origin changes; depth and race stay as o had them.
    o->origin = ORIGIN_MIXED;
}

void object_absorb(object_type *o, const object_type *j)
{
    const int total = o->number + j->number;
    o->number = static_cast<byte>(total < MAX_STACK_SIZE ? total : MAX_STACK_SIZE);
    // Classes in stacks_unknown may merge a known object with an unknown one, and the whole stack
    // then becomes known.
    if (object_is_known(j)) object_known(o);
    o->ident |= j->ident & IDENT_STORE;
    if (j->inscription) o->inscription = j->inscription;
    o->pseudo = j->pseudo;

    if (o->tval == TV_ROD) {
        // A rod stack's pval is the kind's value times the number, so it is computed anew: kind
        // value 10 with 3 and 2 rods gives 50. Charges of staffs and wands are simply added.
        o->pval = static_cast<s16b>(k_info[o->k_idx].pval * total);
        o->timeout = static_cast<s16b>(o->timeout + j->timeout);
    } else if (o->tval == TV_STAFF || o->tval == TV_WAND) {
        o->pval = static_cast<s16b>(o->pval + j->pval);
    }
    object_merge_origin(o, j);
}

void distribute_charges(object_type *o, object_type *q, int amount)
{
    if (o->tval == TV_STAFF || o->tval == TV_WAND) {
        // o->number must still count the objects being taken. Multiplying first keeps the
        // precision, and the remainder stays with o: 1 of 3 staffs with 10 charges takes 3 and
        // leaves 7.
        q->pval = static_cast<s16b>(o->pval * amount / o->number);
        if (amount < o->number) o->pval = static_cast<s16b>(o->pval - q->pval);
    } else if (o->tval == TV_ROD) {
        // Rods hand over as much recharge time as the taken ones can hold: with time_base 10 and 2
        // rods taken, a timeout of 35 splits into 20 and 15, and one of 15 goes entirely to q.
        const int share = k_info[o->k_idx].time_base * amount;
        q->timeout = static_cast<s16b>(o->timeout < share ? o->timeout : share);
        if (amount < o->number) o->timeout = static_cast<s16b>(o->timeout - q->timeout);
    }
}

void reduce_charges(object_type *o, int amount)
{
    // Call this before lowering the number, which is the divisor below.
    if (amount >= o->number) return;
    if (o->tval == TV_STAFF || o->tval == TV_WAND)
        o->pval = static_cast<s16b>(o->pval - o->pval * amount / o->number);
    else if (o->tval == TV_ROD)
        o->timeout = static_cast<s16b>(o->timeout - o->timeout * amount / o->number);
}
