// Random-artifact ability operations: each ability number raises a bonus, sets a flag,
// grows the shared first modifier or adds a slay. Every ability that needs a modifier
// uses pval, which they share: stealth added to an artifact of pval 3 is stealth +3.
#include "objects/randart_local.h"

#include <algorithm>

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/slays.h"
#include "objects/tval.h"

// Draws until one of the calls succeeds; callers make sure one can.
static constexpr int RANDOM_TRIES = 200;

void do_pval(artifact_type *a)
{
    int factor = 1;
    for (u32b flag : {TR1_BLOWS1, TR1_MIGHT1, TR1_SHOTS1})
        if (a->flags1 & flag) factor++;

    if (a->pval == 0) {
        // Blows, might and shots are worth more a point: they start smaller.
        if (factor > 1) {
            a->pval = static_cast<s16b>(1 + Rand_div(2));
            if (Rand_div(6) == 0) a->pval = 3;
        } else {
            a->pval = static_cast<s16b>(1 + Rand_div(4));
        }
        randart_log("Assigned initial pval, value is: %d\n", a->pval);
    } else if (a->pval < 0) {
        if (Rand_div(2) == 0) {
            a->pval--;
            randart_log("Decreasing pval by 1, new value is: %d\n", a->pval);
        }
    } else if (Rand_div(static_cast<u32b>(factor * a->pval)) == 0) {
        a->pval++;
        randart_log("Increasing pval by 1, new value is: %d\n", a->pval);
    }
}

// A flag with a modifier that may be had only once: refused when present.
static bool add_modifier_once(artifact_type *a, u32b flag, const char *line)
{
    if (a->flags1 & flag) return false;
    a->flags1 |= flag;
    do_pval(a);
    randart_log(line, a->pval);
    return true;
}

// A flag with a modifier that grows the modifier each time it is drawn.
static void add_modifier(artifact_type *a, u32b flag, const char *line)
{
    a->flags1 |= flag;
    do_pval(a);
    randart_log(line, a->pval);
}

// A flag of word 3 that is refused when present.
static bool add_word3_once(artifact_type *a, u32b flag, const char *line)
{
    if (a->flags3 & flag) return false;
    a->flags3 |= flag;
    randart_log("%s", line);
    return true;
}

static void add_word3(artifact_type *a, u32b flag, const char *line)
{
    a->flags3 |= flag;
    randart_log("%s", line);
}

static void add_word4(artifact_type *a, u32b flag, const char *line)
{
    a->flags4 |= flag;
    randart_log("%s", line);
}

// The six statistics and their sustains, in the order Rand_div(6) picks them.
struct stat_bits {
    u32b stat;
    u32b sustain;
    const char *stat_line;
    const char *sustain_line;
};
static constexpr stat_bits stats[6] = {
    {TR1_STR1, TR3_SUST_STR, "Adding ability: STR (now %+d)\n", "Adding ability: sustain STR\n"},
    {TR1_INT1, TR3_SUST_INT, "Adding ability: INT (now %+d)\n", "Adding ability: sustain INT\n"},
    {TR1_WIS1, TR3_SUST_WIS, "Adding ability: WIS (now %+d)\n", "Adding ability: sustain WIS\n"},
    {TR1_DEX1, TR3_SUST_DEX, "Adding ability: DEX (now %+d)\n", "Adding ability: sustain DEX\n"},
    {TR1_CON1, TR3_SUST_CON, "Adding ability: CON (now %+d)\n", "Adding ability: sustain CON\n"},
    {TR1_CHR1, TR3_SUST_CHR, "Adding ability: CHR (now %+d)\n", "Adding ability: sustain CHR\n"},
};
enum { STAT_STR, STAT_INT, STAT_WIS, STAT_DEX, STAT_CON, STAT_CHR };

static bool add_stat_of(artifact_type *a, int stat)
{
    return add_modifier_once(a, stats[stat].stat, stats[stat].stat_line);
}

