// Virtual terminals: screen images the game draws into, refreshed through a front end's
// hooks, with saved screens and an input event ring.
//
// Cells hold an attribute and a character plus a terrain underlay of the same two bytes.
// An attribute with bit 7 set is a tile row and a character with bit 7 set its column;
// a cell with both bits set is a picture cell. The pair 255/255 is the right half of a
// double-width tile drawn by the cell to its left. An underlay of 0/0 means none.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"

// One screen image: four layers of width x height bytes, each one block with row
// pointers into it, and a cursor.
struct term_win {
    bool cursor_unusable; // moved past the right edge: writing at the cursor is refused
    bool cursor_visible;
    byte cursor_x, cursor_y;

    byte **attr_rows;
    char **char_rows;
    byte *attr_cells;
    char *char_cells;

    byte **terrain_attr_rows;
    char **terrain_char_rows;
    byte *terrain_attr_cells;
    char *terrain_char_cells;

    term_win *next_saved; // the next older image on the saved-screen stack
};

struct term;

// The front end's hooks. All but init and nuke work on the active terminal (Term); the
// front end finds its own record through Term->front_data. Any may be null: the user and
// extra requests then report -1, and the refresh puts do-nothing hooks in the drawing
// slots. Drawing results are ignored.
using term_init_hook = void (*)(term *t);                    // once, at the first activation
using term_nuke_hook = void (*)(term *t);                    // at term_nuke, if ever activated
using term_user_hook = errr (*)(int request);                // Term_user
using term_xtra_hook = errr (*)(int request, int value);     // Term_xtra; see term_xtra_request
using term_curs_hook = errr (*)(int x, int y);               // draw or place the cursor
using term_wipe_hook = errr (*)(int x, int y, int n);        // blank n cells to the background
using term_text_hook = errr (*)(int x, int y, int n, byte a, // n characters, not terminated
                                const char *s);
using term_pict_hook = errr (*)(int x, int y, int n, const byte *ap, const char *cp, const byte *tap,
                                const char *tcp); // n tiles with their underlay

// One virtual terminal. term_init clears it; the front end then sets its flags, blank
// cell and hooks.
struct term {
    void *front_data; // the front end's own record for this terminal

    bool active;        // the init hook has run
    bool mapped;        // may be refreshed
    bool total_erase;   // the next refresh clears the window and repaints every cell
    bool fixed_shape;   // Term_resize is refused
    bool avoid_corner;  // the bottom-right cell is never drawn
    bool soft_cursor;   // the front end draws the cursor through the cursor hooks
    bool always_pict;   // every cell goes to the picture hook
    bool high_bit_pict; // picture cells go to the picture hook, the rest to the text hook
    bool always_text;   // runs of attribute 0 are drawn as text instead of wiped
    bool never_idle;    // no idle request before input is read
    bool no_row_notice; // no request after each repainted row

    byte blank_attr; // the contents of an erased cell
    char blank_char;

    // The input ring: empty when head equals tail, so it holds event_size - 1 events.
    ui_event_data *event_queue;
    u16b event_head; // the slot the next appended event goes to
    u16b event_tail; // the slot of the next event to read
    u16b event_size;

    byte width, height;

    s16b offset_y, offset_x; // the dungeon grid shown in the map's top-left cell

    // Rows dirty_y1..dirty_y2 may hold changes, and in row y the columns
    // dirty_x1[y]..dirty_x2[y]; a first greater than the last means clean.
    byte dirty_y1, dirty_y2;
    byte *dirty_x1, *dirty_x2;

    term_win *shown;  // what the window shows; kept by the refresh only
    term_win *wanted; // what the game draws into
    term_win *spare;  // an extra image the front end may use; normally null
    term_win *saved;  // the top of the saved-screen stack

    term_init_hook init_hook;
    term_nuke_hook nuke_hook;
    term_user_hook user_hook;
    term_xtra_hook xtra_hook;
    term_curs_hook curs_hook;
    term_curs_hook bigcurs_hook; // a cursor over a double-width tile
    term_wipe_hook wipe_hook;
    term_text_hook text_hook;
    term_pict_hook pict_hook;
};

