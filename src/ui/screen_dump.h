// Screen dumps: the main screen saved as text the game can load back, as an HTML page,
// or as forum markup.
#pragma once

struct file_handle;

// Asks for the kind of dump and makes it.
void do_cmd_save_screen();
// "dump.txt" in the user directory: 24 rows of 79 characters, then their colours as
// letters.
void do_cmd_save_screen_text();
// Shows "dump.txt" over a saved screen until a key.
void do_cmd_load_screen();
// Asks for a file of the user directory and writes the screen there as HTML, or with
// forum, as forum markup, drawn with the data files' own characters.
void do_cmd_save_screen_html(bool forum);
// Writes the active terminal to the file of the user directory; false (reported) when it
// could not be written.
bool html_screenshot(const char *name, bool forum);
// The character, with &, < and > escaped for HTML.
void write_html_escape_char(file_handle *f, char c);
