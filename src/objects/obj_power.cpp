// The object power rating.
//
// The rating walks a fixed list of steps: a base by class (damage dice, bonuses and the
// launcher multiplier), the armour bonus, the abilities of the two modifiers with their
// combination count, speed and the other signed abilities, sustains and immunities, the
// flag abilities and their groups, the bad properties, the activation and the element
// protections. Every step adds to one running total P, and may write one line of an
// account of itself to a log.
//
// Slays and brands are weighed against the monster population that exists: the slay
// power SP is the sum over all races of race power times the multiplier the object deals
// to that race, and SP / tot_mon_power is the object's average damage factor (1 without
// slays). The sum walks every race, so it is cached for each of the 2^20 combinations
// of slay, kill and brand bits.
#include "objects/obj_power.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/check.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/memory.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/slays.h"
#include "objects/tval.h"
#include "player/effects.h"
#include "world/mon_power.h"
#include "world/monster_race.h"

// Products and sums that feed the divisions are formed this wide.
using wide = std::int64_t;

constexpr s16b speed_power[21] = {0,   6,   12,  20,  30,  42,  56,  72,  90,  110, 132,
                                  152, 170, 186, 200, 212, 224, 236, 248, 260, 272};
constexpr s16b ability_power[25] = {0,  0,  0,  0,  0,  0,  0,  2,  4,  6,  8,  12, 16,
                                    20, 24, 30, 36, 42, 48, 56, 64, 74, 84, 96, 110};

// The slay cache: one sum per combination; 0 until computed.
static constexpr std::size_t SLAY_COMBINATIONS = std::size_t{1} << 20;
static s32b *slays = nullptr;

// The cache index of each word-2 bit: slays in bits 0-7, kills in 8-15, brands in 16-19.
struct slay_index_bit {
    u32b flag;
    int bit;
};
static constexpr slay_index_bit slay_index_bits[] = {
    {TR2_SLAY_ANIMAL, 0}, {TR2_SLAY_EVIL, 1},   {TR2_SLAY_UNDEAD, 2},  {TR2_SLAY_DEMON, 3},
    {TR2_SLAY_ORC, 4},    {TR2_SLAY_TROLL, 5},  {TR2_SLAY_GIANT, 6},   {TR2_SLAY_DRAGON, 7},
    {TR2_KILL_ANIMAL, 8}, {TR2_KILL_EVIL, 9},   {TR2_KILL_UNDEAD, 10}, {TR2_KILL_DEMON, 11},
    {TR2_KILL_ORC, 12},   {TR2_KILL_TROLL, 13}, {TR2_KILL_GIANT, 14},  {TR2_KILL_DRAGON, 15},
    {TR2_BRAND_ACID, 16}, {TR2_BRAND_ELEC, 17}, {TR2_BRAND_FIRE, 18},  {TR2_BRAND_COLD, 19},
};

// The slay breakdown's abbreviations, in the order the log gives them (kill evil has none).
struct slay_abbreviation {
    u32b flag;
    const char *text;
};
static constexpr slay_abbreviation slay_abbreviations[] = {
    {TR2_SLAY_EVIL, "Evl "},   {TR2_KILL_ANIMAL, "XAn "}, {TR2_KILL_UNDEAD, "XUn "},
    {TR2_KILL_DRAGON, "XDr "}, {TR2_KILL_DEMON, "XDm "},  {TR2_KILL_TROLL, "XTr "},
    {TR2_KILL_ORC, "XOr "},    {TR2_KILL_GIANT, "XGi "},  {TR2_SLAY_ANIMAL, "Ani "},
    {TR2_SLAY_UNDEAD, "Und "}, {TR2_SLAY_DRAGON, "Drg "}, {TR2_SLAY_DEMON, "Dmn "},
    {TR2_SLAY_TROLL, "Tro "},  {TR2_SLAY_ORC, "Orc "},    {TR2_SLAY_GIANT, "Gia "},
    {TR2_BRAND_ACID, "Acd "},  {TR2_BRAND_ELEC, "Elc "},  {TR2_BRAND_FIRE, "Fir "},
    {TR2_BRAND_COLD, "Cld "},
};

