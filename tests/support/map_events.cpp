// The counting GE_MAP handler.
#include "support/map_events.h"

#include <algorithm>

#include "ui/game_event.h"
#include "world/grid.h"

// Tallies map redraw signals: the constructor registers the handler with the counter's own address
// as user data, the handler casts that back and calls count(), and the destructor removes the same
// pair, so a counter must stay at one address while it lives.
static void map_handler(game_event_type, event_payload *data, void *user)
{
    static_cast<map_event_counter *>(user)->count(data->point.x, data->point.y);
}

map_event_counter::map_event_counter() : per_grid_(DUNGEON_HGT * DUNGEON_WID, 0)
{
    event_add_handler(GE_MAP, map_handler, this);
}

map_event_counter::~map_event_counter()
{
    event_remove_handler(GE_MAP, map_handler, this);
}

void map_event_counter::count(int x, int y)
{
    total++;
    if (x == -1 && y == -1) {
        whole_map++;
    } else if (in_bounds(y, x)) {
        // Row by row, so y = 3, x = 4 is slot 3 * DUNGEON_WID + 4. Any other point off the level
        // adds to total alone.
        per_grid_[y * DUNGEON_WID + x]++;
    }
}

int map_event_counter::at(int y, int x) const
{
    return per_grid_[y * DUNGEON_WID + x];
}

int map_event_counter::grids() const
{
    return static_cast<int>(std::count_if(per_grid_.begin(), per_grid_.end(), [](int n) { return n > 0; }));
}

void map_event_counter::clear()
{
    total = whole_map = 0;
    std::fill(per_grid_.begin(), per_grid_.end(), 0);
}
