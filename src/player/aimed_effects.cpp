// The player's aimed and surrounding effects, each one projection (or one per monster in
// view) from the player.
#include "player/aimed_effects.h"

#include "core/check.h"
#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/target.h"

// How far along a direction a ball is aimed: beyond any range, so the path decides.
static constexpr int BALL_REACH = 99;

// The flags of the aimed spells.
static constexpr int BOLT = PROJECT_STOP_AT_MONSTER | PROJECT_CREATURES;
static constexpr int BEAM = PROJECT_BEAM | PROJECT_CREATURES;
static constexpr int LIGHT_BEAM = PROJECT_BEAM | PROJECT_GRIDS | PROJECT_CREATURES;
static constexpr int MUD_BEAM = PROJECT_BEAM | PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_CREATURES;
static constexpr int TERRAIN_BEAM = PROJECT_BEAM | PROJECT_GRIDS | PROJECT_OBJECTS;
static constexpr int TOUCH_TERRAIN = PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_NO_DRAW;
static constexpr int TOUCH_CREATURES = PROJECT_CREATURES | PROJECT_NO_DRAW;

// The grid steps along dir away from the player, or the target's grid for direction 5
// with a usable target; true in the latter case.
static bool aim(int dir, int steps, int *ty, int *tx)
{
    CRV_CHECK(dir >= 0 && dir <= 9);
    if (dir == 5 && target_okay()) {
        s16b col, row;
        target_get(&col, &row);
        *ty = row;
        *tx = col;
        return true;
    }
    *ty = p_ptr->pos_y + steps * ddy[dir];
    *tx = p_ptr->pos_x + steps * ddx[dir];
    return false;
}

bool fire_ball(int typ, int dir, int dam, int rad)
{
    int flg = PROJECT_STOP_AT_MONSTER | PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_CREATURES;
    int ty, tx;
    // At a chosen target the ball flies over whatever stands between.
    if (aim(dir, BALL_REACH, &ty, &tx)) flg &= ~PROJECT_STOP_AT_MONSTER;
    return project(-1, rad, ty, tx, dam, typ, flg);
}

bool fire_swarm(int num, int typ, int dir, int dam, int rad)
{
    int flg = PROJECT_STOP_AT_MONSTER | PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_CREATURES;
    // Aimed once: a first ball that kills the target must not turn the rest on the caster.
    int ty, tx;
    aim(dir, BALL_REACH, &ty, &tx);
    bool noticed = false;
    for (int i = 0; i < num; i++) {
        if (project(-1, rad, ty, tx, dam, typ, flg)) noticed = true;
    }
    return noticed;
}

bool project_hook(int typ, int dir, int dam, int flg)
{
    int ty, tx;
    aim(dir, 1, &ty, &tx);
    return project(-1, 0, ty, tx, dam, typ, flg | PROJECT_PAST_TARGET);
}

bool fire_bolt(int typ, int dir, int dam)
{
    return project_hook(typ, dir, dam, BOLT);
}

bool fire_beam(int typ, int dir, int dam)
{
    return project_hook(typ, dir, dam, BEAM);
}

bool fire_bolt_or_beam(int prob, int typ, int dir, int dam)
{
    if (static_cast<int>(Rand_div(100)) < prob) return fire_beam(typ, dir, dam);
    return fire_bolt(typ, dir, dam);
}

// clang-format off
bool lite_line(int dir) { return project_hook(GF_LIGHT_WEAK, dir, damroll(6, 8), LIGHT_BEAM); }
bool strong_lite_line(int dir) { return project_hook(GF_LIGHT, dir, damroll(10, 8), LIGHT_BEAM); }
bool drain_life(int dir, int dam) { return project_hook(GF_DRAIN_LIFE, dir, dam, BOLT); }
bool wall_to_mud(int dir) { return project_hook(GF_KILL_WALL, dir, 21 + static_cast<int>(Rand_div(30)), MUD_BEAM); }
bool destroy_door(int dir) { return project_hook(GF_KILL_DOOR, dir, 0, TERRAIN_BEAM); }
bool disarm_trap(int dir) { return project_hook(GF_KILL_TRAP, dir, 0, TERRAIN_BEAM); }
bool heal_monster(int dir) { return project_hook(GF_MON_HEAL, dir, damroll(4, 6), BOLT); }
bool speed_monster(int dir) { return project_hook(GF_MON_HASTE, dir, p_ptr->level, BOLT); }
bool slow_monster(int dir) { return project_hook(GF_MON_SLOW, dir, p_ptr->level, BOLT); }
bool sleep_monster(int dir) { return project_hook(GF_MON_SLEEP, dir, p_ptr->level, BOLT); }
bool confuse_monster(int dir, int plev) { return project_hook(GF_MON_CONFUSE, dir, plev, BOLT); }
bool poly_monster(int dir) { return project_hook(GF_MON_POLY, dir, p_ptr->level, BOLT); }
bool clone_monster(int dir) { return project_hook(GF_MON_CLONE, dir, 0, BOLT); }
bool fear_monster(int dir, int plev) { return project_hook(GF_TURN_ALL, dir, plev, BOLT); }
bool teleport_monster(int dir) { return project_hook(GF_AWAY_ALL, dir, 100, BEAM); }
// clang-format on

// A projection on the player's grid and its neighbours.
static bool touch(int typ, int dam, int flg)
{
    return project(-1, 1, p_ptr->pos_y, p_ptr->pos_x, dam, typ, flg);
}

bool door_creation()
{
    return touch(GF_MAKE_DOOR, 0, TOUCH_TERRAIN);
}

bool trap_creation()
{
    return touch(GF_MAKE_TRAP, 0, TOUCH_TERRAIN);
}

bool destroy_doors_touch()
{
    return touch(GF_KILL_DOOR, 0, TOUCH_TERRAIN);
}

bool sleep_monsters_touch()
{
    return touch(GF_MON_SLEEP, p_ptr->level, TOUCH_CREATURES);
}

bool project_los(int typ, int dam)
{
    bool noticed = false;
    for (int i = 1; i < mon_max; i++) {
        const monster_type *mon = &mon_list[i];
        if (!mon->race_idx) continue;
        int y = mon->grid_y, x = mon->grid_x;
        if (!(cave_info[y][x] & INFO_VIEW)) continue;
        if (project(-1, 0, y, x, dam, typ, PROJECT_FROM_TARGET | PROJECT_CREATURES | PROJECT_NO_DRAW))
            noticed = true;
    }
    return noticed;
}

// clang-format off
bool speed_monsters() { return project_los(GF_MON_HASTE, p_ptr->level); }
bool slow_monsters() { return project_los(GF_MON_SLOW, p_ptr->level); }
bool sleep_monsters() { return project_los(GF_MON_SLEEP, p_ptr->level); }
bool confuse_monsters() { return project_los(GF_MON_CONFUSE, p_ptr->level); }
bool banish_evil(int dist) { return project_los(GF_AWAY_EVIL, dist); }
bool turn_undead() { return project_los(GF_TURN_UNDEAD, p_ptr->level); }
bool dispel_undead(int dam) { return project_los(GF_DISP_UNDEAD, dam); }
bool dispel_evil(int dam) { return project_los(GF_DISP_EVIL, dam); }
bool dispel_monsters(int dam) { return project_los(GF_DISP_ALL, dam); }
// clang-format on
