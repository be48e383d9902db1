// The history viewer.
#include "player/history.h"

#include "ui/message_line.h"

// Prints a fixed notice and flushes it; no entry is read.
void history_display()
{
    msg_print("The history viewer is not available.");
    message_flush();
}
