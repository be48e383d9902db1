// The pack and equipment lists, destroying objects, and the screen that tells what the
// player knows of an object.
#pragma once

struct object_type;

// Shows the pack or the equipment until a key; that key is left in command_new (0 for
// Escape), so that a caller can run it next.
void do_cmd_inven();
void do_cmd_equip();
// Destroys part or all of a stack, or with "!" every squelched object; artifacts resist
// and give a feeling away. Costs no time.
void do_cmd_destroy();
// The object's information on a screen of its own until a key; full is the whole of it.
void object_info_screen(const object_type *o, bool full);
