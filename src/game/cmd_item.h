// The item commands: wearing, taking off, inscribing, destroying and examining objects,
// and the pack and equipment lists.
#pragma once

struct object_type;

// Shows the pack or the equipment until a key; that key is left in command_new (0 for
// Escape), so that a caller can run it next.
void do_cmd_inven();
void do_cmd_equip();
// Wears or wields a pack or floor object.
void do_cmd_wield();
// Takes off a worn object that is not cursed.
void do_cmd_takeoff();
// Inscribes an object, or takes its inscription away.
void do_cmd_inscribe();
void do_cmd_uninscribe();
// Destroys part or all of a stack, or with "!" every squelched object; artifacts resist
// and give a feeling away. Costs no time.
void do_cmd_destroy();
// Shows everything the player knows of an object.
void do_cmd_observe();
// The object's information on a screen of its own until a key; full is the whole of it.
void object_info_screen(const object_type *o, bool full);
