// The start-up rating of the monster races: an estimate of each race's damage per turn and
// of its effective hit points, weighed against the races of its own depth. The figures are
// products of hit points and damage, so they are worked in 64 bits and clamped only where
// they are stored.
#include "world/mon_power.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/check.h"
#include "core/rand.h"
#include "data/monster_keywords.h"
#include "game/energy.h"
#include "world/monster_race.h"

// Turns a race's blows, spells and defences into a damage figure and a hit point figure,
// multiplies the two into a raw power, and divides that by the averages for the race's depth.
// rate_pass does this for the whole record array: its first loop fills the raw powers and the
// per-level sums, and its second reads the finished sums. Within the first loop eval_max_dam has
// to run before level_by_figures, because it writes the damage_rating that the latter reads.
// eval_r_power owns the two work vectors and repeats the pass, since under arg_rebalance a pass
// changes the levels and rarities the next one starts from.
bool arg_rebalance = false;
s32b tot_mon_power = 0;

using wide = std::int64_t;

// The depths the per-level sums cover.
static constexpr int EVAL_LEVELS = MONSTER_LEVEL_MAX + 1;

errr eval_info(eval_info_fn hook, info_header *head)
{
    // The hook is checked before it is called, so a null hook stops here and not in the jump
    // through it.
    CRV_CHECK(hook);
    return hook(head);
}

// DAMCALC_ROLL is the one mode that calls damroll and so can differ between calls. The average
// multiplies before it halves and then truncates: 3d6 gives 3 * 7 / 2 = 10.
int damcalc(int dice, int sides, int mode)
{
    switch (mode) {
    case DAMCALC_MAX: return dice * sides;
    case DAMCALC_ROLL: return damroll(dice, sides);
    case DAMCALC_DICE: return dice;
    case DAMCALC_AVERAGE: return dice * (sides + 1) / 2;
    default: return 0;
    }
}

// Flat bonuses apply even to a blow without dice, so a RBE_LOSE_ALL blow with 0 damage still rates
// 40. The level is read for poison alone: 20 damage at level 10 gives 25 + 10 = 35.
wide eval_blow_effect(int effect, wide damage, int rlev)
{
    switch (effect) {
    case RBE_POISON: return damage * 5 / 4 + rlev;
    case RBE_UN_BONUS:
    case RBE_UN_POWER:
    case RBE_LOSE_CON: return damage + 30;
    case RBE_EAT_GOLD:
    case RBE_EAT_ITEM:
    case RBE_EAT_FOOD:
    case RBE_EAT_LITE:
    case RBE_LOSE_CHR:
    case RBE_EXP_10:
    case RBE_EXP_20: return damage + 5;
    case RBE_ACID:
    case RBE_BLIND:
    case RBE_CONFUSE:
    case RBE_LOSE_STR:
    case RBE_LOSE_INT:
    case RBE_LOSE_WIS:
    case RBE_LOSE_DEX:
    case RBE_HALLU: return damage + 20;
    case RBE_ELEC:
    case RBE_FIRE:
    case RBE_COLD:
    case RBE_TERRIFY:
    case RBE_EXP_40:
    case RBE_EXP_80: return damage + 10;
    case RBE_PARALYZE:
    case RBE_LOSE_ALL: return damage + 40;
    case RBE_SHATTER: return damage + 300;
    default: return damage;
    }
}

// The energy-table speed of a race: a hasting race counts five faster, and the index
// stays inside the table.
static int rated_speed(const monster_race *race)
{
    int s = race->speed;
    if (race->spell_flags2 & RSF2_HASTE) s += 5;
    // The cap is applied after the haste bonus, because the five extra steps could otherwise carry
    // a fast race past the end of extract_energy.
    return std::min(s, SPEED_MAX);
}

static wide rated_energy(const monster_race *race)
{
    return extract_energy[static_cast<std::size_t>(rated_speed(race))];
}

