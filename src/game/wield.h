// Wearing and wielding, and the pack's overflow slot emptied before each command.
#pragma once

struct object_type;

// Wears one object of a pack stack (item 0 or more) or a floor stack (item negative) in
// its slot, taking off what was there; the caller has checked it can be worn.
void wield_item(object_type *o, int item);
// Drops the object in the overflow slot at the player's feet, with the messages.
void pack_overflow();
