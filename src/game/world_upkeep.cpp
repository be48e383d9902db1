// The world's upkeep: the town's day, the stores, wanderers, healing and hunger, the
// timed effects, the light's fuel, the devices and Word of Recall, in that order.
#include "game/world_upkeep.h"

#include <algorithm>
#include <cstring>

#include "core/quark.h"
#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "game/energy.h"
#include "game/game_state.h"
#include "objects/knowledge.h"
#include "objects/inscription.h"
#include "objects/light.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/damage.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/stat_tables.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"
#include "world/terrain.h"
#include "world/town.h"

// Sounds of the message table.
static constexpr int MSG_TPLEVEL = 24;
static constexpr int MSG_AMBIENT_DAY = 129;
static constexpr int MSG_AMBIENT_NITE = 130;
static constexpr int MSG_AMBIENT_DNG1 = 131; // to 135, one per 20 levels

// The light warns at every tenth turn of its last hundred.
static constexpr int LIGHT_FAINT = 100;

static bool cheat_xtra()
{
    return op_ptr->opt[OPT_cheat_xtra];
}

void play_ambient_sound()
{
    if (!p_ptr->depth) {
        sound(town_daytime() ? MSG_AMBIENT_DAY : MSG_AMBIENT_NITE);
        return;
    }
    // Depths 1 to 20 give band 0, 21 to 40 band 1, and 81 and deeper stay in band 4. Depth 45
    // gives 44 / 20 = 2, sound 133.
    const int band = std::min((p_ptr->depth - 1) / 20, 4);
    sound(MSG_AMBIENT_DNG1 + band);
}

// The fraction of a point in 65536ths carried between calls: the whole points gained, with
// the fraction kept in *frac, never past the maximum.
static bool regen_points(s16b *cur, s16b max, u16b *frac, int percent, u32b base)
{
    const s16b old = *cur;
    // The gain is in 65536ths of a point: a maximum of 500 at 197 gives 98500 + 1442 = 99942,
    // which is 1 whole point and 34406 left over.
    const u32b gain = static_cast<u32b>(max) * static_cast<u32b>(percent) + base;
    int value = *cur + static_cast<int>(gain >> 16);
    // A sum past the 16-bit range holds at its top.
    if (value > 32767) value = 32767;
    const u32b fraction = (gain & 0xFFFF) + *frac;
    // Two leftovers of 34406 make 68812, so the second call gains one more point and carries 3276.
    if (fraction >= 0x10000) {
        *frac = static_cast<u16b>(fraction - 0x10000);
        if (value < 32767) value++;
    } else {
        *frac = static_cast<u16b>(fraction);
    }
    // At the maximum the fraction is dropped, so no part of a point is saved up for later.
    if (value >= max) {
        value = max;
        *frac = 0;
    }
    *cur = static_cast<s16b>(value);
    return *cur != old;
}

void regenhp(int percent)
{
    if (regen_points(&p_ptr->hp, p_ptr->max_hp, &p_ptr->hp_frac, percent, REGEN_HP_BASE))
        p_ptr->redraw |= PR_HP;
}

void regenmana(int percent)
{
    if (regen_points(&p_ptr->sp, p_ptr->max_sp, &p_ptr->sp_frac, percent, REGEN_SP_BASE))
        p_ptr->redraw |= PR_MANA;
}

void regen_monsters()
{
    for (int i = 1; i < mon_max; i++) {
        monster_type *mon = &mon_list[i];
        if (!mon->race_idx || mon->hp >= mon->max_hp) continue;
        // A maximum under 200 gives a gain of 1; 250 gives 2, or 4 for a race that regenerates.
        int gain = std::max(mon->max_hp / 100, 1);
        if (r_info[mon->race_idx].flags1 & RF1_REGENERATE) gain *= 2;
        // Summed wide: a monster near the top of the range must not wrap.
        mon->hp = static_cast<s16b>(std::min(mon->hp + gain, static_cast<int>(mon->max_hp)));
        if (p_ptr->health_who == i) p_ptr->redraw |= PR_HEALTH;
    }
}

void decrease_timeouts()
{
    const int recovery = adj_con_fix[p_ptr->state.stat_ind[A_CON]] + 1;
    for (int effect = 0; effect < TMD_MAX; effect++) {
        if (!p_ptr->timed[effect]) continue;
        int amount = 1;
        switch (effect) {
        case TMD_CUT:
            // This continue moves on to the next effect instead of leaving the switch, so a cut
            // that is too deep is never passed to dec_timed.
            if (p_ptr->timed[TMD_CUT] > CUT_NEVER_HEALS) continue;
            amount = recovery;
            break;
        case TMD_POISONED:
        case TMD_STUN: amount = recovery; break;
        default: break;
        }
        dec_timed(effect, amount, false);
    }
}