static s32b clamp32(wide value)
{
    return static_cast<s32b>(
        std::clamp<wide>(value, std::numeric_limits<s32b>::min(), std::numeric_limits<s32b>::max()));
}

// The monster power the slay weighting divides by; at least 1.
static wide total_power()
{
    return std::max<wide>(tot_mon_power, 1);
}

// One rating in progress: the object, its flags, the running total and the log.
struct rating {
    const object_type *o;
    u32b f1, f2, f3, f4;
    wide p;
    int verbose;
    file_handle *log;
    wide sp; // the slay power, once asked for
    bool sp_known;
    int k; // the combined ability count
};

// Writes one line of the account when logging.
static void note(const rating &r, const char *fmt, ...)
{
    if (!r.verbose) return;
    char buf[1024];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(buf, sizeof buf, fmt, vp);
    va_end(vp);
    file_put(r.log, buf);
}

// The running total, as the log shows it.
static int shown(wide value)
{
    return clamp32(value);
}

static void inhibit(rating &r, const char *line)
{
    r.p += INHIBIT_POWER;
    note(r, "%s", line);
}

static int slay_cache_index(u32b f2)
{
    int index = 0;
    for (const slay_index_bit &b : slay_index_bits) {
        if (f2 & b.flag) index |= 1 << b.bit;
    }
    return index;
}

// The multiplier the slays and brands of word 2 deal to a race (1 when none applies).
static int race_multiplier(u32b f2, const monster_race &race)
{
    int mult = 1;
    for (const slay_type *s = slay_table; s->slay_flag; s++) {
        if (!(f2 & s->slay_flag)) continue;
        bool hits = (race.flags2 & s->monster_flag) != 0;
        bool burns = s->resist_flag && !(race.flags2 & s->resist_flag);
        if (hits || burns) mult = s->mult;
    }
    return mult;
}

s32b slay_power(const object_type *o, int verbose, file_handle *log)
{
    CRV_CHECK(slays);
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    int index = slay_cache_index(f2);
    if (slays[index]) return slays[index];

    wide sum = 0;
    for (int i = 0; i < z_info->r_max; i++)
        sum += wide{r_info[i].power} * race_multiplier(f2, r_info[i]);
    s32b sv = clamp32(sum);

    rating r{o, f1, f2, f3, f4, 0, verbose, log, 0, false, 0};
    note(r, "Slay multiplier for:");
    for (const slay_abbreviation &a : slay_abbreviations) {
        if (f2 & a.flag) note(r, "%s", a.text);
    }
    note(r, "sv is: %d\n", sv);
    note(r, " and t_m_p is: %d \n", tot_mon_power);
    note(r, "times 1000 is: %d\n", shown(wide{sv} * 1000 / total_power()));

    slays[index] = sv;
    return sv;
}

int bow_multiplier(int sval)
{
    return sval % 10;
}

// The slay power, computed (and its breakdown logged) when a step first needs it.
static wide slay_sum(rating &r)
{
    if (!r.sp_known) {
        r.sp = slay_power(r.o, r.verbose, r.log);
        r.sp_known = true;
    }
    return r.sp;
}

// P times the average slay factor.
static void adjust_for_slays(rating &r)
{
    r.p = r.p * slay_sum(r) / total_power();
    note(r, "Adjusted for slay power, total is %d\n", shown(r.p));
}

// The to-damage bonus rated as if it were multiplied by the slays too.
static void adjust_for_brands(rating &r)
{
    wide b = 2 * wide{r.o->to_dam} + 18;
    r.p = r.p - b + slay_sum(r) * b / total_power();
    note(r, "Adjusted for brand power, total is %d\n", shown(r.p));
}

