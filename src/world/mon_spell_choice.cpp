// Monster spell choice: the chance of a cast by the race's frequencies, the range and line
// of fire, what a hurt smart monster keeps, the spells the monster believes the player
// resists, bolts that another monster blocks and summons without room, then a tactic under
// adult_ai_smart and one spell drawn at random, and the failure of spells that can fail.
#include <iterator>

#include "core/rand.h"
#include "game/disturb.h"
#include "player/player.h"
#include "player/projection.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_desc.h"
#include "world/mon_learn.h"
#include "world/mon_spell.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/sight.h"

// The farthest a monster casts from.
static constexpr int SPELL_RANGE = 18;

// MIND_BLAST and BRAIN_SMASH sit here and are added back in SPELLS_ATTACK, so they count in both
// groups.
static constexpr u32b RSF1_ANNOY = RSF1_DRAIN_MANA | RSF1_MIND_BLAST | RSF1_BRAIN_SMASH | RSF1_SCARE |
                                   RSF1_BLIND | RSF1_CONF | RSF1_SLOW | RSF1_HOLD;
static constexpr u32b RSF1_BOLTS = RSF1_BO_ACID | RSF1_BO_ELEC | RSF1_BO_FIRE | RSF1_BO_COLD | RSF1_BO_POIS |
                                   RSF1_BO_NETH | RSF1_BO_WATE | RSF1_BO_MANA | RSF1_BO_PLAS | RSF1_BO_ICEE |
                                   RSF1_MISSILE;
// Word 0 from ARROW_1 to BR_MANA.
static constexpr u32b RSF0_ARROWS_AND_BREATHS = 0x0ffffff0u;

const spell_set SPELLS_BOLT = {
    {RSF0_ARROW_1 | RSF0_ARROW_2 | RSF0_ARROW_3 | RSF0_ARROW_4 | RSF0_BOULDER, RSF1_BOLTS, 0}};
// The upper half of word 2 is bits 16 to 31, which are numbers 81 (S_KIN) to 96 (S_UNIQUE).
const spell_set SPELLS_SUMMON = {{0, 0, 0xffff0000u}};
const spell_set SPELLS_ESCAPE = {{0, 0, RSF2_BLINK | RSF2_TPORT | RSF2_TELE_AWAY | RSF2_TELE_LEVEL}};
// Word 1 is built by exclusion: whatever is not in RSF1_ANNOY counts as an attack, so a new
// harmless spell in that word must be added there too.
const spell_set SPELLS_ATTACK = {
    {RSF0_ARROWS_AND_BREATHS | RSF0_BOULDER, ~RSF1_ANNOY | RSF1_MIND_BLAST | RSF1_BRAIN_SMASH, 0}};
const spell_set SPELLS_ANNOY = {
    {RSF0_SHRIEK, RSF1_ANNOY, RSF2_TELE_TO | RSF2_DARKNESS | RSF2_TRAPS | RSF2_FORGET}};
const spell_set SPELLS_SPEED = {{0, RSF1_SLOW | RSF1_HOLD, RSF2_HASTE}};
const spell_set SPELLS_HEAL = {{0, 0, RSF2_HEAL}};
const spell_set SPELLS_TACTIC = {{0, 0, RSF2_BLINK}};
const spell_set SPELLS_DESPERATE = {{0, RSF1_SCARE | RSF1_BLIND | RSF1_CONF | RSF1_SLOW | RSF1_HOLD,
                                     RSF2_HASTE | RSF2_HEAL | RSF2_BLINK | RSF2_TPORT | RSF2_TELE_AWAY |
                                         RSF2_TELE_LEVEL | RSF2_TRAPS | 0xffff0000u}};

bool spells_empty(const spell_set &s)
{
    return !(s.w[0] | s.w[1] | s.w[2]);
}

bool spells_any(const spell_set &s, const spell_set &of)
{
    return (s.w[0] & of.w[0]) | (s.w[1] & of.w[1]) | (s.w[2] & of.w[2]);
}

bool spells_has(const spell_set &s, int spell)
{
    // The range test has to come first: for 0, the "no spell" value, spell_bit would shift by a
    // negative count.
    return spell >= 1 && spell <= RSF_MAX && (s.w[spell_word(spell)] & spell_bit(spell));
}

static void spells_keep(spell_set *s, const spell_set &only)
{
    for (int i = 0; i < 3; i++)
        s->w[i] &= only.w[i];
}

static void spells_remove(spell_set *s, const spell_set &these)
{
    for (int i = 0; i < 3; i++)
        s->w[i] &= ~these.w[i];
}

bool int_outof(int race_idx, int prob)
{
    // A rule of 30 becomes 15 for a race that is not SMART, and one of 100 becomes 50, so only
    // SMART races are sure to act on a certainty.
    if (!(r_info[race_idx].flags1 & RF1_SMART)) prob /= 2;
    return static_cast<int>(Rand_div(100)) < prob;
}

