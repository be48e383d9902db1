// The preference-file reader: keymaps, macros and triggers, display colours and glyphs,
// the palette, message colours, options, subwindow contents, squelch settings and
// auto-inscriptions, one command per line, with includes and conditions.
#pragma once

#include "core/types.h"

// The size of a preference line and of the pending action.
inline constexpr int PREF_LINE_SIZE = 1024;

// The action of the last "A:" line, as raw key codes, for the next "P:" or "C:" line.
extern char macro_buffer[PREF_LINE_SIZE];

// Reads the file of that name from the preference directory, then from the user
// directory, so that the player's own file adds to or overrides the standard one (an
// error in the standard file stops before the user file). 0 when at least one of them
// was read without error, -1 when neither exists, else the error.
errr process_pref_file(const char *name);
// Reads one file: 0, -1 when it cannot be opened, or the error of the first bad line,
// which is reported with the line's number (counted from 0) and its text.
errr process_pref_file_aux(const char *path);
// Applies one command line, cutting it in place; 0, or 1 when the line is bad (and
// nothing of it is applied). Also used for lines the player types.
errr process_pref_file_command(char *buf);
// Evaluates the expression at *sp, cutting it in place and moving *sp past it; *fp gets
// the character that ended it. The value is a text: "0" is false, anything else true.
const char *process_pref_file_expr(char **sp, char *fp);
// Splits buf in place at each ':' not escaped by a backslash, into at most num fields
// (the last one takes the rest); returns the number of fields.
int tokenize(char *buf, int num, char **tokens);
