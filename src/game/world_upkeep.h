// The world's upkeep between the actors' turns: what happens on its own as time passes.
#pragma once

#include "core/types.h"

struct object_type;

// The world works on every tenth game turn, once a player turn at the normal speed.
inline constexpr s32b WORLD_PERIOD = 10;
// Dusk and dawn come every half day of the town's clock.
inline constexpr s32b HALF_DAY = 50000;
inline constexpr s32b AMBIENT_PERIOD = 25000;
inline constexpr s32b STORE_PERIOD = 10000;
inline constexpr s32b MONSTER_REGEN_PERIOD = 100;
inline constexpr s32b DIGESTION_PERIOD = 100;
inline constexpr int STORE_SHUFFLE_CHANCE = 25; // 1 in this many store upkeeps
inline constexpr int WANDERER_CHANCE = 160;     // 1 in this many world turns
inline constexpr int WANDERER_MIN_DISTANCE = 25;
inline constexpr int FOOD_GORGED = 15000; // and more: 100 lost each world turn
inline constexpr int FOOD_FULL_RATE = 1000;
inline constexpr int FOOD_WEAK = 500; // below: fainting
inline constexpr int FOOD_FAINT_CHANCE = 10;
inline constexpr int FOOD_STARVE = 100;    // below: starvation damage
inline constexpr int REGEN_HP_FULL = 197;  // food 1000 and more
inline constexpr int REGEN_HP_WEAK = 98;   // food 500 to 999
inline constexpr int REGEN_HP_HUNGRY = 33; // food 100 to 499
inline constexpr int REGEN_SP = 197;
inline constexpr u32b REGEN_HP_BASE = 1442; // added to every hit-point gain, in 65536ths
inline constexpr u32b REGEN_SP_BASE = 524;
inline constexpr int CUT_NEVER_HEALS = 1000; // a cut above this stays

// Runs on every game turn and does its work on every tenth.
void process_world();
// The sound of the surroundings: day or night in the town, a deeper hum further down.
void play_ambient_sound();

// Adds percent 65536ths of the maximum (and a small base) to the hit points or the mana,
// carrying the fraction from call to call.
void regenhp(int percent);
void regenmana(int percent);
// Heals every wounded monster by a hundredth of its maximum, at least 1, twice that for
// the races that regenerate.
void regen_monsters();
// Counts every timed effect down: poison and stun by the constitution's recovery, a cut
// too unless it is too deep ever to heal.
void decrease_timeouts();
// Counts the devices down: equipment, rods in the pack by how many of a stack charge, and
// rods on the floor.
void recharge_objects();
// Tells the player a device inscribed "!!" is ready again: all of a stack, or one of it.
void recharged_notice(const object_type *o, bool all);
// The rods of a stack still charging: each takes its kind's recharge time (at least one
// turn) of the shared timeout.
int rods_charging(const object_type *o);
