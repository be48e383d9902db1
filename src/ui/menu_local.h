// What the menu's own files share: drawing one row at a view position.
#pragma once

struct menu_type;

// The n-th letter of tag_letters, 0 without tag_letters or beyond its end.
char menu_tag_letter(const char *letters, int n);

// Draws view position p at the screen row and column in width cells: its letter (and
// ") ") when it has one, then the row's text; a hidden row draws nothing.
void display_menu_row(menu_type *menu, int p, bool is_cursor, int screen_row, int screen_col, int width);