static void add_stat(artifact_type *a)
{
    u32b all = 0;
    for (const stat_bits &s : stats)
        all |= s.stat;
    if ((a->flags1 & all) == all) return;
    while (!add_stat_of(a, static_cast<int>(Rand_div(6)))) {
    }
}

static void add_sustain(artifact_type *a)
{
    u32b all = 0;
    for (const stat_bits &s : stats)
        all |= s.sustain;
    if ((a->flags3 & all) == all) return;
    for (;;) {
        const stat_bits &s = stats[Rand_div(6)];
        if (add_word3_once(a, s.sustain, s.sustain_line)) return;
    }
}

// The low resists in Rand_div(4) order, then the high resists in word-3 order.
static constexpr const char *resist_lines[16] = {
    "Adding ability: resist acid\n",      "Adding ability: resist lightning\n",
    "Adding ability: resist fire\n",      "Adding ability: resist cold\n",
    "Adding ability: resist poison\n",    "Adding ability: resist fear\n",
    "Adding ability: resist light\n",     "Adding ability: resist dark\n",
    "Adding ability: resist blindness\n", "Adding ability: resist confusion\n",
    "Adding ability: resist sound\n",     "Adding ability: resist shards\n",
    "Adding ability: resist nexus\n",     "Adding ability: resist nether\n",
    "Adding ability: resist chaos\n",     "Adding ability: resist disenchantment\n",
};

// Resist r: 0-3 the low resists acid to cold, 4-15 the high ones poison to disenchantment.
static bool add_resist(artifact_type *a, int r)
{
    return add_word3_once(a, TR3_RES_ACID << r, resist_lines[r]);
}

static constexpr u32b TR3_LOW_RESISTS = TR3_RES_ACID | TR3_RES_ELEC | TR3_RES_FIRE | TR3_RES_COLD;

static void add_low_resist(artifact_type *a)
{
    if ((a->flags3 & TR3_LOW_RESISTS) == TR3_LOW_RESISTS) return;
    while (!add_resist(a, static_cast<int>(Rand_div(4)))) {
    }
}

// A high resist drawn by how often each occurs in the measured set.
static void add_high_resist(artifact_type *a)
{
    s32b total = 0;
    for (int i = 0; i < 12; i++)
        total += std::max<s16b>(artprobs[ART_IDX_GEN_RPOIS + i], 0);
    for (int tries = 0; tries < RANDOM_TRIES; tries++) {
        s32b r = static_cast<s32b>(Rand_div(static_cast<u32b>(total))) + 1;
        s32b sum = 0;
        int i = 0;
        for (; i < 11; i++) {
            sum += std::max<s16b>(artprobs[ART_IDX_GEN_RPOIS + i], 0);
            if (sum >= r) break;
        }
        if (add_resist(a, 4 + i)) return;
    }
}

static void add_immunity(artifact_type *a)
{
    static constexpr const char *lines[4] = {
        "Adding ability: immunity to acid\n", "Adding ability: immunity to lightning\n",
        "Adding ability: immunity to fire\n", "Adding ability: immunity to cold\n"};
    int r = static_cast<int>(Rand_div(4));
    add_word3(a, TR3_IM_ACID << r, lines[r]);
}

// A slay, kill or brand the record lacks; only weapons and rings take one.
static void add_slay(artifact_type *a, bool brand)
{
    if (!((a->tval >= TV_BOW && a->tval <= TV_SWORD) || a->tval == TV_RING)) return;
    for (int tries = 0; tries < RANDOM_TRIES; tries++) {
        const slay_type &s = slay_table[Rand_div(SLAY_ROWS)];
        if ((s.brand != nullptr) != brand || (a->flags2 & s.slay_flag)) continue;
        a->flags2 |= s.slay_flag;
        if (brand)
            randart_log("Adding brand: %s\n", s.brand);
        else
            randart_log("Adding slay: %s\n", s.desc);
        return;
    }
}

// A bonus grows by fixed plus a roll below range, refused more often the higher it is:
// half the time above high, five times in six above higher.
struct bonus_kind {
    int high, higher;
    const char *refused; // the line of a refusal
    const char *added;   // the line of a success
};
static constexpr bonus_kind to_hit_bonus = {16, 26, "Failed to add to-hit, value of %d is too high\n",
                                            "Adding ability: extra to_h (now %+d)\n"};
