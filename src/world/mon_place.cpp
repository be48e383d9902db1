// Monster placement: single monsters, groups, escorts, summons and breeding.
#include "world/mon_place.h"

#include <algorithm>

#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/energy.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/project_path.h"
#include "world/sight.h"

// Puts new monsters on the level, singly or with company. The various entry points settle a grid
// and a race, and all end in place_monster_one, which checks both, rolls the monster and hands it
// to monster_place. Escorts and summons draw their race through a temporary filter; the filter
// takes only a race number, so it reads its other criteria from these globals, which must be set
// before the draw. A leader is placed before its group and escorts, and the result of
// place_monster_aux speaks for that leader alone.
int place_monster_idx = 0;
int summon_specific_type = 0;
char summon_kin_type = 0;

// No wall and nobody standing there.
static bool grid_open(int y, int x)
{
    return !(cave_info[y][x] & INFO_WALL) && cave_m_idx[y][x] == 0;
}

// Whether the race may be placed on the grid now.
static bool placement_allowed(int y, int x, int race_idx)
{
    // The bounds come first because grid_open indexes the cave arrays unchecked.
    if (!in_bounds(y, x) || !grid_open(y, x)) return false;
    if (cave_feat[y][x] == FEAT_GLYPH) return false;
    if (race_idx <= 0 || race_idx >= z_info->r_max) return false;
    const monster_race *race = &r_info[race_idx];
    if (!race->name) return false;
    // A unique race whose max_num is 0 can never be placed.
    if ((race->flags0 & RF0_UNIQUE) && race->cur_num >= race->max_num) return false;
    return !((race->flags0 & RF0_FORCE_DEPTH) && race->level > p_ptr->depth);
}

// A monster out of its depth makes the level more notable; the cheat option tells of it.
static void note_rating(const monster_race *race)
{
    const char *name = r_name + race->name;
    bool unique = race->flags0 & RF0_UNIQUE;
    bool cheat = op_ptr->opt[OPT_cheat_hear];
    if (race->level > p_ptr->depth) {
        int deeper = race->level - p_ptr->depth;
        // A race of level 25 at depth 20 adds 5 to the rating, or 10 if it is unique.
        rating = static_cast<s16b>(rating + (unique ? 2 * deeper : deeper));
        if (cheat) msg_format(unique ? "Deep Unique (%s)." : "Deep Monster (%s).", name);
    } else if (unique && cheat) {
        msg_format("Unique (%s).", name);
    }
}

// The race's speed, shifted at random by up to a tenth of its energy per game turn for a
// race that is not unique; always a speed the energy table has.
static byte rolled_speed(const monster_race *race)
{
    int speed = std::min<int>(race->speed, SPEED_MAX);
    if (!(race->flags0 & RF0_UNIQUE)) {
        // An energy of 20 gives e = 2 and a shift of -2 to 2; below 10 there is no shift. The
        // speed is capped before this because it indexes the table.
        int e = extract_energy[static_cast<std::size_t>(speed)] / 10;
        if (e) speed += static_cast<int>(Rand_div(static_cast<u32b>(2 * e + 1))) - e;
    }
    return static_cast<byte>(std::clamp(speed, 0, SPEED_MAX));
}

static s16b rolled_hit_points(const monster_race *race)
{
    int h = race->hit_points;
    if (race->flags0 & RF0_UNIQUE) return static_cast<s16b>(h);
    // An eighth of the hit points, rounded, in integer arithmetic: for 100, 1000 / 8 + 5 = 130, so
    // 13, and 14 after the increment. A race with 1 hit point gets no spread at all.
    int spread = (h * 10 / 8 + 5) / 10;
    if (h > 1) spread++;
    return static_cast<s16b>(std::max<int>(Rand_normal(h, spread), 1));
}

bool place_monster_one(int y, int x, int race_idx, bool asleep)
{
    if (!placement_allowed(y, x, race_idx)) return false;
    const monster_race *race = &r_info[race_idx];
    note_rating(race);

    monster_type mon{};
    mon.race_idx = static_cast<s16b>(race_idx);
    // A sleep value of 10 gives a count from 21 to 120. Races with 0 skip the roll and start
    // awake.
    if (asleep && race->sleep) {
        int v = race->sleep;
        mon.sleep_count =
            static_cast<s16b>(2 * v + 1 + static_cast<int>(Rand_div(static_cast<u32b>(10 * v))));
    }
    mon.hp = mon.max_hp = rolled_hit_points(race);
    mon.speed = rolled_speed(race);
    // Random starting energy keeps monsters placed together from moving in lockstep.
    mon.energy = static_cast<byte>(Rand_div(50));
    if (race->flags0 & RF0_FORCE_SLEEP) {
        mon.mflag |= MFLAG_NICE;
        repair_mflag_nice = true;
    }
    return monster_place(y, x, &mon) != 0;
}

