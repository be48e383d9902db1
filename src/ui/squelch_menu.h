// The item squelch options: the quality level of each wearable class, and the kinds of
// the other classes marked one by one.
#pragma once

// The options screen: the classes squelched kind by kind, then the quality levels and
// the auto-inscriptions. data is unused; title heads the screen. Leaving asks for the
// pack to be checked against the new settings.
void do_cmd_options_item(void *data, const char *title);
// The quality level of each wearable class, chosen from a box of levels.
void quality_menu(void *data, const char *title);
// Marks the seen kinds of one class; false (showing nothing) when none has been seen.
bool sval_menu(int tval, const char *name);
// Whether some kind of the class has been seen.
bool seen_tval(int tval);
