// A projection on the monster standing on one grid.
#include "player/projection.h"

// Monsters are not affected by projections yet.
bool project_m(int, int, int, int, int, int)
{
    return false;
}
