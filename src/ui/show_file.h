// The text-file viewer of the help screens.
#pragma once

// Shows the file a page at a time until Escape. Without a caption the name is looked for
// in the help directory, then the information directory; with one it is a full path.
// Lines starting "***** " are never shown. The first line shown is line; the mode is
// passed on to nested viewers. False when the player pressed '?' to leave every viewer.
bool show_file(const char *name, const char *caption, int line, int mode);

// The help command: the help menu file from its top, over a saved screen.
void do_cmd_help();

// Lower-cases the text in place, byte by byte; bytes outside ASCII stay as they are.
void string_lower(char *text);

// Redraws each occurrence of the pattern in the searched copy of a row's text (the text
// lower-cased for a search that ignores case) in yellow, from column 0 of the row. An
// empty pattern highlights nothing.
void highlight_occurrences(const char *shown, const char *searched, const char *pattern, int row);
