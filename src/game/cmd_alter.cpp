// The alter command.
#include "game/cmd_alter.h"

#include "game/disturb.h"

void do_cmd_alter()
{
    disturb(0, 0);
}