// The caller picks the floor: 0 for damage_rating, 1 for power. Anything above 32767 is stored as
// 32767 instead of wrapping to a negative number.
static s16b clamp_s16(wide v, wide low)
{
    return static_cast<s16b>(std::clamp<wide>(v, low, std::numeric_limits<s16b>::max()));
}

// The running spell figure of eval_max_dam.
struct spell_figure {
    wide value = 0;
    // A breath or spell compared by `compared` and rated at `rated` when it is stronger.
    void raise(wide compared, wide rated)
    {
        // The test uses `compared` but the stored value is `rated`, so bonuses do not add up
        // across attacks. The two may also differ the other way: with a `rated` below `compared` a
        // call can lower the figure.
        if (value < compared) value = rated;
    }
    void raise(wide to) { raise(to, to); }
};

// The breaths: each weighs a share of the race's hit points, some after the part a
// resisting target turns aside.
static void rate_breaths(const monster_race *race, wide hp, wide rlev, spell_figure &f)
{
    // The caller passes a level of at least 1. The by_level bonus shrinks with depth: 2000 / 20 =
    // 100 at level 19, 2000 / 50 = 40 at level 49. The caps stop growth with hit points, so
    // third(1600) is flat from 4800 hit points up.
    const u32b s0 = race->spell_flags0;
    const wide by_level = 2000 / (rlev + 1);
    auto third = [&](wide cap) { return std::min(hp / 3, cap); };
    auto sixth = [&](wide cap) { return std::min(hp / 6, cap); };
    // Adding 2 before the division rounds the third upwards, so a breath of 100 becomes 34.
    auto base_r = [](wide b) { return (b + 2) / 3; };
    // Resisted breaths lose 1 in 6 + a d6 roll counted as 1: a divisor of 7.
    const wide divisor = 6 + damcalc(1, 6, DAMCALC_DICE);
    // Multiplying before dividing keeps the fraction until the end: 100 becomes 600 / 7 = 85.
    auto r6 = [&](wide b) { return b * 6 / divisor; };

    // With 300 hit points the share is 100, a third of it 34, and the figure becomes 54. A fire
    // breath of the same race also compares 34, which is below 54, and so changes nothing.
    if (s0 & RSF0_BR_ACID) {
        wide r = base_r(third(1600));
        f.raise(r, r + 20);
    }
    for (u32b bit : {RSF0_BR_ELEC, RSF0_BR_FIRE, RSF0_BR_COLD}) {
        if (!(s0 & bit)) continue;
        wide r = base_r(third(1600));
        f.raise(r, r + 10);
    }
    if (s0 & RSF0_BR_POIS) {
        wide r = base_r(third(800));
        f.raise(r, r * 5 / 4 + rlev);
    }
    // For 600 hit points at level 19 the share is 100, the resisted part 85, and the bonus 100,
    // giving 185. At shallow depths the bonus can therefore outweigh the breath itself.
    if (s0 & RSF0_BR_NETH) {
        wide r = r6(sixth(550));
        f.raise(r, r + by_level);
    }
    if (s0 & RSF0_BR_CHAO) {
        wide r = r6(sixth(500));
        f.raise(r, r + by_level);
    }
    if (s0 & RSF0_BR_DISE) {
        wide r = r6(sixth(500));
        f.raise(r, r + 50);
    }
    if (s0 & RSF0_BR_SHAR) {
        wide r = r6(sixth(500));
        f.raise(r, r * 5 / 4 + 5);
    }
    if (s0 & RSF0_BR_NEXU) {
        wide r = r6(sixth(400));
        f.raise(r, r + 20);
    }
    for (u32b bit : {RSF0_BR_LITE, RSF0_BR_DARK}) {
        if (!(s0 & bit)) continue;
        wide r = sixth(400) * 4 / 7;
        f.raise(r, r + 10);
    }
    if (s0 & RSF0_BR_CONF) {
        wide r = sixth(400) * 5 / 7;
        f.raise(r, r + 20);
    }
    if (s0 & RSF0_BR_SOUN) {
        wide r = sixth(500) * 5 / 7;
        f.raise(r, r + 20);
    }
    // Time takes a third of the hit points but is capped at 150, a limit reached at 450 hit
    // points. No resisted share is taken off.
    if (s0 & RSF0_BR_TIME) {
        wide r = third(150);
        f.raise(r, r + by_level);
    }
    if (s0 & RSF0_BR_INER) {
        wide r = sixth(200);
        f.raise(r, r + 30);
    }
    if (s0 & RSF0_BR_GRAV) {
        wide r = third(200);
        f.raise(r, r + 30);
    }
    if (s0 & RSF0_BR_PLAS) {
        wide r = sixth(150);
        f.raise(r, r + 30);
    }
    if (s0 & RSF0_BR_WALL) {
        wide r = sixth(200);
        f.raise(r, r + 30);
    }
}

