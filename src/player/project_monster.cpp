// A projection on the monster standing on one grid: the damage after the distance and the
// race's resistances, each type's side effects, what the player sees and learns of it, and
// death; and the race a polymorphed monster becomes.
#include "player/projection.h"

#include <algorithm>
#include <cstring>

#include "core/rand.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/mon_place.h"
#include "world/mon_update.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/terrain.h"
#include "player/teleport.h"

// The message type of a monster fleeing in terror.
static constexpr u16b MSG_FLEE = 3;
// The most a monster's stun, confusion or fear counter is raised to.
static constexpr int MON_TIMED_MAX = 200;
// The draws poly_r_idx makes before it gives up.
static constexpr int POLY_TRIES = 1000;

// What one projection does to one monster, worked out before it is applied.
struct monster_hit {
    // Starts as the damage after distance. type_effect rewrites it, and types that merely change a
    // monster's state set it to 0 once they have used it as their power.
    int dam;
    // Zero means the effect does not apply. do_dist is a teleport distance, the others are counter
    // amounts; change_monster handles the first three, and project_m applies fear and sleep
    // itself.
    int do_dist, do_stun, do_conf, do_fear, do_sleep;
    bool do_poly;
    const char *note;
    const char *note_dies;
    bool obvious;
    // Set when the type does not concern this monster; project_m then returns false before it
    // applies damage or counts the hit.
    bool skipped;
};

// A resisted element: dam * k / (d6 + 6), drawn afresh each time.
static int resisted(int dam, int k)
{
    // The divisor runs from 7 to 12, so dam 100 with k 3 leaves 42 down to 25. Multiplying before
    // dividing keeps the fraction from being lost early.
    return dam * k / (1 + static_cast<int>(Rand_div(6)) + 6);
}

// A saving throw against an effect of power dam: true when the race's level beats it.
static bool level_resists(const monster_race *race, int dam)
{
    // The floor of 1 keeps Rand_div's range positive. With dam 60 the threshold is 11 to 60, so a
    // level 30 race resists on 19 of 50 draws; with dam 11 or less it is fixed at 11 and level 12
    // upward resists.
    return race->level > 11 + static_cast<int>(Rand_div(static_cast<u32b>(std::max(dam - 10, 1))));
}

// The breaths a race resists by: a monster that breathes an element resists it.
static bool breathes(const monster_race *race, u32b spell)
{
    return race->spell_flags0 & spell;
}

// The element immunities: the type, the race flag that makes a monster all but immune.
struct immunity_row {
    int typ;
    u32b flag;
};
static constexpr immunity_row immunities[] = {
    {GF_ACID, RF2_IM_ACID}, {GF_ELEC, RF2_IM_ELEC}, {GF_FIRE, RF2_IM_FIRE},
    {GF_COLD, RF2_IM_COLD}, {GF_POIS, RF2_IM_POIS},
};

// The race resists with a plain " resists." and damage r(k) when it breathes the element.
struct breath_row {
    int typ;
    u32b breath;
    int k;
};
static constexpr breath_row breath_resists[] = {
    {GF_INERTIA, RSF0_BR_INER, 3}, {GF_FORCE, RSF0_BR_WALL, 3}, {GF_TIME, RSF0_BR_TIME, 3},
    {GF_DARK, RSF0_BR_DARK, 2},    {GF_SOUND, RSF0_BR_SOUN, 2}, {GF_SHARD, RSF0_BR_SHAR, 3},
};

