// The subwindows that show the pack and the equipment, and the visible objects.
#pragma once

#include "ui/game_event.h"

// The pack and equipment windows show each other's list.
extern bool flip_inven;

// Swaps what the pack and equipment windows show and redraws them at once.
void toggle_inven_equip();
// Handlers of the inventory, equipment and item-list events; user is the window's
// terminal.
void update_inven_subwindow(game_event_type type, event_payload *data, void *user);
void update_equip_subwindow(game_event_type type, event_payload *data, void *user);
void update_itemlist_subwindow(game_event_type type, event_payload *data, void *user);
