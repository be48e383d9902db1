// The store screen: buying, selling, examining and a few pack commands inside a store or
// the home.
#pragma once

struct object_type;

// Visits the store whose entrance the player stands on.
void do_cmd_store();
// How many pack objects (slots 0-22) the object would stack with.
int find_inven(const object_type *o);