// Fills in the effect of the type on monster m_idx, changing at once what the type changes
// of the monster itself (healing, speed, cloning); learn collects the race flags it
// reveals.
static void type_effect(monster_hit *h, int typ, int dist, int m_idx, u32b *learn)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    const u32b f0 = race->flags0;
    const u32b f2 = race->flags2;
    auto resist = [h](const char *note, int dam) {
        h->note = note;
        h->dam = dam;
    };
    // Touches the note and obvious alone; the calling case has to clear its own do_ field and
    // damage.
    auto unaffected = [h]() {
        h->note = " is unaffected!";
        h->obvious = false;
    };

    // A type listed here is finished after its row, resisted or not, so it must not also get a
    // case in the switch below. Damage 90 against an immune race becomes 10.
    for (const immunity_row &row : immunities) {
        if (row.typ != typ) continue;
        if (f2 & row.flag) {
            resist(" resists a lot.", h->dam / 9);
            *learn |= row.flag;
        }
        return;
    }
    for (const breath_row &row : breath_resists) {
        if (row.typ != typ) continue;
        // Adding dist before dividing by dist + 1 rounds up, so the stun fades with distance
        // without reaching 0: a roll of 1 to 15 at dist 2 gives 1 to 5. It is set even for a race
        // that breathes the element, and change_monster refuses it there.
        if (typ == GF_FORCE) h->do_stun = (1 + static_cast<int>(Rand_div(15)) + dist) / (dist + 1);
        if (typ == GF_SOUND) h->do_stun = (11 + static_cast<int>(Rand_div(15)) + dist) / (dist + 1);
        if (breathes(race, row.breath)) resist(" resists.", resisted(h->dam, row.k));
        return;
    }

    switch (typ) {
    case GF_ARROW:
    case GF_MISSILE:
    case GF_MANA:
    case GF_METEOR: break;
    case GF_HOLY_ORB:
        if (f2 & RF2_EVIL) {
            resist(" is hit hard.", h->dam * 2);
            *learn |= RF2_EVIL;
        }
        break;
    case GF_LIGHT_WEAK:
        if (f2 & RF2_HURT_LITE) {
            *learn |= RF2_HURT_LITE;
            h->note = " cringes from the light!";
            h->note_dies = " shrivels away in the light!";
        } else {
            h->dam = 0;
            h->obvious = false;
        }
        break;
    case GF_WATER:
        if (f2 & RF2_IM_WATER) {
            resist(" is immune.", 0);
            *learn |= RF2_IM_WATER;
        }
        break;
    case GF_PLASMA:
        if (f2 & RF2_RES_PLAS) {
            resist(" resists.", resisted(h->dam, 3));
            *learn |= RF2_RES_PLAS;
        }
        break;
    case GF_ICE:
        // dist is not added here, so distance can cancel the stun: the roll of 2 to 16 at dist 2
        // gives 0 to 5.
        h->do_stun = (2 + static_cast<int>(Rand_div(15))) / (dist + 1);
        if (f2 & RF2_IM_COLD) {
            resist(" resists a lot.", h->dam / 9);
            *learn |= RF2_IM_COLD;
        }
        break;
    case GF_GRAVITY:
        if (1 + static_cast<int>(Rand_div(127)) > race->level) h->do_dist = 10;
        if (breathes(race, RSF0_BR_GRAV)) {
            resist(" resists.", resisted(h->dam, 3));
            h->do_dist = 0;
        }
        break;
    case GF_LIGHT:
        if (breathes(race, RSF0_BR_LITE)) {
            resist(" resists.", resisted(h->dam, 2));
        } else if (f2 & RF2_HURT_LITE) {
            *learn |= RF2_HURT_LITE;
            resist(" cringes from the light!", h->dam * 2);
            h->note_dies = " shrivels away in the light!";
        }
        break;
    case GF_CONFUSION:
        h->do_conf = (11 + static_cast<int>(Rand_div(15)) + dist) / (dist + 1);
        if (breathes(race, RSF0_BR_CONF))
            resist(" resists.", resisted(h->dam, 2));
        else if (f2 & RF2_NO_CONF)
            resist(" resists somewhat.", h->dam / 2);
        break;
    case GF_NEXUS:
        if (f2 & RF2_RES_NEXUS) {
            resist(" resists.", resisted(h->dam, 3));
            *learn |= RF2_RES_NEXUS;
        }
        break;
    case GF_NETHER:
        // The order decides: an undead race takes nothing even if it is also evil, and a nether
        // breather gets the random cut rather than the half for evil.
        if (f2 & RF2_UNDEAD) {
            resist(" is immune.", 0);
            *learn |= RF2_UNDEAD;
        } else if (breathes(race, RSF0_BR_NETH)) {
            resist(" resists.", resisted(h->dam, 3));
        } else if (f2 & RF2_EVIL) {
            resist(" resists somewhat.", h->dam / 2);
            *learn |= RF2_EVIL;
        }
        break;
    case GF_CHAOS:
        // Both effects are prepared, but change_monster stops at the first that applies, so
        // confusion is reached when no polymorph takes place. For a chaos breather do_conf stays
        // set and change_monster turns it down.
        h->do_poly = true;
        h->do_conf = (6 + static_cast<int>(Rand_div(11)) + dist) / (dist + 1);
        if (breathes(race, RSF0_BR_CHAO)) {
            resist(" resists.", resisted(h->dam, 3));
            h->do_poly = false;
        }
        break;
    case GF_DISEN:
        if (f2 & RF2_RES_DISE) {
            resist(" resists.", resisted(h->dam, 3));
            *learn |= RF2_RES_DISE;
        }
        break;
    case GF_KILL_WALL:
        if (f2 & RF2_HURT_ROCK) {
            *learn |= RF2_HURT_ROCK;
            h->note = " loses some skin!";
            h->note_dies = " dissolves!";
        } else {
            h->dam = 0;
            h->obvious = false;
        }
        break;
    case GF_AWAY_UNDEAD:
    case GF_AWAY_EVIL: {
        u32b flag = typ == GF_AWAY_UNDEAD ? RF2_UNDEAD : RF2_EVIL;
        if (f2 & flag) {
            h->do_dist = h->dam;
            *learn |= flag;
        } else {
            h->skipped = true;
        }
        h->dam = 0;
        break;
    }
    case GF_AWAY_ALL:
        h->do_dist = h->dam;
        h->dam = 0;
        break;
    case GF_TURN_UNDEAD:
    case GF_TURN_EVIL: {
        u32b flag = typ == GF_TURN_UNDEAD ? RF2_UNDEAD : RF2_EVIL;
        if (f2 & flag) {
            *learn |= flag;
            // Power 20 gives 3d10 + 1, or 4 to 31. The level test reads h->dam too, so both come
            // before it is zeroed.
            h->do_fear = damroll(3, h->dam / 2) + 1;
            if (level_resists(race, h->dam)) {
                unaffected();
                h->do_fear = 0;
            }
        } else {
            h->skipped = true;
        }
        h->dam = 0;
        break;
    }
    case GF_TURN_ALL:
        h->do_fear = damroll(3, h->dam / 2) + 1;
        if ((f0 & RF0_UNIQUE) || (f2 & RF2_NO_FEAR) || level_resists(race, h->dam)) {
            unaffected();
            h->do_fear = 0;
        }
        h->dam = 0;
        break;
    case GF_DISP_UNDEAD:
    case GF_DISP_EVIL: {
        u32b flag = typ == GF_DISP_UNDEAD ? RF2_UNDEAD : RF2_EVIL;
        if (f2 & flag) {
            *learn |= flag;
            h->note = " shudders.";
            h->note_dies = " dissolves!";
        } else {
            h->skipped = true;
            h->dam = 0;
        }
        break;
    }
    case GF_DISP_ALL:
        h->note = " shudders.";
        h->note_dies = " dissolves!";
        break;
    case GF_MON_POLY:
        h->do_poly = true;
        // Passing this test is not enough: change_monster rolls against the level again before it
        // looks for a new race.
        if ((f0 & RF0_UNIQUE) || level_resists(race, h->dam)) {
            unaffected();
            h->do_poly = false;
        }
        h->dam = 0;
        break;
    case GF_MON_CLONE:
        mon->hp = mon->max_hp;
        if (mon->speed < 150) mon->speed = static_cast<byte>(mon->speed + 10);
        if (multiply_monster(m_idx)) h->note = " spawns!";
        h->dam = 0;
        break;
    case GF_MON_HEAL:
        wake_monster(mon);
        mon->hp = static_cast<s16b>(std::min(mon->hp + h->dam, static_cast<int>(mon->max_hp)));
        if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
        h->note = " looks healthier.";
        h->dam = 0;
        break;
    case GF_MON_HASTE:
        if (mon->speed < 150) mon->speed = static_cast<byte>(mon->speed + 10);
        h->note = " starts moving faster.";
        h->dam = 0;
        break;
    case GF_MON_SLOW:
        if ((f0 & RF0_UNIQUE) || level_resists(race, h->dam)) {
            unaffected();
        } else {
            if (mon->speed > 60) mon->speed = static_cast<byte>(mon->speed - 10);
            h->note = " starts moving slower.";
        }
        h->dam = 0;
        break;
    case GF_MON_CONFUSE:
        h->do_conf = damroll(3, h->dam / 2) + 1;
        if ((f0 & RF0_UNIQUE) || (f2 & RF2_NO_CONF) || level_resists(race, h->dam)) {
            // Masking f2 adds the flag if the race has it and nothing otherwise, so a resistance
            // due to level reveals no immunity.
            if (!(f0 & RF0_UNIQUE)) *learn |= f2 & RF2_NO_CONF;
            h->do_conf = 0;
            unaffected();
        }
        h->dam = 0;
        break;
    case GF_MON_SLEEP:
        if ((f0 & RF0_UNIQUE) || (f2 & RF2_NO_SLEEP) || level_resists(race, h->dam)) {
            if (!(f0 & RF0_UNIQUE)) *learn |= f2 & RF2_NO_SLEEP;
            unaffected();
        } else {
            h->note = " falls asleep!";
            h->do_sleep = 500;
        }
        h->dam = 0;
        break;
    case GF_DRAIN_LIFE:
        // strchr finds the terminating null when asked for character 0, so without the d_char test
        // a race with no symbol would count as one of these.
        if ((f2 & (RF2_DEMON | RF2_UNDEAD)) || (race->d_char && std::strchr("Egv", race->d_char))) {
            *learn |= f2 & (RF2_DEMON | RF2_UNDEAD);
            unaffected();
            h->dam = 0;
        }
        break;
    default:
        h->skipped = true;
        h->dam = 0;
        break;
    }
}

