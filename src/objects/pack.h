// The player's pack and equipment: one array of object records in fixed slots, the letters
// and uses of the slots, carrying, taking off and dropping, and keeping the pack in order.
#pragma once

struct object_type;

// Slots of inventory: 0-22 the pack, INVEN_PACK the overflow slot, then the equipment.
inline constexpr int INVEN_PACK = 23;
inline constexpr int INVEN_WIELD = 24; // the first equipment slot: the weapon
inline constexpr int INVEN_BOW = 25;
inline constexpr int INVEN_LEFT = 26; // rings
inline constexpr int INVEN_RIGHT = 27;
inline constexpr int INVEN_NECK = 28;
inline constexpr int INVEN_LIGHT = 29;
inline constexpr int INVEN_BODY = 30;
inline constexpr int INVEN_OUTER = 31; // cloak
inline constexpr int INVEN_ARM = 32;   // shield
inline constexpr int INVEN_HEAD = 33;
inline constexpr int INVEN_HANDS = 34;
inline constexpr int INVEN_FEET = 35;
inline constexpr int INVEN_TOTAL = 36;

// INVEN_TOTAL records, allocated at start-up; null before.
extern object_type *inventory;

// The item tester: which objects the next item prompt or list offers. The prompt clears
// it after use.
extern bool item_tester_full;                          // offer everything
extern int item_tester_tval;                           // 0, or the one class offered
extern bool (*item_tester_hook)(const object_type *o); // null, or a filter

// Whether the tester offers the object: never an empty record or gold unless everything
// is offered.
bool item_tester_okay(const object_type *o);

// The letter of a slot: 'a' on for the pack, and again 'a' on for the equipment.
char index_to_label(int slot);
// How the slot is used: "Wielding", "On left hand", "In pack"...
const char *mention_use(int slot);
// The pack slot 0-23 holding an object for a lower-case letter, else -1.
int label_to_inven(int c);
// The equipment slot 24-35 holding an object for a lower-case letter, else -1.
int label_to_equip(int c);
// The same as a phrase after "you are": "attacking monsters with", "carrying in your pack"...
const char *describe_use(int slot);

// The equipment slot the object is worn in, or -1: a ring goes to the right hand while it
// is free, else the left.
int wield_slot(const object_type *o);
// Whether the object's class can be worn or wielded (ammunition included).
bool wearable_p(const object_type *o);

// "You have %d charges remaining." for a known staff or wand in the slot.
void inven_item_charges(int slot);
// What remains in the slot: "You have ..." or, for a known artifact gone, "You no longer
// have ...".
void inven_item_describe(int slot);
// Adds n to the slot's number (kept within 0-255), keeping the weight and the pending work.
void inven_item_increase(int slot, int n);
// Empties a slot whose number is 0; the pack closes the gap.
void inven_item_optimize(int slot);
// Takes amount away from an item prompt's choice (a pack slot, or a floor object's index
// negated) with the message of what is left, and clears the record once none is.
void item_use_up(int item, int amount);
// Whether the pack can take the object: room for another stack, or a stack it joins.
bool inven_carry_okay(const object_type *o);
// Whether a pack stack would take the object.
bool inven_stack_okay(const object_type *o);
// Adds a copy of o to the pack, joining a stack or at its place in the pack order; into
// the overflow slot unsorted when the pack is full. The slot, or -1 when even that is taken.
int inven_carry(object_type *o);
// Moves amount objects of an equipment slot into the pack; the new slot, or -1 for an
// amount of 0 or less (nothing changes).
int inven_takeoff(int slot, int amount);
// Drops amount objects of a slot next to the player.
void inven_drop(int slot, int amount);
// Merges stacks that have become similar, and banks gold.
void combine_pack();
// Restores the pack order.
void reorder_pack();
