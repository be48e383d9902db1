// Effects on the level as a whole.
#include "player/level_effects.h"

void earthquake(int cy, int cx, int r)
{
    (void)cy;
    (void)cx;
    (void)r;
}
