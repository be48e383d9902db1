// The live monsters of the level: slots of the monster list, the placing of one monster
// and the random placements generation and traps use.
#include "world/monster.h"

#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "game/energy.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/project_path.h"
#include "world/mon_alloc.h"
#include "world/monster_race.h"

monster_type *mon_list = nullptr;
s16b mon_max = 1;
s16b mon_cnt = 0;

// Bit of monster_type::mflag: made by a FORCE_SLEEP race since the player last acted.
static constexpr byte MFLAG_NICE = 0x20;

// A free slot, counted as live; 0 when the list is full.
static s16b mon_pop()
{
    if (mon_max < z_info->m_max) {
        mon_cnt++;
        return mon_max++;
    }
    for (s16b i = 1; i < mon_max; i++) {
        if (mon_list[i].race_idx) continue;
        mon_cnt++;
        return i;
    }
    if (character_dungeon) msg_print("Too many monsters!");
    return 0;
}

// Copies the prepared record onto the empty grid; its index, or 0.
static s16b monster_place(int y, int x, const monster_type *mon)
{
    if (cave_m_idx[y][x] != 0) return 0;
    s16b i = mon_pop();
    if (!i) return 0;
    cave_m_idx[y][x] = i;
    mon_list[i] = *mon;
    mon_list[i].grid_y = static_cast<byte>(y);
    mon_list[i].grid_x = static_cast<byte>(x);
    r_info[mon->race_idx].cur_num++;
    return i;
}

void delete_monster_idx(int i)
{
    monster_type *mon = &mon_list[i];
    if (!mon->race_idx) return;
    r_info[mon->race_idx].cur_num--;
    if (p_ptr->health_who == i) health_track(0);
    int y = mon->grid_y;
    int x = mon->grid_x;
    cave_m_idx[y][x] = 0;
    // What it carried is destroyed with it; a death drops it beforehand.
    for (s16b o_idx = mon->held_o_idx; o_idx;) {
        s16b next = o_list[o_idx].next_object;
        delete_object_idx(o_idx);
        o_idx = next;
    }
    *mon = monster_type{};
    mon_cnt--;
    lite_spot(y, x);
}

void delete_monster(int y, int x)
{
    if (!in_bounds(y, x)) return;
    if (cave_m_idx[y][x] > 0) delete_monster_idx(cave_m_idx[y][x]);
}

void wipe_mon_list()
{
    for (int i = mon_max - 1; i >= 1; i--) {
        monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        r_info[mon->race_idx].cur_num--;
        cave_m_idx[mon->grid_y][mon->grid_x] = 0;
        *mon = monster_type{};
    }
    mon_max = 1;
    mon_cnt = 0;
    health_track(0);
}

// One monster of the race on the grid, without its group.
static bool place_monster_one(int y, int x, int race_idx, bool asleep)
{
    if (!in_bounds(y, x)) return false;
    if (cave_info[y][x] & INFO_WALL) return false;
    if (cave_m_idx[y][x] != 0) return false;
    if (cave_feat[y][x] == FEAT_GLYPH) return false;
    if (race_idx <= 0 || race_idx >= z_info->r_max) return false;
    const monster_race *race = &r_info[race_idx];
    if (!race->name) return false;
    bool unique = race->flags0 & RF0_UNIQUE;
    if (unique && race->cur_num >= race->max_num) return false;
    if ((race->flags0 & RF0_FORCE_DEPTH) && race->level > p_ptr->depth) return false;

    // A monster out of its depth makes the level more notable.
    const char *name = r_name + race->name;
    bool cheat = op_ptr->opt[OPT_cheat_hear];
    if (race->level > p_ptr->depth) {
        int deeper = race->level - p_ptr->depth;
        rating = static_cast<s16b>(rating + (unique ? 2 * deeper : deeper));
        if (cheat) msg_format(unique ? "Deep Unique (%s)." : "Deep Monster (%s).", name);
    } else if (unique && cheat) {
        msg_format("Unique (%s).", name);
    }

    monster_type mon{};
    mon.race_idx = static_cast<s16b>(race_idx);
    if (asleep && race->sleep) {
        int v = race->sleep;
        mon.sleep_count = static_cast<s16b>(2 * v + 1 + Rand_div(10 * v));
    }
    int hp = race->hit_points;
    if (!unique) {
        int spread = (hp * 10 / 8 + 5) / 10;
        if (hp > 1) spread++;
        hp = Rand_normal(hp, spread);
        if (hp < 1) hp = 1;
    }
    mon.hp = mon.max_hp = static_cast<s16b>(hp);
    // Monsters of a kind differ a little in speed, by up to a tenth of their energy.
    int speed = race->speed;
    int e = speed <= SPEED_MAX ? extract_energy[speed] / 10 : 0;
    if (!unique && e) speed += static_cast<int>(Rand_div(2 * e + 1)) - e;
    mon.speed = static_cast<byte>(speed);
    mon.energy = static_cast<byte>(Rand_div(50));
    if (race->flags0 & RF0_FORCE_SLEEP) mon.mflag |= MFLAG_NICE;
    return monster_place(y, x, &mon) != 0;
}

bool place_monster_aux(int y, int x, int race_idx, bool asleep, bool groups)
{
    (void)groups;
    return place_monster_one(y, x, race_idx, asleep);
}

