// The window settings the INI file beside the program keeps: the [Carnvel] section's game
// settings and one [Term-n] section per window. Plain rules, no Win32: the front end
// hands in its profile reads and writes, and the tests their own.
#pragma once

#include <cstddef>

// Reads and writes of one INI file; ctx is the caller's.
struct ini_access {
    void *ctx;
    int (*get_int)(void *ctx, const char *section, const char *key, int def);
    // Copies the value (or def) into out, cut to size.
    void (*get_string)(void *ctx, const char *section, const char *key, const char *def, char *out,
                       std::size_t size);
    void (*put_string)(void *ctx, const char *section, const char *key, const char *value);
};

inline constexpr std::size_t FONT_NAME_LEN = 128;
inline constexpr int TERM_CELLS_MAX = 255; // a terminal's size is a byte

// What one window's section holds.
struct window_settings {
    bool visible;
    bool maximized;
    char font_want[FONT_NAME_LEN]; // the file part, upper-cased
    bool bizarre;
    int tile_wid, tile_hgt; // 0 when neither the INI nor the font name gives one
    int cols, rows;
    int pos_x, pos_y;
};

// The section name of window i: "Term-0" to "Term-7".
void window_section_name(int i, char out[16]);

// Reads a window's section over its defaults (the visibility and position given, the
// default font, bizarre on, 80 by 24 cells). Sizes in cells are kept within 1-255, the
// main window (main set) at 80 by 24 or more; a cell size below 1 reads as none.
void window_settings_load(const ini_access &ini, const char *section, bool main, window_settings &s);

// Writes a window's section in the fixed key order Visible, Font, Bizarre, TileWid,
// TileHgt, NumCols, NumRows, PositionX, PositionY, Maximized.
void window_settings_save(const ini_access &ini, const char *section, const window_settings &s);

// The [Carnvel] section.
struct game_settings {
    int graphics; // 0-3; anything else reads as 0
    bool bigtile;
    bool wizard;
    bool rebalance;
    int gamma; // 0 for none, else within 26-486
};

void game_settings_load(const ini_access &ini, game_settings &g);
// Only the graphics mode and big tiles are written back.
void game_settings_save(const ini_access &ini, const game_settings &g);

// Whether a window is saved as maximized, from its placement: shown maximized, or
// minimized with the flag that restores it maximized.
bool placement_is_maximized(bool shown_maximized, bool shown_minimized, bool restores_maximized);