// The most monsters one group holds.
static constexpr int GROUP_MAX = 32;

// Neighbours a group grows into, in this order: south, north, east, west, then the
// diagonals south-east, south-west, north-east, north-west.
static constexpr int group_dy[8] = {1, -1, 0, 0, 1, 1, -1, -1};
static constexpr int group_dx[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// The size of a group of the race at the current depth.
static int group_size(const monster_race *race)
{
    int total = 1 + static_cast<int>(Rand_div(13));
    int level = race->level;
    int depth = p_ptr->depth;
    int extra = 0;
    if (level > depth)
        extra = -(1 + static_cast<int>(Rand_div(static_cast<u32b>(level - depth))));
    else if (level < depth)
        extra = 1 + static_cast<int>(Rand_div(static_cast<u32b>(depth - level)));
    // Only the bonus is capped, so the largest total is 13 + 12 = 25. For a race deeper than the
    // level extra is negative, and the clamp below keeps at least 1.
    extra = std::min(extra, 12);
    return std::clamp(total + extra, 1, GROUP_MAX);
}

// The two arrays serve as a queue: n walks the members whose neighbours are being filled, group_n
// is where the next member goes. The group thus spreads outward from its first grid, and stops
// early when no member has room left around it. Testing group_n against total before each
// placement also keeps the arrays within GROUP_MAX.
bool place_monster_group(int y, int x, int race_idx, bool asleep)
{
    int total = group_size(&r_info[race_idx]);
    // place_monster_one raises the rating for each member out of its depth; restoring it leaves
    // only what the first member added.
    s16b old_rating = rating;

    byte group_y[GROUP_MAX];
    byte group_x[GROUP_MAX];
    int group_n = 1;
    group_y[0] = static_cast<byte>(y);
    group_x[0] = static_cast<byte>(x);
    for (int n = 0; n < group_n && group_n < total; n++) {
        for (int i = 0; i < 8 && group_n < total; i++) {
            int my = group_y[n] + group_dy[i];
            int mx = group_x[n] + group_dx[i];
            if (!in_bounds(my, mx) || !grid_open(my, mx)) continue;
            if (!place_monster_one(my, mx, race_idx, asleep)) continue;
            group_y[group_n] = static_cast<byte>(my);
            group_x[group_n] = static_cast<byte>(mx);
            group_n++;
        }
    }
    rating = old_rating;
    return true;
}

bool place_monster_okay(int race_idx)
{
    const monster_race *leader = &r_info[place_monster_idx];
    const monster_race *race = &r_info[race_idx];
    if (race->d_char != leader->d_char) return false;
    if (race->level > leader->level) return false;
    if (race->flags0 & RF0_UNIQUE) return false;
    return race_idx != place_monster_idx;
}

// Draws a race with the filter installed for that one draw.
static int draw_with_hook(mon_num_hook_fn hook, int level)
{
    // The prep call has to follow each change of the hook. The second pair lifts the filter again,
    // which place_monster depends on, as it draws without setting a hook or preparing.
    get_mon_num_hook = hook;
    get_mon_num_prep();
    int race_idx = get_mon_num(level);
    get_mon_num_hook = nullptr;
    get_mon_num_prep();
    return race_idx;
}

// Attempts at a grid for an escort.
static constexpr int ESCORT_TRIES = 50;

static void place_escorts(int y, int x, int leader_idx, bool asleep)
{
    const monster_race *leader = &r_info[leader_idx];
    for (int i = 0; i < ESCORT_TRIES; i++) {
        int ny = 0;
        int nx = 0;
        scatter(&ny, &nx, y, x, 3);
        if (!grid_open(ny, nx)) continue;
        place_monster_idx = leader_idx;
        int escort_idx = draw_with_hook(place_monster_okay, leader->level);
        // The filter stays the same for this leader, so an empty draw ends the escorts instead of
        // using up the remaining tries.
        if (!escort_idx) break;
        place_monster_one(ny, nx, escort_idx, asleep);
        // An escort brings a group if its own race comes in groups or the leader has the plural
        // flag. Going through place_monster_one rather than place_monster_aux means escorts do not
        // bring escorts of their own.
        if ((r_info[escort_idx].flags0 & RF0_FRIENDS) || (leader->flags0 & RF0_ESCORTS))
            place_monster_group(ny, nx, escort_idx, asleep);
    }
}

bool place_monster_aux(int y, int x, int race_idx, bool asleep, bool groups)
{
    if (!place_monster_one(y, x, race_idx, asleep)) return false;
    if (!groups) return true;
    const monster_race *race = &r_info[race_idx];
    // Friends go first and so get the grids next to the leader; escorts scatter over what is left
    // within 3.
    if (race->flags0 & RF0_FRIENDS) place_monster_group(y, x, race_idx, asleep);
    if (race->flags0 & RF0_ESCORT) place_escorts(y, x, race_idx, asleep);
    return true;
}

bool place_monster(int y, int x, int depth, bool asleep, bool groups)
{
    int race_idx = get_mon_num(depth);
    if (!race_idx) return false;
    return place_monster_aux(y, x, race_idx, asleep, groups);
}

// Draws of a random level grid alloc_monster makes.
static constexpr int ALLOC_MONSTER_TRIES = 9999;

bool alloc_monster(int min_dist, bool asleep, int depth)
{
    for (int tries = 0; tries < ALLOC_MONSTER_TRIES; tries++) {
        int y = static_cast<int>(Rand_div(DUNGEON_HGT));
        int x = static_cast<int>(Rand_div(DUNGEON_WID));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_o_idx[y][x] || cave_m_idx[y][x]) continue;
        if (distance(y, x, p_ptr->pos_y, p_ptr->pos_x) <= min_dist) continue;
        // The first fitting grid decides: if no race is drawn or placed there, the search does not
        // go on.
        return place_monster(y, x, depth, asleep, true);
    }
    if (op_ptr->opt[OPT_cheat_xtra] || op_ptr->opt[OPT_cheat_hear])
        msg_print("Warning! Could not allocate a new monster.");
    return false;
}

