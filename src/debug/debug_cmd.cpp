// The debug command reader.
#include "debug/debug_cmd.h"

#include "debug/wiz_object.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

void do_cmd_debug()
{
    char key;
    if (!get_com("Debug Command: ", &key)) return;
    const int count = p_ptr->command_arg;
    switch (key) {
    case '\n':
    case '\r':
    case ' ': break;
    case 'c': wiz_create_item(); break;
    case 'C':
        if (count > 0) wiz_create_artifact(count);
        break;
    case 'o': do_cmd_wiz_play(); break;
    case 'V': wiz_test_kind(count); break;
    default: msg_print("That is not a valid debug command."); break;
    }
}
