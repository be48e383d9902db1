// Random-artifact construction: one artifact record replaced by a random artifact of
// about the same power.
//
// A normal artifact gets a new base item suited to the old one's depth and a rarity that
// keeps the old one's, tries one rare supercharged property, then gains abilities one at a
// time, each undone when it overshoots, until its power reaches 95% of the old. A cursed
// standard artifact is rebuilt cursed. The special artifacts (lights, amulets and rings
// of the first indices) keep their base item.
#include "objects/randart_local.h"

#include <algorithm>
#include <cstdlib>

#include "core/check.h"
#include "core/formatter.h"
#include "core/rand.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/obj_make.h"
#include "objects/obj_lookup.h"
#include "objects/obj_power.h"
#include "objects/randart.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "ui/message_line.h"

// Tries at a base item and at the abilities of a normal artifact.
static constexpr int BASE_ITEM_TRIES = 200;
static constexpr int ABILITY_TRIES = 200;
// Tries at the abilities of a cursed artifact: each try is repeated only when it is
// inhibited, which the curses make rare; after this many the artifact keeps its base.
static constexpr int CURSED_TRIES = 1000;

static constexpr u32b TR4_IGNORES = TR4_IGNORE_ACID | TR4_IGNORE_COLD | TR4_IGNORE_ELEC | TR4_IGNORE_FIRE;

// The class of a new base item by a percentile roll.
struct item_choice {
    int threshold; // the roll must be below it
    int tval;
    const char *text;
};
static constexpr item_choice item_choices[] = {
    {7, TV_BOW, "a missile weapon"},   {10, TV_DIGGER, "a digger"},   {20, TV_HAFTED, "a blunt weapon"},
    {32, TV_SWORD, "an edged weapon"}, {42, TV_POLEARM, "a polearm"}, {64, TV_SOFT_ARMOR, "body armor"},
    {71, TV_BOOTS, "footwear"},        {78, TV_GLOVES, "gloves"},     {87, TV_HELM, "a hat"},
    {94, TV_SHIELD, "a shield"},       {100, TV_CLOAK, "a cloak"},
};

