// The spoiler menu.
#include "debug/spoilers.h"

#include "ui/message_line.h"

void do_cmd_spoilers()
{
    msg_print("Spoiler files are not available.");
}