static void add_bonus_to_hit_dam(rating &r)
{
    r.p += 2 * r.o->to_hit;
    note(r, "Adding power for to_hit, total is %d\n", shown(r.p));
    r.p += 4 * r.o->to_dam;
    note(r, "Adding power for to_dam, total is %d\n", shown(r.p));
}

// Extra shots by one modifier: the total is multiplied by one more than their number.
static void rate_shots(rating &r, int shots)
{
    note(r, "Extra shots: %d\n", shots);
    if (shots > 3 || shots < 0) {
        inhibit(r, "INHIBITING - too many extra shots\n");
    } else if (shots > 0) {
        r.p *= shots + 1;
        note(r, "Multiplying power by 1 + %d, total is %d\n", shots, shown(r.p));
    }
}

static void rate_launcher(rating &r)
{
    const object_type *o = r.o;
    r.p = 2 * o->to_dam;
    note(r, "Adding power from to_dam, total is %d\n", shown(r.p));

    if (o->sval == 2)
        r.p += 20;
    else if (o->sval == 12 || o->sval == 13)
        r.p += 22;
    else if (o->sval == 23 || o->sval == 24)
        r.p += 24;
    note(r, "Adding power from ammo, total is %d\n", shown(r.p));

    int mult = bow_multiplier(o->sval);
    note(r, "Base multiplier for this weapon is %d\n", mult);
    if (r.f1 & TR1_MIGHT1) {
        if (o->pval > 3 || o->pval < 0) {
            inhibit(r, "INHIBITING - too much extra might\n");
            mult = 1;
        } else {
            mult += o->pval;
        }
        note(r, "Extra might multiple is %d\n", mult);
    }
    r.p *= mult;
    note(r, "Multiplying power by %d, total is %d\n", mult, shown(r.p));

    if (r.f1 & TR1_SHOTS1) rate_shots(r, o->pval);
    if (r.f1 & TR1_SHOTS2) rate_shots(r, o->p2val);
    adjust_for_slays(r);

    if (o->weight < k_info[o->k_idx].weight) {
        r.p++;
        note(r, "Incrementing power by one for low weight\n");
    }
    r.p /= 4;
    note(r, "Rescaling bow power, total is %d\n", shown(r.p));
    r.p += o->to_hit;
    note(r, "Adding power from to_hit, total is %d\n", shown(r.p));
}

// Extra blows by one modifier: n blows scale the total by (n + 5) / 5 and add 10 each.
static void rate_blows(rating &r, int blows)
{
    note(r, "Extra blows: %d\n", blows);
    if (blows > 3 || blows < 0) {
        inhibit(r, "INHIBITING, too many extra blows or a negative number\n");
    } else if (blows > 0) {
        wide sign = (r.p > 0) - (r.p < 0);
        r.p = sign * (((r.p < 0 ? -r.p : r.p) * (blows + 5)) / 5) + 10 * blows;
        note(r, "Adding power for blows, total is %d\n", shown(r.p));
    }
}

static void rate_weapon(rating &r)
{
    const object_type *o = r.o;
    r.p = o->dice_num * (o->dice_sides + 1);
    note(r, "Adding power for dam dice, total is %d\n", shown(r.p));
    adjust_for_slays(r);
    r.p += 2 * o->to_dam;
    note(r, "Adding power for to_dam, total is %d\n", shown(r.p));
    adjust_for_brands(r);

    if (r.f1 & TR1_BLOWS1) rate_blows(r, o->pval);
    if (r.f1 & TR1_BLOWS2) rate_blows(r, o->p2val);

    // Missiles are fired one at a time, and shots are weaker than arrows and bolts.
    if (o->tval == TV_SHOT)
        r.p /= 2;
    else if (o->tval == TV_ARROW)
        r.p = r.p * 5 / 8;
    else if (o->tval == TV_BOLT)
        r.p = r.p * 7 / 8;
    note(r, "After multiplying ammo and rescaling, power is %d\n", shown(r.p));

    r.p += o->to_hit;
    note(r, "Adding power for to hit, total is %d\n", shown(r.p));
    int kind_weight = k_info[o->k_idx].weight;
    if (o->weight < kind_weight) {
        r.p += (kind_weight - o->weight) / 20;
        note(r, "Adding power for low weight, total is %d\n", shown(r.p));
    }
}

