// Screen regions, boxes, and the event loop.
#include "ui/region.h"

#include "core/color.h"
#include "core/term.h"
#include "ui/inkey.h"

void region_erase(const region *loc)
{
    int w = loc->width;
    int h = loc->height;
    if (w <= 0 || h <= 0) {
        // Reaches the terminal's edges: Term_erase clips what lies beyond them.
        int tw = 0, th = 0;
        Term_get_size(&tw, &th);
        // One size of zero or less extends both: a region 10 wide and 0 high is blanked across the
        // terminal's full width, not 10 columns.
        w = loc->width <= 0 ? tw - loc->width : tw;
        h = loc->height <= 0 ? th - loc->height : th;
    }
    for (int i = 0; i < h; ++i)
        Term_erase(loc->col, loc->row + i, w);
}

bool region_inside(const region *loc, const ui_event_data *event)
{
    // The far edges are outside: col 5 with width 3 holds columns 5, 6 and 7.
    return event->mouse_x >= loc->col && event->mouse_x < loc->col + loc->width &&
           event->mouse_y >= loc->row && event->mouse_y < loc->row + loc->height;
}

void window_make(int x1, int y1, int x2, int y2)
{
    // The sizes leave out the last column and row, which the border overwrites. x2 must exceed x1
    // and y2 exceed y1, since a size of 0 would make region_erase blank to the terminal's edges.
    const region box = {x1, y1, x2 - x1, y2 - y1};
    region_erase(&box);

    Term_putch(x1, y1, COLOR_WHITE, '+');
    Term_putch(x2, y1, COLOR_WHITE, '+');
    Term_putch(x1, y2, COLOR_WHITE, '+');
    Term_putch(x2, y2, COLOR_WHITE, '+');
    for (int x = x1 + 1; x < x2; ++x) {
        Term_putch(x, y1, COLOR_WHITE, '-');
        Term_putch(x, y2, COLOR_WHITE, '-');
    }
    for (int y = y1 + 1; y < y2; ++y) {
        Term_putch(x1, y, COLOR_WHITE, '|');
        Term_putch(x2, y, COLOR_WHITE, '|');
    }
}

ui_event_data run_event_loop(event_target *target, const ui_event_data *start)
{
    ui_event_data ke{};
    bool start_pending = start != nullptr;

    for (;;) {
        ke = start_pending ? *start : inkey_ex();
        if (ke.type == UE_STOP) break;
        const bool consumed =
            (ke.type & target->event_mask) && target->event_handler(target->event_object, &ke);
        // An event outside event_mask is not skipped: it ends the loop and goes back to the
        // caller.
        if (!consumed) break;
        start_pending = false;
    }

    // Still set only if the loop ended on the start event itself, either refused or a UE_STOP.
    if (start_pending) {
        ke.type = UE_AGAIN;
        ke.key = 255;
    }
    return ke;
}
