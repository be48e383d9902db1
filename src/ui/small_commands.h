// Small commands: a note, the version, one preference line, the level feeling.
#pragma once

// The texts of the level feelings, by feeling.
inline constexpr int FEELING_TEXTS = 11;
extern const char *const feeling_text[FEELING_TEXTS];

// Asks for a note and writes it into the character history; an empty note or one that
// starts with a blank is dropped.
void do_cmd_note();
// The game's name and version as a message.
void do_cmd_version();
// Asks for one preference line and applies it.
void do_cmd_pref();
// The current level's feeling again, unless feelings are turned off.
void do_cmd_feeling();
