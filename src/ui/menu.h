// Generic menus: a caller-owned record naming its rows, the row functions that tag,
// validate, draw and act on them (an iterator), and the layout that places them (a skin).
//
// Rows are what the iterator's functions receive; view positions are what the cursor,
// the letters, the layout and the events count in. An optional filter maps a position to
// the row it shows. menu_select runs the event loop with the menu as its target, turning
// keys and clicks into cursor moves (UE_MOVE), choices (UE_SELECT) and a way back
// (UE_BACK), each pushed to the front of the input queue so that it ends the loop.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"
#include "ui/region.h"

struct menu_type;

// The key a row handler receives when its row is chosen rather than given a command.
inline constexpr byte MENU_KEY_SELECT = 255;

// What valid_fn says of a row.
inline constexpr int MENU_ROW_INVALID = 0; // not a cursor stop
inline constexpr int MENU_ROW_VALID = 1;
inline constexpr int MENU_ROW_HIDDEN = 2; // not drawn, but a cursor stop

// Row functions. Any slot may be null.
struct menu_iter {
    // The row's selection letter, 0 for none.
    char (*tag_fn)(const menu_type *menu, int row);
    // One of the MENU_ROW_* answers; null means every row is valid.
    int (*valid_fn)(const menu_type *menu, int row);
    // Draws the row's text in width cells at the screen row and column.
    void (*display_fn)(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                       int width);
    // Acts on a command key, or MENU_KEY_SELECT for a choice; true when it acted.
    bool (*handle_fn)(byte key, void *row_data, int row);
};

// A layout. No slot may be null.
struct menu_skin {
    // The view position drawn at a mouse cell of the rows area, -1 for none.
    int (*cursor_at_fn)(int mouse_row, int mouse_col, int view_count, int top_row, const region *rows_area);
    // Draws the rows, adjusting the first one drawn to keep the cursor in sight.
    void (*draw_fn)(menu_type *menu, int cursor, int *top_row, const region *rows_area);
    // The letter the skin gives a view position, 0 for none.
    char (*tag_fn)(const menu_type *menu, int position);
};

// menu_flag bits of menu_type::flags.
inline constexpr u32b MENU_SKIN_TAGS = 0x100;          // letters come from the skin
inline constexpr u32b MENU_NO_TAGS = 0x200;            // no letters at all
inline constexpr u32b MENU_IGNORE_TAG_LETTERS = 0x400; // letters from the iterator, not tag_letters
inline constexpr u32b MENU_ANY_CASE_TAGS = 0x800;      // letters match in either case
inline constexpr u32b MENU_MOVE_FIRST = 0x1000;        // a letter or click moves first, selects second
inline constexpr u32b MENU_NO_COMMANDS = 0x2000;       // no command keys, Escape or choices for the rows
inline constexpr u32b MENU_NO_CURSOR_KEYS = 0x8000;    // no direction, paging or Enter keys

// The menu is an event target (handler, itself, the kinds it wants), set by menu_init.
// The caller fills command_keys, title, prompt, tag_letters, flags, row_count, row_data
// and cursor_info_fn, and keeps the record and the rows alive while the menu is in use.
struct menu_type : event_target {
    void (*redraw_fn)(menu_type *menu); // menu_refresh unless the caller has its own
    region area;                        // the whole menu: title, rows, prompt
    const char *command_keys;           // keys handed to the row handler as commands, or null
    const char *title;                  // top row of the area, or null
    const char *prompt;                 // bottom row of the area, or null
    const char *tag_letters;            // the n-th letter selects view position n, or null
    u32b flags;
    int view_count;       // positions in the view
    const int *view_rows; // the filter: the row at each position, or null for position = row
    int row_count;        // rows in row_data
    void *row_data;       // the rows, of the type the iterator expects
    // Called at each redraw for the row under the cursor, or null.
    void (*cursor_info_fn)(int row, void *row_data, const region *area);
    const menu_iter *iter;
    int cursor;       // view position under the cursor; negative for none
    int top_row;      // first view position the scrolling layout draws
    region rows_area; // where the rows are drawn
    const menu_skin *skin;
};

// Rows of the action iterator. A row without a label is no cursor stop.
struct menu_action_row {
    int id; // the caller's own number (some keep a letter here)
    const char *label;
    void (*action)(void *data, const char *label); // run on selection; may be null
    void *data;
};

// menu_row_flag bits of menu_item_row::flags.
inline constexpr u32b ROW_DISABLED = 0x100000; // a choice does nothing
inline constexpr u32b ROW_GREYED = 0x200000;   // drawn in the greyed colours
inline constexpr u32b ROW_SELECTED = 0x400000; // toggled on
inline constexpr u32b ROW_TOGGLES = 0x800000;  // a choice flips ROW_SELECTED
inline constexpr u32b ROW_HIDDEN = 0x1000000;  // not drawn, still a cursor stop

// Rows of the item iterator.
struct menu_item_row {
    menu_action_row act;
    char tag; // selection letter, 0 for none
    u32b flags;
};

// Row colours by [not greyed][at the cursor].
extern const byte curs_attrs[2][2];

// The built-in iterators: actions over menu_action_row, items over menu_item_row, and
// strings over an array of texts (drawing only).
extern const menu_iter menu_iter_actions;
extern const menu_iter menu_iter_items;
extern const menu_iter menu_iter_strings;
// The built-in skins: one scrolling column (what every screen uses), and columns.
extern const menu_skin menu_skin_scroll;
extern const menu_skin menu_skin_column;

inline constexpr int MENU_ITER_ACTIONS = 1;
inline constexpr int MENU_ITER_ITEMS = 2;
inline constexpr int MENU_ITER_STRINGS = 3;
inline constexpr int MENU_SKIN_SCROLL = 1;
inline constexpr int MENU_SKIN_COLUMN = 2;

// The iterator or skin of that number, or null.
const menu_iter *find_menu_iter(int number);
const menu_skin *find_menu_skin(int number);

// Sets up the menu over the region with the skin and the iterator, keeping what the
// caller filled in. A missing skin, iterator or region is an internal error. True.
bool menu_init(menu_type *menu, int skin_number, const menu_iter *iter, const region *loc);
// Places the menu and its rows in the region (sizes of zero or less reach to the
// terminal's edge less that much); true when the rows have room. Null changes nothing.
bool menu_layout(menu_type *menu, const region *loc);
// Redraws the whole menu.
void menu_refresh(menu_type *menu);
// Shows only the given rows, in that order; the caller redraws.
void menu_set_filter(menu_type *menu, const int *rows, int count);
void menu_release_filter(menu_type *menu);
// The menu's event handler (set by menu_init as its event_handler).
bool menu_handle_event(void *object, const ui_event_data *event);
// Runs the menu from the caller's cursor, which follows the menu's, until a choice,
// Escape (UE_ESCAPE), a way back or a UE_STOP, or an event of a kind in notify (such as
// UE_KEY for the keys the menu does not use), and returns that event.
ui_event_data menu_select(menu_type *menu, int *cursor, u32b notify);

// The built-in row functions, for callers that build iterators of their own.
int valid_menu_action(const menu_type *menu, int row);
void display_action(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                    int width);
bool handle_menu_item_action(byte key, void *row_data, int row);
char tag_menu_item(const menu_type *menu, int row);
int valid_menu_item(const menu_type *menu, int row);
void display_menu_item(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                       int width);
bool handle_menu_item(byte key, void *row_data, int row);
void display_string(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                    int width);