// The subclass by a normally drawn level roll: the first entry whose bound is at least
// the roll; a bound of -1 ends a row and takes any larger roll.
struct sval_step {
    int bound;
    int tval;
    int sval;
};
struct base_row {
    int tval; // the class item_choices names
    sval_step steps[32];
};
static constexpr int ANY = 0x7FFF;
// clang-format off
static constexpr base_row base_rows[] = {
    {TV_BOW, {{9, TV_BOW, 2}, {29, TV_BOW, 12}, {59, TV_BOW, 13}, {89, TV_BOW, 23}, {ANY, TV_BOW, 24}}},
    {TV_DIGGER, {{49, TV_DIGGER, 1}, {ANY, TV_DIGGER, 4}}},
    {TV_HAFTED, {{4, TV_HAFTED, 2}, {9, TV_HAFTED, 4}, {16, TV_HAFTED, 8}, {24, TV_HAFTED, 3}, {34, TV_HAFTED, 12},
                 {47, TV_HAFTED, 13}, {62, TV_HAFTED, 15}, {79, TV_HAFTED, 6}, {99, TV_HAFTED, 10},
                 {ANY, TV_HAFTED, 20}}},
    {TV_SWORD, {{4, TV_SWORD, 4}, {8, TV_SWORD, 5}, {13, TV_SWORD, 7}, {19, TV_SWORD, 10}, {26, TV_SWORD, 12},
                {34, TV_SWORD, 15}, {43, TV_SWORD, 16}, {53, TV_SWORD, 17}, {64, TV_SWORD, 18}, {79, TV_SWORD, 21},
                {99, TV_SWORD, 20}, {134, TV_SWORD, 28}, {ANY, TV_SWORD, 30}}},
    {TV_POLEARM, {{4, TV_POLEARM, 2}, {8, TV_POLEARM, 5}, {13, TV_POLEARM, 20}, {19, TV_POLEARM, 4},
                  {26, TV_POLEARM, 8}, {34, TV_POLEARM, 10}, {43, TV_POLEARM, 11}, {53, TV_POLEARM, 22},
                  {64, TV_POLEARM, 13}, {87, TV_POLEARM, 15}, {101, TV_POLEARM, 25}, {119, TV_POLEARM, 17},
                  {134, TV_POLEARM, 28}, {ANY, TV_POLEARM, 30}}},
    {TV_BOOTS, {{32, TV_BOOTS, 2}, {65, TV_BOOTS, 3}, {ANY, TV_BOOTS, 6}}},
    {TV_GLOVES, {{14, TV_GLOVES, 1}, {29, TV_GLOVES, 2}, {59, TV_GLOVES, 3}, {89, TV_GLOVES, 5},
                 {ANY, TV_GLOVES, 4}}},
    {TV_HELM, {{8, TV_HELM, 2}, {19, TV_HELM, 3}, {34, TV_HELM, 5}, {49, TV_HELM, 6}, {69, TV_CROWN, 10},
               {89, TV_CROWN, 11}, {ANY, TV_CROWN, 12}}},
    {TV_SHIELD, {{14, TV_SHIELD, 2}, {39, TV_SHIELD, 3}, {69, TV_SHIELD, 4}, {94, TV_SHIELD, 5},
                 {ANY, TV_SHIELD, 10}}},
    {TV_CLOAK, {{39, TV_CLOAK, 1}, {69, TV_CLOAK, 2}, {99, TV_CLOAK, 3}, {ANY, TV_CLOAK, 4}}},
    // Body armour reads its roll scaled by 3/2.
    {TV_SOFT_ARMOR, {{4, TV_SOFT_ARMOR, 2}, {10, TV_SOFT_ARMOR, 4}, {17, TV_SOFT_ARMOR, 7}, {23, TV_SOFT_ARMOR, 6},
                     {29, TV_SOFT_ARMOR, 11}, {37, TV_HARD_ARMOR, 1}, {44, TV_HARD_ARMOR, 2}, {51, TV_HARD_ARMOR, 3},
                     {58, TV_HARD_ARMOR, 4}, {65, TV_HARD_ARMOR, 5}, {72, TV_HARD_ARMOR, 6}, {79, TV_HARD_ARMOR, 7},
                     {86, TV_HARD_ARMOR, 8}, {93, TV_HARD_ARMOR, 9}, {100, TV_HARD_ARMOR, 10},
                     {107, TV_HARD_ARMOR, 11}, {115, TV_HARD_ARMOR, 12}, {120, TV_DRAGON_ARMOR, 1},
                     {125, TV_DRAGON_ARMOR, 2}, {130, TV_DRAGON_ARMOR, 3}, {135, TV_DRAGON_ARMOR, 4},
                     {141, TV_DRAGON_ARMOR, 5}, {147, TV_DRAGON_ARMOR, 6}, {153, TV_DRAGON_ARMOR, 10},
                     {159, TV_DRAGON_ARMOR, 12}, {166, TV_DRAGON_ARMOR, 14}, {172, TV_DRAGON_ARMOR, 16},
                     {177, TV_DRAGON_ARMOR, 18}, {182, TV_DRAGON_ARMOR, 20}, {ANY, TV_DRAGON_ARMOR, 30}}},
};
// clang-format on

// The base item of the class for the roll.
static const sval_step &base_item_for(int tval, int roll)
{
    for (const base_row &row : base_rows) {
        if (row.tval != tval) continue;
        if (tval == TV_SOFT_ARMOR) roll = (3 * roll) / 2;
        for (const sval_step &step : row.steps)
            if (roll <= step.bound) return step;
    }
    CRV_CHECK(!"every class of item_choices has its base items");
    return base_rows[0].steps[0];
}

void randart_base_item(int choice_tval, int roll, int *tval, int *sval)
{
    const sval_step &step = base_item_for(choice_tval, roll);
    *tval = step.tval;
    *sval = step.sval;
}