// Balls, bolts and curses at their largest rolls.
static void rate_spells(const monster_race *race, wide rlev, spell_figure &f)
{
    // The whole table is worked out for this level first and then filtered by the race's bits. At
    // level 30 an acid ball rates (90 + 17) / 3 + 20 = 55 and a mana ball 100 + 150 + 100 = 350;
    // with both bits the figure ends at 350 or higher.
    const u32b s1 = race->spell_flags1;
    const wide by_level = 2000 / (rlev + 1);
    const struct {
        u32b bit;
        wide value;
    } rated[] = {
        {RSF1_BA_ACID, (rlev * 3 + 17) / 3 + 20},
        {RSF1_BA_ELEC, (rlev * 3 / 2 + 10) / 3 + 10},
        {RSF1_BA_FIRE, (rlev * 7 / 2 + 12) / 3 + 10},
        {RSF1_BA_COLD, (rlev * 3 / 2 + 12) / 3 + 10},
        {RSF1_BA_POIS, 8},
        {RSF1_BA_NETH, ((100 + rlev) * 6 + 300) / 7 + by_level},
        {RSF1_BA_WATE, rlev * 5 / 2 + 70},
        {RSF1_BA_MANA, 100 + rlev * 5 + 100},
        {RSF1_BA_DARK, (100 + rlev * 5) * 4 / 7 + 10},
        {RSF1_DRAIN_MANA, 5},
        {RSF1_MIND_BLAST, 32},
        {RSF1_BRAIN_SMASH, 90},
        {RSF1_CAUSE_1, 12},
        {RSF1_CAUSE_2, 32},
        {RSF1_CAUSE_3, 75},
        {RSF1_CAUSE_4, 112},
        {RSF1_BO_ACID, (56 + rlev / 3 + 2) / 3 + 20},
        {RSF1_BO_ELEC, (32 + rlev / 3 + 2) / 3 + 10},
        {RSF1_BO_FIRE, (72 + rlev / 3 + 2) / 3 + 10},
        {RSF1_BO_COLD, (48 + rlev / 3 + 2) / 3 + 10},
        {RSF1_BO_NETH, ((25 + rlev * 3 / 2) * 6 + 180) / 7 + by_level},
        {RSF1_BO_WATE, 100 + rlev + 20},
        {RSF1_BO_MANA, rlev * 7 / 2 + 50},
        {RSF1_BO_PLAS, 56 + rlev + 10},
        {RSF1_BO_ICEE, (36 + rlev + 2) / 3},
        {RSF1_MISSILE, 12 + rlev / 3},
    };
    for (const auto &s : rated)
        if (s1 & s.bit) f.raise(s.value);
}

