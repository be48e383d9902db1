// The debug commands: one key read, one command run.
#pragma once

// Asks "Debug Command: " and runs the command of the key given. The commands come with
// the debug command set; until then no key runs anything.
void do_cmd_debug();