static constexpr bonus_kind to_dam_bonus = {16, 26, "Failed to add to-dam, value of %d is too high\n",
                                            "Adding ability: extra to_dam (now %+d)\n"};
static constexpr bonus_kind to_ac_bonus = {21, 31, "Failed to add to-AC, value of %d is too high\n",
                                           "Adding ability: AC bonus (new bonus is %+d)\n"};

// Grows the bonus; true when it grew.
static bool add_bonus(s16b &value, const bonus_kind &kind, int fixed, int range)
{
    bool refused = value > kind.higher ? Rand_div(6) != 0 : value > kind.high && Rand_div(2) != 0;
    if (refused) {
        randart_log(kind.refused, value);
        return false;
    }
    value = static_cast<s16b>(value + fixed + static_cast<int>(Rand_div(static_cast<u32b>(range))));
    randart_log(kind.added, value);
    return true;
}

// The to-hit and to-damage bonuses of a positive value are shown with the name.
static void add_to_hit(artifact_type *a, int fixed, int range)
{
    if (add_bonus(a->to_h, to_hit_bonus, fixed, range) && a->to_h > 0) a->flags4 |= TR4_SHOW_MODS;
}

static void add_to_dam(artifact_type *a, int fixed, int range)
{
    if (add_bonus(a->to_d, to_dam_bonus, fixed, range) && a->to_d > 0) a->flags4 |= TR4_SHOW_MODS;
}

static void add_to_ac(artifact_type *a, int fixed, int range)
{
    add_bonus(a->to_a, to_ac_bonus, fixed, range);
}

static void add_damage_dice(artifact_type *a)
{
    a->dd = static_cast<byte>(std::min<int>(a->dd + 1 + static_cast<int>(Rand_div(2)), 9));
    randart_log("Adding ability: extra damage dice (now %d dice)\n", a->dd);
}

static void add_weight_mod(artifact_type *a)
{
    a->weight = static_cast<s16b>((a->weight * 9) / 10);
    randart_log("Adding ability: lower weight (new weight is %d)\n", a->weight);
}

static void add_speed(artifact_type *a)
{
    a->flags1 |= TR1_SPEED1;
    if (a->pval == 0) {
        a->pval = static_cast<s16b>(1 + Rand_div(4));
        randart_log("Adding ability: speed (first time) (now %+d)\n", a->pval);
    } else {
        do_pval(a);
        randart_log("Adding ability: speed (now %+d)\n", a->pval);
    }
}

void add_bless_weapon(artifact_type *a)
{
    add_word4(a, TR4_BLESSED, "Adding ability: blessed weapon\n");
}

