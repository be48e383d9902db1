// Harm the elements and disenchantment do to the objects the player carries and wears.
#pragma once

struct object_type;

// Whether the element can harm an object of its class.
bool hates_acid(const object_type *o);
bool hates_elec(const object_type *o);
bool hates_fire(const object_type *o);
bool hates_cold(const object_type *o);

// Whether the element harms the object: it hates the element and does not ignore it. The
// tests inven_damage takes.
bool set_acid_destroy(const object_type *o);
bool set_elec_destroy(const object_type *o);
bool set_fire_destroy(const object_type *o);
bool set_cold_destroy(const object_type *o);

// Harms the pack's objects that pass the test: weapons and armour lose a point of bonus
// with chance perc in 10000, other objects are destroyed one by one with chance perc in
// 100 (a quarter of that for rods). The number of objects destroyed.
int inven_damage(bool (*test)(const object_type *o), int perc);

// Acid strikes one random piece of worn armour, which loses a point of armour bonus unless
// it ignores acid. True when a piece was struck, harmed or not.
bool minus_ac();

// Disenchants one random piece of equipment: its positive bonuses drop. True when an item
// was affected (an artifact that resists counts). The mode is unused.
bool apply_disenchant(int mode);
