// Magic mapping, detection, warding and stair creation.
#include "player/detection.h"

#include <algorithm>

#include "core/rand.h"
#include "game/disturb.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/gen_tunnel.h"
#include "world/grid.h"
#include "world/mon_update.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/terrain.h"
#include "world/trap.h"

namespace {

// How far the detections reach from the player.
constexpr int DETECT_DIST_Y = 22;
constexpr int DETECT_DIST_X = 40;
// The deepest level, where no staircase may lead further down.
constexpr int MAX_DEPTH = 127;

// The area around the player: grids y1 <= y < y2 and x1 <= x < x2 are examined (the inner
// ones only), while objects and monsters are found up to y2 and x2 inclusive.
struct detect_bounds {
    int y1, y2, x1, x2;

    // The examined grids, clipped to the inside of the level's outer wall.
    int grid_top() const { return std::max(y1, 1); }
    int grid_bottom() const { return std::min(y2, DUNGEON_HGT - 1); }
    int grid_left() const { return std::max(x1, 1); }
    int grid_right() const { return std::min(x2, DUNGEON_WID - 1); }

    bool holds(int y, int x) const { return y >= y1 && y <= y2 && x >= x1 && x <= x2; }
};

detect_bounds detect_area()
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    return {std::max(py - DETECT_DIST_Y, 0), py + DETECT_DIST_Y, std::max(px - DETECT_DIST_X, 0),
            px + DETECT_DIST_X};
}

// Runs f on each examined grid of the area.
template <typename F> void for_each_detect_grid(const detect_bounds &b, F f)
{
    for (int y = b.grid_top(); y < b.grid_bottom(); y++)
        for (int x = b.grid_left(); x < b.grid_right(); x++)
            f(y, x);
}

// Remembers the grid and redraws it.
void memorize(int y, int x)
{
    cave_info[y][x] |= INFO_MARK;
    lite_spot(y, x);
}

bool is_door(int feat)
{
    return feat == FEAT_OPEN_DOOR || feat == FEAT_BROKEN_DOOR ||
           (feat >= FEAT_CLOSED_DOOR && feat <= FEAT_STUCK_DOOR_LAST);
}

bool is_stair(int feat)
{
    return feat == FEAT_UP_STAIR || feat == FEAT_DOWN_STAIR;
}

bool is_known_trap(int feat)
{
    return feat >= FEAT_TRAP_FIRST && feat <= FEAT_TRAP_LAST;
}

// Notices each floor object of the area that passes the test; whether any of those
// noticed is one squelch leaves shown.
template <typename F> bool detect_floor_objects(F wanted)
{
    const detect_bounds b = detect_area();
    bool found = false;
    for (int i = 1; i < o_max; i++) {
        object_type *o = &o_list[i];
        if (!o->k_idx || o->held_by_monster || !b.holds(o->y, o->x) || !wanted(o)) continue;
        o->marked = 1;
        lite_spot(o->y, o->x);
        if (!squelch_hide_item(o)) found = true;
    }
    return found;
}

bool is_magic_object(const object_type *o)
{
    switch (o->tval) {
    case TV_AMULET:
    case TV_RING:
    case TV_STAFF:
    case TV_WAND:
    case TV_ROD:
    case TV_SCROLL:
    case TV_POTION:
    case TV_BOOK:
    case TV_PRAYER_BOOK: return true;
    default: break;
    }
    return o->name1 || o->name2 || o->to_ac > 0 || o->to_hit + o->to_dam > 0;
}

// Shows, until the player's next turn, each monster of the area whose race has the flag
// of the given word (or lacks it, with lacking); learn teaches the race the flag.
bool detect_monsters(int word, u32b flag, bool lacking, bool learn)
{
    const detect_bounds b = detect_area();
    bool found = false;
    for (int i = 1; i < mon_max; i++) {
        monster_type *m = &mon_list[i];
        if (!m->race_idx || !b.holds(m->grid_y, m->grid_x)) continue;
        const monster_race *race = &r_info[m->race_idx];
        const u32b words[3] = {race->flags0, race->flags1, race->flags2};
        if (((words[word] & flag) != 0) == lacking) continue;
        if (learn) {
            l_list[m->race_idx].known_flags[word] |= flag;
            if (p_ptr->monster_race_idx == m->race_idx) p_ptr->redraw |= PR_MONSTER;
        }
        repair_mflag_show = repair_mflag_mark = true;
        m->mflag |= MFLAG_SHOW | MFLAG_MARK;
        update_mon(i, false);
        found = true;
    }
    return found;
}

// The message of a detection: what was found, or with aware that nothing was.
bool report(bool found, bool aware, const char *presence, const char *none)
{
    if (found)
        msg_print(presence);
    else if (aware)
        msg_print(none);
    return found;
}

} // namespace

