// Lists of objects: the pack, equipment and floor lists the item prompt draws over the
// main screen, the pack and equipment subwindows, and the list of visible floor objects.
#pragma once

struct object_type;

// The overlays at the right of the main screen, of the objects the item tester accepts.
void show_inven();
void show_equip();
// Of the first entries (at most 23) of a floor list of object indices; gold too when asked.
void show_floor(const int *floor_list, int floor_num, bool gold);

// The pack and the equipment in the active terminal, one slot a row.
void display_inven();
void display_equip();

// Every different object the player can see on the level, in the active terminal: on the
// main screen page by page, in a subwindow as many as fit.
void display_itemlist();
// The order of that list: known artifacts first, then unaware kinds, then the objects
// worth something, each group by compare_types.
int compare_items(const object_type *a, const object_type *b);
// By class, then subclass.
int compare_types(const object_type *a, const object_type *b);
