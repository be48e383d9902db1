// Making new objects: the power roll of apply_magic, the bonuses, charges and curses each
// class receives, ego items with their extra powers, gold and acquirement.
//
// Power: 2 great, 1 good, 0 average, -1 bad, -2 terrible. Good and great objects may
// become artifacts or ego items; bad ones lose bonuses, terrible ones may become cursed egos.
#include "objects/obj_make.h"

#include <iterator>

#include "core/rand.h"
#include "data/alloc_entry.h"
#include "objects/floor.h"
#include "objects/light.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make_local.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"

// Builds finished objects out of a drawn or prepared kind. make_object picks the kind, prepares it
// and hands it to apply_magic, which rolls a power, tries for artifacts, then sends the object to
// one of four routines by class. make_ego_item only chooses an ego and stores it in name2; its
// effects are laid on by apply_ego as the last step, over the bonuses already rolled. The power
// passed between these steps carries both strength and sign. Notable results add to the shared
// rating, which this code raises but does not reset.
s16b rating = 0;
bool good_item_flag = false;

// Extra powers of ego items, by their xtra code.
static constexpr u32b ego_sustains[] = {
    TR3_SUST_STR, TR3_SUST_INT, TR3_SUST_WIS, TR3_SUST_DEX, TR3_SUST_CON, TR3_SUST_CHR, TR3_HOLD_LIFE,
};
static constexpr u32b ego_low_resists[] = {TR3_RES_ACID, TR3_RES_ELEC, TR3_RES_FIRE, TR3_RES_COLD};
static constexpr u32b ego_hi_resists[] = {
    TR3_RES_POIS,  TR3_RES_FEAR,  TR3_RES_LITE,  TR3_RES_DARK,  TR3_RES_BLIND, TR3_RES_CONFU,
    TR3_RES_SOUND, TR3_RES_SHARD, TR3_RES_NEXUS, TR3_RES_NETHR, TR3_RES_CHAOS, TR3_RES_DISEN,
};
static constexpr u32b ego_powers[] = {
    TR4_SLOW_DIGEST, TR4_FEATHER, TR4_SOMELITE, TR4_REGEN, TR4_TELEPATHY, TR4_SEE_INVIS, TR4_FREE_ACT,
};
static_assert(std::size(ego_sustains) == 7 && std::size(ego_low_resists) == 4);
static_assert(std::size(ego_hi_resists) == 12 && std::size(ego_powers) == 7);

static bool cheat_peek()
{
    return op_ptr->opt[OPT_cheat_peek];
}

// Reads the curse bits held by the object itself, so the answer depends on how far apply_magic has
// got in copying them from the ego or the kind.
static bool object_cursed(const object_type *o)
{
    return (o->flags4 & TR4_CURSE_MASK) != 0;
}

// Does not test the option itself; the calls made here go through mention_if_peeking, which does.
void object_mention(const object_type *o)
{
    char name[80];
    object_desc(name, sizeof(name), o, false, ODESC_SPOIL);
    if (o->name1)
        msg_format("Artifact (%s)", name);
    else if (o->name2)
        msg_format("Ego-item (%s)", name);
    else
        msg_format("Object (%s)", name);
}

static void mention_if_peeking(const object_type *o)
{
    if (cheat_peek()) object_mention(o);
}

// The two remainders are rounded at random so that the fractions count on average. With max 10 and
// lev 50, the product 500 gives 3 remainder 116, so the mean is 4 in 116 cases of 128 and
// otherwise 3; the spread is 2 or 3 with equal chance. The normal draw is then clamped to 0..max.
s16b m_bonus(int max, int lev)
{
    if (lev > 127) lev = 127;
    const int bonus = max * lev;
    int mean = bonus / 128;
    if (static_cast<int>(Rand_div(128)) < bonus % 128) mean++;
    int spread = max / 4;
    if (static_cast<int>(Rand_div(4)) < max % 4) spread++;
    int value = Rand_normal(mean, spread);
    if (value < 0) value = 0;
    if (value > max) value = max;
    return static_cast<s16b>(value);
}

