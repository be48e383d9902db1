// A projection on the terrain of one grid.
#include "player/projection.h"

// Nothing the terrain does under a projection is in the game yet: it stays as it is.
bool project_f(int, int, int, int, int, int)
{
    return false;
}
