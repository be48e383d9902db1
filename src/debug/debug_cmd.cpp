// The debug command reader.
#include "debug/debug_cmd.h"

#include "ui/prompt.h"

void do_cmd_debug()
{
    char key;
    if (!get_com("Debug Command: ", &key)) return;
}