namespace {

// A rule of remove_bad_spells: when the monster believes the player has every bit of
// all_of and some bit of any_of (none asked: no test), each spell goes at the chance.
struct bad_spell_rule {
    // A zero all_of is met by whatever the monster believes, which is how the rules that need just
    // one of two bits are written.
    u32b all_of, any_of;
    int chance;
    int spells[4]; // 0 ends the list
};

// all of, any of, chance, spells
constexpr bad_spell_rule bad_spell_rules[] = {
    {SMART_IMM_ACID, 0, 100, {RSF_BR_ACID, RSF_BA_ACID, RSF_BO_ACID}},
    {SMART_RES_ACID | SMART_TEMP_ACID, 0, 80, {RSF_BR_ACID, RSF_BA_ACID, RSF_BO_ACID}},
    {0, SMART_RES_ACID | SMART_TEMP_ACID, 30, {RSF_BR_ACID, RSF_BA_ACID, RSF_BO_ACID}},
    {SMART_IMM_ELEC, 0, 100, {RSF_BR_ELEC, RSF_BA_ELEC, RSF_BO_ELEC}},
    {SMART_RES_ELEC | SMART_TEMP_ELEC, 0, 80, {RSF_BR_ELEC, RSF_BA_ELEC, RSF_BO_ELEC}},
    {0, SMART_RES_ELEC | SMART_TEMP_ELEC, 30, {RSF_BR_ELEC, RSF_BA_ELEC, RSF_BO_ELEC}},
    {SMART_IMM_FIRE, 0, 100, {RSF_BR_FIRE, RSF_BA_FIRE, RSF_BO_FIRE}},
    {SMART_RES_FIRE | SMART_TEMP_FIRE, 0, 80, {RSF_BR_FIRE, RSF_BA_FIRE, RSF_BO_FIRE}},
    {0, SMART_RES_FIRE | SMART_TEMP_FIRE, 30, {RSF_BR_FIRE, RSF_BA_FIRE, RSF_BO_FIRE}},
    {SMART_IMM_COLD, 0, 100, {RSF_BR_COLD, RSF_BA_COLD, RSF_BO_COLD, RSF_BO_ICEE}},
    {SMART_RES_COLD | SMART_TEMP_COLD, 0, 80, {RSF_BR_COLD, RSF_BA_COLD, RSF_BO_COLD, RSF_BO_ICEE}},
    {0, SMART_RES_COLD | SMART_TEMP_COLD, 30, {RSF_BR_COLD, RSF_BA_COLD, RSF_BO_COLD, RSF_BO_ICEE}},
    {SMART_RES_POIS | SMART_TEMP_POIS, 0, 80, {RSF_BR_POIS, RSF_BA_POIS}},
    {0, SMART_RES_POIS | SMART_TEMP_POIS, 30, {RSF_BR_POIS, RSF_BA_POIS}},
    {SMART_RES_FEAR, 0, 100, {RSF_SCARE}},
    {SMART_RES_LITE, 0, 50, {RSF_BR_LITE}},
    {SMART_RES_DARK, 0, 50, {RSF_BR_DARK, RSF_BA_DARK}},
    {SMART_RES_BLIND, 0, 100, {RSF_BLIND}},
    {SMART_RES_CONF, 0, 100, {RSF_CONF}},
    {SMART_RES_CONF, 0, 50, {RSF_BR_CONF}},
    {SMART_RES_SOUND, 0, 50, {RSF_BR_SOUN}},
    {SMART_RES_SHARD, 0, 50, {RSF_BR_SHAR}},
    {SMART_RES_NEXUS, 0, 50, {RSF_BR_NEXU, RSF_TELE_LEVEL}},
    {SMART_RES_NETHER, 0, 50, {RSF_BR_NETH, RSF_BA_NETH, RSF_BO_NETH}},
    {SMART_RES_CHAOS, 0, 50, {RSF_BR_CHAO}},
    {SMART_RES_DISEN, 0, 100, {RSF_BR_DISE}},
    {SMART_FREE_ACT, 0, 100, {RSF_HOLD, RSF_SLOW}},
    {SMART_NO_MANA, 0, 100, {RSF_DRAIN_MANA}},
};

} // namespace

