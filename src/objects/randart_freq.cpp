// Random-artifact ability frequencies.
//
// The generator learns how often each ability occurs from the standard artifacts: every
// artifact is compared with its base kind and each property it has beyond the kind counts
// for one ability, apart for the classes where the ability is typical (stealth on boots
// counts apart from stealth elsewhere). The counts of class-specific abilities are scaled
// up by how rare the class is, so they compete fairly with the general ones; a few get
// minimums. An artifact being built then draws from the abilities its class admits, in
// proportion to their counts.
#include "objects/randart_local.h"

#include <algorithm>
#include <bit>
#include <span>

#include "core/rand.h"
#include "data/limits.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/object_info.h"
#include "objects/slays.h"
#include "objects/tval.h"

// Turns the standard artifact set into ability weights and draws abilities from them.
// parse_frequencies needs the measurements and class totals of store_base_power; it clears
// artprobs, lets count_artifact add each usable record's counts, then calls scale_frequencies and
// adjust_freqs, in that order. The count_ helpers all add into the shared artprobs, so they need
// the clearing first but not any order among themselves. For one artifact, build_freq_table copies
// the weights its class admits and turns them into running sums, and choose_ability searches those
// sums with a random number. Both leave artprobs unchanged, so one learning pass serves many
// draws.
s16b artprobs[ART_ABILITY_MAX];
// The table functions below take their table as an argument, so nothing in them depends on this
// particular array.
s16b art_freq[ART_ABILITY_MAX];

// The ability lists, by the classes that admit them.
static constexpr int art_idx_bow[] = {0, 1, 80, 81};
static constexpr int art_idx_weapon[] = {2, 3, 74};
static constexpr int art_idx_nonweapon[] = {4, 5, 6, 75, 78, 79};
static constexpr int art_idx_melee[] = {7, 9, 8, 76, 10, 11, 12, 13, 14};
static constexpr int art_idx_allarmor[] = {15};
static constexpr int art_idx_boot[] = {16, 17, 18, 19};
static constexpr int art_idx_glove[] = {20, 21, 22};
static constexpr int art_idx_headgear[] = {23, 24, 25, 26, 27, 28};
static constexpr int art_idx_shield[] = {29, 30};
static constexpr int art_idx_cloak[] = {31, 32};
static constexpr int art_idx_armor[] = {33, 34, 35, 36, 37, 38, 39};
// These are admitted for every class, so scale_frequencies leaves them as counted and they are the
// yardstick for the scaled ones.
static constexpr int art_idx_gen[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                      55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};

static bool is_weapon(int tval)
{
    // A range test, so it relies on the numeric order of the TV_ values; launchers count as
    // weapons here but not in is_melee.
    return tval >= TV_BOW && tval <= TV_SWORD;
}

static bool is_melee(int tval)
{
    return tval >= TV_DIGGER && tval <= TV_SWORD;
}

static bool is_headgear(int tval)
{
    return tval == TV_HELM || tval == TV_CROWN;
}

static bool is_body_armour(int tval)
{
    // Relies on the body armour types being numbered in one run, from soft armour to dragon
    // armour.
    return tval >= TV_SOFT_ARMOR && tval <= TV_DRAGON_ARMOR;
}

// Counts table rows, not bits: the low 16 bits of a row's flag are compared with f2, and brand
// rows, whose flag lies higher, add nothing. The table ends at the first row with a zero flag.
int count_slays(u32b f2)
{
    int n = 0;
    for (const slay_type *s = slay_table; s->slay_flag; s++)
        n += (s->slay_flag & 0x0000FFFFu & f2) != 0;
    return n;
}

// The same walk as count_slays, but over bits 16 to 19, where the brand flags lie.
int count_brands(u32b f2)
{
    int n = 0;
    for (const slay_type *s = slay_table; s->slay_flag; s++)
        n += (s->slay_flag & 0x000F0000u & f2) != 0;
    return n;
}

// Holds the stat bits of both modifiers, so a stat raised by pval and by p2val shows up as two
// bits.
static constexpr u32b TR1_STATS = TR1_STR1 | TR1_INT1 | TR1_WIS1 | TR1_DEX1 | TR1_CON1 | TR1_CHR1 | TR1_STR2 |
                                  TR1_INT2 | TR1_WIS2 | TR1_DEX2 | TR1_CON2 | TR1_CHR2;
