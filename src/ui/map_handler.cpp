// The GE_MAP handler of the map views.
#include "ui/map_handler.h"

#include "core/term.h"
#include "world/map_draw.h"

void update_maps(game_event_type, event_payload *data, void *user)
{
    term *t = static_cast<term *>(user);
    if (data->point.x == -1 && data->point.y == -1) {
        // Each view has its own handler, so each redraws only itself.
        prt_map_view(t);
    } else {
        map_draw_grid(t, data->point.y, data->point.x);
    }
}