bool place_monster(int y, int x, int depth, bool asleep, bool groups)
{
    int race_idx = get_mon_num(depth);
    if (!race_idx) return false;
    return place_monster_aux(y, x, race_idx, asleep, groups);
}

// Draws a monster may be placed at on a random level grid.
static constexpr int ALLOC_MONSTER_TRIES = 9999;

bool alloc_monster(int dis, bool asleep, int depth)
{
    for (int tries = 0; tries < ALLOC_MONSTER_TRIES; tries++) {
        int y = static_cast<int>(Rand_div(DUNGEON_HGT));
        int x = static_cast<int>(Rand_div(DUNGEON_WID));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_o_idx[y][x] || cave_m_idx[y][x]) continue;
        if (distance(y, x, p_ptr->pos_y, p_ptr->pos_x) <= dis) continue;
        return place_monster(y, x, depth, asleep, true);
    }
    if (op_ptr->opt[OPT_cheat_xtra] || op_ptr->opt[OPT_cheat_hear]) {
        msg_print("Warning! Could not allocate a new monster.");
    }
    return false;
}

// The summon kind of the current draw, read by summon_specific_okay.
static int summon_specific_type;

// Summon kinds.
enum : int {
    SUMMON_ANY = 0,
    SUMMON_ANIMAL = 11,
    SUMMON_SPIDER,
    SUMMON_HOUND,
    SUMMON_HYDRA,
    SUMMON_ANGEL,
    SUMMON_DEMON,
    SUMMON_UNDEAD,
    SUMMON_DRAGON,
    SUMMON_HI_DEMON = 26,
    SUMMON_HI_UNDEAD,
    SUMMON_HI_DRAGON,
    SUMMON_WRAITH = 31,
    SUMMON_UNIQUE,
};

static bool summon_specific_okay(int race_idx)
{
    if (summon_specific_type == SUMMON_ANY) return true;
    const monster_race *race = &r_info[race_idx];
    bool unique = race->flags0 & RF0_UNIQUE;
    char c = static_cast<char>(race->d_char);
    switch (summon_specific_type) {
    case SUMMON_ANIMAL: return !unique && (race->flags2 & RF2_ANIMAL);
    case SUMMON_SPIDER: return !unique && c == 'S';
    case SUMMON_HOUND: return !unique && (c == 'C' || c == 'Z');
    case SUMMON_HYDRA: return !unique && c == 'M';
    case SUMMON_ANGEL: return !unique && c == 'A';
    case SUMMON_DEMON: return !unique && (race->flags2 & RF2_DEMON);
    case SUMMON_UNDEAD: return !unique && (race->flags2 & RF2_UNDEAD);
    case SUMMON_DRAGON: return !unique && (race->flags2 & RF2_DRAGON);
    case SUMMON_HI_DEMON: return c == 'U';
    case SUMMON_HI_UNDEAD: return c == 'L' || c == 'V' || c == 'W';
    case SUMMON_HI_DRAGON: return c == 'D';
    case SUMMON_WRAITH: return unique && c == 'W';
    case SUMMON_UNIQUE: return unique;
    default: return false;
    }
}

bool summon_specific(int y1, int x1, int level, int type)
{
    int y = 0;
    int x = 0;
    int i = 0;
    for (; i < 20; i++) {
        scatter(&y, &x, y1, x1, i < 15 ? 1 : 2);
        if (cave_info[y][x] & INFO_WALL) continue;
        if (cave_m_idx[y][x] != 0) continue;
        if (cave_feat[y][x] == FEAT_GLYPH) continue;
        break;
    }
    if (i == 20) return false;

    summon_specific_type = type;
    get_mon_num_hook = summon_specific_okay;
    get_mon_num_prep();
    int race_idx = get_mon_num((level + p_ptr->depth) / 2 + 5);
    get_mon_num_hook = nullptr;
    get_mon_num_prep();
    if (!race_idx) return false;
    return place_monster_aux(y, x, race_idx, false, true);
}

// Moves whoever stood at the first grid (index m) to the second.
static void monster_move_occupant(int m, int y, int x)
{
    if (m > 0) {
        mon_list[m].grid_y = static_cast<byte>(y);
        mon_list[m].grid_x = static_cast<byte>(x);
    } else if (m < 0) {
        p_ptr->pos_y = static_cast<s16b>(y);
        p_ptr->pos_x = static_cast<s16b>(x);
        p_ptr->redraw |= PR_DTRAP;
        p_ptr->update |= PU_PANEL | PU_DISTANCE | PU_UPDATE_VIEW | PU_UPDATE_FLOW;
    }
}

void monster_swap(int y1, int x1, int y2, int x2)
{
    int m1 = cave_m_idx[y1][x1];
    int m2 = cave_m_idx[y2][x2];
    cave_m_idx[y1][x1] = static_cast<s16b>(m2);
    cave_m_idx[y2][x2] = static_cast<s16b>(m1);
    monster_move_occupant(m1, y2, x2);
    monster_move_occupant(m2, y1, x1);
}

bool player_place(int y, int x)
{
    if (cave_m_idx[y][x] != 0) return false;
    p_ptr->pos_y = static_cast<s16b>(y);
    p_ptr->pos_x = static_cast<s16b>(x);
    cave_m_idx[y][x] = -1;
    return true;
}