static constexpr u32b TR3_SUSTAINS =
    TR3_SUST_STR | TR3_SUST_INT | TR3_SUST_WIS | TR3_SUST_DEX | TR3_SUST_CON | TR3_SUST_CHR;
static constexpr u32b TR3_IMMUNITIES = TR3_IM_ACID | TR3_IM_ELEC | TR3_IM_FIRE | TR3_IM_COLD;
static constexpr u32b TR3_LOW_RESISTS = TR3_RES_ACID | TR3_RES_ELEC | TR3_RES_FIRE | TR3_RES_COLD;

// Adds an amount to an ability's count, with its line; nothing for 0 or less.
static void count(int index, int amount, const char *line)
{
    // Callers pass differences and bit counts unchecked and rely on this test: a bonus below the
    // kind's, or an empty set of flags, changes nothing and writes no line.
    if (amount <= 0) return;
    artprobs[index] = static_cast<s16b>(artprobs[index] + amount);
    randart_log(line, amount);
}

// The slays and brands of a class: both lines are written when it has any.
static void count_slays_and_brands(const artifact_type *a, int brand_index, int slay_index)
{
    // The mask is the union of the bits the two counters look at, so a record without any of them
    // is left out of the log too.
    if (!(a->flags2 & 0x000FFFFFu)) return;
    int slays = count_slays(a->flags2);
    int brands = count_brands(a->flags2);
    randart_log("Adding %d for slays\n", slays);
    randart_log("Adding %d for brands\n", brands);
    // Added directly rather than through count, which would drop the line for a zero; the log
    // shows both numbers once either kind of flag is present.
    artprobs[brand_index] = static_cast<s16b>(artprobs[brand_index] + brands);
    artprobs[slay_index] = static_cast<s16b>(artprobs[slay_index] + slays);
}

static void count_launcher(const artifact_type *a)
{
    // The first group of flags takes its size from pval and the second from p2val, so each must be
    // tested against its own value. A bonus of 3 or more goes to the super ability instead of the
    // plain one, not to both.
    if (a->flags1 & TR1_SHOTS1) {
        if (a->pval > 2)
            count(ART_IDX_BOW_SHOTS_SUPER, 1, "Adding 1 for supercharged shots (3 or more!)\n");
        else
            count(ART_IDX_BOW_SHOTS, 1, "Adding 1 for extra shots\n");
    }
    if (a->flags1 & TR1_MIGHT1) {
        if (a->pval > 2)
            count(ART_IDX_BOW_MIGHT_SUPER, 1, "Adding 1 for supercharged might (3 or more!)\n");
        else
            count(ART_IDX_BOW_MIGHT, 1, "Adding 1 for extra might\n");
    }
    if (a->flags1 & TR1_SHOTS2) {
        if (a->p2val > 2)
            count(ART_IDX_BOW_SHOTS_SUPER, 1, "Adding 1 for supercharged shots (3 or more!)\n");
        else
            count(ART_IDX_BOW_SHOTS, 1, "Adding 1 for extra shots\n");
    }
    count_slays_and_brands(a, ART_IDX_BOW_BRAND, ART_IDX_BOW_SLAY);
}

// A weapon's bonus beyond the starting one, in steps: counted up or down.
static void count_weapon_bonus(int index, int excess, int step, const char *more, const char *less)
{
    // Whole steps only. With a step of 3, an excess of 8 adds 2, an excess of -7 takes 2 away, and
    // -2 changes nothing. Since weak weapons subtract, a count can end up below zero.
    if (excess > 0) {
        count(index, excess / step, more);
    } else if (excess < 0 && (-excess) / step > 0) {
        artprobs[index] = static_cast<s16b>(artprobs[index] - (-excess) / step);
        randart_log(less, (-excess) / step);
    }
}

