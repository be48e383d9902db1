// A projection on the player: the damage after distance and resistances, each element's
// side effects, and what a blind player feels in place of seeing it.
#include "player/projection.h"

#include "core/formatter.h"
#include "core/rand.h"
#include "core/strings.h"
#include "game/disturb.h"
#include "player/damage.h"
#include "player/experience.h"
#include "player/item_damage.h"
#include "player/player.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_desc.h"
#include "world/monster.h"

// The most damage one projection does to the player.
static constexpr int PROJECT_P_MAX = 1600;

// A resisted element: dam * k / (d6 + 6), drawn afresh each time.
static int resisted(int dam, int k)
{
    // The divisor is 7 to 12: dam 84 with k 5 leaves 60 down to 35, and with k 6 it leaves 72 down
    // to 42.
    return dam * k / (damroll(1, 6) + 6);
}

// A drain of the player's life force by the amount, which a firm hold on it mostly keeps.
static void life_drain(s32b amount)
{
    // Hold life keeps everything on 75 of 100 rolls and otherwise cuts the loss to a tenth, so 400
    // costs 40.
    if (p_ptr->state.hold_life && Rand_div(100) < 75) {
        msg_print("You keep hold of your life force!");
    } else if (p_ptr->state.hold_life) {
        msg_print("You feel your life slipping away!");
        lose_exp(amount / 10);
    } else {
        msg_print("You feel your life draining away!");
        lose_exp(amount);
    }
}

// A statistic aged by time: three quarters of its current value, never below 3.
static void time_drain_stat(int stat)
{
    // 17 becomes 12, while 3 would become 2 and is put back to 3.
    int v = p_ptr->stat_cur[stat] * 3 / 4;
    p_ptr->stat_cur[stat] = static_cast<s16b>(v < 3 ? 3 : v);
}

// Picks one of three outcomes on ten sides: five lose experience, four age one random statistic,
// one ages them all. No resistance is looked at. Each branch that touches a statistic sets
// PU_BONUS, since stat_cur is written directly.
static void time_effect()
{
    // Indexed by statistic number, so the order must match the statistic constants and a new
    // statistic needs a word here.
    static constexpr const char *words[A_MAX] = {"strong", "bright", "wise", "agile", "hale", "beautiful"};
    int roll = static_cast<int>(Rand_div(10));
    if (roll < 5) {
        msg_print("You feel life has clocked back.");
        // Dividing first drops the remainder: 5050 experience loses 100 + 50 * 2 = 200.
        lose_exp(100 + (p_ptr->exp / 100) * 2);
    } else if (roll < 9) {
        int stat = static_cast<int>(Rand_div(A_MAX));
        msg_format("You're not as %s as you used to be...", words[stat]);
        time_drain_stat(stat);
        p_ptr->update |= PU_BONUS;
    } else {
        msg_print("You're not as powerful as you used to be...");
        for (int stat = 0; stat < A_MAX; stat++)
            time_drain_stat(stat);
        p_ptr->update |= PU_BONUS;
    }
}

// What a blind player feels of each type; null for a type without a row.
static const char *blind_message(int typ)
{
    switch (typ) {
    case GF_ARROW:
    case GF_ICE:
    case GF_SHARD: return "You are hit by something sharp!";
    case GF_MISSILE:
    case GF_MANA:
    case GF_METEOR:
    case GF_HOLY_ORB:
    case GF_WATER:
    case GF_PLASMA:
    case GF_FORCE:
    case GF_LIGHT:
    case GF_DARK:
    case GF_CONFUSION:
    case GF_SOUND: return "You are hit by something!";
    case GF_GRAVITY:
    case GF_INERTIA:
    case GF_TIME:
    case GF_NEXUS:
    case GF_NETHER:
    case GF_CHAOS:
    case GF_DISEN: return "You are hit by something strange!";
    case GF_ACID: return "You are hit by acid!";
    case GF_ELEC: return "You are hit by lightning!";
    case GF_FIRE: return "You are hit by fire!";
    case GF_COLD: return "You are hit by cold!";
    case GF_POIS: return "You are hit by poison!";
    default: return nullptr;
    }
}

