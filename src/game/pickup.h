// Taking objects and gold from the floor into the pack.
#pragma once

struct object_type;

// The most objects of a pile that the pickup describes or offers.
inline constexpr int PICKUP_LIST_MAX = 24;

// Whether the object is taken without asking: never below the hit-point warning or when
// the pack cannot take it; then by option pickup_inven (it joins a stack), option
// pickup_always, or an inscription "=g".
bool auto_pickup_okay(const object_type *o);

// Takes all the gold on the player's grid, with one message naming its kinds.
void py_pickup_gold();

// Moves floor object o_idx into the pack; with message, says where it went.
void py_pickup_aux(int o_idx, bool message);

// The pile under the player: mode 0 takes only what is picked up automatically and tells
// what lies there; mode 1 is the pickup command (one object, or a choice among several);
// mode 2 the choice again. Returns the objects picked up.
int py_pickup(int mode);
