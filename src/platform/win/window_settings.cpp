// Reading and writing the window settings of the INI file.
#include "platform/win/window_settings.h"

#include <algorithm>
#include <cstdio>

#include "core/strings.h"
#include "platform/win/font_names.h"
#include "platform/win/gamma_table.h"

// Moves settings between an INI file and plain structs through the caller's ini_access callbacks,
// so the code works without knowing how the file is stored. Loading a window lets the visibility
// and position already in the struct act as defaults, takes a default cell size from the font name
// and limits what it reads. Saving turns the fields back into decimal text or 1 and 0. Game
// settings follow the same path, with their own range checks on loading.
static constexpr char DEFAULT_FONT[] = "8X13.FON";

void window_section_name(int i, char out[16])
{
    // "Term-", ten digits and the terminator fill the 16 bytes exactly, so no non-negative index
    // is cut.
    std::snprintf(out, 16, "Term-%d", i);
}

static int cells_within(int n, int least)
{
    // A main window's NumCols of 40 becomes 80, another window keeps 40, and 300 becomes 255 in
    // both. std::clamp needs least to be at most 255.
    return std::clamp(n, least, TERM_CELLS_MAX);
}

void window_settings_load(const ini_access &ini, const char *section, bool main, window_settings &s)
{
    // The caller must set visible, pos_x and pos_y beforehand, since they are passed as the
    // defaults here.
    s.visible = ini.get_int(ini.ctx, section, "Visible", s.visible) != 0;
    s.maximized = ini.get_int(ini.ctx, section, "Maximized", 0) != 0;

    char font[FONT_NAME_LEN];
    ini.get_string(ini.ctx, section, "Font", DEFAULT_FONT, font, sizeof font);
    int wid = 0;
    int hgt = 0;
    // Must run before the tile sizes are read: wid and hgt are their defaults, and stay 0 unless
    // analyze_font sets them.
    my_strcpy(s.font_want, analyze_font(font, &wid, &hgt), sizeof s.font_want);

    s.bizarre = ini.get_int(ini.ctx, section, "Bizarre", 1) != 0;
    s.tile_wid = std::max(ini.get_int(ini.ctx, section, "TileWid", wid), 0);
    s.tile_hgt = std::max(ini.get_int(ini.ctx, section, "TileHgt", hgt), 0);
    s.cols = cells_within(ini.get_int(ini.ctx, section, "NumCols", 80), main ? 80 : 1);
    s.rows = cells_within(ini.get_int(ini.ctx, section, "NumRows", 24), main ? 24 : 1);
    s.pos_x = ini.get_int(ini.ctx, section, "PositionX", s.pos_x);
    s.pos_y = ini.get_int(ini.ctx, section, "PositionY", s.pos_y);
}

static void put_int(const ini_access &ini, const char *section, const char *key, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    ini.put_string(ini.ctx, section, key, text);
}

void window_settings_save(const ini_access &ini, const char *section, const window_settings &s)
{
    ini.put_string(ini.ctx, section, "Visible", s.visible ? "1" : "0");
    // An empty name is saved as the default font, so the key is not written blank.
    ini.put_string(ini.ctx, section, "Font", s.font_want[0] ? s.font_want : DEFAULT_FONT);
    ini.put_string(ini.ctx, section, "Bizarre", s.bizarre ? "1" : "0");
    put_int(ini, section, "TileWid", s.tile_wid);
    put_int(ini, section, "TileHgt", s.tile_hgt);
    put_int(ini, section, "NumCols", s.cols);
    put_int(ini, section, "NumRows", s.rows);
    put_int(ini, section, "PositionX", s.pos_x);
    put_int(ini, section, "PositionY", s.pos_y);
    ini.put_string(ini.ctx, section, "Maximized", s.maximized ? "1" : "0");
}

void game_settings_load(const ini_access &ini, game_settings &g)
{
    g.graphics = ini.get_int(ini.ctx, "Carnvel", "Graphics", 0);
    if (g.graphics < 0 || g.graphics > 3) g.graphics = 0;
    g.bigtile = ini.get_int(ini.ctx, "Carnvel", "Bigtile", 0) != 0;
    g.wizard = ini.get_int(ini.ctx, "Carnvel", "Wizard", 0) != 0;
    g.rebalance = ini.get_int(ini.ctx, "Carnvel", "Rebalance", 0) != 0;
    // The correction's series holds only gammas of 26-486; 0 is none.
    g.gamma = ini.get_int(ini.ctx, "Carnvel", "Gamma", 0);
    // Zero skips the limit so that it keeps meaning no correction.
    if (g.gamma) g.gamma = gamma_within_series(g.gamma);
}

void game_settings_save(const ini_access &ini, const game_settings &g)
{
    put_int(ini, "Carnvel", "Graphics", g.graphics);
    ini.put_string(ini.ctx, "Carnvel", "Bigtile", g.bigtile ? "1" : "0");
}

bool placement_is_maximized(bool shown_maximized, bool shown_minimized, bool restores_maximized)
{
    return shown_maximized || (shown_minimized && restores_maximized);
}