// Requests passed to the extra hook with a value; a front end answers those it does not
// serve with any status, and the core ignores every status. 8 and 11 are never sent.
enum term_xtra_request {
    TERM_XTRA_EVENT = 1,       // queue pending input; value 1 waits until there is some
    TERM_XTRA_FLUSH = 2,       // drop input not yet queued
    TERM_XTRA_CLEAR = 3,       // clear the whole window
    TERM_XTRA_CURSOR = 4,      // hide (0) or show (1) the front end's own cursor
    TERM_XTRA_ROW_FLUSHED = 5, // the row given has been repainted
    TERM_XTRA_FRESH = 6,       // the refresh is complete
    TERM_XTRA_NOISE = 7,       // beep
    TERM_XTRA_IDLE = 9,        // input is about to be read; do idle work
    TERM_XTRA_REACT = 10,      // colour, graphics or sound settings may have changed
    TERM_XTRA_ACTIVATE = 12,   // the terminal becomes active (1) or stops being (0)
    TERM_XTRA_DELAY = 13,      // pause for the value in milliseconds
};

// The active terminal, or null.
extern term *Term;

// Life cycle. term_init sizes a terminal (1-255 by 1-255, a ring of 1-65535 slots) and
// leaves it inactive, unmapped and due for a total erase; term_nuke releases it all.
errr term_init(term *t, int width, int height, int queue_size);
errr term_nuke(term *t);

// An image of the given size: cells 0/0, no underlay, cursor usable, hidden, at 0,0.
void term_win_init(term_win *s, int width, int height);
// Releases the image's layers, not the record.
void term_win_nuke(term_win *s);
// Copies the first h rows by w columns of all four layers, then the cursor.
void term_win_copy(term_win *dst, const term_win *src, int w, int h);

// Makes t (or none) the active terminal, running its init hook the first time; 1 when it
// already was active.
errr Term_activate(term *t);
errr Term_user(int request);
errr Term_xtra(int request, int value);

// Cursor of the wanted image.
errr Term_gotoxy(int x, int y);     // -1 outside the terminal
errr Term_locate(int *x, int *y);   // 1 when the cursor is unusable
errr Term_set_cursor(bool visible); // 1 when it already had that visibility
errr Term_get_cursor(bool *visible);
errr Term_get_size(int *width, int *height);

// Drawing into the wanted image; results: 0 done, -1 bad position or unusable cursor,
// -2 a character of 0, 1 the right edge was reached.
//
// Stores one cell of t, active or not; a terrain byte of 0 keeps the present one. The
// cell must lie inside the terminal.
void Term_queue_char(term *t, int x, int y, byte a, char c, byte ta, char tc);
// Stores n characters of s from (x, y), clearing their underlay; the caller cuts n to fit.
void Term_queue_chars(int x, int y, int n, byte a, const char *s);
errr Term_draw(int x, int y, byte a, char c); // the cursor does not move
errr Term_addch(byte a, char c);
errr Term_addstr(int n, byte a, const char *s); // at most n characters, all for n < 0
errr Term_putch(int x, int y, byte a, char c);
errr Term_putstr(int x, int y, int n, byte a, const char *s);
errr Term_erase(int x, int y, int n); // blanks n cells and moves the cursor to (x, y)
errr Term_clear();
errr Term_what(int x, int y, byte *a, char *c);

// The saved-screen stack; a load with nothing saved keeps wanted but still repaints.
errr Term_save();
errr Term_load();

// -1 when refused (fixed shape, size not positive), 1 when unchanged, 0 after a resize
// and 2 after one whose resize event a full input ring refused. Sizes above 255 are cut
// to 255. Puts a resize event at the front of the input ring.
errr Term_resize(int width, int height);

// Refresh: sends the changed cells of the active terminal to its hooks. Term_fresh
// returns 1 when there was nothing to do or the terminal is not mapped.
errr Term_fresh();
errr Term_redraw(); // repaints everything
// Repaints a rectangle of cells whatever the window is thought to show.
errr Term_redraw_section(int x1, int y1, int x2, int y2);

// Input on the active terminal's ring. Appends and pushes report 1 when the ring is full;
// the new event is then refused and the queue kept. A key of 0 or a null event gives -1.
errr Term_keypress(int key);
errr Term_mousepress(int x, int y, int button);
errr Term_event_push(const ui_event_data *event); // goes in front: the next one read
errr Term_key_push(int key);
// The events the ring can still take; a caller that must push several events together
// (a macro's action) checks this first, so it never pushes part of them.
int Term_event_room();
// The next event, waiting for one when wait is set and removing it when take is set;
// 1 with type and key 0 when none is available, and -1 (type and key 0) when it would
// wait on a terminal with no extra hook, which nothing can give a key.
errr Term_inkey(ui_event_data *event, bool wait, bool take);
// Drops every queued event and, through the front end, input not yet queued.
errr Term_flush();
