// The message log on the screen.
#pragma once

// The newest message on the top line, in its colour.
void do_cmd_message_one();
// The message browser over a saved screen: the log from the newest up, scrolled by one,
// by 20 or sideways by half the width; '=' asks for a text that is then highlighted and
// '-' finds the next older message holding it, ignoring case. Escape leaves.
void do_cmd_messages();