static void rate_armour(rating &r)
{
    const object_type *o = r.o;
    r.p = (3 * o->ac) / 2;
    note(r, "Adding power for base AC value, total is %d\n", shown(r.p));
    add_bonus_to_hit_dam(r);
    adjust_for_brands(r);
    int kind_weight = k_info[o->k_idx].weight;
    if (o->weight < kind_weight) {
        r.p += (kind_weight - o->weight) / 10;
        note(r, "Adding power for low weight, total is %d\n", shown(r.p));
    }
}

static void rate_base(rating &r)
{
    switch (r.o->tval) {
    case TV_BOW: rate_launcher(r); break;
    case TV_SHOT:
    case TV_ARROW:
    case TV_BOLT:
    case TV_DIGGER:
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD: rate_weapon(r); break;
    case TV_BOOTS:
    case TV_GLOVES:
    case TV_HELM:
    case TV_CROWN:
    case TV_SHIELD:
    case TV_CLOAK:
    case TV_SOFT_ARMOR:
    case TV_HARD_ARMOR:
    case TV_DRAGON_ARMOR: rate_armour(r); break;
    case TV_LIGHT:
        r.p = 6;
        note(r, "Artifact light source, adding base power\n");
        add_bonus_to_hit_dam(r);
        adjust_for_brands(r);
        break;
    case TV_AMULET:
    case TV_RING:
        r.p = 3;
        note(r, "Jewellery - adding base power\n");
        add_bonus_to_hit_dam(r);
        break;
    default: r.p = 0; break;
    }
}

static void rate_armour_bonus(rating &r)
{
    int to_ac = r.o->to_ac;
    r.p += to_ac;
    note(r, "Adding power for to_ac of %d, total is %d\n", to_ac, shown(r.p));
    if (to_ac > 21) {
        r.p += to_ac - 20;
        note(r, "Adding power for high to_ac value, total is %d\n", shown(r.p));
    }
    if (to_ac > 31) {
        r.p += to_ac - 30;
        note(r, "Adding power for very high to_ac value, total is %d\n", shown(r.p));
    }
    if (to_ac > 40) inhibit(r, "INHIBITING: AC bonus too high\n");
}

// The abilities one modifier scales, with their flag bits for the first and the second.
struct modifier_ability {
    u32b flag1, flag2;
    int weight;          // per point of a bonus
    int penalty;         // per point of a penalty
    bool three_quarters; // counts 3/4 of the bonus towards the combination
    bool counted;        // counts towards the combination at all
    const char *line;
};
static constexpr modifier_ability modifier_abilities[] = {
    {TR1_STR1, TR1_STR2, 6, 4, false, true, "Adding power for STR bonus %d, total is %d\n"},
    {TR1_INT1, TR1_INT2, 4, 2, true, true, "Adding power for INT bonus %d, total is %d\n"},
    {TR1_WIS1, TR1_WIS2, 4, 2, true, true, "Adding power for WIS bonus %d, total is %d\n"},
    {TR1_DEX1, TR1_DEX2, 6, 3, false, true, "Adding power for DEX bonus %d, total is %d\n"},
    {TR1_CON1, TR1_CON2, 8, 4, false, true, "Adding power for CON bonus %d, total is %d\n"},
    {TR1_STEALTH1, TR1_STEALTH2, 4, 1, true, true, "Adding power for Stealth bonus %d, total is %d\n"},
    {TR1_SEARCH1, TR1_SEARCH2, 2, 0, false, false, "Adding power for searching bonus %d, total is %d\n"},
};

