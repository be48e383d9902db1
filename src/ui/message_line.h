// The message line on the top row, saved screens, and text put at a row and column.
//
// Messages are logged, shown on row 0 of the active terminal in their type's colour and
// packed several to a row while they fit; a full row waits behind "-more-".
#pragma once

#include "core/types.h"

// A message is on the top row that the player has not been given the chance to read.
extern bool msg_flag;
// Where the next message on the same row starts; taken as 0 while msg_flag is clear.
extern int message_column;

// A generic message; msg_print(nullptr) holds what is shown behind "-more-" and frees
// the row.
void msg_print(const char *text);
void msg_format(const char *fmt, ...);
// A message of a type (the type's sound plays first); the second argument is unused.
void message(u16b type, s16b extra, const char *text);
void message_format(u16b type, s16b extra, const char *fmt, ...);
// The message line itself. Texts over 1000 characters are dropped.
void msg_print_aux(u16b type, const char *text);

// Holds any message shown behind "-more-" so that nothing is lost under what follows.
void message_flush();
// The "-more-" prompt at that column of row 0; erases the row once answered.
void msg_flush(int x);

// Save and restore the whole screen around a full-screen view; they nest, and
// character_icky counts the depth.
void screen_save();
void screen_load();

// The text at (col, row), in a colour or in white.
void c_put_str(byte attr, const char *text, int row, int col);
void put_str(const char *text, int row, int col);
// The same after erasing the row from col to its end.
void c_prt(byte attr, const char *text, int row, int col);
void prt(const char *text, int row, int col);
// Erases every row from row to the bottom.
void clear_from(int row);

// Clears msg_flag and message_column.
void message_line_reset();