// 1 to n.
static int die(int n)
{
    return 1 + static_cast<int>(Rand_div(static_cast<u32b>(n)));
}

// Narrows without clamping, so the sum has to stay within the 16-bit range.
static s16b add16(int a, int b)
{
    return static_cast<s16b>(a + b);
}

// Weapons, launchers, ammunition and diggers.
static void a_m_aux_1(object_type *o, int lev, int power)
{
    // All four rolls are made before the power is looked at, so the number of rolls here does not
    // depend on it. Making them conditional would shift every later result of the same random
    // sequence.
    const int hit1 = die(5) + m_bonus(5, lev);
    const int hit2 = m_bonus(10, lev);
    const int dam1 = die(5) + m_bonus(5, lev);
    const int dam2 = m_bonus(10, lev);
    int to_hit = 0, to_dam = 0;
    if (power == 1 || power == -1) {
        to_hit = hit1;
        to_dam = dam1;
    } else if (power == 2 || power == -2) {
        to_hit = hit1 + hit2;
        to_dam = dam1 + dam2;
    }
    if (power < 0) {
        to_hit = -to_hit;
        to_dam = -to_dam;
    }
    // Added rather than assigned, so bonuses the object already has are kept.
    o->to_hit = add16(o->to_hit, to_hit);
    o->to_dam = add16(o->to_dam, to_dam);

    switch (o->tval) {
    case TV_SHOT:
    case TV_ARROW:
    case TV_BOLT:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD:
        // A 2d5 weapon has 1 chance in 100 of a third die, then 1 in 150 of a fourth. The product
        // test keeps Rand_div from being called with 0 for an object without dice, and the cap of
        // 9 is applied once the loop has ended.
        if (power == 2) {
            // Great weapons may grow extra dice, ever more rarely.
            while (o->dice_num * o->dice_sides > 0 &&
                   Rand_div(static_cast<u32b>(10 * o->dice_num * o->dice_sides)) == 0)
                o->dice_num++;
            if (o->dice_num > 9) o->dice_num = 9;
        }
        break;
    // A terrible digger gets a fresh pval from -6 to -10, a bad one has its own pval negated, and
    // good or great ones keep theirs.
    case TV_DIGGER:
        if (power == -2)
            o->pval = static_cast<s16b>(-(6 + static_cast<int>(Rand_div(5))));
        else if (power == -1)
            o->pval = static_cast<s16b>(-o->pval);
        break;
    default: break;
    }
}

// Armour.
static void a_m_aux_2(object_type *o, int lev, int power)
{
    const int ac1 = die(5) + m_bonus(5, lev);
    const int ac2 = m_bonus(10, lev);
    int to_ac = (power == 2 || power == -2) ? ac1 + ac2 : ac1;
    if (power < 0) to_ac = -to_ac;
    o->to_ac = add16(o->to_ac, to_ac);
    if (o->tval == TV_DRAGON_ARMOR) {
        rating = add16(rating, 30);
        mention_if_peeking(o);
    }
}

