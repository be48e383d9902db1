// The derived player state. calc_bonuses starts from the race and class, folds in the
// twelve equipment slots, works out the effective statistics, then applies the timed
// effects, the burden and the statistic tables, in a fixed order: later steps read what
// earlier ones set (the burden limit reads the new strength, blows read both new stats).
#include "player/bonuses.h"

#include <algorithm>

#include "core/check.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_flags.h"
#include "player/stat_tables.h"
#include "player/stats.h"
#include "ui/message_line.h"

namespace {

// What the equipment adds beyond the state's own fields.
struct equipment_extras {
    // Extra blows summed over the equipment. apply_weapon adds them only when the weapon is light
    // enough to hold.
    int blows;
    int shots;
    // Added to the launcher's multiplier by apply_launcher, unless the launcher is too heavy to
    // hold.
    byte might;
};

// The launcher svals that fire something: ammunition class and multiplier. The units digit
// of the sval is the multiplier the object's name shows; the deep sling staff, greatbow
// and siege arbalest are the strongest of their ammunition.
struct launcher_row {
    byte sval;
    byte ammo_tval;
    byte mult;
};
constexpr launcher_row launchers[] = {
    {2, TV_SHOT, 2},   {3, TV_SHOT, 3},  {12, TV_ARROW, 2}, {13, TV_ARROW, 3},
    {14, TV_ARROW, 4}, {23, TV_BOLT, 3}, {24, TV_BOLT, 4},  {25, TV_BOLT, 5},
};

// The word 1 modifiers of one item, by pval (low bits) and p2val (high bits).
void add_modifiers(player_state *s, equipment_extras *x, u32b f1, int pval, int p2val)
{
    // Both arrays are indexed by A_STR to A_CHR, so their order must follow those constants; a
    // swapped pair would raise the wrong statistic.
    constexpr u32b stat1[A_MAX] = {TR1_STR1, TR1_INT1, TR1_WIS1, TR1_DEX1, TR1_CON1, TR1_CHR1};
    constexpr u32b stat2[A_MAX] = {TR1_STR2, TR1_INT2, TR1_WIS2, TR1_DEX2, TR1_CON2, TR1_CHR2};
    for (int i = 0; i < A_MAX; i++) {
        if (f1 & stat1[i]) s->stat_add[i] += pval;
        if (f1 & stat2[i]) s->stat_add[i] += p2val;
    }
    // The two flags are independent. With pval 2 and p2val 3, an item carrying both flags of a
    // pair gives 5, one flag gives its own value, and neither gives 0. Negative values subtract.
    auto amount = [f1, pval, p2val](u32b by_pval, u32b by_p2val) {
        return ((f1 & by_pval) ? pval : 0) + ((f1 & by_p2val) ? p2val : 0);
    };
    s->skills[SKILL_STEALTH] += amount(TR1_STEALTH1, TR1_STEALTH2);
    // One point of the modifier is worth 5 in both searching skills, so a pval of 3 adds 15 to
    // each.
    int search = amount(TR1_SEARCH1, TR1_SEARCH2) * 5;
    s->skills[SKILL_SEARCH] += search;
    s->skills[SKILL_SEARCH_FREQUENCY] += search;
    s->see_infra += amount(TR1_INFRA1, TR1_INFRA2);
    s->skills[SKILL_DIGGING] += amount(TR1_TUNNEL1, TR1_TUNNEL2) * 20;
    s->speed += amount(TR1_SPEED1, TR1_SPEED2);
    s->skills[SKILL_DEVICE] += amount(TR1_MAGIC1, TR1_MAGIC2) * 12;
    x->blows += amount(TR1_BLOWS1, TR1_BLOWS2);
    x->shots += amount(TR1_SHOTS1, TR1_SHOTS2);
    if (f1 & TR1_MIGHT1) x->might = static_cast<byte>(x->might + pval);
}

// Armour and combat bonuses of one worn item. The weapon's and launcher's own to-hit and
// to-damage belong to the attacks made with them.
void add_bonuses(player_state *s, const object_type *o, int slot, bool known_only)
{
    bool known = object_is_known(o);
    // With known_only, an item not fully known adds nothing to the real totals to_a, to_h and
    // to_d. The known_ totals are kept in either mode and also accept an item whose defence or
    // attack part alone has been identified.
    bool counts = known || !known_only;

    s->ac += o->ac;
    s->known_ac += o->ac;
    if (counts) s->to_a += o->to_ac;
    if (known || (o->ident & IDENT_DEFENCE)) s->known_to_a += o->to_ac;

    // The return comes after the armour part, so a weapon or launcher that carries an armour bonus
    // still contributes it.
    if (slot == INVEN_WIELD || slot == INVEN_BOW) return;
    if (counts) {
        s->to_h += o->to_hit;
        s->to_d += o->to_dam;
    }
    if (known || (o->ident & IDENT_ATTACK)) {
        s->known_to_h += o->to_hit;
        s->known_to_d += o->to_dam;
    }
}

// Plain assignment from the merged flag words, which overwrites what the fields held. It must
// therefore run before apply_timed, which switches some of the same fields on for temporary
// effects.
void set_abilities(player_state *s, u32b f3, u32b f4)
{
    s->slow_digest = f4 & TR4_SLOW_DIGEST;
    s->feather = f4 & TR4_FEATHER;
    s->regen = f4 & TR4_REGEN;
    s->telepathy = f4 & TR4_TELEPATHY;
    s->see_invis = f4 & TR4_SEE_INVIS;
    s->free_act = f4 & TR4_FREE_ACT;
    s->blessed = f4 & TR4_BLESSED;
    s->impact = f4 & TR4_IMPACT;
    s->aggravate = f4 & TR4_AGGRAVATE;
    s->teleport = f4 & TR4_TELEPORT;
    s->drain_exp = f4 & TR4_DRAIN_EXP;
    s->afraid = f4 & TR4_AFRAID;

    s->vuln_acid = f3 & TR3_VULN_ACID;
    s->vuln_elec = f3 & TR3_VULN_ELEC;
    s->vuln_fire = f3 & TR3_VULN_FIRE;
    s->vuln_cold = f3 & TR3_VULN_COLD;
    s->im_acid = f3 & TR3_IM_ACID;
    s->im_elec = f3 & TR3_IM_ELEC;
    s->im_fire = f3 & TR3_IM_FIRE;
    s->im_cold = f3 & TR3_IM_COLD;
    s->res_acid = f3 & TR3_RES_ACID;
    s->res_elec = f3 & TR3_RES_ELEC;
    s->res_fire = f3 & TR3_RES_FIRE;
    s->res_cold = f3 & TR3_RES_COLD;
    s->res_pois = f3 & TR3_RES_POIS;
    s->res_fear = f3 & TR3_RES_FEAR;
    s->res_light = f3 & TR3_RES_LITE;
    s->res_dark = f3 & TR3_RES_DARK;
    s->res_blind = f3 & TR3_RES_BLIND;
    s->res_confu = f3 & TR3_RES_CONFU;
    s->res_sound = f3 & TR3_RES_SOUND;
    s->res_shard = f3 & TR3_RES_SHARD;
    s->res_nexus = f3 & TR3_RES_NEXUS;
    s->res_nether = f3 & TR3_RES_NETHR;
    s->res_chaos = f3 & TR3_RES_CHAOS;
    s->res_disen = f3 & TR3_RES_DISEN;
    s->sust_str = f3 & TR3_SUST_STR;
    s->sust_int = f3 & TR3_SUST_INT;
    s->sust_wis = f3 & TR3_SUST_WIS;
    s->sust_dex = f3 & TR3_SUST_DEX;
    s->sust_con = f3 & TR3_SUST_CON;
    s->sust_chr = f3 & TR3_SUST_CHR;
    s->hold_life = f3 & TR3_HOLD_LIFE;
}

// Needs stat_add complete, so it runs after the equipment loop. The same bonus goes onto the
// maximum and the current value, and stat_ind, the row used in the statistic tables, comes from
// the current one. Race and class are added here only under adult_maximize; without it the birth
// code has already worked them into stat_max, and adding them again would count them twice.
void set_stats(player_state *s)
{
    bool maximize = op_ptr->opt[OPT_adult_maximize];
    for (int i = 0; i < A_MAX; i++) {
        int bonus = s->stat_add[i];
        if (maximize) bonus += rp_ptr->stat_adj[i] + cp_ptr->stat_adj[i];
        s->stat_top[i] = modify_stat_value(p_ptr->stat_max[i], bonus);
        s->stat_use[i] = modify_stat_value(p_ptr->stat_cur[i], bonus);
        s->stat_ind[i] = static_cast<s16b>(stat_index(s->stat_use[i]));
    }
}

// Moves the real and the known total together, because these changes come from the player's own
// condition and not from an unidentified item. The gap between the two totals stays what the
// equipment made it.
void add_to_hit(player_state *s, int n)
{
    s->to_h += n;
    s->known_to_h += n;
}

void add_to_dam(player_state *s, int n)
{
    s->to_d += n;
    s->known_to_d += n;
}

void add_to_ac(player_state *s, int n)
{
    s->to_a += n;
    s->known_to_a += n;
}

// Reads the timers and changes the state only; no timer is altered here. Most effects stack, so
// invulnerability with a shield gives 150 armour.
void apply_timed(player_state *s)
{
    const s16b *t = p_ptr->timed;
    // The two grades exclude each other: a stun of 51 costs 20 to hit and to damage, a stun of 50
    // costs 5.
    if (t[TMD_STUN] > 50) {
        add_to_hit(s, -20);
        add_to_dam(s, -20);
    } else if (t[TMD_STUN]) {
        add_to_hit(s, -5);
        add_to_dam(s, -5);
    }
    if (t[TMD_INVULN]) add_to_ac(s, 100);
    if (t[TMD_BLESSED]) {
        add_to_ac(s, 5);
        add_to_hit(s, 10);
    }
    if (t[TMD_SHIELD]) add_to_ac(s, 50);
    if (t[TMD_STONESKIN]) {
        add_to_ac(s, 40);
        s->speed -= 5;
    }
    if (t[TMD_HERO]) {
        add_to_hit(s, 12);
        s->res_fear = true;
    }
    if (t[TMD_SHERO]) {
        add_to_hit(s, 24);
        add_to_ac(s, -10);
        s->res_fear = true;
    }
    // One test for both timers, so having the two at once still gives 10 and not 20.
    if (t[TMD_FAST] || t[TMD_SPRINT]) s->speed += 10;
    if (t[TMD_SLOW]) s->speed -= 10;
    if (t[TMD_SINVIS]) s->see_invis = true;
    if (t[TMD_INFRA]) s->see_infra += 5;
    if (t[TMD_ESP]) s->telepathy = true;
    if (t[TMD_RESIST_CONF]) s->res_confu = true;
    if (t[TMD_AFRAID] || t[TMD_TERROR]) s->afraid = true;
    if (t[TMD_TERROR]) s->speed += 5;
    // Tested after the timers because fear can come from an equipment flag or from either timer.
    // The penalty is taken once however many sources there are; terror alone ends at 5 more speed,
    // 20 less to hit and 8 more armour.
    if (s->afraid) {
        add_to_hit(s, -20);
        add_to_ac(s, 8);
    }
}

// Uses the rows set_stats stored in stat_ind, so it has to follow it.
void apply_stat_skills(player_state *s)
{
    const s16b *ind = s->stat_ind;
    // The combat tables store their values offset by 128 so that a penalty fits: an entry of 130
    // means +2 and 125 means -3. The to-hit line reads two tables and takes the offset off twice.
    add_to_ac(s, adj_dex_ta[ind[A_DEX]] - 128);
    add_to_dam(s, adj_str_td[ind[A_STR]] - 128);
    add_to_hit(s, adj_dex_th[ind[A_DEX]] - 128 + adj_str_th[ind[A_STR]] - 128);

    s->skills[SKILL_STEALTH] += 1;
    s->skills[SKILL_DISARM] += adj_dex_dis[ind[A_DEX]] + adj_int_dis[ind[A_INT]];
    s->skills[SKILL_DEVICE] += adj_int_dev[ind[A_INT]];
    s->skills[SKILL_SAVE] += adj_wis_sav[ind[A_WIS]];
    s->skills[SKILL_DIGGING] += adj_str_dig[ind[A_STR]];
    // skill_gain is the gain per ten levels, rounded toward zero after multiplying: a gain of 15
    // at level 25 gives 375 / 10 = 37.
    for (int i = 0; i < SKILL_MAX; i++)
        s->skills[i] += cp_ptr->skill_gain[i] * p_ptr->level / 10;

    s->skills[SKILL_DIGGING] = std::max<s16b>(s->skills[SKILL_DIGGING], 1);
    // The bounds also keep the shift below between 0 and 30, within the width of the unsigned
    // value.
    s->skills[SKILL_STEALTH] = std::clamp<s16b>(s->skills[SKILL_STEALTH], 0, 30);
    // Each point of stealth halves the noise: stealth 0 gives 1 << 30, stealth 30 gives 1.
    s->noise = 1u << (30 - s->skills[SKILL_STEALTH]);
}

void apply_launcher(player_state *s, const object_type *bow, int hold, const equipment_extras &x)
{
    if (!bow->k_idx) return;
    // The penalty is twice the excess weight: with hold 20 and a weight of 250, 2 * (20 - 25)
    // takes 10 off the to-hit.
    if (hold < bow->weight / 10) {
        s->heavy_shoot = true;
        add_to_hit(s, 2 * (hold - bow->weight / 10));
    }
    s->num_shots = 1;
    int ammo_tval = 0, mult = 0;
    // For an sval missing from the table, the ammunition type and multiplier keep what the reset
    // in calc_bonuses gave them.
    if (launcher_fires(bow->sval, &ammo_tval, &mult)) {
        s->ammo_tval = static_cast<byte>(ammo_tval);
        s->ammo_mult = static_cast<byte>(mult);
    }
    // A launcher too heavy to hold gets neither the equipment's extra shots and might nor the
    // class's shots.
    if (!s->heavy_shoot) {
        s->num_shots = static_cast<s16b>(s->num_shots + x.shots);
        s->ammo_mult = static_cast<byte>(s->ammo_mult + x.might);
        // The two level tests add up: an arrow launcher in the hands of such a class has one more
        // shot from level 20 and two more from level 40.
        if ((cp_ptr->flags & CF_EXTRA_SHOT) && s->ammo_tval == TV_ARROW) {
            if (p_ptr->level >= 20) s->num_shots++;
            if (p_ptr->level >= 40) s->num_shots++;
        }
    }
    // Negative shot modifiers cannot take a wielded launcher below one shot.
    s->num_shots = std::max<s16b>(s->num_shots, 1);
}

void apply_weapon(player_state *s, const object_type *weapon, int hold, const equipment_extras &x)
{
    if (!weapon->k_idx) return;
    // Too heavy a weapon leaves num_blows at the 1 set in calc_bonuses and adds nothing to
    // digging. Otherwise a weight of 150 adds 15 to digging.
    if (hold < weapon->weight / 10) {
        s->heavy_wield = true;
        add_to_hit(s, 2 * (hold - weapon->weight / 10));
    } else {
        s->num_blows = static_cast<s16b>(calc_blows(weapon, s) + x.blows);
        s->skills[SKILL_DIGGING] += weapon->weight / 10;
    }
    // blessed here is the equipment or player flag from set_abilities, not the timed blessing,
    // which leaves this penalty in place. Other weapon types are not penalised.
    if ((cp_ptr->flags & CF_BLESS_WEAPON) && !s->blessed &&
        (weapon->tval == TV_SWORD || weapon->tval == TV_POLEARM)) {
        add_to_hit(s, -2);
        add_to_dam(s, -2);
        s->icky_wield = true;
    }
}

} // namespace

