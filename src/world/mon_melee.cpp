// Monster melee. Each blow has a method, which says how it strikes (its message, and
// whether it can cut or stun), and an effect, which says what it does beyond damage:
// poison, drains, thefts, the elements, blindness and the like. A hit is rolled against
// the effect's power and the race's level; the protection from evil may turn it aside.
#include "world/mon_melee.h"

#include <algorithm>
#include <iterator>

#include "core/rand.h"
#include "data/monster_keywords.h"
#include "game/disturb.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/combat.h"
#include "player/damage.h"
#include "player/experience.h"
#include "player/item_damage.h"
#include "player/level_effects.h"
#include "player/player.h"
#include "player/stat_tables.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/message_line.h"
#include "world/mon_desc.h"
#include "world/mon_learn.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

namespace {

// The cause of death a monster's name gives: seen, with "a" or "an".
constexpr int DEATH_NAME_MODE = MON_DESC_ASSUME_VISIBLE | MON_DESC_INDEF_VISIBLE;

// A thief that got away, or tried to, vanishes this far off.
constexpr int THIEF_TELEPORT = 45;
// A shattering blow shakes the ground this far around the monster, when it is hard enough.
constexpr int SHATTER_RADIUS = 8;
constexpr int SHATTER_DAMAGE = 23;
// Random pack slots a theft, a drain or a hungry monster tries.
constexpr int THEFT_TRIES = 10;

// How each method strikes: its message after the monster's name, the message type (its
// sound), and whether it can cut or stun.
struct blow_method_info {
    const char *text;
    u16b msg;
    bool cut, stun;
};

// text, message type, cut, stun
constexpr blow_method_info blow_methods[RBM_MAX] = {
    {"", 0, false, false},
    {"hits you.", 33, true, true},
    {"touches you.", 34, false, false},
    {"punches you.", 35, false, true},
    {"kicks you.", 36, false, true},
    {"claws you.", 37, true, false},
    {"bites you.", 38, true, false},
    {"stings you.", 39, false, false},
    {"XXX1's you.", 0, false, false},
    {"butts you.", 40, false, true},
    {"crushes you.", 41, false, true},
    {"engulfs you.", 42, false, false},
    {"XXX2's you.", 0, false, false},
    {"crawls on you.", 43, false, false},
    {"drools on you.", 44, false, false},
    {"spits on you.", 45, false, false},
    {"XXX3's on you.", 0, false, false},
    {"gazes at you.", 46, false, false},
    {"wails at you.", 47, false, false},
    {"releases spores at you.", 48, false, false},
    {"projects XXX4's at you.", 0, false, false},
    {"begs you for money.", 49, false, false},
    {nullptr, 50, false, false}, // INSULT: one of desc_insult
    {nullptr, 51, false, false}, // MOAN: one of desc_moan
    {"XXX5's you.", 0, false, false},
};
// The methods that say so when they miss.
constexpr int MISS_SHOWN_LAST = 12;

constexpr const char *desc_insult[] = {
    "insults you!", "insults your mother!", "gives you the finger!",   "humiliates you!",
    "defiles you!", "dances around you!",   "makes obscene gestures!", "moons you!!!",
};
constexpr const char *desc_moan[] = {
    "wants his mushrooms back.",
    "tells you to get off his land.",
    "looks for his dogs. ",
    "says 'Did you kill my Nipper?' ",
    "asks 'Do you want to buy any mushrooms?' ",
    "seems sad about something.",
    "asks if you have seen his dogs.",
    "mumbles something about mushrooms.",
};

// One blow in progress.
struct blow_state {
    int m_idx;
    monster_type *mon;
    int rlev;          // the race's level, at least 1
    int dam;           // after the effect's own reduction
    const char *ddesc; // the cause of death
    bool obvious;
    bool blinked; // a thief will vanish after the blows
    bool stop;    // no more blows: the player was moved
};

// The damage less what armour stops.
int armour_reduced(int dam)
{
    const int ac = p_ptr->state.ac + p_ptr->state.to_a;
    return dam - dam * std::min(ac, 150) / 250;
}

void hurt(blow_state *b)
{
    take_hit(b->dam, b->ddesc);
}

// A timed effect the blow adds to unless a protection holds.
void inc_unless(blow_state *b, bool protected_, int idx, int amount)
{
    if (!protected_ && inc_timed(idx, amount, true)) b->obvious = true;
}

// A theft the player's quick hands may stop.
bool theft_protected()
{
    if (p_ptr->timed[TMD_PARALYZED]) return false;
    const int safe = adj_dex_safe[p_ptr->state.stat_ind[A_DEX]] + p_ptr->level;
    return static_cast<int>(Rand_div(100)) < safe;
}

void effect_none(blow_state *b)
{
    b->dam = 0;
}

void effect_hurt(blow_state *b)
{
    b->dam = armour_reduced(b->dam);
    hurt(b);
}

void effect_poison(blow_state *b)
{
    hurt(b);
    const bool resists = p_ptr->state.res_pois || p_ptr->timed[TMD_RESIST_POIS];
    inc_unless(b, resists, TMD_POISONED, static_cast<int>(Rand_div(b->rlev)) + 6);
    update_smart_learn(b->m_idx, LRN_POIS);
}

void effect_un_bonus(blow_state *b)
{
    hurt(b);
    if (!p_ptr->state.res_disen && apply_disenchant(0)) b->obvious = true;
    update_smart_learn(b->m_idx, LRN_DISEN);
}

void effect_un_power(blow_state *b)
{
    hurt(b);
    for (int k = 0; k < THEFT_TRIES; k++) {
        object_type *o = &inventory[Rand_div(INVEN_PACK)];
        if (!o->k_idx || (o->tval != TV_STAFF && o->tval != TV_WAND) || o->pval <= 0) continue;
        const int heal = b->rlev * o->pval;
        msg_print("Energy drains from your pack!");
        b->obvious = true;
        monster_type *mon = b->mon;
        mon->hp = static_cast<s16b>(mon->hp + std::min(heal, mon->max_hp - mon->hp));
        if (p_ptr->health_who == b->m_idx) p_ptr->redraw |= PR_HEALTH;
        o->pval = 0;
        p_ptr->notice |= PN_COMBINE | PN_REORDER;
        p_ptr->redraw |= PR_INVEN;
        break;
    }
}

void effect_eat_gold(blow_state *b)
{
    hurt(b);
    b->obvious = true;
    if (theft_protected()) {
        msg_print("You quickly protect your money pouch!");
        if (Rand_div(3)) b->blinked = true;
        return;
    }
    s32b gold = p_ptr->gold / 10 + static_cast<s32b>(Rand_div(25)) + 1;
    if (gold < 2) gold = 2;
    if (gold > 5000) gold = p_ptr->gold / 20 + static_cast<s32b>(Rand_div(3000)) + 1;
    if (gold > p_ptr->gold) gold = p_ptr->gold;
    p_ptr->gold -= gold;
    if (gold <= 0) {
        msg_print("Nothing was stolen.");
    } else {
        msg_print("Your purse feels lighter.");
        if (p_ptr->gold)
            msg_format("%ld coins were stolen!", static_cast<long>(gold));
        else
            msg_print("All of your coins were stolen!");
    }
    p_ptr->redraw |= PR_GOLD;
    b->blinked = true;
}

void effect_eat_item(blow_state *b)
{
    hurt(b);
    if (theft_protected()) {
        msg_print("You grab hold of your backpack!");
        b->blinked = true;
        b->obvious = true;
        return;
    }
    for (int k = 0; k < THEFT_TRIES; k++) {
        const int slot = static_cast<int>(Rand_div(INVEN_PACK));
        object_type *o = &inventory[slot];
        if (!o->k_idx || o->name1) continue;
        char name[80];
        object_desc(name, sizeof name, o, false, ODESC_FULL);
        msg_format("%sour %s (%c) was stolen!", o->number > 1 ? "One of y" : "Y", name, index_to_label(slot));
        object_type stolen;
        object_copy(&stolen, o);
        stolen.number = 1;
        distribute_charges(o, &stolen, 1);
        monster_carry(b->m_idx, &stolen);
        inven_item_increase(slot, -1);
        inven_item_optimize(slot);
        b->obvious = true;
        b->blinked = true;
        break;
    }
}

void effect_eat_food(blow_state *b)
{
    hurt(b);
    for (int k = 0; k < THEFT_TRIES; k++) {
        const int slot = static_cast<int>(Rand_div(INVEN_PACK));
        object_type *o = &inventory[slot];
        if (!o->k_idx || o->tval != TV_FOOD) continue;
        char name[80];
        object_desc(name, sizeof name, o, false, ODESC_BASE);
        msg_format("%sour %s (%c) was eaten!", o->number > 1 ? "One of y" : "Y", name, index_to_label(slot));
        inven_item_increase(slot, -1);
        inven_item_optimize(slot);
        b->obvious = true;
        break;
    }
}

void effect_eat_lite(blow_state *b)
{
    hurt(b);
    // Only a light that burns fuel dims; an artifact's timeout is its recharge.
    object_type *o = &inventory[INVEN_LIGHT];
    if (o->tval != TV_LIGHT || o->sval > 2 || o->name1 || o->timeout <= 0) return;
    o->timeout = static_cast<s16b>(std::max(o->timeout - 251 - static_cast<int>(Rand_div(250)), 1));
    if (!p_ptr->timed[TMD_BLIND]) {
        msg_print("Your light dims.");
        b->obvious = true;
    }
    p_ptr->redraw |= PR_EQUIP;
}

// The four elements: their message, their damage, what the monster learns.
void element(blow_state *b, const char *text, void (*damage)(int, const char *), int code)
{
    b->obvious = true;
    msg_print(text);
    damage(b->dam, b->ddesc);
    update_smart_learn(b->m_idx, code);
}

void effect_acid(blow_state *b)
{
    element(b, "You are covered in acid!", acid_dam, LRN_ACID);
}

void effect_elec(blow_state *b)
{
    element(b, "You are struck by electricity!", elec_dam, LRN_ELEC);
}

void effect_fire(blow_state *b)
{
    element(b, "You are enveloped in flames!", fire_dam, LRN_FIRE);
}

void effect_cold(blow_state *b)
{
    element(b, "You are covered with frost!", cold_dam, LRN_COLD);
}

void effect_blind(blow_state *b)
{
    hurt(b);
    inc_unless(b, p_ptr->state.res_blind, TMD_BLIND, 10 + static_cast<int>(Rand_div(b->rlev)) + 1);
    update_smart_learn(b->m_idx, LRN_BLIND);
}

void effect_confuse(blow_state *b)
{
    hurt(b);
    inc_unless(b, p_ptr->state.res_confu, TMD_CONFUSED, 3 + static_cast<int>(Rand_div(b->rlev)) + 1);
    update_smart_learn(b->m_idx, LRN_CONF);
}

void effect_terrify(blow_state *b)
{
    hurt(b);
    if (p_ptr->state.res_fear || saving_throw()) {
        msg_print("You stand your ground!");
        b->obvious = true;
    } else {
        inc_unless(b, false, TMD_AFRAID, 3 + static_cast<int>(Rand_div(b->rlev)) + 1);
    }
    update_smart_learn(b->m_idx, LRN_FEAR);
}

void effect_paralyze(blow_state *b)
{
    // A paralysed player is always hurt, so paralysis cannot go on for ever unharmed.
    if (p_ptr->timed[TMD_PARALYZED] && b->dam < 1) b->dam = 1;
    hurt(b);
    if (p_ptr->state.free_act) {
        msg_print("You are unaffected!");
        b->obvious = true;
    } else if (saving_throw()) {
        msg_print("You resist the effects!");
        b->obvious = true;
    } else {
        inc_unless(b, false, TMD_PARALYZED, 3 + static_cast<int>(Rand_div(b->rlev)) + 1);
    }
    update_smart_learn(b->m_idx, LRN_FREE_ACT);
}

void drain(blow_state *b, int stat)
{
    if (do_dec_stat(stat, false)) b->obvious = true;
}

void effect_lose_str(blow_state *b)
{
    hurt(b);
    drain(b, A_STR);
}

void effect_lose_int(blow_state *b)
{
    hurt(b);
    drain(b, A_INT);
}

void effect_lose_wis(blow_state *b)
{
    hurt(b);
    drain(b, A_WIS);
}

void effect_lose_dex(blow_state *b)
{
    hurt(b);
    drain(b, A_DEX);
}

void effect_lose_con(blow_state *b)
{
    hurt(b);
    drain(b, A_CON);
}

void effect_lose_chr(blow_state *b)
{
    hurt(b);
    drain(b, A_CHR);
}

void effect_lose_all(blow_state *b)
{
    hurt(b);
    for (int stat : {A_STR, A_DEX, A_CON, A_INT, A_WIS, A_CHR})
        drain(b, stat);
}

void effect_shatter(blow_state *b)
{
    b->dam = armour_reduced(b->dam);
    hurt(b);
    if (b->dam <= SHATTER_DAMAGE) return;
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    earthquake(b->mon->grid_y, b->mon->grid_x, SHATTER_RADIUS);
    if (p_ptr->pos_y != py || p_ptr->pos_x != px) b->stop = true;
}

// Experience drains of 10, 20, 40 or 80 dice, which a firm hold on life may keep off.
void drain_life(blow_state *b, int dice, int keep_chance)
{
    hurt(b);
    b->obvious = true;
    if (p_ptr->state.hold_life && static_cast<int>(Rand_div(100)) < keep_chance) {
        msg_print("You keep hold of your life force!");
        return;
    }
    const s32b d = damroll(dice, 6) + (p_ptr->exp / 100) * 2;
    if (p_ptr->state.hold_life) {
        msg_print("You feel your life slipping away!");
        lose_exp(d / 10);
    } else {
        msg_print("You feel your life draining away!");
        lose_exp(d);
    }
}

void effect_exp_10(blow_state *b)
{
    drain_life(b, 10, 95);
}

void effect_exp_20(blow_state *b)
{
    drain_life(b, 20, 90);
}

void effect_exp_40(blow_state *b)
{
    drain_life(b, 40, 75);
}

void effect_exp_80(blow_state *b)
{
    drain_life(b, 80, 50);
}

void effect_hallu(blow_state *b)
{
    hurt(b);
    inc_unless(b, p_ptr->state.res_chaos, TMD_HALLUC, 3 + static_cast<int>(Rand_div(b->rlev / 2)) + 1);
    update_smart_learn(b->m_idx, LRN_CHAOS);
}

// Each effect's hit power and what it does.
struct blow_effect_info {
    int power;
    void (*apply)(blow_state *b);
};

// power, handler; by effect number
constexpr blow_effect_info blow_effects[RBE_MAX] = {
    {0, effect_none},      {60, effect_hurt},    {5, effect_poison},   {20, effect_un_bonus},
    {15, effect_un_power}, {5, effect_eat_gold}, {5, effect_eat_item}, {5, effect_eat_food},
    {5, effect_eat_lite},  {0, effect_acid},     {10, effect_elec},    {10, effect_fire},
    {10, effect_cold},     {2, effect_blind},    {10, effect_confuse}, {10, effect_terrify},
    {2, effect_paralyze},  {0, effect_lose_str}, {0, effect_lose_int}, {0, effect_lose_wis},
    {0, effect_lose_dex},  {0, effect_lose_con}, {0, effect_lose_chr}, {2, effect_lose_all},
    {60, effect_shatter},  {5, effect_exp_10},   {5, effect_exp_20},   {5, effect_exp_40},
    {5, effect_exp_80},    {10, effect_hallu},
};

// The cut and the stun of each severity: the least and the most added.
struct critical_range {
    int cut_min, cut_max, stun_min, stun_max;
};
constexpr critical_range critical_ranges[] = {
    {0, 0, 0, 0},      {1, 5, 1, 5},       {6, 10, 11, 20},      {21, 40, 21, 40},
    {51, 100, 31, 60}, {101, 200, 41, 80}, {300, 300, 100, 100}, {500, 500, 200, 200},
};

int critical_amount(int min, int max)
{
    return min + static_cast<int>(Rand_div(static_cast<u32b>(max - min + 1)));
}

// The cut or stun a method can cause, after the blow's damage.
void blow_criticals(const monster_blow *blow, const blow_method_info *method, int dam)
{
    bool cut = method->cut, stun = method->stun;
    if (cut && stun) {
        if (Rand_div(100) <= 49)
            cut = false;
        else
            stun = false;
    }
    if (!cut && !stun) return;
    const int tier = std::min<int>(monster_critical(blow->dice, blow->sides, dam),
                                   static_cast<int>(std::size(critical_ranges)) - 1);
    const critical_range &r = critical_ranges[tier];
    if (cut && r.cut_max) inc_timed(TMD_CUT, critical_amount(r.cut_min, r.cut_max), true);
    if (stun && r.stun_max) inc_timed(TMD_STUN, critical_amount(r.stun_min, r.stun_max), true);
}

// The message of a method that hit.
void method_message(const monster_blow *blow, const char *m_name)
{
    const blow_method_info &method = blow_methods[blow->method];
    const char *text = method.text;
    if (blow->method == RBM_INSULT) text = desc_insult[Rand_div(std::size(desc_insult))];
    if (blow->method == RBM_MOAN) text = desc_moan[Rand_div(std::size(desc_moan))];
    message_format(method.msg, 0, "%^s %s", m_name, text);
}

// Whether the protection from evil turns the blow of an evil race aside.
bool repelled(const monster_type *mon, const monster_race *race, int rlev)
{
    if (p_ptr->timed[TMD_PROTEVIL] <= 0 || !(race->flags2 & RF2_EVIL)) return false;
    if (p_ptr->level < rlev || static_cast<int>(Rand_div(100)) + p_ptr->level <= 50) return false;
    if (mon->visible) l_list[mon->race_idx].known_flags[2] |= RF2_EVIL;
    return true;
}

} // namespace

