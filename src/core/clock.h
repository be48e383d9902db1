// The wall clock: the moment a character dies and the date its score carries. Tests
// replace the hook to fix the time.
#pragma once

#include <ctime>

// The current time; never null. Starts as wall_clock_system.
using wall_clock_fn = std::time_t (*)();
extern wall_clock_fn wall_clock_hook;

// The system's own clock.
std::time_t wall_clock_system();

// The value of wall_clock_hook.
std::time_t wall_clock();
// The local calendar time of t; false (out zeroed) when the platform cannot convert it.
bool wall_clock_local(std::time_t t, std::tm *out);
