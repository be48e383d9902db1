// What the files of the Windows front end share among themselves.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>

#include "core/term.h"
#include "core/types.h"
#include "game/game_command.h"

// The main window's class name and title, and the sub-windows' class name.
inline constexpr char AppName[] = "Carnvel/65";
inline constexpr char CrvList[] = "CrvList";

extern HINSTANCE hInstance;
extern HICON hIcon;
extern char *ini_file;

extern bool game_in_progress; // the first game command has been handed out
extern bool initialized;      // play has started (cleared while the map view is shown)
extern bool paletted;         // the display draws through a hardware palette
extern bool colors16;         // the display has 4 bits per pixel

// The command the File menu or the command line chose before play.
extern game_command cmd;

// Virtual keys sent to the game as key sequences rather than characters.
extern bool special_key[256];
void set_special_keys();

// Start-up checks; each missing directory or file ends the program naming it.
void init_stuff();
bool check_dir(const char *path);
void validate_dir(const char *path);
bool validate_file(const char *path);
void check_for_save_file(const char *line);
game_command get_init_cmd();

void hack_plog(const char *text);
void hack_quit(const char *text);
void hook_plog(const char *text);
void hook_quit(const char *text);
void show_win_error();

// Stop signals do not exist here; the save calls these around its work all the same.
void signals_ignore_tstp();
void signals_handle_tstp();

// One window and its terminal; the terminal comes first, so the two are one object.
struct term_data {
    term t;
    const char *title;
    HWND window;
    DWORD style, ex_style;
    DWORD queue_size;
    byte rows, cols;
    int pos_x, pos_y;
    int size_wid, size_hgt;
    int border_left, border_top, border_right, border_bottom;
    bool size_hack; // the front end itself is showing or sizing the window
    bool visible;
    bool maximized;
    bool bizarre; // each character drawn alone, centred in its cell
    char *font_want;
    char *font_file;
    HFONT font;
    int font_wid, font_hgt;
    int tile_wid, tile_hgt;
    int map_tile_wid, map_tile_hgt;
    bool map_active;
};

inline constexpr int MAX_TERM_DATA = 8;
extern term_data data[MAX_TERM_DATA];

// The record a window being created takes from WM_NCCREATE.
extern term_data *my_td;

void init_windows();
void term_data_link(term_data *td);
void term_getsize(term_data *td);
void term_window_resize(const term_data *td);
int term_force_font(term_data *td, const char *path);
void term_remove_font(const char *name);
void term_data_redraw(term_data *td);
void term_data_redraw_section(term_data *td, int x1, int y1, int x2, int y2);
void handle_wm_paint(HWND hwnd);

LRESULT CALLBACK CarnvelWndProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK CarnvelListProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);

// Releases the windows, fonts and terminals, 7 down to 0.
void release_windows();

// The File menu's commands.
void process_menus(int command);

// The INI file: the [Carnvel] section and one [Term-n] section per window.
void load_prefs();
void load_prefs_aux(term_data *td, const char *section);
void save_prefs();
void save_prefs_aux(term_data *td, const char *section);

// Reads and writes of an INI file by the platform's profile functions; the path must
// outlive its use.
struct ini_access;
ini_access profile_file_access(const char *path);

// The gamma the colours are corrected by; 0 for none.
extern int gamma_correction;

// Asks for a font file for the window and applies it.
void term_change_font(term_data *td);

// Draws n characters into a device context as the text hook does, for td's cells.
void term_draw_text(HDC hdc, const term_data *td, int x, int y, int n, byte attr, const char *s);

// Settings changed by options or menus: colours and window sizes (the react request).
void Term_xtra_win_react();

// GDI objects the front end made and has not deleted; it stays level while drawing.
extern int gdi_objects_live;
HGDIOBJ gdi_made(HGDIOBJ obj);
void gdi_delete(HGDIOBJ obj);

// A bitmap read from a BMP file: the tile sheet (infGraph) or its mask (infMask).
struct dib_info {
    std::uint8_t *memory; // header, colour table and pixels, as GDI takes them
    HBITMAP bitmap;
    HPALETTE palette;        // the stock default palette for a bitmap without colours
    byte cell_wid, cell_hgt; // the sheet's tile size
};

extern dib_info infGraph;
extern dib_info infMask;
extern HPALETTE hPal;         // the logical palette in use on paletted displays
extern int can_use_graphics;  // the mode last loaded
extern bool use_transparency; // monsters and objects drawn over their terrain

bool ReadDIB(HWND window, const char *path, dib_info *dib);
void FreeDIB(dib_info *dib);
// Loads the sheet (and mask) of arg_graphics; false after a warning.
bool init_graphics();
bool new_palette();
// Releases the sheet, the mask and the palette.
void release_graphics();

errr Term_pict_win(int x, int y, int n, const byte *ap, const char *cp, const byte *tap, const char *tcp);
// Draws n tiles into a device context as the picture hook does, for td's cells.
void term_draw_picts(HDC hdc, const term_data *td, int x, int y, int n, const byte *ap, const char *cp,
                     const byte *tap, const char *tcp);

// The overhead map view: the whole level in the main window until a key is pressed.
void windows_map();
void windows_map_aux();

// The menu: its state each time it opens, the "Low Priority" setting, the help file.
extern bool low_priority;
void setup_menus();
void display_help(const char *name);

// Sound: the files of "sound.cfg", read once while sound is on, and the sound hook.
extern bool can_use_sound;
bool init_sound();
void load_sound_prefs();
void Term_xtra_win_sound(int n);

// Registers the two window classes: 0, or 1 when the main class failed, 2 the other.
int register_window_classes(HINSTANCE instance);

// Saves the game before the program ends; false (the game goes on) when the save failed.
bool save_game_for_exit();
// Closing the main window, by its close box or File/Exit.
void close_main_window();
