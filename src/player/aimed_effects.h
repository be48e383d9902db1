// The player's aimed and surrounding effects: bolts, beams and balls sent in a direction
// (5 for the target), the one-line aimed spells built on them, the effects on the grids
// around the player, and those on every monster in view. Each is true when the player
// noticed anything.
#pragma once

// Aiming.
bool fire_ball(int typ, int dir, int dam, int rad);
bool fire_swarm(int num, int typ, int dir, int dam, int rad);
bool project_hook(int typ, int dir, int dam, int flg);
bool fire_bolt(int typ, int dir, int dam);
bool fire_beam(int typ, int dir, int dam);
// A beam with a chance of prob in 100, else a bolt.
bool fire_bolt_or_beam(int prob, int typ, int dir, int dam);

// Aimed spells.
bool lite_line(int dir);
bool strong_lite_line(int dir);
bool drain_life(int dir, int dam);
bool wall_to_mud(int dir);
bool destroy_door(int dir);
bool disarm_trap(int dir);
bool heal_monster(int dir);
bool speed_monster(int dir);
bool slow_monster(int dir);
bool sleep_monster(int dir);
bool confuse_monster(int dir, int plev);
bool poly_monster(int dir);
bool clone_monster(int dir);
bool fear_monster(int dir, int plev);
bool teleport_monster(int dir);

// The player's grid and its neighbours.
bool door_creation();
bool trap_creation();
bool destroy_doors_touch();
bool sleep_monsters_touch();

// Every monster in the player's view.
bool project_los(int typ, int dam);
bool speed_monsters();
bool slow_monsters();
bool sleep_monsters();
bool confuse_monsters();
bool banish_evil(int dist);
bool turn_undead();
bool dispel_undead(int dam);
bool dispel_evil(int dam);
bool dispel_monsters(int dam);
