// The wall clock.
#include "core/clock.h"

std::time_t wall_clock_system()
{
    return std::time(nullptr);
}

wall_clock_fn wall_clock_hook = wall_clock_system;

std::time_t wall_clock()
{
    return wall_clock_hook();
}

bool wall_clock_local(std::time_t t, std::tm *out)
{
    // The game runs on one thread, so the shared result of localtime is safe to copy.
    const std::tm *local = std::localtime(&t);
    if (!local) {
        *out = std::tm{};
        return false;
    }
    *out = *local;
    return true;
}
