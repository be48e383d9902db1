// Full identification of one object, wherever it is.
#pragma once

struct object_type;

// Identifies the object in the slot (a negative slot: the floor object -slot): its kind
// becomes aware and it known, and the player is told where it is.
void do_ident_item(int slot, object_type *o);
