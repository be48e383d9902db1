// The command table. The command groups join it with the game loop; until then every
// key but the silent ones answers that it is no command.
#include "game/command_table.h"

#include "ui/message_line.h"

command_handler converted_list[256];

void do_cmd_unknown()
{
    prt("Type '?' for help.", 0, 0);
}

void cmd_init()
{
    for (int key = 0; key < 256; key++) {
        const bool silent = key == 7 || key == 27 || key == ' ';
        converted_list[key] = silent ? nullptr : do_cmd_unknown;
    }
}