void recharged_notice(const object_type *o, bool all)
{
    if (check_for_inscrip(o, "!!") == 0) return;
    char name[120];
    object_desc(name, sizeof name, o, false, ODESC_BASE);
    disturb(0, 0);
    if (o->number > 1) {
        if (all)
            msg_format("Your %s have recharged.", name);
        else
            msg_format("One of your %s has recharged.", name);
    } else if (o->name1) {
        msg_format("The %s has recharged.", name);
    } else {
        msg_format("Your %s has recharged.", name);
    }
}

int rods_charging(const object_type *o)
{
    // A kind of no recharge time counts as one turn.
    const int base = std::max<int>(k_info[o->k_idx].time_base, 1);
    // Rounded up, since a rod partly through its recharge still counts as charging: at 10 turns a
    // rod, a timeout of 25 means 3 rods and 20 means 2. The cap keeps the answer within the stack.
    return std::min((o->timeout + base - 1) / base, static_cast<int>(o->number));
}

void recharge_objects()
{
    bool equipment_ready = false;
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        object_type *o = &inventory[slot];
        if (!o->k_idx || o->timeout <= 0) continue;
        // A plain light's timeout is its fuel, which burns elsewhere.
        if (o->tval == TV_LIGHT && !o->name1) continue;
        if (--o->timeout == 0) {
            recharged_notice(o, true);
            equipment_ready = true;
        }
    }
    if (equipment_ready) p_ptr->redraw |= PR_EQUIP;

    bool pack_changed = false;
    for (int slot = 0; slot < INVEN_PACK; slot++) {
        object_type *o = &inventory[slot];
        if (!o->k_idx || o->tval != TV_ROD || !o->timeout) continue;
        const int charging = rods_charging(o);
        // Each charging rod takes off one turn, so three rods recharge side by side: 25 falls to
        // 22, then to 19, where only 2 still charge.
        o->timeout = static_cast<s16b>(std::max(o->timeout - charging, 0));
        if (rods_charging(o) >= charging) continue;
        pack_changed = true;
        // Only the first rod of a fully charging stack to come ready and the last are announced.
        // With three charging, the step from 3 to 2 says one is ready, 2 to 1 passes silently, and
        // 0 says all are.
        if (!o->timeout)
            recharged_notice(o, true);
        else if (charging == o->number)
            recharged_notice(o, false);
    }
    if (pack_changed) {
        p_ptr->notice |= PN_COMBINE;
        p_ptr->redraw |= PR_INVEN;
    }

    for (int i = 1; i < o_max; i++) {
        object_type *o = &o_list[i];
        if (!o->k_idx || o->tval != TV_ROD || !o->timeout) continue;
        // On the floor the whole stack's count comes off, however many are charging, and no
        // message is given.
        o->timeout = static_cast<s16b>(std::max(o->timeout - o->number, 0));
    }
}

// The town's dawn and dusk, or the stores' restocking while the player is away below.
static void keep_town_and_stores()
{
    if (!p_ptr->depth) {
        // The test can hit because HALF_DAY is a multiple of WORLD_PERIOD, and process_world gets
        // here only on such turns. Turn 100000 is a dawn, 150000 a dusk.
        if (turn % HALF_DAY) return;
        const bool dawn = turn % (2 * HALF_DAY) == 0;
        msg_print(dawn ? "The sun has risen." : "The sun has fallen.");
        town_illuminate(dawn);
        return;
    }
    if (turn % STORE_PERIOD) return;
    if (cheat_xtra()) msg_print("Updating Shops...");
    for (int st = 0; st < STORE_IDX_HOME; st++)
        if (!store_maint(st)) msg_print("Store maintenance failed!");
    if (!Rand_div(STORE_SHUFFLE_CHANCE)) {
        if (cheat_xtra()) msg_print("Shuffling a Shopkeeper...");
        int st;
        // The draw covers every store, so it is repeated while it lands on the home.
        do {
            st = static_cast<int>(Rand_div(MAX_STORES));
        } while (st == STORE_IDX_HOME);
        store_shuffle(st);
    }
    if (cheat_xtra()) msg_print("Done.");
}

static void digest()
{
    if (p_ptr->food >= FOOD_GORGED) {
        set_food(p_ptr->food - 100);
    } else if (!(turn % DIGESTION_PERIOD)) {
        int digestion = 2 * extract_energy[static_cast<std::size_t>(p_ptr->state.speed)];
        if (p_ptr->state.regen) digestion += 30;
        if (p_ptr->state.slow_digest) digestion -= 10;
        // At least 1 is lost, so slow digestion can't stop hunger or turn it into a gain.
        set_food(p_ptr->food - std::max(digestion, 1));
    }

    // A player already paralyzed is passed over, so fainting never lengthens its own paralysis.
    if (p_ptr->food < FOOD_WEAK && !p_ptr->timed[TMD_PARALYZED] && !Rand_div(FOOD_FAINT_CHANCE)) {
        msg_print("You faint from the lack of food.");
        disturb(1, 0);
        inc_timed(TMD_PARALYZED, 1 + static_cast<int>(Rand_div(5)), true);
    }
    // Food 45 costs (100 - 45) / 10 = 5 points; from 91 to 99 the division gives 0.
    if (p_ptr->food < FOOD_STARVE) take_hit((FOOD_STARVE - p_ptr->food) / 10, "starvation");
}