// The abilities of one modifier (the first when second is false): their power, and for a
// bonus the combination count and its rating.
static void rate_modifier(rating &r, int value, bool second)
{
    auto has = [&](const modifier_ability &a) { return (r.f1 & (second ? a.flag2 : a.flag1)) != 0; };
    if (value > 0) {
        for (const modifier_ability &a : modifier_abilities) {
            if (!has(a)) continue;
            r.p += value * a.weight;
            note(r, a.line, value, shown(r.p));
        }
        for (const modifier_ability &a : modifier_abilities) {
            if (has(a) && a.counted) r.k += a.three_quarters ? (3 * value) / 4 : value;
        }
        int tval = r.o->tval;
        if (tval == TV_BOW) {
            if (!second && (r.f1 & TR1_MIGHT1)) r.k += (5 * value) / 2;
            if (r.f1 & (second ? TR1_SHOTS2 : TR1_SHOTS1)) r.k += 3 * value;
        }
        if (tval >= TV_DIGGER && tval <= TV_SWORD && (r.f1 & (second ? TR1_BLOWS2 : TR1_BLOWS1)))
            r.k += 3 * value;
        if (r.k > 24) {
            note(r, "Inhibiting!  (Total ability bonus of %d is too high)\n", r.k);
            r.p += INHIBIT_POWER;
        } else {
            r.p += ability_power[r.k];
            note(r, "Adding power for combination of %d, total is %d\n", ability_power[r.k], shown(r.p));
        }
    } else if (value < 0) {
        for (const modifier_ability &a : modifier_abilities) {
            if (has(a)) r.p += value * a.penalty;
        }
        note(r, "Subtracting power for negative ability values, total is %d\n", shown(r.p));
    }
}

// Charisma, infravision, tunnelling and speed, which rate a penalty as they rate a bonus.
static void rate_signed(rating &r, int value, u32b chr, u32b infra, u32b tunnel, u32b speed)
{
    if (r.f1 & chr) {
        r.p += value;
        note(r, "Adding power for CHR bonus/penalty %d, total is %d\n", value, shown(r.p));
    }
    if (r.f1 & infra) {
        r.p += 2 * value;
        note(r, "Adding power for infra bonus/penalty %d, total is %d\n", value, shown(r.p));
    }
    if (r.f1 & tunnel) {
        r.p += 2 * value;
        note(r, "Adding power for tunnelling bonus/penalty %d, total is %d\n", value, shown(r.p));
    }
    if (r.f1 & speed) {
        // The table ends at 20; a ring of speed can roll more.
        int magnitude = std::min(std::abs(value), 20);
        if (value > 0)
            r.p += speed_power[magnitude];
        else if (value < 0)
            r.p -= speed_power[magnitude];
        note(r, "Adding power for speed bonus/penalty %d, total is %d\n", value, shown(r.p));
    }
}

// One flag ability: its word, bit, weight and line.
struct flag_ability {
    int word; // 3 or 4
    u32b flag;
    int weight;
    const char *line;
};

static bool has_flag(const rating &r, int word, u32b flag)
{
    return ((word == 3 ? r.f3 : r.f4) & flag) != 0;
}

// Adds each ability the object has; returns how many it has.
template <std::size_t N> static int rate_flags(rating &r, const flag_ability (&table)[N])
{
    int count = 0;
    for (const flag_ability &a : table) {
        if (!has_flag(r, a.word, a.flag)) continue;
        r.p += a.weight;
        note(r, a.line, shown(r.p));
        count++;
    }
    return count;
}