// Rings and amulets; the power's sign decides whether the bonuses turn negative.
static void a_m_aux_3(object_type *o, int lev, int power)
{
    // Power 0 counts as positive here, though apply_magic turns half of the average rings and
    // amulets into bad ones first.
    const int sign = power < 0 ? -1 : 1;
    if (o->tval == TV_RING) {
        switch (o->sval) {
        case 16: o->to_ac = static_cast<s16b>(sign * (die(5) + 5 + m_bonus(10, lev))); break;
        // These three ignore the sign and get 6 to 20 even when the power is bad.
        case 17:
        case 18:
        case 19: o->to_ac = static_cast<s16b>(die(5) + 5 + m_bonus(10, lev)); break;
        case 23: o->pval = static_cast<s16b>(sign * (1 + m_bonus(5, lev))); break;
        case 28: o->to_hit = static_cast<s16b>(sign * (die(3) + 5 + m_bonus(7, lev))); break;
        case 29: o->to_dam = static_cast<s16b>(sign * (die(3) + 5 + m_bonus(7, lev))); break;
        case 30: {
            const int dam = die(5) + m_bonus(5, lev);
            const int hit = die(5) + m_bonus(5, lev);
            o->to_dam = static_cast<s16b>(sign * dam);
            o->to_hit = static_cast<s16b>(sign * hit);
            break;
        }
        // After a base of 1 to 10, each further point has an even chance and there is no upper
        // limit. Only the positive form raises the rating.
        case 31: {
            int pval = die(5) + m_bonus(5, lev);
            while (Rand_div(100) < 50)
                pval++;
            o->pval = static_cast<s16b>(sign * pval);
            if (sign > 0) {
                rating = add16(rating, 25);
                mention_if_peeking(o);
            }
            break;
        }
        default: break;
        }
    } else if (o->tval == TV_AMULET) {
        switch (o->sval) {
        case 5: o->pval = static_cast<s16b>(sign * (die(5) + m_bonus(5, lev))); break;
        case 6:
        case 7: o->pval = static_cast<s16b>(sign * (1 + m_bonus(5, lev))); break;
        case 8:
            o->pval = static_cast<s16b>(1 + m_bonus(3, lev));
            o->to_ac = static_cast<s16b>(die(5) + m_bonus(5, lev));
            rating = add16(rating, 25);
            mention_if_peeking(o);
            break;
        default: break;
        }
    }
    if (o->pval < 0) o->flags4 |= TR4_LIGHT_CURSE;
}

// Everything else: fuel, charges and chest levels.
static void a_m_aux_4(object_type *o)
{
    const object_kind *k = &k_info[o->k_idx];
    switch (o->tval) {
    case TV_LIGHT: o->timeout = light_starting_fuel(o->sval); break;
    case TV_STAFF:
    case TV_WAND: {
        int charges = k->charge_base;
        // Dice with a zero count or zero sides are skipped, leaving just the base charges.
        if (k->charge_dice && k->charge_sides) charges += damroll(k->charge_dice, k->charge_sides);
        o->pval = static_cast<s16b>(charges);
        break;
    }
    case TV_ROD: o->pval = k->pval; break;
    case TV_CHEST:
        // The roll runs from 1 to the kind's level, and results above 55 are rerolled into 55 to
        // 59. A kind of level 0 keeps its pval, which also avoids Rand_div(0).
        if (k->level) {
            int level = 1 + static_cast<int>(Rand_div(k->level));
            if (level > 55) level = 55 + static_cast<int>(Rand_div(5));
            o->pval = static_cast<s16b>(level);
        }
        break;
    default: break;
    }
}

// One matching slot is enough: the class must be equal and the sval within that slot's inclusive
// range.
static bool ego_fits(const ego_item_type *e, const object_type *o)
{
    for (int i = 0; i < EGO_TVALS_MAX; i++) {
        if (o->tval == e->tval[i] && o->sval >= e->min_sval[i] && o->sval <= e->max_sval[i]) return true;
    }
    return false;
}

// Works in two passes over the shared ego table: the first rewrites draw_prob for this object, the
// second picks a row in proportion to it. The table must have been built before. An object that is
// already an artifact or ego is left alone.
int make_ego_item(object_type *o, int lev, bool good)
{
    if (o->name1 || o->name2) return 0;
    // One time in 20 the level is raised by at least 1. Level 20 becomes 21 with the largest
    // divisor, 128, and 2561 with the smallest, 1.
    if (lev > 0 && Rand_div(20) == 0) lev = 1 + (lev * 128) / static_cast<int>(Rand_div(128) + 1);

    u32b total = 0;
    for (int i = 0; i < alloc_ego_size; i++) {
        alloc_entry *row = &alloc_ego_table[i];
        // Cleared first because rows skipped below would otherwise keep the chance left by an
        // earlier object.
        row->draw_prob = 0;
        if (row->level > lev) continue;
        const ego_item_type *e = &e_info[row->race_idx];
        // Only cursed egos are filtered, and only for good; a call without good can still pick an
        // uncursed one and return 2, turning a terrible power into a great one.
        if (good && (e->flags4 & TR4_CURSE_MASK)) continue;
        if (ego_fits(e, o)) row->draw_prob = row->hook_prob;
        total += row->draw_prob;
    }
    if (!total) return 0;

    u32b value = Rand_div(total);
    // With chances 10, 0 and 30 and a value of 15, the first row leaves 5, the second can never
    // match, and the third is taken.
    for (int i = 0; i < alloc_ego_size; i++) {
        const alloc_entry *row = &alloc_ego_table[i];
        if (value < row->draw_prob) {
            o->name2 = static_cast<byte>(row->race_idx);
            return (e_info[row->race_idx].flags4 & TR4_CURSE_MASK) ? -2 : 2;
        }
        value -= row->draw_prob;
    }
    return 0;
}

