// The map's answer to the GE_MAP event: a grid or the whole map drawn on one view.
#pragma once

#include "ui/game_event.h"

// Registered once for the main terminal and once for each map subwindow, with the
// terminal as user data. The point (-1, -1) redraws that view's whole map; any other
// point redraws that grid where the view shows it.
void update_maps(game_event_type type, event_payload *data, void *user);
