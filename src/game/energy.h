// The energy table: what the player and every monster gain per game turn at each speed.
// A turn costs 100 energy, so at the normal speed 110 (10 a game turn) one acts every ten
// game turns.
#pragma once

#include <array>

#include "core/types.h"

// Speeds index the table and stay within 0 to SPEED_MAX.
inline constexpr int SPEED_MAX = 199;
inline constexpr int SPEED_NORMAL = 110;

namespace energy_detail {
// Rows of (first speed, energy): each speed gains the energy of the last row at or below
// it; from 108 to 135 the energy is the speed minus 100.
struct energy_row {
    int first;
    int energy;
};
inline constexpr energy_row rows[] = {
    {0, 1},    {70, 2},   {87, 3},   {95, 4},   {100, 5},  {104, 6},  {106, 7},
    {136, 36}, {138, 37}, {140, 38}, {142, 39}, {144, 40}, {147, 41}, {150, 42},
    {153, 43}, {156, 44}, {160, 45}, {165, 46}, {170, 47}, {175, 48}, {180, 49},
};

constexpr std::array<byte, SPEED_MAX + 1> build()
{
    std::array<byte, SPEED_MAX + 1> table{};
    for (int speed = 0; speed <= SPEED_MAX; speed++) {
        int energy = 0;
        for (const energy_row &row : rows)
            if (row.first <= speed) energy = row.energy;
        if (speed >= 108 && speed <= 135) energy = speed - 100;
        table[static_cast<std::size_t>(speed)] = static_cast<byte>(energy);
    }
    return table;
}
} // namespace energy_detail

// extract_energy[speed]: energy gained per game turn at that speed.
inline constexpr std::array<byte, SPEED_MAX + 1> extract_energy = energy_detail::build();
static_assert(extract_energy[SPEED_NORMAL] == 10);