// Status spells, tricks and summons: each sets the figure when it is below a threshold.
static void rate_tricks(const monster_race *race, wide rlev, spell_figure &f)
{
    // `word` names the spell word that `bit` belongs to, since a bit value means a different spell
    // in each word. `below` is compared with the running figure, and `set` replaces it.
    struct trick {
        int word; // 1 or 2
        u32b bit;
        wide below, set;
    };
    // The order of the rows matters, because `set` can be smaller than `below`. A figure of 30 is
    // under the 40 of RSF2_TELE_LEVEL and becomes 25, and a later summoning row can still raise it
    // again.
    const trick tricks[] = {
        {1, RSF1_SCARE, 5, 5},
        {1, RSF1_BLIND, 10, 8},
        {1, RSF1_CONF, 10, 10},
        {1, RSF1_SLOW, 15, 15},
        {1, RSF1_HOLD, 25, 25},
        {2, RSF2_HASTE, 70, 70},
        {2, RSF2_HEAL, 30, 30},
        {2, RSF2_BLINK, 5, 15},
        {2, RSF2_TELE_TO, 25, 25},
        {2, RSF2_TELE_AWAY, 25, 25},
        {2, RSF2_TELE_LEVEL, 40, 25},
        {2, RSF2_DARKNESS, 5, 6},
        {2, RSF2_TRAPS, 10, 5},
        {2, RSF2_FORGET, 25, 5},
        {2, RSF2_S_KIN, rlev * 2, rlev * 2},
        {2, RSF2_S_HI_DEMON, 250, 250},
        {2, RSF2_S_MONSTER, 40, 40},
        {2, RSF2_S_MONSTERS, 80, 80},
        {2, RSF2_S_ANIMAL, 30, 30},
        {2, RSF2_S_SPIDER, 20, 20},
        {2, RSF2_S_HOUND, 100, 100},
        {2, RSF2_S_HYDRA, 150, 150},
        {2, RSF2_S_ANGEL, 150, 150},
        {2, RSF2_S_DEMON, rlev * 3 / 2, rlev * 3 / 2},
        {2, RSF2_S_UNDEAD, rlev * 3 / 2, rlev * 3 / 2},
        {2, RSF2_S_DRAGON, rlev * 3 / 2, rlev * 3 / 2},
        {2, RSF2_S_HI_UNDEAD, 400, 400},
        {2, RSF2_S_HI_DRAGON, 400, 400},
        {2, RSF2_S_WRAITH, 450, 450},
        {2, RSF2_S_UNIQUE, 500, 500},
    };
    for (const trick &t : tricks) {
        const u32b word = t.word == 1 ? race->spell_flags1 : race->spell_flags2;
        if (word & t.bit) f.raise(t.below, t.set);
    }
}

