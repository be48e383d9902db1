// What the core reads of the front end: its terminals, window titles, colour table and
// display settings. The defaults let the core run with no front end at all.
#pragma once

#include "core/types.h"

struct term;

inline constexpr int CARNVEL_TERM_MAX = 8;
inline constexpr int CARNVEL_TERM_NAME_LEN = 16;

// The front end's terminals, entry 0 the main window; null where a window does not exist.
extern term *carnvel_term[CARNVEL_TERM_MAX];
// Window titles: the main window's, then "Term-1" to "Term-7".
extern char carnvel_term_name[CARNVEL_TERM_MAX][CARNVEL_TERM_NAME_LEN];

// Each entry: a 16-colour display index for the front end, then red, green and blue.
extern byte carnvel_color_table[256][4];
// The sixteen basic colours as shipped; carnvel_color_table starts as a copy of them.
extern const byte carnvel_default_colors[16][4];

extern int use_graphics; // graphics mode 0-3; non-zero while tiles are in use
extern int arg_graphics; // the graphics mode chosen in the front end's menus
extern bool use_bigtile; // map grids two columns wide

// The preference-file variables SYS and GRAF.
extern const char *CARNVEL_SYS;
extern const char *CARNVEL_GRAF;

// Puts every global above back to its default (no terminals, default colours).
void front_end_reset_defaults();
