// Monster damage, fear and death: what happens when the player hurts a monster.
#include "world/mon_damage.h"

#include "core/formatter.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/floor.h"
#include "objects/tval.h"
#include "player/experience.h"
#include "player/history.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_desc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/terrain.h"

// Message types of kills, which choose their sounds.
static constexpr u16b MSG_KILL = 5;
static constexpr u16b MSG_KILL_UNIQUE = 146;
static constexpr u16b MSG_KILL_KING = 147;

// The chosen drops of the final foe: a hafted weapon and a crown, each of sval 50.
static constexpr int CHOSEN_SVAL = 50;

// Steps the quest staircase wanders from the death grid before the nearest valid grid is
// taken instead.
static constexpr int QUEST_STAIRS_WANDER = 1000;

bool wake_monster(monster_type *mon)
{
    bool asleep = mon->sleep_count > 0;
    mon->sleep_count = 0;
    return asleep;
}

// The experience of a kill: the race's level times its value, shared out by the character
// level, the remainder kept in 1/65536 of a point until it makes a whole one.
static s32b kill_experience(const monster_race *race)
{
    long long level = p_ptr->level > 0 ? p_ptr->level : 1;
    long long e = static_cast<long long>(race->level) * race->mexp;
    long long whole = e / level;
    long long frac = (e % level) * 0x10000 / level + p_ptr->exp_frac;
    if (frac >= 0x10000) {
        whole++;
        frac -= 0x10000;
    }
    p_ptr->exp_frac = static_cast<u16b>(frac);
    return static_cast<s32b>(whole);
}

bool killed_is_destroyed(const monster_race *race)
{
    if (race->flags2 & (RF2_DEMON | RF2_UNDEAD)) return true;
    if (race->flags1 & RF1_STUPID) return true;
    char c = static_cast<char>(race->d_char);
    return c == 'E' || c == 'v' || c == 'g';
}

bool mon_take_hit(int m_idx, int damage, bool *fear, const char *note)
{
    bool ignored = false;
    if (!fear) fear = &ignored;
    monster_type *mon = &mon_list[m_idx];
    monster_race *race = &r_info[mon->race_idx];

    if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
    wake_monster(mon);
    // Kept within 16 bits: a blow past them kills rather than wrapping round.
    int hp = mon->hp - damage;
    mon->hp = static_cast<s16b>(hp < -32768 ? -32768 : hp > 32767 ? 32767 : hp);

    if (mon->hp < 0) {
        bool unique = race->flags0 & RF0_UNIQUE;
        u16b type = MSG_KILL;
        if (unique) type = (race->flags0 & RF0_DROP_CHOSEN) ? MSG_KILL_KING : MSG_KILL_UNIQUE;

        char name[80];
        monster_desc(name, sizeof(name), mon, 0);
        if (note)
            message_format(type, 0, "%^s%s", name, note);
        else if (!mon->visible)
            message_format(type, 0, "You have killed %s.", name);
        else if (killed_is_destroyed(race))
            message_format(type, 0, "You have destroyed %s.", name);
        else
            message_format(type, 0, "You have slain %s.", name);

        s32b exp = kill_experience(race);
        if (unique) {
            race->max_num = 0;
            char shown[80];
            monster_desc(shown, sizeof(shown), mon, MON_DESC_SHOW);
            char entry[80];
            strnfmt(entry, sizeof(entry), "Killed %s", shown);
            history_add(entry, HISTORY_UNIQUE_KILLED, 0);
        }
        gain_exp(exp);

        // The drops see the monster as it was: perceived or not, still on its grid.
        bool counted = mon->visible || unique;
        int race_idx = mon->race_idx;
        monster_death(m_idx);
        if (counted) {
            monster_lore *lore = &l_list[race_idx];
            if (lore->kills_this_life < 32767) lore->kills_this_life++;
            if (lore->kills_total < 32767) lore->kills_total++;
            monster_race_track(race_idx);
        }
        delete_monster_idx(m_idx);
        *fear = false;
        return true;
    }

    // Pain can shake off fear.
    if (mon->fear_count && damage > 0) {
        int t = 1 + static_cast<int>(Rand_div(static_cast<u32b>(damage)));
        if (t < mon->fear_count) {
            mon->fear_count = static_cast<byte>(mon->fear_count - t);
        } else {
            mon->fear_count = 0;
            *fear = false;
        }
    }

    // Or bring on panic, surely once the next such blow would kill.
    if (!mon->fear_count && !(race->flags2 & RF2_NO_FEAR) && damage > 0) {
        int p = mon->max_hp > 0 ? 100 * mon->hp / mon->max_hp : 0;
        bool deadly = damage >= mon->hp;
        if (1 + static_cast<int>(Rand_div(10)) >= p || (deadly && Rand_div(100) < 80)) {
            *fear = true;
            int extra = (deadly && p > 7) ? 20 : (11 - p) * 5;
            mon->fear_count = static_cast<byte>(1 + static_cast<int>(Rand_div(10)) + extra);
        }
    }
    return false;
}