// Besides returning the damage per game turn, this overwrites race->damage_rating. Level 0 is
// treated as 1 here. The hit points used for breaths are the race's plain ones, not the result of
// eval_hp_adjust.
wide eval_max_dam(monster_race *race)
{
    const wide rlev = race->level ? race->level : 1;
    const wide hp = race->hit_points;
    const u32b f0 = race->flags0, f1 = race->flags1;
    const u32b s2 = race->spell_flags2;
    const wide energy = rated_energy(race);

    // The tricks come last because their thresholds are measured against what the breaths and
    // spells have already set.
    spell_figure figure;
    rate_breaths(race, hp, rlev, figure);
    rate_spells(race, rlev, figure);
    rate_tricks(race, rlev, figure);

    // The figure is scaled by ten to match the melee total below, and the energy step near the end
    // divides by ten again. A figure of 55 cast at a frequency of 20 gives 550 * 20 / 100 = 110;
    // frequencies under 10 count as 10.
    wide spell = figure.value * 10;
    if (spell) spell = spell * std::max<wide>(race->freq_spell, 10) / 100;

    wide melee = 0;
    for (const monster_blow &b : race->blow) {
        if (!b.method) continue;
        // Each blow is taken at its largest roll. The method factor comes after the effect bonus
        // and so scales it too: a bite of 10 that lowers strength gives (10 + 20) * 7 / 5 = 42.
        wide m = eval_blow_effect(b.effect, wide{b.dice} * b.sides, static_cast<int>(rlev));
        switch (b.method) {
        case RBM_PUNCH:
        case RBM_KICK:
        case RBM_BUTT:
        case RBM_CRUSH: m = m * 4 / 3; break;
        case RBM_CLAW:
        case RBM_BITE: m = m * 7 / 5; break;
        default: break;
        }
        if (!(f0 & RF0_NEVER_BLOW)) melee += m;
    }

    // A race that must walk round walls to reach the player loses turns by its speed.
    if (!(f1 & (RF1_PASS_WALL | RF1_KILL_WALL)))
        melee = energy * melee / 7 + 3 * melee;
    else
        melee *= 10;

    // A hit chance in percent that grows with level: 48 at level 1, 93 at level 16, and the cap of
    // 95 from level 17.
    melee = melee * std::min<wide>(rlev * 3 + 45, 95) / 100;

    // Erratic movement costs blows, but an eighth of the loss is given back: RF0_RAND_25 leaves 75
    // + 3 = 78 percent, RF0_RAND_50 leaves 56, and both together 34. Breeding races skip the
    // reduction.
    if (!(f1 & RF1_MULTIPLY)) {
        wide mult = 100;
        if (f0 & RF0_RAND_25) mult -= 25;
        if (f0 & RF0_RAND_50) mult -= 50;
        melee = melee * (mult + (100 - mult) / 8) / 100;
    }
    if (f0 & RF0_NEVER_MOVE) {
        if (!(s2 & (RSF2_BLINK | RSF2_TELE_TO))) {
            melee /= (f1 & RF1_INVISIBLE) ? 3 : 5;
        } else {
            // A stationary race that can bring the player close keeps a fifth of its melee plus a
            // part that grows with freq_spell, up to the full amount at 100. With 1000 melee and a
            // frequency of 25 that is 200 + 200 = 400.
            melee = melee / 5 + race->freq_spell * melee / 125;
            if (!(f1 & RF1_STUPID))
                melee = std::min<wide>((rlev + 3) / 4 + 75, 100) * melee / 125 + melee / 5;
        }
    }

    melee = std::max<wide>(melee, 1);
    wide dam = spell > 1 ? spell : 1;
    dam = std::max(dam, melee);

    // The stored rating is taken before the energy factor is applied to dam, so the two numbers
    // are on different scales. Energy enters the rating only for a breeding race.
    wide rating = dam;
    dam = energy * dam / 10;
    if (f1 & RF1_MULTIPLY) rating = rating * energy / 5;
    if (f0 & RF0_FRIENDS)
        rating *= 2;
    else if (f0 & RF0_FRIEND)
        rating = rating * 3 / 2;
    race->damage_rating = clamp_s16(rating, 0);

    return std::max<wide>(dam, 1);
}