static void count_bonuses(const artifact_type *a, const object_kind *k)
{
    // Weapons are measured against kind plus starting bonus: a kind with +0 to hit and an artifact
    // with +18 leave an excess of 18 - 0 - 10 = 8, which is 2 steps. The early return also keeps
    // weapon slays and brands out of the nonweapon counts; count_launcher and count_melee take
    // those.
    if (is_weapon(a->tval)) {
        count_weapon_bonus(ART_IDX_WEAPON_HIT, a->to_h - k->to_h - MEAN_HIT_STARTVAL, MEAN_HIT_INCREMENT,
                           "Adding %d instances of extra to-hit bonus for weapon\n",
                           "Subtracting %d instances of extra to-hit bonus for weapon\n");
        count_weapon_bonus(ART_IDX_WEAPON_DAM, a->to_d - k->to_d - MEAN_DAM_STARTVAL, MEAN_DAM_INCREMENT,
                           "Adding %d instances of extra to-dam bonus for weapon\n",
                           "Subtracting %d instances of extra to-dam bonus for weapon\n");
        if (a->flags4 & TR4_AGGRAVATE) count(ART_IDX_WEAPON_AGGR, 1, "Adding 1 for aggravation - weapon\n");
        return;
    }
    int hit = a->to_h - k->to_h;
    int dam = a->to_d - k->to_d;
    // Equal positive bonuses count as the one joint ability and not as the two separate ones: +8
    // and +8 add 2 to the joint count, while +8 and +6 add 2 to each single count. No starting
    // bonus is deducted here, unlike for weapons.
    if (hit > 0 && hit == dam) {
        count(ART_IDX_NONWEAPON_HIT_DAM, hit / MEAN_DAM_INCREMENT,
              "Adding %d instances of extra to-hit and to-dam bonus for non-weapon\n");
    } else {
        if (hit > 0)
            count(ART_IDX_NONWEAPON_HIT, hit / MEAN_HIT_INCREMENT,
                  "Adding %d instances of extra to-hit bonus for non-weapon\n");
        if (dam > 0)
            count(ART_IDX_NONWEAPON_DAM, dam / MEAN_DAM_INCREMENT,
                  "Adding %d instances of extra to-dam bonus for non-weapon\n");
    }
    if (a->flags4 & TR4_AGGRAVATE) count(ART_IDX_NONWEAPON_AGGR, 1, "Adding 1 for aggravation - nonweapon\n");
    count_slays_and_brands(a, ART_IDX_NONWEAPON_BRAND, ART_IDX_NONWEAPON_SLAY);
}

static void count_melee(const artifact_type *a, const object_kind *k)
{
    if (a->flags4 & TR4_BLESSED) count(ART_IDX_MELEE_BLESS, 1, "Adding 1 for blessed weapon\n");
    // Melee weapons have their own see invisible ability, so count_misc skips the flag for them;
    // change the two places together or it is counted twice.
    if (a->flags4 & TR4_SEE_INVIS) count(ART_IDX_MELEE_SINV, 1, "Adding 1 for see invisible (weapon case)\n");
    if (a->flags1 & TR1_BLOWS1) {
        if (a->pval > 2)
            count(ART_IDX_MELEE_BLOWS_SUPER, 1, "Adding 1 for supercharged blows (3 or more!)\n");
        else
            count(ART_IDX_MELEE_BLOWS, 1, "Adding 1 for extra blows\n");
    }
    if (a->flags1 & TR1_BLOWS2) {
        if (a->p2val > 2)
            count(ART_IDX_MELEE_BLOWS_SUPER, 1, "Adding 1 for supercharged blows (3 or more!)\n");
        else
            count(ART_IDX_MELEE_BLOWS, 1, "Adding 1 for extra blows\n");
    }
    // Measured from the kind alone, without MEAN_AC_STARTVAL: 12 points beyond the kind add 12 / 5
    // = 2.
    count(ART_IDX_MELEE_AC, (a->to_a - k->to_a) / MEAN_AC_INCREMENT,
          "Adding %d instances of extra AC bonus for weapon\n");
    // Only the number of dice is compared. From a kind with 2 dice, 3 or 4 dice add one plain
    // count and 5 or more add one super count; fewer dice than the kind add nothing.
    int extra_dice = a->dd - k->dd;
    if (extra_dice >= 3)
        count(ART_IDX_MELEE_DICE_SUPER, 1, "Adding 1 for super-charged damage dice!\n");
    else if (extra_dice > 0)
        count(ART_IDX_MELEE_DICE, 1, "Adding 1 for extra damage dice.\n");
    // Lighter and heavier count alike, and the size of the difference does not matter.
    if (a->weight != k->weight) count(ART_IDX_MELEE_WEIGHT, 1, "Adding 1 for unusual weight.\n");
    // The two tunnelling flags are separate modifiers, so a record with both adds 2.
    if (a->flags1 & TR1_TUNNEL1) count(ART_IDX_MELEE_TUNN, 1, "Adding 1 for tunnelling bonus.\n");
    if (a->flags1 & TR1_TUNNEL2) count(ART_IDX_MELEE_TUNN, 1, "Adding 1 for tunnelling bonus.\n");
    count_slays_and_brands(a, ART_IDX_MELEE_BRAND, ART_IDX_MELEE_SLAY);
}