void add_ability_aux(artifact_type *a, int index, int target)
{
    switch (index) {
    case ART_IDX_BOW_SHOTS: add_modifier(a, TR1_SHOTS1, "Adding ability: extra shots (now %+d)\n"); break;
    case ART_IDX_BOW_MIGHT: add_modifier(a, TR1_MIGHT1, "Adding ability: extra might (now %+d)\n"); break;
    case ART_IDX_WEAPON_HIT:
    case ART_IDX_NONWEAPON_HIT: add_to_hit(a, 1, 2 * MEAN_HIT_INCREMENT); break;
    case ART_IDX_WEAPON_DAM:
    case ART_IDX_NONWEAPON_DAM: add_to_dam(a, 1, 2 * MEAN_DAM_INCREMENT); break;
    case ART_IDX_NONWEAPON_HIT_DAM:
        add_to_hit(a, 1, 2 * MEAN_HIT_INCREMENT);
        add_to_dam(a, 1, 2 * MEAN_DAM_INCREMENT);
        break;
    case ART_IDX_MELEE_BLESS: add_bless_weapon(a); break;
    case ART_IDX_MELEE_BRAND:
    case ART_IDX_NONWEAPON_BRAND:
    case ART_IDX_BOW_BRAND: add_slay(a, true); break;
    case ART_IDX_MELEE_SLAY:
    case ART_IDX_NONWEAPON_SLAY:
    case ART_IDX_BOW_SLAY: add_slay(a, false); break;
    case ART_IDX_MELEE_SINV:
    case ART_IDX_HELM_SINV:
    case ART_IDX_GEN_SINV: add_word4(a, TR4_SEE_INVIS, "Adding ability: see invisible\n"); break;
    case ART_IDX_MELEE_BLOWS:
        add_modifier(a, TR1_BLOWS1, "Adding ability: extra blows (%d additional blows)\n");
        break;
    case ART_IDX_MELEE_AC:
    case ART_IDX_BOOT_AC:
    case ART_IDX_GLOVE_AC:
    case ART_IDX_HELM_AC:
    case ART_IDX_SHIELD_AC:
    case ART_IDX_CLOAK_AC:
    case ART_IDX_ARMOR_AC:
    case ART_IDX_GEN_AC: add_to_ac(a, 1, 2 * MEAN_AC_INCREMENT); break;
    case ART_IDX_MELEE_DICE: add_damage_dice(a); break;
    case ART_IDX_MELEE_WEIGHT:
    case ART_IDX_ALLARMOR_WEIGHT: add_weight_mod(a); break;
    case ART_IDX_MELEE_TUNN:
    case ART_IDX_GEN_TUNN:
        add_modifier(a, TR1_TUNNEL1, "Adding ability: tunnelling (new bonus is %+d)\n");
        break;
    case ART_IDX_BOOT_FEATHER:
    case ART_IDX_GEN_FEATHER: add_word4(a, TR4_FEATHER, "Adding ability: feather fall\n"); break;
    case ART_IDX_BOOT_STEALTH:
    case ART_IDX_CLOAK_STEALTH:
    case ART_IDX_ARMOR_STEALTH:
    case ART_IDX_GEN_STEALTH: add_modifier(a, TR1_STEALTH1, "Adding ability: stealth (now %+d)\n"); break;
    case ART_IDX_BOOT_SPEED:
    case ART_IDX_GEN_SPEED: add_speed(a); break;
    case ART_IDX_GLOVE_FA:
    case ART_IDX_GEN_FA: add_word4(a, TR4_FREE_ACT, "Adding ability: free action\n"); break;
    case ART_IDX_GLOVE_DEX: add_stat_of(a, STAT_DEX); break;
    case ART_IDX_HELM_RBLIND:
    case ART_IDX_GEN_RBLIND: add_resist(a, 4 + (ART_IDX_GEN_RBLIND - ART_IDX_GEN_RPOIS)); break;
    case ART_IDX_HELM_ESP:
    case ART_IDX_GEN_ESP: add_word4(a, TR4_TELEPATHY, "Adding ability: telepathy\n"); break;
    case ART_IDX_HELM_WIS: add_stat_of(a, STAT_WIS); break;
    case ART_IDX_HELM_INT: add_stat_of(a, STAT_INT); break;
    case ART_IDX_SHIELD_LRES:
    case ART_IDX_ARMOR_LRES:
    case ART_IDX_GEN_LRES: add_low_resist(a); break;
    case ART_IDX_ARMOR_HLIFE:
    case ART_IDX_GEN_HLIFE: add_word3(a, TR3_HOLD_LIFE, "Adding ability: hold life\n"); break;
    case ART_IDX_ARMOR_CON: add_stat_of(a, STAT_CON); break;
    case ART_IDX_ARMOR_ALLRES:
        for (int r = 0; r < 4; r++)
            add_resist(a, r);
        break;
    case ART_IDX_ARMOR_HRES: add_high_resist(a); break;
    case ART_IDX_GEN_STAT: add_stat(a); break;
    case ART_IDX_GEN_SUST: add_sustain(a); break;
    case ART_IDX_GEN_SEARCH: add_modifier(a, TR1_SEARCH1, "Adding ability: searching (now %+d)\n"); break;
    case ART_IDX_GEN_INFRA: add_modifier(a, TR1_INFRA1, "Adding ability: infravision (now %+d)\n"); break;
    case ART_IDX_GEN_IMMUNE: add_immunity(a); break;
    case ART_IDX_GEN_LITE: add_word4(a, TR4_SOMELITE, "Adding ability: permanent light\n"); break;
    case ART_IDX_GEN_SDIG: add_word4(a, TR4_SLOW_DIGEST, "Adding ability: slow digestion\n"); break;
    case ART_IDX_GEN_REGEN: add_word4(a, TR4_REGEN, "Adding ability: regeneration\n"); break;
    case ART_IDX_WEAPON_AGGR:
    case ART_IDX_NONWEAPON_AGGR:
        // Only an artifact strong enough to carry the burden is given it.
        if (target > 180) add_word4(a, TR4_AGGRAVATE, "Adding aggravation\n");
        break;
    default:
        // The high resists by their own numbers; the supercharges are never drawn.
        if (index >= ART_IDX_GEN_RPOIS && index <= ART_IDX_GEN_RDISEN)
            add_resist(a, 4 + index - ART_IDX_GEN_RPOIS);
        break;
    }
}