// Works in the caller's set and may leave it empty, so the caller has to test it again. STUPID
// races keep all their spells.
void remove_bad_spells(int m_idx, spell_set *spells)
{
    monster_type *mon = &mon_list[m_idx];
    const int race_idx = mon->race_idx;
    if (r_info[race_idx].flags1 & RF1_STUPID) return;
    const bool learn = op_ptr->opt[OPT_adult_ai_learn], cheat = op_ptr->opt[OPT_adult_ai_cheat];
    if (!learn && !cheat) return;

    u32b smart = 0;
    // Forgetting clears the monster's own memory, not just this turn's copy, so it has to learn
    // everything again.
    if (learn) {
        // Now and then a monster forgets what it knew.
        if (mon->smart && Rand_div(100) < 1) mon->smart = 0;
        smart = mon->smart;
    }
    // The player's real protections are added to what was learned for this call only; they are
    // never stored in the monster.
    if (cheat)
        for (int code = LRN_FREE_ACT; code <= LRN_DISEN; code++)
            smart |= smart_protections(code);
    if (!smart) return;

    for (const bad_spell_rule &rule : bad_spell_rules) {
        // Rules are independent and their chances add up. A SMART monster that believes in both
        // resistance and temporary resistance to acid rolls at 80 and again at 30, so each acid
        // spell survives with 0.2 * 0.7, or 14 in 100.
        if ((smart & rule.all_of) != rule.all_of || (rule.any_of && !(smart & rule.any_of))) continue;
        // Each spell has its own roll, so a monster may drop its fire bolt and still breathe fire.
        // Unused slots are 0 and are skipped without a roll.
        for (int spell : rule.spells)
            if (spell && int_outof(race_idx, rule.chance)) spells->w[spell_word(spell)] &= ~spell_bit(spell);
    }
}

bool summon_possible(int y1, int x1)
{
    for (int y = y1 - 2; y <= y1 + 2; y++) {
        for (int x = x1 - 2; x <= x1 + 2; x++) {
            // Bounds are tested before the cave arrays are read at this grid.
            if (!in_bounds(y, x) || distance(y1, x1, y, x) > 2) continue;
            // The monster's own grid is in the square too, and is ruled out here because it is
            // occupied.
            if (cave_feat[y][x] == FEAT_GLYPH || (cave_info[y][x] & INFO_WALL) || cave_m_idx[y][x]) continue;
            if (los(y1, x1, y, x)) return true;
        }
    }
    return false;
}

// Under adult_ai_smart: the group of spells the monster's situation calls for, by the first
// rule that applies; false when none does.
static bool choose_tactic(const monster_type *mon, const monster_race *race, spell_set *spells)
{
    // This refers to the very set that is narrowed at the end, so all the tests must be done
    // before spells_keep.
    const spell_set &s = *spells;
    // The division rounds down: with 30 maximum hit points the quarter is 7, so 6 or fewer count
    // as badly hurt.
    const bool hurt_badly = mon->hp < mon->max_hp / 4;
    // The bound is included, so 74 gives 75 chances in 100, and 49 gives 50.
    const auto roll_at_most = [](int n) { return static_cast<int>(Rand_div(100)) <= n; };
    const spell_set *keep = nullptr;
    // The order is the priority, and a failed roll falls through to the next rule. Escape and the
    // first healing rule need no roll. For speed, a monster at its race's speed has 20 chances in
    // 100, one slowed by 10 has 30, and one hasted by 20 has none.
    if (spells_any(s, SPELLS_ESCAPE) && (hurt_badly || mon->fear_count))
        keep = &SPELLS_ESCAPE;
    else if (spells_any(s, SPELLS_HEAL) && hurt_badly)
        keep = &SPELLS_HEAL;
    else if (spells_any(s, SPELLS_TACTIC) && mon->player_dist <= 3 && spells_any(s, SPELLS_ATTACK) &&
             roll_at_most(74))
        keep = &SPELLS_TACTIC;
    else if (spells_any(s, SPELLS_HEAL) && mon->hp < 3 * mon->max_hp / 4 && roll_at_most(59))
        keep = &SPELLS_HEAL;
    else if (spells_any(s, SPELLS_SUMMON) && roll_at_most(49))
        keep = &SPELLS_SUMMON;
    else if (spells_any(s, SPELLS_ATTACK) && roll_at_most(84))
        keep = &SPELLS_ATTACK;
    else if (spells_any(s, SPELLS_TACTIC) && roll_at_most(49))
        keep = &SPELLS_TACTIC;
    else if (spells_any(s, SPELLS_SPEED) && static_cast<int>(Rand_div(100)) < race->speed - mon->speed + 20)
        keep = &SPELLS_SPEED;
    else if (spells_any(s, SPELLS_ANNOY) && roll_at_most(84))
        keep = &SPELLS_ANNOY;
    if (!keep) return false;
    // Each rule first checked that the set shares a spell with its group, so the narrowed set is
    // never empty.
    spells_keep(spells, *keep);
    return true;
}