static void count_armour_bonus(const artifact_type *a, const object_kind *k)
{
    // Deducts the starting bonus before taking steps: 27 points beyond the kind give (27 - 15) / 5
    // = 2. Anything up to 19 gives 0 or less, which count ignores.
    int e = (a->to_a - k->to_a - MEAN_AC_STARTVAL) / MEAN_AC_INCREMENT;
    switch (a->tval) {
    case TV_BOOTS: count(ART_IDX_BOOT_AC, e, "Adding %d for AC bonus - boots\n"); break;
    case TV_GLOVES: count(ART_IDX_GLOVE_AC, e, "Adding %d for AC bonus - gloves\n"); break;
    case TV_HELM:
    case TV_CROWN: count(ART_IDX_HELM_AC, e, "Adding %d for AC bonus - headgear\n"); break;
    case TV_SHIELD: count(ART_IDX_SHIELD_AC, e, "Adding %d for AC bonus - shield\n"); break;
    case TV_CLOAK: count(ART_IDX_CLOAK_AC, e, "Adding %d for AC bonus - cloak\n"); break;
    case TV_SOFT_ARMOR:
    case TV_HARD_ARMOR:
    case TV_DRAGON_ARMOR: count(ART_IDX_ARMOR_AC, e, "Adding %d for AC bonus - body armor\n"); break;
    // The function runs for every record, so each class without a case above, weapons included,
    // comes here.
    default: count(ART_IDX_GEN_AC, e, "Adding %d for AC bonus - general\n"); break;
    }
    if (tval_is_armour(a->tval) && a->weight != k->weight)
        count(ART_IDX_ALLARMOR_WEIGHT, 1, "Adding 1 for unusual weight.\n");
}

static void count_stats(const artifact_type *a)
{
    if (!(a->flags1 & TR1_STATS)) return;
    // Starts from all stat bits and takes one off for each that finds a class-specific place; the
    // rest are general. A helm with INT1, WIS1 and STR1 gives 3, of which one goes to WIS, one to
    // INT and one stays general. Each decrement rests on a bit that was counted, so n cannot fall
    // below 0.
    int n = std::popcount(a->flags1 & TR1_STATS);
    if (is_headgear(a->tval) && (a->flags1 & TR1_WIS1)) {
        count(ART_IDX_HELM_WIS, 1, "Adding 1 for WIS bonus on headgear.\n");
        n--;
    }
    if (is_headgear(a->tval) && (a->flags1 & TR1_INT1)) {
        count(ART_IDX_HELM_INT, 1, "Adding 1 for INT bonus on headgear.\n");
        n--;
    }
    if (is_body_armour(a->tval) && (a->flags1 & (TR1_CON1 | TR1_CON2))) {
        count(ART_IDX_ARMOR_CON, 1, "Adding 1 for CON bonus on body armor.\n");
        n--;
    }
    if (a->tval == TV_GLOVES && (a->flags1 & (TR1_DEX1 | TR1_DEX2))) {
        count(ART_IDX_GLOVE_DEX, 1, "Adding 1 for DEX bonus on gloves.\n");
        n--;
    }
    count(ART_IDX_GEN_STAT, n, "Adding %d for stat bonuses - general.\n");
}