void map_area()
{
    for_each_detect_grid(detect_area(), [](int y, int x) {
        if (cave_feat[y][x] >= FEAT_SECRET_DOOR) return;
        // Doors, stairs, glyphs and traps are remembered, plain floor is not.
        if (cave_feat[y][x] > FEAT_HIDDEN_TRAP) memorize(y, x);
        for (int yy = y - 1; yy <= y + 1; yy++)
            for (int xx = x - 1; xx <= x + 1; xx++)
                if (cave_feat[yy][xx] >= FEAT_SECRET_DOOR) memorize(yy, xx);
    });
}

// Finding no traps is said whether or not the caller knows what it cast: the edge of the
// searched area shows on the map either way.
bool detect_traps([[maybe_unused]] bool aware)
{
    const detect_bounds b = detect_area();
    bool found = false;
    for_each_detect_grid(b, [&found](int y, int x) {
        if (cave_feat[y][x] == FEAT_HIDDEN_TRAP) pick_trap(y, x);
        if (is_known_trap(cave_feat[y][x])) {
            cave_info[y][x] |= INFO_MARK;
            found = true;
        }
        cave_info2[y][x] |= INFO2_DTRAP;
    });
    // The area and the grids around it show the new edge; none of them off the level.
    for (int y = std::max(b.y1 - 1, 0); y <= std::min(b.y2, DUNGEON_HGT - 1); y++)
        for (int x = std::max(b.x1 - 1, 0); x <= std::min(b.x2, DUNGEON_WID - 1); x++)
            lite_spot(y, x);
    msg_print(found ? "You sense the presence of traps!" : "You sense no traps.");
    p_ptr->redraw |= PR_DTRAP;
    return true;
}

bool detect_doorstairs(bool aware)
{
    bool doors = false, stairs = false;
    for_each_detect_grid(detect_area(), [&](int y, int x) {
        if (cave_feat[y][x] == FEAT_SECRET_DOOR) place_closed_door(y, x);
        if (is_door(cave_feat[y][x])) {
            memorize(y, x);
            doors = true;
        } else if (is_stair(cave_feat[y][x])) {
            memorize(y, x);
            stairs = true;
        }
    });
    if (doors && stairs)
        msg_print("You sense the presence of doors and stairs!");
    else if (doors)
        msg_print("You sense the presence of doors!");
    else if (stairs)
        msg_print("You sense the presence of stairs!");
    else if (aware)
        msg_print("You sense no doors or stairs.");
    return doors || stairs;
}

bool detect_treasure(bool aware)
{
    bool gold = false;
    for_each_detect_grid(detect_area(), [&gold](int y, int x) {
        // A vein's hidden treasure lies two features before the same vein's visible one.
        if (cave_feat[y][x] == FEAT_MAGMA_HIDDEN_GOLD || cave_feat[y][x] == FEAT_QUARTZ_HIDDEN_GOLD)
            cave_feat[y][x] = static_cast<byte>(cave_feat[y][x] + 2);
        if (cave_feat[y][x] == FEAT_MAGMA_GOLD || cave_feat[y][x] == FEAT_QUARTZ_GOLD) {
            memorize(y, x);
            gold = true;
        }
    });
    const bool objects = detect_floor_objects([](const object_type *) { return true; });
    if (gold) msg_print("You sense the presence of buried treasure!");
    if (objects) msg_print("You sense the presence of objects!");
    if (!gold && !objects && aware) msg_print("You sense no treasure or objects.");
    return gold || objects;
}

bool detect_objects_magic(bool aware)
{
    return report(detect_floor_objects(is_magic_object), aware, "You sense the presence of magic objects!",
                  "You sense no magic objects.");
}

bool detect_monsters_normal(bool aware)
{
    return report(detect_monsters(1, RF1_INVISIBLE, true, false), aware,
                  "You sense the presence of monsters!", "You sense no monsters.");
}

bool detect_monsters_invis(bool aware)
{
    return report(detect_monsters(1, RF1_INVISIBLE, false, true), aware,
                  "You sense the presence of invisible creatures!", "You sense no invisible creatures.");
}

bool detect_monsters_evil(bool aware)
{
    return report(detect_monsters(2, RF2_EVIL, false, true), aware,
                  "You sense the presence of evil creatures!", "You sense no evil creatures.");
}

bool detect_all(bool aware)
{
    detect_traps(aware);
    detect_doorstairs(aware);
    detect_treasure(aware);
    detect_monsters_invis(aware);
    detect_monsters_normal(aware);
    return true;
}

void warding_glyph()
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    if (cave_feat[py][px] != FEAT_FLOOR) {
        msg_print("There is no clear floor on which to cast the spell.");
        return;
    }
    cave_set_feat(py, px, FEAT_GLYPH);
}

void stair_creation()
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    if (!cave_valid_bold(py, px)) {
        msg_print("The object resists the spell.");
        return;
    }
    delete_object(py, px);
    int stair;
    if (!p_ptr->depth)
        stair = FEAT_DOWN_STAIR;
    else if (is_quest(p_ptr->depth) || p_ptr->depth >= MAX_DEPTH)
        stair = FEAT_UP_STAIR;
    else
        stair = Rand_div(100) < 50 ? FEAT_DOWN_STAIR : FEAT_UP_STAIR;
    cave_set_feat(py, px, stair);
}
