// A projection on the objects lying on one grid.
#include "player/projection.h"

// Objects on the floor are not harmed by projections yet.
bool project_o(int, int, int, int, int, int)
{
    return false;
}