static void count_speed(const artifact_type *a, int value)
{
    // The size is tested before the class, so boots with a bonus of 8 or more count as
    // supercharged and not as boot speed.
    if (value > 7)
        count(ART_IDX_GEN_SPEED_SUPER, 1, "Adding 1 for supercharged speed bonus!\n");
    else if (a->tval == TV_BOOTS)
        count(ART_IDX_BOOT_SPEED, 1, "Adding 1 for normal speed bonus on boots.\n");
    else
        count(ART_IDX_GEN_SPEED, 1, "Adding 1 for normal speed bonus - general.\n");
}

static void count_modifiers(const artifact_type *a)
{
    // One count per sustained stat, so a record with three sustains adds 3.
    count(ART_IDX_GEN_SUST, std::popcount(a->flags3 & TR3_SUSTAINS), "Adding %d for stat sustains.\n");
    if (a->flags1 & TR1_STEALTH1) {
        // The class places are tried first and exclude each other, so stealth adds exactly one
        // count wherever it occurs.
        if (a->tval == TV_BOOTS)
            count(ART_IDX_BOOT_STEALTH, 1, "Adding 1 for stealth bonus on boots.\n");
        else if (a->tval == TV_CLOAK)
            count(ART_IDX_CLOAK_STEALTH, 1, "Adding 1 for stealth bonus on cloak.\n");
        else if (is_body_armour(a->tval))
            count(ART_IDX_ARMOR_STEALTH, 1, "Adding 1 for stealth bonus on armor.\n");
        else
            count(ART_IDX_GEN_STEALTH, 1, "Adding 1 for stealth bonus - general.\n");
    }
    for (u32b flag : {TR1_SEARCH1, TR1_SEARCH2})
        if (a->flags1 & flag) count(ART_IDX_GEN_SEARCH, 1, "Adding 1 for search bonus - general.\n");
    for (u32b flag : {TR1_INFRA1, TR1_INFRA2})
        if (a->flags1 & flag) count(ART_IDX_GEN_INFRA, 1, "Adding 1 for infravision bonus - general.\n");
    // Each speed flag is paired with its own modifier; passing the other value would judge the
    // wrong bonus as supercharged.
    if (a->flags1 & TR1_SPEED1) count_speed(a, a->pval);
    if (a->flags1 & TR1_SPEED2) count_speed(a, a->p2val);
    count(ART_IDX_GEN_IMMUNE, std::popcount(a->flags3 & TR3_IMMUNITIES), "Adding %d for immunities.\n");
}

// An ability counted in its class's place on one class, in the general one elsewhere.
static void count_flag(bool has, bool in_class, int class_index, const char *class_line, int general_index,
                       const char *general_line)
{
    // Callers pass the masked flag word itself; its conversion to bool makes any nonzero bit true,
    // however high it lies.
    if (!has) return;
    if (in_class)
        count(class_index, 1, class_line);
    else
        count(general_index, 1, general_line);
}

static void count_misc(const artifact_type *a)
{
    int tval = a->tval;
    count_flag(a->flags4 & TR4_FREE_ACT, tval == TV_GLOVES, ART_IDX_GLOVE_FA,
               "Adding 1 for free action on gloves.\n", ART_IDX_GEN_FA,
               "Adding 1 for free action - general.\n");
    count_flag(a->flags3 & TR3_HOLD_LIFE, is_body_armour(tval), ART_IDX_ARMOR_HLIFE,
               "Adding 1 for hold life on armor.\n", ART_IDX_GEN_HLIFE,
               "Adding 1 for hold life - general.\n");
    count_flag(a->flags4 & TR4_FEATHER, tval == TV_BOOTS, ART_IDX_BOOT_FEATHER,
               "Adding 1 for feather fall on boots.\n", ART_IDX_GEN_FEATHER,
               "Adding 1 for feather fall - general.\n");
    if (a->flags4 & TR4_SOMELITE) count(ART_IDX_GEN_LITE, 1, "Adding 1 for permanent light - general.\n");
    // For melee weapons this flag is already counted in count_melee.
    if (!is_melee(tval))
        count_flag(a->flags4 & TR4_SEE_INVIS, is_headgear(tval), ART_IDX_HELM_SINV,
                   "Adding 1 for see invisible - headgear.\n", ART_IDX_GEN_SINV,
                   "Adding 1 for see invisible - general.\n");
    count_flag(a->flags4 & TR4_TELEPATHY, is_headgear(tval), ART_IDX_HELM_ESP,
               "Adding 1 for ESP on headgear.\n", ART_IDX_GEN_ESP, "Adding 1 for ESP - general.\n");
    if (a->flags4 & TR4_SLOW_DIGEST) count(ART_IDX_GEN_SDIG, 1, "Adding 1 for slow digestion - general.\n");
    if (a->flags4 & TR4_REGEN) count(ART_IDX_GEN_REGEN, 1, "Adding 1 for regeneration - general.\n");
}