// The ego's extra power, curses, bonuses and rating.
static void apply_ego(object_type *o)
{
    const ego_item_type *e = &e_info[o->name2];
    // The extra power is one even draw from the matching table. The first three tables hold flags3
    // bits and the last flags4 bits, so a new entry must belong to its table's word.
    switch (e->xtra) {
    case EGO_XTRA_SUSTAIN: o->flags3 |= ego_sustains[Rand_div(std::size(ego_sustains))]; break;
    case EGO_XTRA_LOW_RESIST: o->flags3 |= ego_low_resists[Rand_div(std::size(ego_low_resists))]; break;
    case EGO_XTRA_HIGH_RESIST: o->flags3 |= ego_hi_resists[Rand_div(std::size(ego_hi_resists))]; break;
    case EGO_XTRA_POWER: o->flags4 |= ego_powers[Rand_div(std::size(ego_powers))]; break;
    default: break;
    }
    o->flags4 |= e->flags4 & TR4_CURSE_MASK;

    // Must follow the copying of the ego's curses, since they decide the sign of the shifts below.
    const int sign = object_cursed(o) ? -1 : 1;
    const auto shift = [sign](s16b *value, int max) {
        // A maximum of 0 means no change and must not reach die. A maximum of 6 adds 1 to 6, or
        // takes off 1 to 6 when cursed.
        if (max) *value = add16(*value, sign * die(max));
    };
    shift(&o->to_hit, e->max_to_h);
    shift(&o->to_dam, e->max_to_d);
    shift(&o->to_ac, e->max_to_a);
    shift(&o->pval, e->max_pval);

    rating = add16(rating, e->rating);
    mention_if_peeking(o);
}

// Rolls 2 great, 1 good, 0 average, -1 bad or -2 terrible.
static int roll_power(int lev, bool good, bool great)
{
    // At level 20 chance1 is 66 and chance2 is 25, giving about 16% great, 50% good, 12% average,
    // 17% bad and 6% terrible. From level 32 chance1 exceeds 100, so bad and average results no
    // longer occur.
    const int chance1 = 3 * lev + 6;
    int chance2 = lev + lev / 4;
    if (chance2 > 50) chance2 = 50;
    if (good || static_cast<int>(Rand_div(100)) < chance1) {
        // great counts only once the first test has passed, so without good it does not guarantee
        // a 2.
        if (great || static_cast<int>(Rand_div(100)) < chance2) return 2;
        return 1;
    }
    if (static_cast<int>(Rand_div(100)) < chance1) {
        if (static_cast<int>(Rand_div(100)) < chance2) return -2;
        return -1;
    }
    return 0;
}

// Power 2 and -2 may make an ego item of weapons and armour, whose result replaces the power.
static int ego_power(object_type *o, int lev, int power)
{
    if (power == 2 || power == -2) {
        // A result of 0 keeps the rolled power, so the object still gets its plain great or
        // terrible bonuses.
        const int ego = make_ego_item(o, lev, power > 0);
        if (ego) power = ego;
    }
    return power;
}