// Raises a counter by the amount, no higher than MON_TIMED_MAX.
static byte raised(int counter, int amount)
{
    return static_cast<byte>(std::min(counter + amount, MON_TIMED_MAX));
}

// The monster's counters and grid after the effects that stop at the first one to apply:
// polymorph, teleport, stun, confusion. False when a polymorph left no monster behind.
static bool change_monster(monster_hit *h, int *m_idx, int *y, int *x, bool seen)
{
    monster_type *mon = &mon_list[*m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // A level 30 race changes on 60 of the 90 rolls, and from level 90 upward none succeeds. A
    // failed roll falls through to the later effects.
    if (h->do_poly && 1 + static_cast<int>(Rand_div(90)) > race->level) {
        h->note = " is unaffected!";
        int new_race = poly_r_idx(mon->race_idx);
        if (new_race == mon->race_idx) return true;
        h->obvious = seen;
        h->note = " changes!";
        // The damage was meant for the old monster, so the new one starts unhurt.
        h->dam = 0;
        // The grid has to be emptied before the new monster can be placed on it. From here on mon
        // and race describe a monster that is gone.
        delete_monster_idx(*m_idx);
        place_monster_aux(*y, *x, new_race, false, false);
        *m_idx = cave_m_idx[*y][*x];
        return *m_idx > 0;
    }
    if (h->do_dist) {
        h->obvious = seen;
        h->note = " disappears!";
        teleport_away(*m_idx, h->do_dist);
        *y = mon->grid_y;
        *x = mon->grid_x;
        return true;
    }
    if (h->do_stun && !(race->spell_flags0 & (RSF0_BR_SOUN | RSF0_BR_WALL))) {
        h->obvious = seen;
        if (mon->stun_count) {
            h->note = " is more dazed.";
            mon->stun_count = raised(mon->stun_count, h->do_stun / 2);
        } else {
            h->note = " is dazed.";
            mon->stun_count = raised(0, h->do_stun);
        }
        return true;
    }
    if (h->do_conf && !(race->flags2 & RF2_NO_CONF) &&
        !(race->spell_flags0 & (RSF0_BR_CONF | RSF0_BR_CHAO))) {
        h->obvious = seen;
        if (mon->confusion_count) {
            h->note = " looks more confused.";
            mon->confusion_count = raised(mon->confusion_count, h->do_conf / 2);
        } else {
            h->note = " looks confused.";
            mon->confusion_count = raised(0, h->do_conf);
        }
    }
    return true;
}

// What the player learns of a monster that lived through the hit: the note when it is
// seen, else how it takes its wound.
static void survivor_message(const monster_hit *h, int m_idx, const char *m_name, bool seen)
{
    if (h->note && seen)
        msg_format("%^s%s", m_name, h->note);
    else if (h->dam > 0)
        message_pain(m_idx, h->dam);
}

// Works the hit out in monster_hit first, then applies it: type_effect, the lore, the limits for
// uniques, change_monster, and finally damage and death. who is the index of the monster behind
// the projection, or 0 or less when mon_take_hit is to handle the damage. y and x are copies, so a
// teleport can move them. The result tells whether the player could notice an effect.
bool project_m(int who, int dist, int y, int x, int dam, int typ)
{
    // Walls shelter the monsters inside them.
    if (cave_info[y][x] & INFO_WALL) return false;
    // A value below 0 marks the player's grid, which project_p handles, and a monster is not hit
    // by its own projection.
    int m_idx = cave_m_idx[y][x];
    if (m_idx <= 0 || m_idx == who) return false;

    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    // Sight and name are taken before anything changes, because a polymorph or teleport can alter
    // both; messages keep naming the monster that was hit.
    bool seen = mon->visible;
    char m_name[80];
    monster_desc(m_name, sizeof(m_name), mon, 0);

    monster_hit h{};
    // Rounded up: 50 damage at dist 2 becomes 52 / 3 = 17.
    h.dam = (dam + dist) / (dist + 1);
    h.note_dies = killed_is_destroyed(race) ? " is destroyed." : " dies.";
    h.obvious = seen;
    u32b learn = 0;
    type_effect(&h, typ, dist, m_idx, &learn);
    if (h.skipped) return false;
    if (seen) l_list[mon->race_idx].known_flags[2] |= learn;

    // This also stops the polymorph that chaos prepares, which has no check for uniques of its
    // own. Capping the damage at hp leaves exactly 0, and a monster dies below 0.
    if (race->flags0 & RF0_UNIQUE) {
        h.do_poly = false;
        // Monsters never kill a unique.
        if (who > 0 && h.dam > mon->hp) h.dam = mon->hp;
    }

    // Strictly more than hp kills, so 20 damage on 20 hp leaves a monster with 0. One about to die
    // skips change_monster, which otherwise could move it away or replace it.
    if (h.dam > mon->hp) {
        h.note = h.note_dies;
    } else if (!change_monster(&h, &m_idx, &y, &x, seen)) {
        // The new race found no footing: the grid stays empty.
        lite_spot(y, x);
        project_m_n++;
        project_m_x = x;
        project_m_y = y;
        return h.obvious;
    }
    // After a polymorph m_idx names a different monster, so the pointer is fetched again.
    mon = &mon_list[m_idx];
    int race_idx = mon->race_idx;
    if (h.do_fear) mon->fear_count = raised(mon->fear_count, h.do_fear);

    if (who <= 0) {
        bool fear = false;
        if (!mon_take_hit(m_idx, h.dam, &fear, h.note_dies)) {
            survivor_message(&h, m_idx, m_name, seen);
            if ((fear || h.do_fear) && mon->visible)
                message_format(MSG_FLEE, 0, "%^s flees in terror!", m_name);
            if (h.do_sleep) mon->sleep_count = static_cast<s16b>(h.do_sleep);
        }
    } else {
        if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
        wake_monster(mon);
        // The int result is held at the lowest s16b before the cast: 100 hp less 40000 would
        // otherwise wrap to a positive number.
        mon->hp = static_cast<s16b>(std::max(mon->hp - h.dam, -32768));
        if (mon->hp < 0) {
            // monster_death needs the record that the next call removes, so the order matters.
            // Reaching here means dam exceeded hp, so the note is note_dies.
            monster_death(m_idx);
            delete_monster_idx(m_idx);
            if (h.note) msg_format("%^s%s", m_name, h.note);
        } else {
            survivor_message(&h, m_idx, m_name, seen);
            if (h.do_sleep) mon->sleep_count = static_cast<s16b>(h.do_sleep);
        }
    }

    if (cave_m_idx[y][x] > 0) update_mon(cave_m_idx[y][x], false);
    lite_spot(y, x);
    if (p_ptr->monster_race_idx == race_idx) p_ptr->redraw |= PR_MONSTER;

    project_m_n++;
    project_m_x = x;
    project_m_y = y;
    return h.obvious;
}

// Picks a race of similar level by drawing until one fits, and returns r_idx itself for a unique
// or when no draw fits, which change_monster reads as no effect.
int poly_r_idx(int r_idx)
{
    const monster_race *race = &r_info[r_idx];
    if (race->flags0 & RF0_UNIQUE) return r_idx;
    // Usually small: 15 over 4 is 3, and the range is 0 to 20. Each bound draws its own, so level
    // 30 with spreads 3 and 0 accepts levels 26 to 31.
    auto spread = [] { return (1 + static_cast<int>(Rand_div(20))) / (1 + static_cast<int>(Rand_div(9))); };
    int low = race->level - spread() - 1;
    int high = race->level + spread() + 1;
    for (int i = 0; i < POLY_TRIES; i++) {
        int drawn = get_mon_num((p_ptr->depth + race->level) / 2 + 5);
        if (!drawn) break;
        const monster_race *r = &r_info[drawn];
        if (r->flags0 & RF0_UNIQUE) continue;
        if (r->level < low || r->level > high) continue;
        return drawn;
    }
    return r_idx;
}