// The high resists in word-3 order, each with its general line.
static constexpr const char *high_resist_lines[12] = {
    "Adding 1 for resist poison - general.\n",    "Adding 1 for resist fear - general.\n",
    "Adding 1 for resist light - general.\n",     "Adding 1 for resist dark - general.\n",
    "Adding 1 for resist blindness - general.\n", "Adding 1 for resist confusion - general.\n",
    "Adding 1 for resist sound - general.\n",     "Adding 1 for resist shards - general.\n",
    "Adding 1 for resist nexus - general.\n",     "Adding 1 for resist nether - general.\n",
    "Adding 1 for resist chaos - general.\n",     "Adding 1 for resist disenchantment - general.\n",
};

static void count_resists(const artifact_type *a)
{
    // Counts how many of the four base resists are present, 0 to 4.
    int low = std::popcount(a->flags3 & TR3_LOW_RESISTS);
    if (low) {
        if (a->tval == TV_SHIELD) {
            count(ART_IDX_SHIELD_LRES, low, "Adding %d for low resists on shield.\n");
        } else if (is_body_armour(a->tval)) {
            // On body armour all four together are an ability of their own and add 1 to it, while
            // one to three add their number to the single low resist. A shield with all four
            // simply adds 4.
            if (low == 4)
                count(ART_IDX_ARMOR_ALLRES, 1, "Adding 1 for ALL LOW RESISTS on body armor.\n");
            else
                count(ART_IDX_ARMOR_LRES, low, "Adding %d for low resists on body armor.\n");
        } else {
            count(ART_IDX_GEN_LRES, low, "Adding %d for low resists - general.\n");
        }
    }
    if (is_body_armour(a->tval)) {
        // Body armour counts its high resists as a group here and once more one by one in the loop
        // below. Resist poison and resist nexus add 2 to ART_IDX_ARMOR_HRES and 1 to each of their
        // general abilities.
        int high = 0;
        for (int i = 0; i < 12; i++)
            high += (a->flags3 & (TR3_RES_POIS << i)) != 0;
        artprobs[ART_IDX_ARMOR_HRES] = static_cast<s16b>(artprobs[ART_IDX_ARMOR_HRES] + high);
        randart_log("Adding %d for high resists on body armor.\n", high);
    }
    // The step i picks the flag, the ability and the log line at once, so the bits from
    // TR3_RES_POIS, the indices from ART_IDX_GEN_RPOIS and the lines of high_resist_lines must
    // keep one order. For i = 4 the index is 56 + 4 = 60, resist blindness, the only one with a
    // place of its own on headgear.
    for (int i = 0; i < 12; i++) {
        if (!(a->flags3 & (TR3_RES_POIS << i))) continue;
        int index = ART_IDX_GEN_RPOIS + i;
        if (index == ART_IDX_GEN_RBLIND && is_headgear(a->tval))
            count(ART_IDX_HELM_RBLIND, 1, "Adding 1 for resist blindness - headgear.\n");
        else
            count(index, 1, high_resist_lines[i]);
    }
}

