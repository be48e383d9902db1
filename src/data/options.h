// The options table: the name, description and default of each of the 256 option slots.
#pragma once

// The option's name as preference files spell it; null for a slot without a name or a
// number above 255.
const char *option_name(int opt);
// The text the options screens show; null likewise.
const char *option_desc(int opt);
// Turns option opt (0-255) on or off in op_ptr. Turning a cheat option on also sets its
// score mark, which nothing here clears.
void option_set(int opt, bool on);
// Gives every option slot of op_ptr its default.
void option_set_defaults();
