// Light sources: which of them burn fuel, and the fuel a new one carries.
#pragma once

#include "core/types.h"

// Torches (sval 0), lanterns (1) and miner's lamps (2) burn fuel; the lights past them,
// made deeper down, shine without any.
inline constexpr int SV_LIGHT_TORCH = 0;
inline constexpr int SV_LIGHT_LANTERN = 1;
inline constexpr int SV_LIGHT_LAST_FUELLED = 2;

constexpr bool light_burns_fuel(int sval)
{
    return sval >= 0 && sval <= SV_LIGHT_LAST_FUELLED;
}

// Turns of fuel in a newly made light of the sval, in the dungeon or a store; 0 for a
// light that burns none.
constexpr s16b light_starting_fuel(int sval)
{
    constexpr s16b fuel[SV_LIGHT_LAST_FUELLED + 1] = {5000, 7500, 7500};
    return light_burns_fuel(sval) ? fuel[sval] : 0;
}