bool randart_base_item_at(int i, int *tval, int *sval)
{
    for (const base_row &row : base_rows) {
        for (const sval_step &step : row.steps) {
            if (!step.bound) break;
            if (i-- == 0) {
                *tval = step.tval;
                *sval = step.sval;
                return true;
            }
        }
    }
    return false;
}

int randart_missing_bases()
{
    int missing = 0;
    int tval, sval;
    for (int i = 0; randart_base_item_at(i, &tval, &sval); i++) {
        if (lookup_kind(tval, sval)) continue;
        plog_fmt("Random artifacts need an object kind %d:%d", tval, sval);
        missing++;
    }
    return missing;
}

int choose_item(int a_idx)
{
    artifact_type *a = &a_info[a_idx];
    int level = std::max<int>(base_item_level[a_idx], a->level);
    randart_log("Base item level is: %d\n", base_item_level[a_idx]);
    randart_log("Target level is: %d\n", level);

    int r = static_cast<int>(Rand_div(100));
    s16b r2 = Rand_normal(2 * level, level);
    randart_log("r is: %d, r2 is: %d\n", r, r2);

    const item_choice *choice = &item_choices[0];
    while (choice->threshold <= r)
        choice++;
    randart_log("Creating %s\n", choice->text);

    const sval_step &base = base_item_for(choice->tval, r2);
    randart_log("tval is %d, sval is %d\n", base.tval, base.sval);
    int k_idx = lookup_kind(base.tval, base.sval);
    // The start-up check reports a missing kind; the artifact keeps what it was.
    if (!k_idx) return 0;
    const object_kind *k = &k_info[k_idx];
    randart_log("k_idx is %d, k_ptr->alloc_prob is %d\n", k_idx, k->alloc_prob);

    a->tval = k->tval;
    a->sval = k->sval;
    a->pval = k->pval;
    a->to_h = k->to_h;
    a->to_d = k->to_d;
    a->to_a = k->to_a;
    a->ac = k->ac;
    a->dd = k->dd;
    a->ds = k->ds;
    a->weight = k->weight;
    a->flags1 = k->flags1;
    a->flags2 = k->flags2;
    a->flags3 = k->flags3;
    a->flags4 = k->flags4;

    if (a->tval == TV_DRAGON_ARMOR) a->flags4 &= ~TR4_ACTIVATE;
    a->flags4 |= TR4_IGNORES;
    if (a->tval >= TV_BOW && a->tval <= TV_SWORD) {
        a->to_h = static_cast<s16b>(a->to_h + MEAN_HIT_STARTVAL / 2 +
                                    static_cast<int>(Rand_div(MEAN_HIT_STARTVAL)));
        a->to_d = static_cast<s16b>(a->to_d + MEAN_DAM_STARTVAL / 2 +
                                    static_cast<int>(Rand_div(MEAN_DAM_STARTVAL)));
        randart_log("Assigned basic stats, to_hit: %d, to_dam: %d\n", a->to_h, a->to_d);
    } else if (a->tval >= TV_BOOTS && a->tval <= TV_DRAGON_ARMOR) {
        a->to_a =
            static_cast<s16b>(a->to_a + MEAN_AC_STARTVAL / 2 + static_cast<int>(Rand_div(MEAN_AC_STARTVAL)));
        randart_log("Assigned basic stats, AC bonus: %d\n", a->to_a);
    }
    return k_idx;
}

// The chance of a learned frequency: properties common in the standard set come often.
static bool frequency_chance(int index)
{
    return static_cast<int>(Rand_div(z_info->a_max)) < artprobs[index];
}