// Returns false and leaves both outputs untouched when the sval is not listed, so a caller must
// set them beforehand. An sval of 13 gives arrows and a multiplier of 3.
bool launcher_fires(int sval, int *ammo_tval, int *mult)
{
    for (const launcher_row &l : launchers) {
        if (l.sval != sval) continue;
        *ammo_tval = l.ammo_tval;
        *mult = l.mult;
        return true;
    }
    return false;
}

// Only the equipment comes from inven. Level, timers, food and total weight are read from p_ptr,
// so a call with a different inventory array still uses the burden the player has now. The result
// goes to state alone.
void calc_bonuses(const object_type *inven, player_state *state, bool known_only)
{
    CRV_CHECK(rp_ptr && cp_ptr);
    player_state &s = *state;
    // Nearly all later steps add to the fields, so without this reset a second call would stack on
    // the first.
    s = player_state{};
    s.speed = 110;
    s.num_blows = 1;
    s.see_infra = rp_ptr->infravision;
    for (int i = 0; i < SKILL_MAX; i++)
        s.skills[i] = static_cast<s16b>(rp_ptr->skills[i] + cp_ptr->skills[i]);

    u32b f1, f2, f3, f4;
    // Starts the words with the player's own flags; the equipment loop then merges each item's
    // flags into them.
    player_flags(&f1, &f2, &f3, &f4);
    equipment_extras extras{};

    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        const object_type *o = &inven[slot];
        if (!o->k_idx) continue;
        u32b o1, o2, o3, o4;
        if (known_only)
            object_flags_known(o, &o1, &o2, &o3, &o4);
        else
            object_flags(o, &o1, &o2, &o3, &o4);
        f1 |= o1;
        f2 |= o2;
        f3 |= o3;
        f4 |= o4;
        // Takes the item's own flags and not the merged word, or one item's pval would also be
        // applied to modifiers that came from another.
        add_modifiers(&s, &extras, o1, o->pval, o->p2val);
        add_bonuses(&s, o, slot, known_only);
    }

    set_abilities(&s, f3, f4);
    set_stats(&s);
    apply_timed(&s);

    int limit = weight_limit(&s);
    // The first half of the limit is free, then each full tenth costs one point of speed. With a
    // limit of 1500 and a weight of 1000, the excess of 250 divided by 150 costs 1. The division
    // needs a limit of at least 10.
    if (p_ptr->total_weight > limit / 2) s.speed -= (p_ptr->total_weight - limit / 2) / (limit / 10);
    if (p_ptr->food > 14999) s.speed -= 10;
    if (p_ptr->searching) s.speed -= 10;
    // Clamped once all the speed changes are in; the steps that follow leave speed alone.
    s.speed = std::clamp<s16b>(s.speed, 0, 199);

    apply_stat_skills(&s);

    int hold = adj_str_hold[s.stat_ind[A_STR]];
    apply_launcher(&s, &inven[INVEN_BOW], hold, extras);
    apply_weapon(&s, &inven[INVEN_WIELD], hold, extras);
}