void add_ability(artifact_type *a, int target)
{
    add_ability_aux(a, choose_ability(art_freq), target);
    remove_contradictory(a);
    // Priestly wisdom blesses the edged weapons it is set in.
    if ((a->tval == TV_SWORD || a->tval == TV_POLEARM) && (a->flags1 & (TR1_WIS1 | TR1_WIS2)))
        add_bless_weapon(a);
}

// The abilities both modifiers can carry: the first one's makes the second's pointless.
struct modifier_twin {
    u32b first, second;
};
static constexpr modifier_twin modifier_twins[] = {
    {TR1_STR1, TR1_STR2},         {TR1_INT1, TR1_INT2},       {TR1_WIS1, TR1_WIS2},
    {TR1_DEX1, TR1_DEX2},         {TR1_CON1, TR1_CON2},       {TR1_CHR1, TR1_CHR2},
    {TR1_STEALTH1, TR1_STEALTH2}, {TR1_SEARCH1, TR1_SEARCH2}, {TR1_INFRA1, TR1_INFRA2},
    {TR1_TUNNEL1, TR1_TUNNEL2},   {TR1_BLOWS1, TR1_BLOWS2},   {TR1_SPEED1, TR1_SPEED2},
    {TR1_SHOTS1, TR1_SHOTS2},     {TR1_MAGIC1, TR1_MAGIC2},   {TR1_LITE1, TR1_LITE2},
};

void remove_contradictory(artifact_type *a)
{
    if (a->flags4 & TR4_AGGRAVATE) a->flags1 &= ~(TR1_STEALTH1 | TR1_STEALTH2);
    for (int e = 0; e < 4; e++)
        if (a->flags3 & (TR3_IM_ACID << e)) a->flags3 &= ~(TR3_RES_ACID << e);
    if (a->pval < 0) {
        for (const stat_bits &s : stats)
            if (a->flags1 & s.stat) a->flags3 &= ~s.sustain;
        a->flags1 &= ~TR1_BLOWS1;
    }
    if (a->p2val < 0) {
        for (int i = 0; i < 6; i++)
            if (a->flags1 & (TR1_STR2 << i)) a->flags3 &= ~stats[i].sustain;
        a->flags1 &= ~TR1_BLOWS2;
    }
    if (a->flags4 & TR4_LIGHT_CURSE) a->flags4 &= ~TR4_BLESSED;
    // A kill is bit 8 above the slay of the same creatures.
    for (int bit = 0; bit < 8; bit++)
        if (a->flags2 & (u32b{1} << (bit + 8))) a->flags2 &= ~(u32b{1} << bit);
    if (a->flags4 & TR4_DRAIN_EXP) a->flags3 &= ~TR3_HOLD_LIFE;
    for (const modifier_twin &t : modifier_twins)
        if (a->flags1 & t.first) a->flags1 &= ~t.second;
}