void try_supercharge(artifact_type *a, int target)
{
    if (a->tval >= TV_DIGGER && a->tval <= TV_SWORD) {
        if (frequency_chance(ART_IDX_MELEE_DICE_SUPER)) {
            a->dd = static_cast<byte>(std::min<int>(a->dd + 3 + static_cast<int>(Rand_div(4)), 9));
            randart_log("Supercharging damage dice!  (Now %d dice)\n", a->dd);
        } else if (frequency_chance(ART_IDX_MELEE_BLOWS_SUPER)) {
            a->flags1 |= TR1_BLOWS1;
            a->pval = 3;
            randart_log("Supercharging melee blows! (+3 blows)\n");
        }
    } else if (a->tval == TV_BOW) {
        if (frequency_chance(ART_IDX_BOW_SHOTS_SUPER)) {
            a->flags1 |= TR1_SHOTS1;
            a->pval = 3;
            randart_log("Supercharging shots for bow!  (3 extra shots)\n");
        } else if (frequency_chance(ART_IDX_BOW_MIGHT_SUPER)) {
            a->flags1 |= TR1_MIGHT1;
            a->pval = 3;
            randart_log("Supercharging might for bow!  (3 extra might)\n");
        }
    }
    if (frequency_chance(ART_IDX_GEN_SPEED_SUPER)) {
        a->flags1 |= TR1_SPEED1;
        a->pval = static_cast<s16b>(7 + Rand_div(6));
        if (Rand_div(4) == 0) a->pval = static_cast<s16b>(a->pval + 1 + Rand_div(4));
        randart_log("Supercharging speed for this item!  (New speed bonus is %d)\n", a->pval);
    }
    bool weapon = a->tval >= TV_BOW && a->tval <= TV_SWORD;
    if (frequency_chance(weapon ? ART_IDX_WEAPON_AGGR : ART_IDX_NONWEAPON_AGGR) && target > 180) {
        a->flags4 |= TR4_AGGRAVATE;
        randart_log("Adding aggravation\n");
    }
}

// Turns a positive value negative with one chance in `in`.
static void maybe_negate(s16b &value, u32b in)
{
    if (value > 0 && Rand_div(in) == 0) value = static_cast<s16b>(-value);
}

void do_curse(artifact_type *a)
{
    if (Rand_div(7) == 0) a->flags4 |= TR4_AGGRAVATE;
    if (Rand_div(4) == 0) a->flags4 |= TR4_DRAIN_EXP;
    if (Rand_div(7) == 0) a->flags4 |= TR4_TELEPORT;
    maybe_negate(a->pval, 2);
    maybe_negate(a->p2val, 2);
    maybe_negate(a->to_a, 2);
    maybe_negate(a->to_h, 2);
    maybe_negate(a->to_d, 4);
    if (a->flags4 & TR4_LIGHT_CURSE) {
        if (Rand_div(2) == 0) a->flags4 |= TR4_HEAVY_CURSE;
    } else {
        a->flags4 |= TR4_LIGHT_CURSE;
        if (Rand_div(4) == 0) a->flags4 |= TR4_HEAVY_CURSE;
    }
}

// The rarity factor of a kind: rarer kinds make rarer artifacts. A kind never generated
// on its own counts as the rarest.
static int rarity_factor(int alloc_prob)
{
    return std::max(100 / std::max(alloc_prob, 1), 1);
}

// A new base item near the old artifact's power, and its rarity.
static void rebase_normal(int a_idx, int target)
{
    artifact_type *a = &a_info[a_idx];
    int r0 = rarity_factor(base_item_prob[a_idx]);
    int a0 = base_art_rarity[a_idx];
    int rarity = 1;
    for (int made = 0;;) {
        int k_idx = choose_item(a_idx);
        if (target > 0 && target < 10 && made > 100) {
            randart_log("Cursing base item to help get a match.\n");
            do_curse(a);
        }
        int power = artifact_power(a_idx);
        made++;
        randart_log("rarity old is %d, base is %d\n", a0, r0);
        int prob = k_idx ? k_info[k_idx].alloc_prob : 0;
        randart_log("k_ptr->alloc_prob is %d\n", prob);
        int r1 = rarity_factor(prob);
        rarity = std::clamp<int>(static_cast<s16b>(a0 * r0 / r1), 1, 255);

        if (made >= BASE_ITEM_TRIES) break;
        // Retry a bare base that would leave too little room for abilities, one far too
        // weak, and one that would be found everywhere.
        bool too_much = power > 6 * target / 10 + 1 && target - power <= 19;
        if (!too_much && power >= target / 10 && rarity != 1) break;
    }
    a->rarity = static_cast<byte>(rarity);
}