// Needs stat_ind filled in. Strength times the class multiplier over the weight picks the row,
// dexterity the column: a strength entry of 60, a multiplier of 4 and a weight of 120 give row 2.
// A weapon lighter than the class's least weight counts as that weight, so it gains no further
// rows.
int calc_blows(const object_type *weapon, const player_state *state)
{
    // A weightless weapon for a class without a least weight still divides by 1, and a
    // negative multiplier from the class file gives the weakest row.
    int div = std::max({static_cast<int>(weapon->weight), static_cast<int>(cp_ptr->blow_min_weight), 1});
    int power = adj_str_blow[state->stat_ind[A_STR]] * cp_ptr->blow_multiplier / div;
    power = std::clamp(power, 0, BLOWS_POWER_MAX - 1);
    int dex = std::min<int>(adj_dex_blow[state->stat_ind[A_DEX]], BLOWS_DEX_MAX - 1);
    int blows = std::min<int>(blows_table[power][dex], cp_ptr->max_blows);
    // Applied after the class's cap, so even a cap of 0 leaves one blow.
    return std::max(blows, 1);
}

// In the units of total_weight. Uses the effective strength, so a drained or boosted statistic
// moves the limit at once.
int weight_limit(const player_state *state)
{
    return adj_str_wgt[state->stat_ind[A_STR]] * 100;
}

