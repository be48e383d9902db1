// The knowledge browser: a column of groups and a column of the current group's members,
// with a recall key, the page's own keys, and a visual mode that picks a member's colour
// and glyph from a grid.
#pragma once

#include "core/types.h"
#include "core/ui_event.h"

struct menu_type;

// How a page's members form groups.
struct knowledge_group_ops {
    int max_groups; // the most groups the page can have
    const char *(*group_name)(int group);
    int (*compare)(int a, int b); // orders two members (negative: a first); null leaves the order
    int (*group_of)(int member);
    // A line of totals under the member list, or null: the group's position in the group
    // list, the members, the group's member count, its first member's position, and where.
    void (*summary)(int group_position, const int *members, int count, int first, int row, int col);
};

// How a page's members are shown and acted on.
struct knowledge_member_ops {
    void (*show_row)(int col, int row, bool is_cursor, int member);
    void (*recall)(int member);
    // The member's display glyph and colour, both or neither: a page with them has a
    // visual mode.
    byte *(*glyph_char)(int member);
    byte *(*glyph_attr)(int member);
    const char *(*extra_prompt)(int member); // or null
    void (*extra_key)(byte key, int member); // or null
    bool visual_active;                      // set by the browser in visual mode
};

// Browses the members (sorted in place) until Escape. With no members it says "No %s
// known." with the title and returns. The caller saves and restores the screen.
void display_knowledge(const char *title, int *members, int member_count, knowledge_group_ops group_ops,
                       knowledge_member_ops member_ops, const char *extra_heading);

// The member menu's row printer: the page's row, and in visual mode the colour and glyph
// codes at column 60.
void display_group_member(const menu_type *menu, int member, bool is_cursor, int row, int col, int width);

// The recall key's prompt.
const char *recall_prompt(int member);

// Sizes of the map grid in big-tile mode: a glyph takes two columns (and the rows count
// alike), so a size of cells doubles and a size of glyphs halves.
int actual_width(int width);
int actual_height(int height);
int logical_width(int width);
int logical_height(int height);
// The glyph at the cell and, in big-tile mode, its filler after it: the tile filler for a
// graphical tile, else a white blank.
void big_pad(int col, int row, byte attr, byte ch);

// A grid of glyphs: grid row i shows colour grid_top + i, grid column j character
// grid_left + j, over height rows and width cells erased first.
void display_visual_list(int col, int row, int height, int width, byte grid_top, byte grid_left);
// The cursor on the grid cell of that colour and character.
void place_visual_list_cursor(int col, int row, byte attr, byte ch, byte grid_top, byte grid_left);
// A key or click of the visual mode, over the member's colour and character and the grid
// at col, row of that height and width; true when it used the event. A click asks for a
// pause of *delay milliseconds.
bool visual_mode_command(const ui_event_data &ke, bool *visual_list, int height, int width, byte *grid_top,
                         byte *grid_left, byte *cur_attr, byte *cur_char, int col, int row, int *delay);

// The copy buffer of 'c' and 'p' (0 for nothing held), and the member's colour and glyph
// as they were when visual mode began.
extern byte attr_idx;
extern byte char_idx;
extern byte attr_old;
extern byte char_old;
