// The debug commands: one key read, one command run.
#pragma once

// Asks "Debug Command: " and runs the command of the key given, with the command count
// where the command takes one. So far the keys make and edit objects; any other key is
// refused.
void do_cmd_debug();
