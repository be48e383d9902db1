// The player's attacks: blows against a monster beside the player, firing the launcher's
// ammunition and throwing any object.
#pragma once

struct object_type;

// The percent chance that a thrown or fired object breaks: never an artifact.
int breakage_chance(const object_type *o);

// All the player's blows against the monster on the grid (walking into it).
void py_attack(int y, int x);

// The commands: fire one piece of ammunition, throw one object. A cancelled prompt costs
// no energy.
void do_cmd_fire();
void do_cmd_throw();
