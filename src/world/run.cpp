// The run engine.
#include "world/run.h"

#include "game/disturb.h"

void run_step(int dir)
{
    (void)dir;
    disturb(0, 0);
}
