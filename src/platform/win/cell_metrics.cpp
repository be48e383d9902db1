// Pixel and cell arithmetic of the windows.
#include "platform/win/cell_metrics.h"

#include <algorithm>

#include "platform/win/window_settings.h"

// Turns pixels into whole cells by truncating division, with cell sizes raised to 1 so neither
// division can hit zero.
int cell_of_pixel(int p, int cell_size)
{
    return p / std::max(cell_size, 1);
}

int cells_in_client(int client, int border, int cell_size, int least)
{
    const int n = (client - border) / std::max(cell_size, 1);
    return std::clamp(n, std::max(least, 1), TERM_CELLS_MAX);
}
