// The energy table at the edges of its bands.
#include "game/energy.h"

#include <gtest/gtest.h>

// Neighbouring speeds pin the steps of the table, so a band edge that moves by one speed fails: 69
// gives 1 but 70 gives 2, and 159 gives 44 but 160 gives 45.
TEST(Energy, BandEdges)
{
    struct energy_case {
        int speed;
        int energy;
    } cases[] = {
        {0, 1},    {69, 1},   {70, 2},   {86, 2},   {87, 3},   {94, 3},   {95, 4},   {99, 4},   {100, 5},
        {103, 5},  {104, 6},  {105, 6},  {106, 7},  {107, 7},  {108, 8},  {110, 10}, {135, 35}, {136, 36},
        {137, 36}, {138, 37}, {143, 39}, {144, 40}, {146, 40}, {147, 41}, {152, 42}, {155, 43}, {156, 44},
        {159, 44}, {160, 45}, {164, 45}, {165, 46}, {174, 47}, {179, 48}, {180, 49}, {199, 49},
    };
    for (const energy_case &c : cases)
        EXPECT_EQ(extract_energy[static_cast<std::size_t>(c.speed)], c.energy) << "speed " << c.speed;
}