static constexpr flag_ability sustains[] = {
    {3, TR3_SUST_STR, 9, "Adding power for sustain STR, total is %d\n"},
    {3, TR3_SUST_INT, 4, "Adding power for sustain INT, total is %d\n"},
    {3, TR3_SUST_WIS, 4, "Adding power for sustain WIS, total is %d\n"},
    {3, TR3_SUST_DEX, 7, "Adding power for sustain DEX, total is %d\n"},
    {3, TR3_SUST_CON, 8, "Adding power for sustain CON, total is %d\n"},
    {3, TR3_SUST_CHR, 1, "Adding power for sustain CHR, total is %d\n"},
};
static constexpr flag_ability immunities[] = {
    {3, TR3_IM_ACID, 37, "Adding power for acid immunity, total is %d\n"},
    {3, TR3_IM_ELEC, 35, "Adding power for elec immunity, total is %d\n"},
    {3, TR3_IM_FIRE, 40, "Adding power for fire immunity, total is %d\n"},
    {3, TR3_IM_COLD, 37, "Adding power for cold immunity, total is %d\n"},
};

static void rate_sustains_and_immunities(rating &r)
{
    int sustain_count = rate_flags(r, sustains);
    int immunity_count = rate_flags(r, immunities);
    for (int i = 2; i <= sustain_count; i++) {
        r.p += i;
        note(r, "Adding power for multiple sustains, total is %d\n", shown(r.p));
        if (i == 5) {
            r.p += 5;
            note(r, "Adding power for full set of sustains, total is %d\n", shown(r.p));
        }
    }
    for (int i = 2; i <= immunity_count; i++) {
        r.p += 25;
        note(r, "Adding power for multiple immunities, total is %d\n", shown(r.p));
        if (i > 3) inhibit(r, "INHIBITING: Too many immunities\n");
    }
}

// The groups whose members rate more together than apart.
enum ability_group { GROUP_NONE, GROUP_MISC, GROUP_LOW_RESIST, GROUP_HIGH_RESIST, GROUP_COUNT };

struct grouped_ability {
    flag_ability ability;
    ability_group group;
};
static constexpr grouped_ability grouped_abilities[] = {
    {{4, TR4_FREE_ACT, 14, "Adding power for free action, total is %d\n"}, GROUP_MISC},
    {{3, TR3_HOLD_LIFE, 12, "Adding power for hold life, total is %d\n"}, GROUP_MISC},
    {{4, TR4_FEATHER, 1, "Adding power for feather fall, total is %d\n"}, GROUP_MISC},
    {{4, TR4_SOMELITE, 3, "Adding power for permanent light, total is %d\n"}, GROUP_MISC},
    {{4, TR4_SEE_INVIS, 10, "Adding power for see invisible, total is %d\n"}, GROUP_MISC},
    {{4, TR4_TELEPATHY, 40, "Adding power for telepathy, total is %d\n"}, GROUP_MISC},
    {{4, TR4_SLOW_DIGEST, 2, "Adding power for slow digestion, total is %d\n"}, GROUP_LOW_RESIST},
    {{3, TR3_RES_ACID, 5, "Adding power for resist acid, total is %d\n"}, GROUP_LOW_RESIST},
    {{3, TR3_RES_ELEC, 6, "Adding power for resist elec, total is %d\n"}, GROUP_LOW_RESIST},
    {{3, TR3_RES_FIRE, 6, "Adding power for resist fire, total is %d\n"}, GROUP_LOW_RESIST},
    {{3, TR3_RES_COLD, 6, "Adding power for resist cold, total is %d\n"}, GROUP_LOW_RESIST},
    {{3, TR3_RES_POIS, 28, "Adding power for resist poison, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_FEAR, 6, "Adding power for resist fear, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_LITE, 6, "Adding power for resist light, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_DARK, 16, "Adding power for resist dark, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_BLIND, 16, "Adding power for resist blindness, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_CONFU, 24, "Adding power for resist confusion, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_SOUND, 14, "Adding power for resist sound, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_SHARD, 8, "Adding power for resist shards, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_NEXUS, 10, "Adding power for resist nexus, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_NETHR, 20, "Adding power for resist nether, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_CHAOS, 20, "Adding power for resist chaos, total is %d\n"}, GROUP_HIGH_RESIST},
    {{3, TR3_RES_DISEN, 20, "Adding power for resist disenchantment, total is %d\n"}, GROUP_HIGH_RESIST},
    {{4, TR4_REGEN, 9, "Adding power for regeneration, total is %d\n"}, GROUP_MISC},
    {{4, TR4_BLESSED, 1, "Adding power for blessed, total is %d\n"}, GROUP_NONE},
};

