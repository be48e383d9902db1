// The subwindows that show the pack and the equipment, and the visible objects.
#pragma once

#include "core/types.h"
#include "ui/game_event.h"

// The pack and equipment windows show each other's list.
extern bool flip_inven;

// Swaps what the pack and equipment windows show and redraws them at once.
void toggle_inven_equip();

// Takes n subwindow flag words (n at most 8) into window_flag, for each window whose
// terminal exists. The main window, terminal 0, shows no subwindow and keeps none.
void subwindows_set_flags(const u32b *words, int n);
// Handlers of the inventory, equipment and item-list events; user is the window's
// terminal.
void update_inven_subwindow(game_event_type type, event_payload *data, void *user);
void update_equip_subwindow(game_event_type type, event_payload *data, void *user);
void update_itemlist_subwindow(game_event_type type, event_payload *data, void *user);
// The overhead subwindow's handler: the whole level scaled down into the window.
void update_minimap_subwindow(game_event_type type, event_payload *data, void *user);
