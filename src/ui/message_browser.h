// The message browser: the message log, newest last, to scroll and search.
#pragma once

// Shows the message log. The browser comes with the small commands; until then it only
// says so.
void do_cmd_messages();