// One message for a change of one of the weapon flags: set, cleared with the item still
// worn, or cleared by taking it off.
static void report_change(bool was, bool now, bool worn, const char *set, const char *cleared_worn,
                          const char *cleared_removed)
{
    if (was == now) return;
    if (now)
        msg_print(set);
    else
        msg_print(worn ? cleared_worn : cleared_removed);
}

void update_bonuses()
{
    // A full copy, taken first, because s refers to the same state that calc_bonuses is about to
    // clear; the comparisons below need the old values.
    player_state old = p_ptr->state;
    player_state &s = p_ptr->state;
    calc_bonuses(inventory, &s, false);

    for (int i = 0; i < A_MAX; i++) {
        if (s.stat_top[i] != old.stat_top[i] || s.stat_use[i] != old.stat_use[i]) p_ptr->redraw |= PR_STATS;
        // A statistic can change its value and stay in the same table row. It is then redrawn, but
        // hit points, mana and spells are not recalculated, since the row is what this test
        // compares.
        if (s.stat_ind[i] == old.stat_ind[i]) continue;
        if (i == A_CON) p_ptr->update |= PU_HP;
        // Only the statistic the class casts with matters here; a change of wisdom does nothing to
        // the mana of a class that casts by intelligence.
        if ((i == A_INT || i == A_WIS) && cp_ptr->spell_stat == i) p_ptr->update |= PU_MANA | PU_SPELLS;
    }
    if (s.telepathy != old.telepathy || s.see_invis != old.see_invis) p_ptr->update |= PU_MONSTERS;
    if (s.speed != old.speed) p_ptr->redraw |= PR_SPEED;
    if (s.known_ac != old.known_ac || s.known_to_a != old.known_to_a) p_ptr->redraw |= PR_ARMOR;

    // Silences the messages only. The update and redraw flags above are already set by now, so no
    // recalculation is lost.
    if (character_xtra) return;
    // An empty slot leaves the heavy and icky flags cleared, so a look at the slot is what tells
    // taking the item off from having become able to handle it. Swapping a heavy bow for a light
    // one counts as still worn.
    bool bow = inventory[INVEN_BOW].k_idx != 0;
    bool weapon = inventory[INVEN_WIELD].k_idx != 0;
    report_change(old.heavy_shoot, s.heavy_shoot, bow, "You have trouble wielding such a heavy bow.",
                  "You have no trouble wielding your bow.", "You feel relieved to put down your heavy bow.");
    report_change(old.heavy_wield, s.heavy_wield, weapon, "You have trouble wielding such a heavy weapon.",
                  "You have no trouble wielding your weapon.",
                  "You feel relieved to put down your heavy weapon.");
    report_change(old.icky_wield, s.icky_wield, weapon, "You do not feel comfortable with your weapon.",
                  "You feel comfortable with your weapon.",
                  "You feel more comfortable after removing your weapon.");
}