// Pain messages by the race's glyph (a column) and the share of hit points the monster
// had that it still has (a row).
static constexpr const char *pain_columns[3] = {"jmvQ", "CZ", "FIKMRSXabclqrst"};
static constexpr int pain_thresholds[6] = {95, 75, 50, 35, 20, 10};
static constexpr const char *pain_messages[7][4] = {
    {"%^s barely notices.", "%^s shrugs off the attack.", "%^s ignores the attack.",
     "%^s shrugs off the attack."},
    {"%^s flinches.", "%^s snarls with pain.", "%^s grunts with pain.", "%^s grunts with pain."},
    {"%^s squelches.", "%^s yelps in pain.", "%^s squeals in pain.", "%^s cries out in pain."},
    {"%^s quivers in pain.", "%^s howls in pain.", "%^s shrieks in pain.", "%^s screams in pain."},
    {"%^s writhes about.", "%^s howls in agony.", "%^s shrieks in agony.", "%^s screams in agony."},
    {"%^s writhes in agony.", "%^s writhes in agony.", "%^s writhes in agony.", "%^s writhes in agony."},
    {"%^s jerks limply.", "%^s yelps feebly.", "%^s cries out feebly.", "%^s cries out feebly."},
};

void message_pain(int m_idx, int damage)
{
    const monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    char name[80];
    monster_desc(name, sizeof(name), mon, 0);
    if (damage == 0) {
        msg_format("%^s is unharmed.", name);
        return;
    }

    long long before = static_cast<long long>(mon->hp) + damage;
    long long p = before > 0 ? 100LL * mon->hp / before : 0;
    int column = 3;
    for (int c = 0; c < 3; c++) {
        for (const char *g = pain_columns[c]; *g; g++) {
            if (*g == static_cast<char>(race->d_char)) column = c;
        }
        if (column != 3) break;
    }
    int row = 0;
    while (row < 6 && p <= pain_thresholds[row])
        row++;
    msg_format(pain_messages[row][column], name);
}

// Drops the prepared object near the grid with its origin: never broken.
static void drop_with_origin(object_type *o, byte origin, int race_idx, int y, int x)
{
    o->origin = origin;
    o->origin_depth = static_cast<byte>(p_ptr->depth);
    o->origin_race = static_cast<u16b>(race_idx);
    drop_near(o, -1, y, x);
}

// The chosen drop of kind tval:CHOSEN_SVAL, made great.
static void drop_chosen(int tval, int race_idx, int y, int x)
{
    int k_idx = lookup_kind(tval, CHOSEN_SVAL);
    if (!k_idx) return;
    object_type o;
    object_prep(&o, k_idx);
    apply_magic(&o, -1, true, true, true);
    drop_with_origin(&o, ORIGIN_DROP, race_idx, y, x);
}

// The number of drops a race's flags grant this time.
static int drop_count(u32b flags0)
{
    int n = 0;
    if ((flags0 & RF0_DROP_20) && Rand_div(100) < 20) n++;
    if ((flags0 & RF0_DROP_40) && Rand_div(100) < 40) n++;
    if ((flags0 & RF0_DROP_60) && Rand_div(100) < 60) n++;
    if (flags0 & RF0_DROP_4) n += rand_range(2, 6);
    if (flags0 & RF0_DROP_3) n += rand_range(2, 4);
    if (flags0 & RF0_DROP_2) n += rand_range(1, 3);
    if (flags0 & RF0_DROP_1) n++;
    return n;
}

