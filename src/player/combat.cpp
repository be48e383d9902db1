// The hit roll shared by the player's attacks, monsters and traps.
#include "player/combat.h"

#include "core/rand.h"

bool test_hit(int chance, int ac, bool visible)
{
    u32b k = Rand_div(100);
    if (k < 10) return k < 5;
    if (!visible) chance /= 2;
    if (chance <= 0) return false;
    return static_cast<int>(Rand_div(static_cast<u32b>(chance))) >= ac * 3 / 4;
}
