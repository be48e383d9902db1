// Screen regions, boxes, and the event loop that drives menus and other screens.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"

// A rectangle of the active terminal. A width or height of zero or less is no size but
// a distance from the terminal's edge; region_erase and menu_layout resolve it, each in
// its own way, and region_inside takes it as it stands (containing nothing).
struct region {
    int col, row;
    int width, height;
};

// The whole screen of the active terminal, whatever its size.
inline constexpr region SCREEN_REGION = {0, 0, 0, 0};

// Blanks the region. With a size of zero or less, everything from the top-left cell to
// the terminal's right and bottom edges is blanked.
void region_erase(const region *loc);
// The event's mouse cell lies inside the region, sizes taken as they stand.
bool region_inside(const region *loc, const ui_event_data *event);
// A white box of "+", "-" and "|" with corners at the two cells, its inside blanked.
void window_make(int x1, int y1, int x2, int y2);

// Something that run_event_loop offers input to: a handler, the object it works on, and
// the event kinds it wants. Screens derive their records from it.
struct event_target {
    // True when it consumed the event; never called for kinds outside event_mask.
    bool (*event_handler)(void *object, const ui_event_data *event);
    void *event_object;
    u32b event_mask;
};

// Offers events to the target, the start event (when given) first and then input, until
// one is not consumed, and returns that one. A UE_STOP ends the loop at once. When the
// start event was never consumed the result is UE_AGAIN with key 255 and the other
// fields of the last event.
ui_event_data run_event_loop(event_target *target, const ui_event_data *start);
