// Projections: the types of element or effect every bolt, beam, ball, breath and area
// effect carries, the flags that shape its flight, and the handlers that apply it to what
// stands on a grid.
#pragma once

#include "core/types.h"
#include "world/project_path.h"

// Projection types. The numbers missing from the list name nothing and have no effect.
enum : int {
    GF_ARROW = 2,
    GF_MISSILE = 3,
    GF_MANA = 4,
    GF_HOLY_ORB = 5,
    GF_LIGHT_WEAK = 6,
    GF_DARK_WEAK = 7,
    GF_WATER = 8,
    GF_PLASMA = 9,
    GF_METEOR = 10,
    GF_ICE = 11,
    GF_GRAVITY = 12,
    GF_INERTIA = 13,
    GF_FORCE = 14,
    GF_TIME = 15,
    GF_ACID = 16,
    GF_ELEC = 17,
    GF_FIRE = 18,
    GF_COLD = 19,
    GF_POIS = 20,
    GF_LIGHT = 22,
    GF_DARK = 23,
    GF_CONFUSION = 25,
    GF_SOUND = 26,
    GF_SHARD = 27,
    GF_NEXUS = 28,
    GF_NETHER = 29,
    GF_CHAOS = 30,
    GF_DISEN = 31,
    GF_KILL_WALL = 33,
    GF_KILL_DOOR = 34,
    GF_KILL_TRAP = 35,
    GF_MAKE_DOOR = 37,
    GF_MAKE_TRAP = 38,
    GF_AWAY_UNDEAD = 41,
    GF_AWAY_EVIL = 42,
    GF_AWAY_ALL = 43,
    GF_TURN_UNDEAD = 44,
    GF_TURN_EVIL = 45,
    GF_TURN_ALL = 46,
    GF_DISP_UNDEAD = 47,
    GF_DISP_EVIL = 48,
    GF_DISP_ALL = 49,
    GF_MON_CLONE = 51,
    GF_MON_POLY = 52,
    GF_MON_HEAL = 53,
    GF_MON_HASTE = 54,
    GF_MON_SLOW = 55,
    GF_MON_CONFUSE = 56,
    GF_MON_SLEEP = 57,
    GF_DRAIN_LIFE = 58,
};

// Projection flags; PROJECT_PAST_TARGET (0x04) and PROJECT_STOP_AT_MONSTER (0x08) come
// with the paths.
inline constexpr int PROJECT_FROM_TARGET = 0x01; // starts on the target grid, no flight
inline constexpr int PROJECT_BEAM = 0x02;        // every grid of the path, the start included
inline constexpr int PROJECT_GRIDS = 0x10;       // affects terrain
inline constexpr int PROJECT_OBJECTS = 0x20;     // affects floor objects
inline constexpr int PROJECT_CREATURES = 0x40;   // affects monsters, then the player
inline constexpr int PROJECT_NO_DRAW = 0x80;     // no animation

// The monsters the last projection that affected creatures reached: how many, and the
// grid of the last.
extern int project_m_n;
extern int project_m_x;
extern int project_m_y;

// The projection of type typ and base damage dam from the source who (a monster index;
// the player's own, -1, never hurts the player) on grid (y, x) at ring distance dist,
// applied to the player when the player stands there. Damage is capped at 1600, then
// falls with the distance. True when the player was affected.
bool project_p(int who, int dist, int y, int x, int dam, int typ);