int choose_attack_spell(int m_idx, spell_set spells)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // When no tactic applies the monster casts nothing this turn, even though it has spells left.
    // The set came by value, so narrowing it does not touch the caller's.
    if (op_ptr->opt[OPT_adult_ai_smart] && !(race->flags1 & RF1_STUPID) && !choose_tactic(mon, race, &spells))
        return 0;

    int choices[RSF_MAX];
    int n = 0;
    for (int spell = 1; spell <= RSF_MAX; spell++)
        if (spells_has(spells, spell)) choices[n++] = spell;
    // An empty set must not reach Rand_div with a range of 0. Every spell left is equally likely.
    return n ? choices[Rand_div(static_cast<u32b>(n))] : 0;
}

bool bolt(int m_idx, int typ, int dam)
{
    return project(m_idx, 0, p_ptr->pos_y, p_ptr->pos_x, dam, typ,
                   PROJECT_STOP_AT_MONSTER | PROJECT_CREATURES);
}

bool breath(int m_idx, int typ, int dam)
{
    const int rad = (r_info[mon_list[m_idx].race_idx].flags1 & RF1_POWERFUL) ? 3 : 2;
    // Unlike bolt, this does not pass PROJECT_STOP_AT_MONSTER, which is why decide_spell drops
    // only the bolts when the way is blocked.
    return project(m_idx, rad, p_ptr->pos_y, p_ptr->pos_x, dam, typ,
                   PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_CREATURES);
}

// Whether the monster decides to cast, and which spell it casts; 0 for none.
static int decide_spell(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    if (mon->confusion_count || (mon->mflag & MFLAG_NICE)) return 0;

    // One roll covers innate attacks and spells alike, at the mean of the two frequencies rounded
    // down: 10 and 5 give 7, while 1 and 0 give 0 and the race never casts.
    const int chance = (race->freq_innate + race->freq_spell) / 2;
    if (!chance || static_cast<int>(Rand_div(100)) >= chance) return 0;

    const int my = mon->grid_y, mx = mon->grid_x, py = p_ptr->pos_y, px = p_ptr->pos_x;
    // This asks only for a clear path without the stop-at-monster flag; bolts get the stricter
    // test below.
    if (mon->player_dist > SPELL_RANGE || !projectable(my, mx, py, px, 0)) return 0;

    // A copy, so that the removals below leave the race's own spell words alone.
    spell_set spells = {{race->spell_flags0, race->spell_flags1, race->spell_flags2}};
    // Below a tenth of its hit points, half the time, the monster gives up its attacks. If it has
    // none of the desperate spells it then casts nothing rather than fall back on the full list.
    if ((race->flags1 & RF1_SMART) && mon->hp < mon->max_hp / 10 && Rand_div(100) < 50) {
        spells_keep(&spells, SPELLS_DESPERATE);
        if (spells_empty(spells)) return 0;
    }
    remove_bad_spells(m_idx, &spells);
    if (spells_empty(spells)) return 0;

    // STUPID races skip these checks, so they can pick a bolt that another monster blocks or a
    // summons with no room. The group is tested first to save tracing a path or searching grids
    // for nothing.
    if (!(race->flags1 & RF1_STUPID)) {
        if (spells_any(spells, SPELLS_BOLT) && !projectable(my, mx, py, px, PROJECT_STOP_AT_MONSTER))
            spells_remove(&spells, SPELLS_BOLT);
        if (spells_any(spells, SPELLS_SUMMON) && !summon_possible(my, mx))
            spells_remove(&spells, SPELLS_SUMMON);
        if (spells_empty(spells)) return 0;
    }
    if (p_ptr->leaving) return 0;
    return choose_attack_spell(m_idx, spells);
}

// The chance in 100 that a spell (not an innate attack) fails.
static int spell_failrate(const monster_race *race)
{
    if (!op_ptr->opt[OPT_adult_ai_smart] || (race->flags1 & RF1_STUPID)) return 0;
    const int rlev = race->level ? race->level : 1;
    // Level 1 fails 24 times in 100 and level 40 fails 15. From level 97 the result is 0 or less,
    // which means no failure.
    return 25 - (rlev + 3) / 4;
}

bool make_attack_spell(int m_idx)
{
    const int spell = decide_spell(m_idx);
    if (!spell) return false;

    monster_type *mon = &mon_list[m_idx];
    // Innate attacks skip the roll. The cast to int keeps the comparison signed, which matters
    // because the fail rate goes negative at high levels.
    if (spell > RSF_INNATE_LAST && static_cast<int>(Rand_div(100)) < spell_failrate(&r_info[mon->race_idx])) {
        char m_name[80];
        monster_desc(m_name, sizeof m_name, mon, 0);
        msg_format("%^s tries to cast a spell, but fails.", m_name);
        // A failed spell still uses up the turn.
        return true;
    }
    cast_monster_spell(m_idx, spell);
    return true;
}