static void regenerate()
{
    int hp_rate = p_ptr->food >= FOOD_FULL_RATE ? REGEN_HP_FULL
                  : p_ptr->food >= FOOD_WEAK    ? REGEN_HP_WEAK
                  : p_ptr->food >= FOOD_STARVE  ? REGEN_HP_HUNGRY
                                                : 0;
    int sp_rate = REGEN_SP;
    const bool resting = p_ptr->searching || p_ptr->resting;
    if (p_ptr->state.regen) {
        hp_rate *= 2;
        sp_rate *= 2;
    }
    // The doublings stack: resting with regeneration, a well-fed player heals at 4 * 197 = 788.
    if (resting) {
        hp_rate *= 2;
        sp_rate *= 2;
    }
    // Tested after the doublings so that nothing raises the rate again. Mana is not held back.
    if (p_ptr->timed[TMD_PARALYZED] || p_ptr->timed[TMD_POISONED] || p_ptr->timed[TMD_STUN] ||
        p_ptr->timed[TMD_CUT])
        hp_rate = 0;
    // A rate of 0 still adds REGEN_HP_BASE, so even a poisoned or starving player gains about one
    // point in 45 calls.
    if (p_ptr->hp < p_ptr->max_hp) regenhp(hp_rate);
    if (p_ptr->sp < p_ptr->max_sp) regenmana(sp_rate);
}

// A torch or lantern burns its fuel; an artifact light shines without any.
static bool light_is_fuelled(const object_type *o)
{
    return light_burns_fuel(o->sval) && !o->name1;
}

static void burn_light()
{
    object_type *o = &inventory[INVEN_LIGHT];
    if (o->tval != TV_LIGHT || !light_is_fuelled(o)) return;
    if (!p_ptr->depth && town_daytime()) return;
    // Only a light that burned this turn has anything to say.
    if (o->timeout <= 0) return;

    o->timeout--;
    if (o->timeout < LIGHT_FAINT || !(o->timeout % 100)) p_ptr->redraw |= PR_EQUIP;
    // Held at 1, the light goes out with its message on the first burning turn after sight
    // returns.
    if (p_ptr->timed[TMD_BLIND]) {
        // Unseen, the last of the fuel is not used up.
        if (!o->timeout) o->timeout = 1;
    } else if (!o->timeout) {
        disturb(0, 0);
        msg_print("Your light has gone out!");
    } else if (o->timeout < LIGHT_FAINT && !(o->timeout % 10)) {
        disturb(0, 0);
        msg_print("Your light is growing faint.");
    }
}

static void drain_experience()
{
    if (!p_ptr->state.drain_exp) return;
    if (p_ptr->exp > 0 && !Rand_div(10)) {
        p_ptr->exp--;
        p_ptr->max_exp--;
        check_experience();
    }
    object_notice_flag(4, TR4_DRAIN_EXP);
}

static void word_of_recall()
{
    if (!p_ptr->word_recall) return;
    // The recall fires on the step from 1 to 0; a counter already at 0 means no recall is under
    // way and is caught above.
    if (--p_ptr->word_recall) return;
    disturb(0, 0);
    sound(MSG_TPLEVEL);
    if (p_ptr->depth) {
        msg_print("You feel yourself yanked upwards!");
        p_ptr->depth = 0;
    } else {
        msg_print("You feel yourself yanked downwards!");
        // A player whose max_depth is still 0 lands on level 1.
        p_ptr->depth = std::max<s16b>(p_ptr->max_depth, 1);
    }
    p_ptr->leaving = true;
}

void process_world()
{
    if (turn % WORLD_PERIOD) return;

    if (!(turn % AMBIENT_PERIOD)) play_ambient_sound();
    keep_town_and_stores();
    if (!Rand_div(WANDERER_CHANCE)) alloc_monster(WANDERER_MIN_DISTANCE, false, p_ptr->depth);
    if (!(turn % MONSTER_REGEN_PERIOD)) regen_monsters();

    // Poison and wounds strike before the timeouts fall, so an effect on its last turn still
    // hurts.
    if (p_ptr->timed[TMD_POISONED]) take_hit(1, "poison");
    // A cut of up to 100 costs 1 point, 101 to 200 costs 2, and more costs 3.
    if (const int cut = p_ptr->timed[TMD_CUT]) take_hit(cut > 200 ? 3 : cut > 100 ? 2 : 1, "a fatal wound");

    digest();
    // Healing runs before the countdown, so a cut or poison ending on this turn still blocks it.
    regenerate();
    decrease_timeouts();

    burn_light();
    p_ptr->update |= PU_TORCH;

    drain_experience();
    recharge_objects();
    sense_inventory();

    if (p_ptr->state.teleport && !Rand_div(100)) {
        teleport_player(40);
        disturb(0, 0);
        object_notice_flag(4, TR4_TELEPORT);
    }
    // Recall comes last because it changes the depth, which the stores, the wanderer and the light
    // have read for this turn.
    word_of_recall();
}