void apply_magic(object_type *o, int lev, bool okay, bool good, bool great)
{
    if (lev == -1) lev = k_info[o->k_idx].level;

    // Kinds that exist only as artifacts take theirs whatever else holds.
    if (!o->name1 && (k_info[o->k_idx].flags4 & TR4_INSTA_ART) && make_artifact_insta(o)) return;

    // Rolled with the level before it is limited to 127; the limit affects only the later bonuses
    // and ego choice.
    const int power0 = roll_power(lev, good, great);
    if (lev > 127) lev = 127;
    int power = power0;

    if (okay && !o->name1) {
        // great gives four attempts at an artifact whatever power was rolled, while a plain power
        // of 2 gives one. The first success returns at once, skipping the ego and curse steps
        // below.
        const int tries = great ? 4 : (power == 2 ? 1 : 0);
        for (int i = 0; i < tries; i++) {
            if (make_artifact(o)) return;
        }
    }

    if (tval_is_weapon(o->tval)) {
        power = ego_power(o, lev, power);
        if (power) a_m_aux_1(o, lev, power);
    } else if (tval_is_armour(o->tval)) {
        power = ego_power(o, lev, power);
        if (power) a_m_aux_2(o, lev, power);
    } else if (o->tval == TV_AMULET || o->tval == TV_RING) {
        if (power == 0 && Rand_div(100) < 50) power = -1;
        a_m_aux_3(o, lev, power);
    } else {
        // The result can be dropped because a_m_aux_4 takes no power; an ego found here takes
        // effect through name2 below.
        if (o->tval == TV_LIGHT && (power == 2 || power == -2)) make_ego_item(o, lev, power > 0);
        a_m_aux_4(o);
    }

    // Comes last so that ego bonuses add to those rolled above, which the ring and amulet code
    // would overwrite. The kind's own curses are copied only when there is no ego.
    if (o->name2)
        apply_ego(o);
    else
        o->flags4 |= k_info[o->k_idx].flags4 & TR4_CURSE_MASK;
}

bool make_object(object_type *o, int lev, bool good, bool great)
{
    if (Rand_div(good ? 10 : 1000) == 0) return make_artifact_special(o, lev);

    // good looks 10 levels deeper for the kind, but the magic below still uses the unraised level.
    // great alone restricts the draw to good kinds without that bonus.
    const s16b k_idx = get_obj_num(good ? lev + 10 : lev, good || great);
    if (!k_idx) return false;
    object_prep(o, k_idx);
    apply_magic(o, lev, true, good, great);

    const object_kind *k = &k_info[k_idx];
    // A stack_prob of 40 gives a pile in 40 cases of 100, and 0 never does. From 100 up, the test
    // succeeds without using a random number.
    if (k->stack_prob >= 100 || k->stack_prob >= static_cast<int>(Rand_div(100)) + 1)
        o->number = static_cast<byte>(damroll(k->stack_dice, k->stack_sides));

    // Compared with the player's depth, not with lev: an uncursed kind of level 30 found at depth
    // 20 adds 10 to the rating.
    if (!object_cursed(o) && k->level > p_ptr->depth) {
        rating = add16(rating, k->level - p_ptr->depth);
        mention_if_peeking(o);
    }
    return true;
}

// The highest coin sval: gold kinds are 0 (copper) to 10 (the richest).
static constexpr int COIN_MAX = 10;

void make_gold(object_type *o, int lev, int coin)
{
    // The amount is even over lev + 10 to 3 * lev + 30, so level 10 gives 20 to 60.
    const int spread = lev + 10;
    const int value = (2 * lev + 20) + static_cast<int>(Rand_div(static_cast<u32b>(2 * spread + 1))) - spread;
    // Each division truncates, so the order matters: 60 gives 14, then 154 / 100, coin 1, while 40
    // gives 9, then 99 / 100, coin 0. The limits below also apply to a coin chosen by the caller.
    if (coin == -1) coin = ((value * 100) / 414) * 11 / 100;
    if (coin > COIN_MAX) coin = COIN_MAX;
    if (coin < 0) coin = 0;
    object_prep(o, lookup_kind(TV_GOLD, coin));
    o->pval = static_cast<s16b>(value);
}

void acquirement(int y, int x, int lev, int num, bool great)
{
    for (int i = 0; i < num; i++) {
        object_type made;
        object_wipe(&made);
        // A failed attempt still uses up its turn, so fewer than num objects may be dropped.
        if (!make_object(&made, lev, true, great)) continue;
        made.origin = ORIGIN_ACQUIRE;
        made.origin_depth = static_cast<byte>(p_ptr->depth);
        drop_near(&made, -1, y, x);
    }
}
