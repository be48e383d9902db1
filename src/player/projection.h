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

// The largest radius an explosion takes, and the most grids one projection covers: rings
// 0-9 hold 253 grids in the open, so any larger radius would overflow the list.
inline constexpr int PROJECT_RAD_MAX = 9;
inline constexpr int PROJECT_GRID_MAX = 256;

// The grids one projection covers, in the order the handlers see them: a beam's grids
// from its source on, then the rings of the explosion by distance from the centre. The
// grids of ring d are entries ring[d] to ring[d + 1] - 1; a beam's grids count as ring 0.
struct projection_area {
    int flg; // the flags once the start is chosen
    int start_y, start_x;
    grid_code path[PROJECT_RANGE];
    int path_n; // grids of the path
    int walked; // of them reached: a ball stops in front of a wall
    int centre_y, centre_x;
    int rad; // the radius used
    int grid_n;
    byte grid_y[PROJECT_GRID_MAX];
    byte grid_x[PROJECT_GRID_MAX];
    int ring[PROJECT_RAD_MAX + 2];
};

// Works out what a projection from the source who (-1 the player, a monster index, or 0
// for one that starts on the target) of radius rad toward (y, x) covers, without touching
// anything. A radius above PROJECT_RAD_MAX acts as PROJECT_RAD_MAX.
void project_area(projection_area *area, int who, int rad, int y, int x, int flg);

// Carries one projection of type typ and base damage or power dam from the source who
// toward (y, x): animates it unless the player is blind or PROJECT_NO_DRAW is given, then
// applies it to the covered grids' terrain, objects, monsters and, at most once, the
// player, as the flags ask. True when the player noticed anything.
bool project(int who, int rad, int y, int x, int dam, int typ, int flg);

// The colour a projection of the type is drawn in.
byte spell_color(int typ);
// The glyph of a projection of the type moving from (y, x) to (ny, nx), attribute in the
// high byte and character in the low; the same grid twice asks for the explosion glyph.
u16b bolt_pict(int y, int x, int ny, int nx, int typ);

// The monsters the last projection that affected creatures reached: how many, and the
// grid of the last.
extern int project_m_n;
extern int project_m_x;
extern int project_m_y;

// The handlers of one covered grid at ring distance dist, each true when the player
// noticed what it did: the terrain, the objects lying there, and the monster standing
// there (never the source itself).
bool project_f(int who, int dist, int y, int x, int dam, int typ);
bool project_o(int who, int dist, int y, int x, int dam, int typ);
bool project_m(int who, int dist, int y, int x, int dam, int typ);

// The race a polymorphed monster of race r_idx turns into: one of no unique race within a
// few levels of the old, drawn for the depth; the old race itself for a unique or when
// nothing fits.
int poly_r_idx(int r_idx);

// The projection of type typ and base damage dam from the source who (a monster index;
// the player's own, -1, never hurts the player) on grid (y, x) at ring distance dist,
// applied to the player when the player stands there. Damage is capped at 1600, then
// falls with the distance. True when the player was affected.
bool project_p(int who, int dist, int y, int x, int dam, int typ);