static void rate_abilities(rating &r)
{
    int count[GROUP_COUNT] = {};
    for (const grouped_ability &g : grouped_abilities) {
        if (!has_flag(r, g.ability.word, g.ability.flag)) continue;
        r.p += g.ability.weight;
        note(r, g.ability.line, shown(r.p));
        count[g.group]++;
    }
    for (int i = 2; i <= count[GROUP_MISC]; i++) {
        r.p += i;
        note(r, "Adding power for multiple misc abilites, total is %d\n", shown(r.p));
    }
    for (int i = 2; i <= count[GROUP_LOW_RESIST]; i++) {
        r.p += i;
        note(r, "Adding power for multiple low resists, total is %d\n", shown(r.p));
        if (i == 4) {
            r.p += 5;
            note(r, "Adding power for full rbase set, total is %d\n", shown(r.p));
        }
    }
    for (int i = 2; i <= count[GROUP_HIGH_RESIST]; i++) {
        r.p += 2 * i;
        note(r, "Adding power for multiple high resists, total is %d\n", shown(r.p));
    }
}

static constexpr flag_ability bad_properties[] = {
    {4, TR4_TELEPORT, -80, "Subtracting power for teleportation, total is %d\n"},
    {4, TR4_DRAIN_EXP, -30, "Subtracting power for drain experience, total is %d\n"},
    {4, TR4_AGGRAVATE, -60, "Subtracting power for aggravation, total is %d\n"},
    {4, TR4_LIGHT_CURSE, -6, "Subtracting power for light curse, total is %d\n"},
    {4, TR4_HEAVY_CURSE, -20, "Subtracting power for heavy curse, total is %d\n"},
};

static void rate_activation(rating &r)
{
    if (r.o->name1) {
        r.p += effect_power(a_info[r.o->name1].effect);
        note(r, "Adding power for artifact activation, total is %d\n", shown(r.p));
    } else {
        r.p += effect_power(k_info[r.o->k_idx].effect);
        note(r, "Adding power for item activation, total is %d\n", shown(r.p));
    }
}

static void rate_ignores(rating &r)
{
    for (u32b flag : {TR4_IGNORE_ACID, TR4_IGNORE_FIRE, TR4_IGNORE_COLD, TR4_IGNORE_ELEC}) {
        if (r.f4 & flag) r.p++;
    }
    note(r, "After ignore flags, FINAL POWER IS %d\n", shown(r.p));
}

s32b object_power(const object_type *o, int verbose, file_handle *log)
{
    rating r{o, 0, 0, 0, 0, 0, verbose, log, 0, false, 0};
    object_flags(o, &r.f1, &r.f2, &r.f3, &r.f4);

    rate_base(r);
    rate_armour_bonus(r);
    rate_modifier(r, o->pval, false);
    rate_modifier(r, o->p2val, true);
    rate_signed(r, o->pval, TR1_CHR1, TR1_INFRA1, TR1_TUNNEL1, TR1_SPEED1);
    rate_signed(r, o->p2val, TR1_CHR2, TR1_INFRA2, TR1_TUNNEL2, TR1_SPEED2);
    rate_sustains_and_immunities(r);
    rate_abilities(r);
    rate_flags(r, bad_properties);
    rate_activation(r);
    rate_ignores(r);
    return clamp32(r.p);
}

bool init_obj_power()
{
    free_obj_power();
    slays = static_cast<s32b *>(mem_alloc(SLAY_COMBINATIONS * sizeof *slays));
    std::fill(slays, slays + SLAY_COMBINATIONS, 0);
    return true;
}

void free_obj_power()
{
    slays = static_cast<s32b *>(mem_free(slays));
}
