// The player's pack and equipment: one array of object records in fixed slots.
#pragma once

struct object_type;

// Slots of inventory: 0-22 the pack, INVEN_PACK the overflow slot, then the equipment.
inline constexpr int INVEN_PACK = 23;
inline constexpr int INVEN_WIELD = 24; // the first equipment slot
inline constexpr int INVEN_TOTAL = 36;

// INVEN_TOTAL records, allocated at start-up; null before.
extern object_type *inventory;
