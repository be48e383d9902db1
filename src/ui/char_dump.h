// The character dump: the character sheet as text, the last messages of a dead
// character, what it wears and carries and keeps at home, and the options of its game.
#pragma once

// Writes the dump to the path, replacing any file there; 0 on success, -1 when the file
// cannot be opened or a write or the close fails. Draws the character sheet on the active
// terminal (at least 80 x 24) to read it back; the caller restores its screen. The full
// flag has no effect.
int file_character(const char *path, bool full);