// The steps multiply onto each other in whole numbers, so changing their order changes the
// rounding. Nothing is written to the race.
wide eval_hp_adjust(const monster_race *race)
{
    const wide rlev = race->level ? race->level : 1;
    const u32b f0 = race->flags0, f1 = race->flags1, f2 = race->flags2;
    const u32b s2 = race->spell_flags2;

    wide hp = race->hit_points;
    if ((f0 & RF0_NEVER_MOVE) && !race->freq_innate && !race->freq_spell) hp = std::max<wide>(hp / 2, 1);

    if (s2 & RSF2_HEAL) hp = hp * 6 / 5;
    if (f1 & RF1_REGENERATE) hp = hp * 10 / 9;
    if (f1 & RF1_PASS_WALL) hp = hp * 3 / 2;

    // An unseen race is harder to hit, the more so when its mind cannot be sensed either.
    wide hide = 0;
    // RF1_EMPTY_MIND sets the full 2 and the other two flags add 1 each, so hide stays between 0
    // and 2. It matters only for an invisible race.
    if (f1 & RF1_EMPTY_MIND) {
        hide = 2;
    } else {
        if (f1 & RF1_COLD_BLOOD) hide++;
        if (f1 & RF1_WEIRD_MIND) hide++;
    }
    if (f1 & RF1_INVISIBLE) {
        // The gain fades with depth: with hide at 2 it is 13/10 of the hit points at level 10 and
        // 53/50 at level 50. Multiplying first keeps the fraction from being lost.
        hp = (rlev + hide + 1) * hp;
        if (rlev > 1) hp /= rlev;
    }

    if (s2 & (RSF2_TPORT | RSF2_TELE_AWAY | RSF2_TELE_LEVEL)) hp = hp * 6 / 5;
    if (f1 & RF1_MULTIPLY) hp *= 2;

    wide resist = 1;
    // Acid assigns 3 instead of adding 2, so it has to come before the loop, or it would wipe out
    // the other immunities.
    if (f2 & RF2_IM_ACID) resist = 3;
    for (u32b bit : {RF2_IM_FIRE, RF2_IM_COLD, RF2_IM_ELEC, RF2_IM_POIS})
        if (f2 & bit) resist += 2;
    // The step up is steep: three of the five immunities make 7 and then 14, four make 9 and then
    // 27, all five make 11 and then 44.
    if (resist >= 12)
        resist *= 6;
    else if (resist >= 10)
        resist *= 4;
    else if (resist >= 8)
        resist *= 3;
    else if (resist >= 6)
        resist *= 2;
    // Gaps in the other defences eat into a broad resistance but never take it under 5. A value of
    // 14 with none of the four NO_ flags drops by 8 to 6.
    if (resist > 5) {
        if (f2 & RF2_HURT_ROCK) resist -= 1;
        if (!(f2 & RF2_NO_SLEEP)) resist -= 3;
        if (!(f2 & RF2_NO_FEAR)) resist -= 2;
        if (!(f2 & RF2_NO_CONF)) resist -= 2;
        if (!(f2 & RF2_NO_STUN)) resist -= 1;
        resist = std::max<wide>(resist, 5);
    }
    if (resist > 2) {
        for (u32b bit : {RF2_IM_WATER, RF2_RES_NETH, RF2_RES_NEXUS, RF2_RES_DISE})
            if (f2 & bit) resist++;
    }
    resist *= 25;

    const wide armour = race->armour;
    // The smaller of resist and a third of resist plus armour is used, so heavy armour alone
    // cannot run the bonus up. For 100 hit points at level 50 with resist 25, armour 30 gives 55 *
    // 100 / 3 / 200 = 9 extra and armour 100 gives 2500 / 200 = 12.
    if (resist < (resist + armour) / 3)
        hp += hp * resist / (rlev + 150);
    else
        hp += ((armour + resist) * hp / 3) / (rlev + 150);
    return std::max<wide>(hp, 1);
}

// The level a race's hit points and damage would give it: the running sums spent on ever
// larger steps.
static int level_by_figures(const monster_race *race, wide hp, wide dam)
{
    // Steps are counted until both the figures and the damage rating are used up. With hp * dam =
    // 2500 and a rating of 10, x starts at 100 and falls through 99, 95, 86, 70 and 45 to 9, which
    // stops the loop at k = 7. The result is at least 1, so a race is not moved into the town.
    wide x = hp * dam / 25, y = race->damage_rating;
    wide k = 1;
    while (k + 4 < x || k + 5 < y) {
        x -= k * k;
        y -= k + 4;
        k++;
    }
    // One step is one level up to 40, then a level takes 3, 6 and finally 20 steps. The bands meet
    // at their edges: k = 130 gives 70 and k = 250 gives 90.
    wide level;
    if (k <= 40)
        level = k;
    else if (k <= 130)
        level = 40 + (k - 40) / 3;
    else if (k <= 250)
        level = 70 + (k - 130) / 6;
    else
        level = 90 + (k - 250) / 20;
    return static_cast<int>(std::min<wide>(level, 99));
}