// A special artifact keeps its base item and its protections, but nothing else.
static void strip_special(artifact_type *a)
{
    a->pval = 0;
    a->to_a = 0;
    a->to_d = 0;
    a->to_h = 0;
    a->flags1 = 0;
    a->flags2 = 0;
    a->flags4 = TR4_IGNORES;
}

static bool too_strong(int power, int target)
{
    return power > 23 * target / 20 + 1;
}

static void build_cursed(int a_idx, int target)
{
    artifact_type *a = &a_info[a_idx];
    artifact_type snapshot = *a;
    for (int tries = 0; tries < CURSED_TRIES; tries++) {
        add_ability(a, target);
        add_ability(a, target);
        do_curse(a);
        do_curse(a);
        do_curse(a);
        remove_contradictory(a);
        if (artifact_power(a_idx) < INHIBIT_POWER) {
            a->cost = 0;
            return;
        }
        *a = snapshot;
        randart_log("Inhibited ability added - rolling back.\n");
    }
    a->cost = 0;
}

// Adds abilities until the power is in the window; the number of tries.
static int build_normal(int a_idx, int target)
{
    artifact_type *a = &a_info[a_idx];
    int tries = 0;
    while (tries < ABILITY_TRIES) {
        tries++;
        artifact_type snapshot = *a;
        add_ability(a, target);
        int power = artifact_power(a_idx);
        if (too_strong(power, target)) {
            *a = snapshot;
            randart_log("--- Too powerful!  Rolling back.\n");
            continue;
        }
        if (power >= 19 * target / 20) {
            if (a->tval >= TV_BOW && a->tval <= TV_SWORD && a->to_d <= 9) {
                a->to_d = static_cast<s16b>(a->to_d + Rand_div(6));
                randart_log("Redeeming crappy weapon: +dam now %d\n", a->to_d);
            }
            return tries;
        }
    }
    msg_print("Warning!  Couldn't get appropriate power level.");
    randart_log("Warning!  Couldn't get appropriate power level.\n");
    message_flush();
    return tries;
}

void scramble_artifact(int a_idx)
{
    artifact_type *a = &a_info[a_idx];
    bool activates = (a->flags4 & TR4_ACTIVATE) != 0;
    if (randart_fixed(a_idx) || !a->tval) return;

    s32b power = base_power[a_idx];
    if (power > INHIBIT_POWER) {
        randart_log("Skipping artifact number %d - too powerful to randomize!", a_idx);
        return;
    }
    bool cursed = power < 0;
    randart_log("+++++++++++++++++ CREATING NEW ARTIFACT ++++++++++++++++++\n");
    randart_log("Artifact %d: power = %d\n", a_idx, power);
    int target = std::abs(power);

    if (a_idx >= ART_SPECIAL_MAX)
        rebase_normal(a_idx, target);
    else
        strip_special(a);

    build_freq_table(a, art_freq);

    artifact_type snapshot = *a;
    try_supercharge(a, target);
    if (too_strong(artifact_power(a_idx), target)) {
        *a = snapshot;
        randart_log("--- Supercharge is too powerful!  Rolling back.\n");
    }

    int tries = 0;
    if (cursed)
        build_cursed(a_idx, target);
    else
        tries = build_normal(a_idx, target);

    if (a->cost < 0) a->cost = 0;
    if (activates) a->flags4 |= TR4_ACTIVATE;
    if (a_idx < ART_SPECIAL_MAX) a->flags4 |= TR4_INSTA_ART;
    if (a->pval) a->flags4 |= TR4_HIDE_TYPE;
    randart_log(">>>>>>>>>>>>>>>>>>>>>>>>>> ARTIFACT COMPLETED <<<<<<<<<<<<<<<<<<<<<<<<<<<<<\n");
    randart_log("Number of tries for artifact %d was: %d\n", a_idx, tries);
}
