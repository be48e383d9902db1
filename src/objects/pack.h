// The player's pack and equipment: one array of object records in fixed slots.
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
