// Objects on the floor: placing one on a grid, letting one fall near a grid, and the small
// operations on one floor record.
#pragma once

struct object_type;

// The most objects a grid's pile holds.
inline constexpr int MAX_FLOOR_STACK = 23;

// The oldest object of the grid's pile that squelch hides, or 0.
int floor_get_idx_oldest_squelched(int y, int x);
// Puts a copy of o on the grid, merged into a stack there or as the new head of the pile:
// the index of the record that holds it, or 0 when it could not be placed.
int floor_carry(int y, int x, const object_type *o);
// Lets a copy of o fall on or near the grid, breaking with chance percent (0 or -1 never);
// breakage and loss are reported here.
void drop_near(const object_type *o, int chance, int y, int x);

// "There are %d charges remaining." for a known staff or wand on the floor.
void floor_item_charges(int item);
// "You see %s." with the object's full name.
void floor_item_describe(int item);
// Adds n to the record's number, kept within 0-255.
void floor_item_increase(int item, int n);
// Frees the record once its number is 0.
void floor_item_optimize(int item);
