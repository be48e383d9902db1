// The sound events and the sound files that play for them: "sound.cfg" names, for each
// event, up to 16 files of which one is picked at random. Plain rules, no Win32.
#pragma once

#include <cstddef>

#include "platform/win/window_settings.h"

// Sound events are message types 1-149; 0 has no sound.
inline constexpr int SOUND_MAX = 150;
inline constexpr int SOUND_FILES_MAX = 16;

// The event names, the keys of "sound.cfg"; entry 0 is "".
extern const char *const carnvel_sound_name[SOUND_MAX];

// The files of each event, heap copies, null past the last one.
extern char *sound_file[SOUND_MAX][SOUND_FILES_MAX];

// Splits text in place at blanks, tabs and line ends into at most max words, each ended
// with a NUL, their starts in out; returns how many. Words past max are ignored.
int tokenize_whitespace(char *text, int max, char **out);

// Fills sound_file from the [Sound] section the reader gives, keeping only the names
// exists accepts (files present in the sound directory), in order.
void sound_files_load(const ini_access &ini, bool (*exists)(void *ctx, const char *name), void *ctx);
void sound_files_free();

// The file to play for event n, picked with the generator that leaves the game's alone;
// null for an event outside 1-149 or one without files.
const char *sound_file_pick(int n);
