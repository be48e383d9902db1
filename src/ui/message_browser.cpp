// The message browser.
#include "ui/message_browser.h"

#include "ui/message_line.h"

void do_cmd_messages()
{
    msg_print("The message browser is not available.");
    message_flush();
}