// Marks the quests of the race's level done; winning once none is open.
static void complete_quests(const monster_race *race)
{
    int open = 0;
    for (quest_type &q : q_list) {
        if (q.level == race->level) q.level = 0;
        if (q.level) open++;
    }
    if (open) return;
    p_ptr->total_winner = 1;
    p_ptr->redraw |= PR_TITLE;
    msg_print("*** CONGRATULATIONS ***");
    msg_print("You have won the game!");
    msg_print("You may retire (commit suicide) when you are ready.");
}

void monster_death(int m_idx)
{
    monster_type *mon = &mon_list[m_idx];
    const int race_idx = mon->race_idx;
    const monster_race *race = &r_info[race_idx];
    const int y = mon->grid_y;
    const int x = mon->grid_x;
    const u32b f0 = race->flags0;
    const bool visible = mon->visible || (f0 & RF0_UNIQUE);
    const bool good = f0 & (RF0_DROP_GOOD | RF0_DROP_GREAT);
    const bool great = f0 & RF0_DROP_GREAT;
    const bool gold_ok = !(f0 & RF0_ONLY_ITEM);
    const bool item_ok = !(f0 & RF0_ONLY_GOLD);
    const int coin = get_coin_type(race);

    // The staircase comes first, so that what falls lies beside it and is not wiped by it.
    if (f0 & RF0_QUESTOR) build_quest_stairs(y, x);

    // What it carried falls, oldest link first.
    while (mon->held_o_idx) {
        s16b o_idx = mon->held_o_idx;
        object_type held;
        object_copy(&held, &o_list[o_idx]);
        delete_object_idx(o_idx);
        held.held_by_monster = 0;
        held.next_object = 0;
        drop_near(&held, -1, y, x);
    }

    if (f0 & RF0_DROP_CHOSEN) {
        drop_chosen(TV_HAFTED, race_idx, y, x);
        drop_chosen(TV_CROWN, race_idx, y, x);
    }

    int n = drop_count(f0);
    int level = p_ptr->depth > race->level ? p_ptr->depth : race->level;
    int gold_drops = 0;
    int item_drops = 0;
    for (int i = 0; i < n; i++) {
        object_type o;
        object_wipe(&o);
        if (gold_ok && (!item_ok || Rand_div(100) < 50)) {
            make_gold(&o, level, coin);
            gold_drops++;
        } else {
            if (!make_object(&o, level, good, great)) continue;
            item_drops++;
        }
        drop_with_origin(&o, visible ? ORIGIN_DROP : ORIGIN_DROP_UNKNOWN, race_idx, y, x);
    }
    if (visible && (gold_drops || item_drops)) lore_treasure(m_idx, item_drops, gold_drops);
    p_ptr->redraw |= PR_MONLIST;

    if (f0 & RF0_QUESTOR) complete_quests(race);
}

int get_coin_type(const monster_race *race)
{
    if (!(race->flags2 & RF2_METAL)) return -1;
    struct metal {
        const char *word;
        int sval;
    };
    static constexpr metal metals[] = {
        {"copper ", 0}, {"silver ", 1}, {"gold ", 3}, {"lunarite ", 9}, {"adamantite ", 10},
    };
    const char *name = r_name + race->name;
    for (const metal &m : metals) {
        if (my_stristr(name, m.word)) return m.sval;
    }
    return -1;
}

// The valid grid nearest the centre, ring by ring; false when the level has none.
static bool nearest_stair_grid(int *yp, int *xp)
{
    const int cy = *yp;
    const int cx = *xp;
    for (int d = 1; d < DUNGEON_WID; d++) {
        for (int y = cy - d; y <= cy + d; y++) {
            for (int x = cx - d; x <= cx + d; x++) {
                bool on_ring = y == cy - d || y == cy + d || x == cx - d || x == cx + d;
                if (!on_ring || !in_bounds_fully(y, x) || !cave_valid_bold(y, x)) continue;
                *yp = y;
                *xp = x;
                return true;
            }
        }
    }
    return false;
}

void build_quest_stairs(int y, int x)
{
    const int cy = y;
    const int cx = x;
    for (int step = 0; !cave_valid_bold(y, x); step++) {
        if (step == QUEST_STAIRS_WANDER) {
            y = cy;
            x = cx;
            if (!nearest_stair_grid(&y, &x)) return;
            break;
        }
        int ny, nx;
        scatter(&ny, &nx, y, x, 1);
        y = ny;
        x = nx;
    }

    delete_object(y, x);
    msg_print("A magical staircase appears...");
    cave_set_feat(y, x, FEAT_DOWN_STAIR);
    p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW;
}