// Hits the player standing on the grid and then returns true, even for a type without an effect
// here. who above 0 is a monster index, 0 a source without one, and below 0 spares the player.
bool project_p(int who, int dist, int y, int x, int dam, int typ)
{
    if (cave_m_idx[y][x] >= 0) return false;
    if (who < 0) return false;

    // The cap comes before the distance: 2000 at dist 1 becomes 1600 and then 1601 / 2 = 800, not
    // 1000.
    if (dam > PROJECT_P_MAX) dam = PROJECT_P_MAX;
    dam = (dam + dist) / (dist + 1);
    if (dam < 0) dam = 0;

    // The source, and the name a death records. A projection without a monster behind it
    // (one that starts on its target) comes from its own grid.
    monster_type nobody{};
    // apply_nexus is given source, so nobody has to carry a real grid as well.
    nobody.grid_y = static_cast<byte>(y);
    nobody.grid_x = static_cast<byte>(x);
    const monster_type *source = &nobody;
    char killer[80];
    // An index out of range or a slot without a race is treated as no monster, so the death is put
    // down to something.
    if (who > 0 && who < mon_max && mon_list[who].race_idx) {
        source = &mon_list[who];
        monster_desc(killer, sizeof(killer), source, MON_DESC_ASSUME_VISIBLE | MON_DESC_INDEF_VISIBLE);
    } else {
        my_strcpy(killer, "something", sizeof(killer));
    }

    const player_state &s = p_ptr->state;
    const bool blind = p_ptr->timed[TMD_BLIND] != 0;
    if (blind) {
        const char *felt = blind_message(typ);
        if (felt) msg_print(felt);
    }

    switch (typ) {
    case GF_ARROW:
    case GF_MISSILE:
    case GF_MANA:
    case GF_METEOR: take_hit(dam, killer); break;
    case GF_HOLY_ORB: take_hit(dam / 2, killer); break;
    case GF_WATER:
        if (!s.res_sound) inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(40)), true);
        if (!s.res_confu) inc_timed(TMD_CONFUSED, 6 + static_cast<int>(Rand_div(5)), true);
        take_hit(dam, killer);
        break;
    case GF_PLASMA:
        take_hit(dam, killer);
        if (!s.res_sound) {
            // The formula reaches the cap smoothly, since 40 gives 35, and it is at least 5, so
            // Rand_div has a positive range. With dam 20 the stun is 1 to 20.
            int k = dam > 40 ? 35 : dam * 3 / 4 + 5;
            inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(static_cast<u32b>(k))), true);
        }
        break;
    case GF_ICE:
        cold_dam(dam, killer);
        if (!s.res_shard) inc_timed(TMD_CUT, damroll(5, 8), true);
        if (!s.res_sound) inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(15)), true);
        break;
    case GF_GRAVITY:
        msg_print("Gravity warps around you.");
        // The chance falls with level: at level 27, 100 of the 127 rolls teleport. take_hit comes
        // after the effects here.
        if (1 + static_cast<int>(Rand_div(127)) > p_ptr->level) teleport_player(5);
        inc_timed(TMD_SLOW, 4 + static_cast<int>(Rand_div(4)), true);
        if (!s.res_sound) {
            // Meets its cap at 90, where 90 / 3 + 5 is 35; the sound case uses the same curve.
            int k = dam > 90 ? 35 : dam / 3 + 5;
            inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(static_cast<u32b>(k))), true);
        }
        take_hit(dam, killer);
        break;
    case GF_INERTIA:
        inc_timed(TMD_SLOW, 4 + static_cast<int>(Rand_div(4)), true);
        take_hit(dam, killer);
        break;
    case GF_FORCE:
        if (!s.res_sound) inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(20)), true);
        take_hit(dam, killer);
        break;
    case GF_TIME:
        time_effect();
        take_hit(dam, killer);
        break;
    case GF_ACID: acid_dam(dam, killer); break;
    case GF_ELEC: elec_dam(dam, killer); break;
    case GF_FIRE: fire_dam(dam, killer); break;
    case GF_COLD: cold_dam(dam, killer); break;
    case GF_POIS:
        // The two protections stack and each rounds up: 90 becomes 30 with one and 10 with both.
        // Either one alone is enough to prevent the poisoning.
        if (s.res_pois) dam = (dam + 2) / 3;
        if (p_ptr->timed[TMD_RESIST_POIS]) dam = (dam + 2) / 3;
        take_hit(dam, killer);
        if (!s.res_pois && !p_ptr->timed[TMD_RESIST_POIS])
            inc_timed(TMD_POISONED, 10 + static_cast<int>(Rand_div(static_cast<u32b>(dam))), true);
        break;
    case GF_LIGHT:
    case GF_DARK: {
        // The two types differ only in the resistance consulted. Resisting spares the sight, and
        // so does res_blind, but that one leaves the damage whole.
        const bool resists = (typ == GF_LIGHT) ? s.res_light : s.res_dark;
        if (resists)
            dam = resisted(dam, 4);
        else if (!blind && !s.res_blind)
            inc_timed(TMD_BLIND, 3 + static_cast<int>(Rand_div(5)), true);
        take_hit(dam, killer);
        break;
    }
    case GF_CONFUSION:
        if (s.res_confu)
            dam = resisted(dam, 5);
        else
            inc_timed(TMD_CONFUSED, 11 + static_cast<int>(Rand_div(20)), true);
        take_hit(dam, killer);
        break;
    case GF_SOUND:
        if (s.res_sound) {
            dam = resisted(dam, 5);
        } else {
            int k = dam > 90 ? 35 : dam / 3 + 5;
            inc_timed(TMD_STUN, 1 + static_cast<int>(Rand_div(static_cast<u32b>(k))), true);
        }
        take_hit(dam, killer);
        break;
    case GF_SHARD:
        if (s.res_shard)
            dam = resisted(dam, 6);
        else
            inc_timed(TMD_CUT, dam, true);
        take_hit(dam, killer);
        break;
    case GF_NEXUS:
        if (s.res_nexus)
            dam = resisted(dam, 6);
        else
            apply_nexus(source);
        take_hit(dam, killer);
        break;
    case GF_NETHER:
        // With 10000 experience the drain is 200 + 200 = 400 before hold life is considered;
        // resisting avoids it altogether.
        if (s.res_nether)
            dam = resisted(dam, 6);
        else
            life_drain(200 + (p_ptr->exp / 100) * 2);
        take_hit(dam, killer);
        break;
    case GF_CHAOS:
        // Chaos resistance stops all three side effects. Without it, res_confu still prevents the
        // confusion and res_nether the drain, while the hallucination has no other guard here.
        if (s.res_chaos) dam = resisted(dam, 6);
        if (!s.res_confu && !s.res_chaos) inc_timed(TMD_CONFUSED, 10 + static_cast<int>(Rand_div(20)), true);
        if (!s.res_chaos) inc_timed(TMD_HALLUC, 1 + static_cast<int>(Rand_div(10)), true);
        if (!s.res_nether && !s.res_chaos) life_drain(5000 + (p_ptr->exp / 100) * 2);
        take_hit(dam, killer);
        break;
    case GF_DISEN:
        if (s.res_disen)
            dam = resisted(dam, 6);
        else
            apply_disenchant(0);
        take_hit(dam, killer);
        break;
    // Such a type does no damage, yet the player is still disturbed and the result is true.
    default: break;
    }

    disturb(1, 0);
    return true;
}