bool saving_throw()
{
    return static_cast<int>(Rand_div(100)) < p_ptr->state.skills[SKILL_SAVE];
}

bool check_hit(int power, int level)
{
    return test_hit(power + 3 * level, p_ptr->state.ac + p_ptr->state.to_a, true);
}

int monster_critical(int dice, int sides, int dam)
{
    const int total = dice * sides;
    if (dam < total * 19 / 20) return 0;
    if (dam < 20 && static_cast<int>(Rand_div(100)) >= dam) return 0;

    int max = dam == total ? 1 : 0;
    if (dam >= 20)
        while (Rand_div(100) < 2)
            max++;
    if (dam > 45) return max + 6;
    if (dam > 33) return max + 5;
    if (dam > 25) return max + 4;
    if (dam > 18) return max + 3;
    if (dam > 11) return max + 2;
    return max + 1;
}

bool make_attack_normal(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    monster_lore *lore = &l_list[mon->race_idx];
    if (race->flags0 & RF0_NEVER_BLOW) return false;

    const int rlev = std::max<int>(race->level, 1);
    char m_name[80], ddesc[80];
    monster_desc(m_name, sizeof m_name, mon, 0);
    monster_desc(ddesc, sizeof ddesc, mon, DEATH_NAME_MODE);

    blow_state b{m_idx, mon, rlev, 0, ddesc, false, false, false};
    for (int slot = 0; slot < MONSTER_BLOW_MAX && !b.stop && !p_ptr->leaving; slot++) {
        const monster_blow *blow = &race->blow[slot];
        if (!blow->method) break;
        // Data files are checked at load; a number past the tables strikes as nothing.
        if (blow->method >= RBM_MAX || blow->effect >= RBE_MAX) continue;
        const bool visible = mon->visible;
        const blow_effect_info &effect = blow_effects[blow->effect];
        b.obvious = false;
        b.dam = 0;

        if (!blow->effect || check_hit(effect.power, rlev)) {
            disturb(1, 0);
            if (repelled(mon, race, rlev)) {
                msg_format("%^s is repelled.", m_name);
                continue;
            }
            method_message(blow, m_name);
            b.dam = blow->dice > 0 && blow->sides > 0 ? damroll(blow->dice, blow->sides) : 0;
            b.obvious = true;
            effect.apply(&b);
            blow_criticals(blow, &blow_methods[blow->method], b.dam);
        } else if (blow->method <= MISS_SHOWN_LAST && visible) {
            disturb(1, 0);
            msg_format("%^s misses you.", m_name);
        }

        if (visible && (b.obvious || b.dam || lore->blows_seen[slot] > 10) && lore->blows_seen[slot] < 255)
            lore->blows_seen[slot]++;
    }

    if (b.blinked) {
        msg_print("There is a puff of smoke!");
        teleport_away(m_idx, THIEF_TELEPORT);
    }
    if (p_ptr->is_dead && lore->player_deaths < 32767) lore->player_deaths++;
    return true;
}