// A rebalanced race's experience: its figures spread over its level, rounded to two or so
// significant figures.
static wide experience_by_figures(wide hp, wide dam, wide lvl)
{
    // lvl must not be 0; the caller handles town races apart. Above 10000 hit points the divisions
    // come first, which keeps the product smaller at some cost in precision.
    wide exp = hp <= 10000 ? hp * dam / (lvl * 25) : (dam / lvl) * (hp / 25);
    if (exp > 100) {
        // Finds the power of ten above exp and rounds to a hundredth of it: 12345 passes 1000 and
        // 10000, stops at 100000 with step 1000, and becomes 12000. Values of ten million or more
        // are left unrounded.
        for (wide step = 10, below = 1000; below <= 10000000; step *= 10, below *= 10) {
            if (exp < below) {
                exp = (exp + step / 2) / step * step;
                break;
            }
        }
    }
    return exp;
}

// How many more of a breeding race one meets, by how it can spread through the level:
// its energy, half again through doors, half of it when walls and doors stop it.
static wide breeding_factor(const monster_race *race, wide energy)
{
    if (race->flags1 & (RF1_PASS_WALL | RF1_KILL_WALL)) return energy;
    if (race->flags1 & (RF1_OPEN_DOOR | RF1_BASH_DOOR)) return energy * 3 / 2;
    return energy / 2;
}

// A breeding race's power: its figures times how it spreads, when that is larger.
static wide breeding_power(const monster_race *race, wide power, wide energy)
{
    wide bred;
    if (race->flags1 & (RF1_PASS_WALL | RF1_KILL_WALL))
        bred = power * energy;
    else if (race->flags1 & (RF1_OPEN_DOOR | RF1_BASH_DOOR))
        bred = power * energy * 3 / 2;
    else
        bred = power * energy / 2;
    // The larger value is kept because a low energy could shrink the power: energy 1 without door
    // skills would halve it.
    return std::max(power, bred);
}

namespace {
// hp and dam are sums over the races counted at one depth. weight is in tenths, so a plain race of
// rarity 1 adds 10.
struct level_sums {
    wide hp = 0, dam = 0, weight = 0;
};
} // namespace