// The launcher and melee steps depend on the class; the rest run for every record and sort out the
// class themselves.
static void count_artifact(const artifact_type *a, const object_kind *k)
{
    if (a->tval == TV_BOW) count_launcher(a);
    count_bonuses(a, k);
    // Tunnelling on melee weapons is counted in count_melee, so the general count takes only the
    // other classes.
    if (is_melee(a->tval)) {
        count_melee(a, k);
    } else {
        if (a->flags1 & TR1_TUNNEL1) count(ART_IDX_GEN_TUNN, 1, "Adding 1 for tunnelling bonus - general.\n");
        if (a->flags1 & TR1_TUNNEL2) count(ART_IDX_GEN_TUNN, 1, "Adding 1 for tunnelling bonus - general.\n");
    }
    count_armour_bonus(a, k);
    count_stats(a);
    count_modifiers(a);
    count_misc(a);
    count_resists(a);
}

// A class list and the class count its counts are scaled against.
struct scaled_list {
    // Only a view; the index arrays it points at are static, so it stays valid.
    std::span<const int> indices;
    int divisor;
};

static void scale_frequencies()
{
    // Unusual weight can occur on all armour classes, so its count is scaled by all of them
    // together.
    int armour = art_boot_total + art_glove_total + art_headgear_total + art_shield_total + art_cloak_total +
                 art_armor_total;
    // Each divisor must cover the same classes that build_freq_table admits the list for, or the
    // weights of that list would be too high or too low against the general ones.
    const scaled_list lists[] = {
        {art_idx_bow, art_bow_total},
        {art_idx_weapon, art_bow_total + art_melee_total},
        {art_idx_nonweapon, art_total - art_melee_total - art_bow_total},
        {art_idx_melee, art_melee_total},
        {art_idx_allarmor, armour},
        {art_idx_boot, art_boot_total},
        {art_idx_glove, art_glove_total},
        {art_idx_headgear, art_headgear_total},
        {art_idx_shield, art_shield_total},
        {art_idx_cloak, art_cloak_total},
        {art_idx_armor, art_armor_total},
    };
    for (const scaled_list &l : lists) {
        // A set without the class has nothing to scale (and nothing to divide by).
        if (l.divisor <= 0) continue;
        for (int i : l.indices) {
            // Multiplies before dividing to keep precision: 3 counts among 6 boots in a set of 120
            // become 3 * 120 / 6 = 60. The product of two 16-bit values fits in 32 bits.
            s32b scaled = s32b{artprobs[i]} * art_total / l.divisor;
            // A rare class can push a count past 16 bits, for instance 300 * 120 / 1 = 36000,
            // which is held at 32767 instead of wrapping to a negative weight. The lower bound
            // serves counts that weak weapons drove below zero.
            artprobs[i] = static_cast<s16b>(std::clamp<s32b>(scaled, -32768, 32767));
        }
    }
}

// Meant to follow the scaling: applied earlier, the minimums of the bow abilities would be
// multiplied by the class factor. A second call would halve the aggravation counts again.
void adjust_freqs()
{
    // Keeps abilities the set shows seldom or not at all from having no weight; larger counts stay
    // as they are.
    for (int i :
         {ART_IDX_GEN_RFEAR, ART_IDX_MELEE_DICE_SUPER, ART_IDX_BOW_SHOTS_SUPER, ART_IDX_BOW_MIGHT_SUPER,
          ART_IDX_MELEE_BLOWS_SUPER, ART_IDX_GEN_SPEED_SUPER, ART_IDX_GEN_AC, ART_IDX_GEN_TUNN})
        artprobs[i] = std::max<s16b>(artprobs[i], 5);
    for (int i : {ART_IDX_NONWEAPON_BRAND, ART_IDX_BOW_BRAND, ART_IDX_BOW_SLAY})
        artprobs[i] = std::max<s16b>(artprobs[i], 3);
    // Integer division, so a count of 1 becomes 0 and the ability drops out.
    artprobs[ART_IDX_NONWEAPON_AGGR] /= 2;
    artprobs[ART_IDX_WEAPON_AGGR] /= 2;
}