bool summon_specific_okay(int race_idx)
{
    if (summon_specific_type == SUMMON_ANY) return true;
    const monster_race *race = &r_info[race_idx];
    bool unique = race->flags0 & RF0_UNIQUE;
    // The race's own glyph, whatever the player's display shows.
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
    // From here to SUMMON_HI_DRAGON only the glyph counts, so unique races can answer as well.
    case SUMMON_HI_DEMON: return c == 'U';
    case SUMMON_HI_UNDEAD: return c == 'L' || c == 'V' || c == 'W';
    case SUMMON_HI_DRAGON: return c == 'D';
    case SUMMON_WRAITH: return unique && c == 'W';
    case SUMMON_UNIQUE: return unique;
    case SUMMON_KIN: return !unique && c == summon_kin_type;
    default: return false;
    }
}

// Picks of a grid around the summoner: at distance 1 first, then 2.
static constexpr int SUMMON_TRIES = 20;
static constexpr int SUMMON_NEAR_TRIES = 15;

bool summon_specific(int y1, int x1, int level, int type)
{
    int y = 0;
    int x = 0;
    bool found = false;
    for (int i = 0; i < SUMMON_TRIES && !found; i++) {
        scatter(&y, &x, y1, x1, i < SUMMON_NEAR_TRIES ? 1 : 2);
        // The glyph is ruled out here because place_monster_one would refuse it, wasting the
        // summons after the race was drawn.
        found = grid_open(y, x) && cave_feat[y][x] != FEAT_GLYPH;
    }
    if (!found) return false;

    // Set before the draw, since the filter reads it. For SUMMON_KIN the caller must already have
    // set summon_kin_type.
    summon_specific_type = type;
    // A summons of level 30 at depth 21 draws at 51 / 2 + 5 = 30.
    int race_idx = draw_with_hook(summon_specific_okay, (level + p_ptr->depth) / 2 + 5);
    if (!race_idx) return false;
    return place_monster_aux(y, x, race_idx, false, true);
}

// Picks of a grid next to a breeder.
static constexpr int MULTIPLY_TRIES = 18;

bool multiply_monster(int m_idx)
{
    const monster_type *mon = &mon_list[m_idx];
    for (int i = 0; i < MULTIPLY_TRIES; i++) {
        int y = 0;
        int x = 0;
        scatter(&y, &x, mon->grid_y, mon->grid_x, 1);
        if (!grid_open(y, x)) continue;
        // Only taken grids use up picks; the first open one settles the result, even if the
        // placement is refused there. Groups are off, so one breeding adds one monster at most.
        return place_monster_aux(y, x, mon->race_idx, false, false);
    }
    return false;
}
