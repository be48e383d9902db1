// The options menu: five pages of yes/no options, the subwindow flag editor, the squelch
// settings, three numbers, preference files and the editors, each a row chosen by its
// letter.
#pragma once

struct menu_type;

// The menus, built once by options_menus_init (through init_cmd4_c).
extern menu_type option_menu;
extern menu_type option_toggle_menu;
void options_menus_init();

// The option pages: 16 option numbers each, OPTION_PAGE_EMPTY for an empty slot.
inline constexpr int OPTION_PAGES = 5;
inline constexpr int OPTION_PAGE_SIZE = 16;
inline constexpr unsigned char OPTION_PAGE_EMPTY = 255;
extern const unsigned char option_page[OPTION_PAGES][OPTION_PAGE_SIZE];

// Where the options menu was left; it opens there again.
extern int option_menu_cursor;

// Runs the options menu over a saved screen until Escape.
void do_cmd_options();
// One page of options as a toggle menu: data is the page number (an int cast to a
// pointer), title heads it. Leaving a page marks the score of every cheat option set.
void do_cmd_options_aux(void *data, const char *title);
// The subwindow flag editor; the new words are wired when it is left.
void do_cmd_options_win(void *data, const char *title);
// Appends the options and subwindow flags to a preference file the player names.
void do_dump_options(void *data, const char *title);