void parse_frequencies()
{
    randart_log("\n****** BEGINNING GENERATION OF FREQUENCIES\n\n");
    // The counters only add to what is there, so without this a second generation would build on
    // the scaled numbers of the first.
    std::fill(std::begin(artprobs), std::end(artprobs), s16b{0});

    for (int i = 0; i < z_info->a_max; i++) {
        randart_log("Current artifact index is %d\n", i);
        const artifact_type *a = &a_info[i];
        // Fixed and cursed artifacts teach nothing about the abilities of the others.
        if (randart_fixed(i) || base_power[i] < 0 || !a->tval) continue;
        // Everything is measured as a difference from the kind, so a record whose kind is not
        // found (index 0) cannot be compared and is passed over.
        int k_idx = lookup_kind(a->tval, a->sval);
        if (!k_idx) continue;
        count_artifact(a, &k_info[k_idx]);
    }
    // Logs the raw counts; scaling overwrites them in place, so this is the last point where they
    // can be seen.
    for (int i = 0; i < ART_ABILITY_MAX; i++)
        randart_log("Frequency of ability %d: %d\n", i, artprobs[i]);

    scale_frequencies();
    adjust_freqs();
    for (int i = 0; i < ART_ABILITY_MAX; i++)
        randart_log("Rescaled frequency of ability %d: %d\n", i, artprobs[i]);
}

// Overwrites rather than adds, and leaves entries outside the list alone; the caller has zeroed
// them.
static void admit(s16b *table, std::span<const int> indices)
{
    for (int i : indices)
        table[i] = artprobs[i];
}

// The table must have room for ART_ABILITY_MAX entries. Only the record's tval is read, so the
// result depends on its class and the current artprobs, not on the properties it already has.
void build_freq_table(const artifact_type *a, s16b *table)
{
    std::fill(table, table + ART_ABILITY_MAX, s16b{0});
    int tval = a->tval;
    if (tval == TV_BOW) admit(table, art_idx_bow);
    if (is_weapon(tval))
        admit(table, art_idx_weapon);
    else
        admit(table, art_idx_nonweapon);
    if (is_melee(tval)) admit(table, art_idx_melee);
    if (tval_is_armour(tval)) {
        admit(table, art_idx_allarmor);
        switch (tval) {
        case TV_BOOTS: admit(table, art_idx_boot); break;
        case TV_GLOVES: admit(table, art_idx_glove); break;
        case TV_HELM:
        case TV_CROWN: admit(table, art_idx_headgear); break;
        case TV_SHIELD: admit(table, art_idx_shield); break;
        case TV_CLOAK: admit(table, art_idx_cloak); break;
        // Takes every armour type not named above, which is how the body armours get their list.
        default: admit(table, art_idx_armor); break;
        }
    }
    admit(table, art_idx_gen);

    // Builds running sums in place, so it must go upward: entry i - 1 is already a sum when entry
    // i is added. Weights 0, 4, 0, 3 become 0, 4, 4, 7, and an ability with no weight repeats the
    // sum before it. The addition is done in int and capped at 32767, so a large total levels off
    // instead of wrapping.
    for (int i = 1; i < ART_ABILITY_MAX; i++)
        table[i] = static_cast<s16b>(std::min(table[i] + table[i - 1], 32767));
    for (int i = 0; i < ART_ABILITY_MAX; i++)
        randart_log("Cumulative frequency of ability %d is: %d\n", i, table[i]);
}

int choose_ability(const s16b *table)
{
    // The last entry is the total weight. It is raised to at least 0 before the cast, since a
    // negative total would turn into a huge unsigned range. The added 1 keeps r above 0, so
    // leading abilities whose sum is still 0 are passed over.
    s32b r =
        static_cast<s32b>(Rand_div(static_cast<u32b>(std::max<s16b>(table[ART_ABILITY_MAX - 1], 0)))) + 1;
    int ability = 0;
    // Finds the first entry that reaches r. With sums 0, 4, 4, 7, r = 4 gives ability 1 and r = 5
    // gives ability 3; ability 2 has no weight and cannot be hit. The bound stops the search at
    // the last index, which is also the result when no entry reaches r.
    while (ability < ART_ABILITY_MAX - 1 && table[ability] < r)
        ability++;
    randart_log("Ability chosen was number: %d\n", ability);
    return ability;
}