// One pass of the rating over every race.
static void rate_pass(monster_race *races, int count, std::vector<wide> &power, std::vector<level_sums> &sums)
{
    tot_mon_power = 0;
    std::fill(sums.begin(), sums.end(), level_sums{});

    for (int i = 0; i < count; i++) {
        monster_race *race = &races[i];
        const bool unique = race->flags0 & RF0_UNIQUE;
        wide dam = eval_max_dam(race);
        wide hp = eval_hp_adjust(race);
        wide lvl = race->level;

        if (lvl == 0) {
            race->mexp = 0;
        } else {
            // Uniques keep the level from the monster file even when rebalancing, though their
            // experience is still recomputed from it.
            if (!unique) {
                lvl = level_by_figures(race, hp, dam);
                if (arg_rebalance) race->level = static_cast<byte>(lvl);
            }
            if (arg_rebalance) {
                race->mexp = static_cast<s32b>(std::clamp<wide>(experience_by_figures(hp, dam, lvl),
                                                                std::numeric_limits<s32b>::min(),
                                                                std::numeric_limits<s32b>::max()));
            }
        }

        // The level is read again because lvl may hold a computed level that was not stored. With
        // arg_rebalance off the race's own level has to decide the scale and the depth below.
        lvl = race->level;
        if (lvl && race->mexp < 1) race->mexp = 1;

        // Deep races are measured on coarser scales, so that their sums stay comparable.
        if (lvl >= 90) {
            hp /= 1000;
            dam /= 1000;
        } else if (lvl >= 65) {
            hp /= 100;
            dam /= 100;
        } else if (lvl >= 40) {
            hp /= 10;
            dam /= 10;
        }

        const wide energy = rated_energy(race);
        wide p = hp * dam;
        if (!unique) {
            if (race->flags0 & RF0_FRIEND)
                p *= 2;
            else if (race->flags0 & RF0_FRIENDS)
                p *= 5;
        }
        if (race->flags1 & RF1_MULTIPLY) p = breeding_power(race, p, energy);
        power[static_cast<std::size_t>(i)] = p;

        // The race counts towards the averages of its own depth and of every depth below.
        if (unique || !race->rarity) continue;
        const wide rarity = race->rarity;
        // A town race counts towards level 0 alone and does not pull down the averages of the
        // dungeon.
        const int last = lvl == 0 ? 0 : MONSTER_LEVEL_MAX;
        for (int j = static_cast<int>(lvl); j <= last; j++) {
            // This keeps a shallow race on the scale of the depth it is being added to. A level 30
            // race is reduced tenfold on reaching 40, again at 65 and again at 90; a race that
            // starts at or past a boundary was already reduced above.
            if ((j == 90 || j == 65 || j == 40) && race->level < j) {
                hp /= 10;
                dam /= 10;
            }
            wide weight = 10;
            if (race->flags0 & RF0_FRIENDS)
                weight = 50;
            else if (race->flags0 & RF0_FRIEND)
                weight = 20;
            if (race->flags1 & RF1_MULTIPLY) {
                wide factor = breeding_factor(race, energy);
                if (factor >= 2) weight *= factor;
            }
            if (weight < rarity) {
                hp = hp * weight / rarity;
                dam = dam * weight / rarity;
                weight = rarity;
            }
            level_sums &s = sums[static_cast<std::size_t>(j)];
            s.hp += hp;
            s.dam += dam;
            s.weight += weight / rarity;
        }
    }

    // A separate loop is needed because a depth's sums are complete only after the last race has
    // been added.
    for (int i = 0; i < count; i++) {
        monster_race *race = &races[i];
        wide p = power[static_cast<std::size_t>(i)];
        const level_sums s = race->level < EVAL_LEVELS ? sums[race->level] : level_sums{};
        if (s.weight > 0 && (s.hp || s.dam)) {
            // The factor 10 cancels the tenths in weight: two plain races with 300 hit points
            // between them give 300 * 10 / 20 = 150. A race with hp * dam = 6000 against averages
            // of 100 and 20 ends at 3.
            const wide avg_hp = s.hp * 10 / s.weight, avg_dam = s.dam * 10 / s.weight;
            if (avg_hp > 0) p /= avg_hp;
            if (avg_dam > 0) p /= avg_dam;
        }
        race->power = clamp_s16(p, 1);

        if (arg_rebalance) {
            // Strong races become rarer, at ever larger steps. A power of 50 leaves 49, 45, 36, 20
            // and then -5, which makes the rarity 6.
            wide left = race->power, k = 1;
            while (k < left) {
                left -= k * k;
                k++;
            }
            race->rarity = static_cast<byte>(std::min<wide>(k, 255));
        }
    }
}

errr eval_r_power(info_header *head)
{
    // The size is compared before the untyped record array is cast, since a mismatch would make
    // the indexing below land inside the wrong records.
    CRV_CHECK(head->record_size == sizeof(monster_race));
    auto *races = static_cast<monster_race *>(head->records);
    const int count = head->record_count;

    // Both vectors are allocated once and shared by the passes; rate_pass clears the sums itself
    // and overwrites each power. With arg_rebalance off, a later pass comes to the same results as
    // the first.
    std::vector<wide> power(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<level_sums> sums(EVAL_LEVELS);
    // Rebalancing moves levels, which moves the averages: three passes let them settle.
    for (int pass = 0; pass < 3; pass++)
        rate_pass(races, count, power, sums);
    return 0;
}
