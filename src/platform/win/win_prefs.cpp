// The INI file beside the program: read before the windows exist, written at shut-down.
#include "platform/win/win_local.h"

#include <cstdlib>
#include <cstring>

#include "core/front_end.h"
#include "core/memory.h"
#include "core/strings.h"
#include "game/game_state.h"
#include "platform/win/window_settings.h"
#include "world/mon_power.h"

// Moves settings between the INI file and the globals the front end uses, through an ini_access
// whose context is the file's path. Loading reads the game settings first and then one section for
// each entry of data; saving walks the same sections. The entries must hold their defaults before
// loading, since visibility and position are passed in as starting values. Saving must run while
// the windows still exist, because the position comes from the live window.
int gamma_correction;

// Profile reads return unsigned numbers; window positions may be negative, so numbers
// are read as text.
static int profile_int(void *ctx, const char *section, const char *key, int def)
{
    // An empty default makes a missing key look like an empty value, and both give def. The text
    // "-30" becomes -30; text that does not start with a number gives 0.
    char text[32];
    GetPrivateProfileStringA(section, key, "", text, sizeof text, static_cast<const char *>(ctx));
    if (!text[0]) return def;
    return std::atoi(text);
}

static void profile_string(void *ctx, const char *section, const char *key, const char *def, char *out,
                           std::size_t size)
{
    GetPrivateProfileStringA(section, key, def, out, static_cast<DWORD>(size),
                             static_cast<const char *>(ctx));
}

static void profile_put(void *ctx, const char *section, const char *key, const char *value)
{
    WritePrivateProfileStringA(section, key, value, static_cast<const char *>(ctx));
}

ini_access profile_file_access(const char *path)
{
    // The path is kept by pointer, so the caller's buffer must outlive every use of the returned
    // access.
    return {const_cast<char *>(path), profile_int, profile_string, profile_put};
}

static ini_access profile_access()
{
    return profile_file_access(ini_file);
}

void load_prefs_aux(term_data *td, const char *section)
{
    window_settings s{};
    s.visible = td->visible;
    s.pos_x = td->pos_x;
    s.pos_y = td->pos_y;
    window_settings_load(profile_access(), section, td == &data[0], s);
    td->visible = s.visible;
    td->maximized = s.maximized;
    // The entry owns font_want, so the earlier string is freed before the new one takes its place.
    string_free(td->font_want);
    td->font_want = string_make(s.font_want);
    td->bizarre = s.bizarre;
    td->tile_wid = s.tile_wid;
    td->tile_hgt = s.tile_hgt;
    td->cols = static_cast<byte>(s.cols);
    td->rows = static_cast<byte>(s.rows);
    td->pos_x = s.pos_x;
    td->pos_y = s.pos_y;
}

void load_prefs()
{
    game_settings g{};
    game_settings_load(profile_access(), g);
    arg_graphics = g.graphics;
    use_bigtile = g.bigtile;
    arg_wizard = g.wizard;
    arg_rebalance = g.rebalance;
    gamma_correction = g.gamma;
    for (int i = 0; i < MAX_TERM_DATA; ++i) {
        char section[16];
        window_section_name(i, section);
        load_prefs_aux(&data[i], section);
    }
}

void save_prefs_aux(term_data *td, const char *section)
{
    // An entry without a window leaves its section in the file as it was.
    if (!td->window) return;
    window_settings s{};
    s.visible = td->visible;
    // The font in use is saved, not the one asked for, so after a fallback the next run reads the
    // fallback's name.
    my_strcpy(s.font_want, td->font_file ? td->font_file : "", sizeof s.font_want);
    s.bizarre = td->bizarre;
    s.tile_wid = td->tile_wid;
    s.tile_hgt = td->tile_hgt;
    s.cols = td->cols;
    s.rows = td->rows;
    WINDOWPLACEMENT place{};
    // GetWindowPlacement needs the length filled in beforehand.
    place.length = sizeof place;
    GetWindowPlacement(td->window, &place);
    // The normal position is that of the restored window, so a maximized or minimized one keeps
    // the place it will return to.
    s.pos_x = place.rcNormalPosition.left;
    s.pos_y = place.rcNormalPosition.top;
    // The last flag tells, for a minimized window, whether restoring it would maximize it.
    s.maximized = placement_is_maximized(place.showCmd == SW_SHOWMAXIMIZED, place.showCmd == SW_SHOWMINIMIZED,
                                         (place.flags & WPF_RESTORETOMAXIMIZED) != 0);
    window_settings_save(profile_access(), section, s);
}

void save_prefs()
{
    if (!ini_file) return;
    game_settings g{};
    g.graphics = arg_graphics;
    g.bigtile = use_bigtile;
    game_settings_save(profile_access(), g);
    for (int i = 0; i < MAX_TERM_DATA; ++i) {
        char section[16];
        window_section_name(i, section);
        save_prefs_aux(&data[i], section);
    }
}
