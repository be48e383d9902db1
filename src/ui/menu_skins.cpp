// The built-in menu layouts: one scrolling column, and a grid of columns.
#include "core/term.h"
#include "ui/menu.h"
#include "ui/menu_local.h"

#include <algorithm>

// Width of one column of the column layout, when it fits.
static constexpr int COLUMN_WIDTH = 23;

// Keeps one row above and one below the cursor in sight where it can. A page of one row
// thereby scrolls past the cursor, which is then not drawn.
static void display_scrolling(menu_type *menu, int cursor, int *top_row, const region *rows_area)
{
    const int h = rows_area->height;
    const int n = menu->view_count;

    if (*top_row >= cursor && *top_row > 0) *top_row = cursor - 1;
    if (cursor >= *top_row + h - 1) *top_row = cursor - h + 2;
    *top_row = std::max(std::min(*top_row, n - h), 0);

    const int shown = std::min(h, n);
    for (int i = 0; i < shown; ++i) {
        const int p = *top_row + i;
        display_menu_row(menu, p, p == cursor, rows_area->row + i, rows_area->col, rows_area->width);
    }
    if (menu->cursor >= 0) Term_gotoxy(rows_area->col, rows_area->row + menu->cursor - *top_row);
}

static int scrolling_get_cursor(int mouse_row, int, int view_count, int top_row, const region *rows_area)
{
    return std::min(mouse_row - rows_area->row + top_row, view_count - 1);
}

static char scroll_get_tag(const menu_type *menu, int position)
{
    return menu_tag_letter(menu->tag_letters, position - menu->top_row);
}

// The width of each of the columns the view needs, or 0 when it cannot be laid out (no
// rows to place, or no room).
static int column_width(int view_count, const region *rows_area)
{
    const int h = rows_area->height;
    if (h <= 0 || view_count <= 0) return 0;
    const int columns = (view_count + h - 1) / h;
    int w = 0, th = 0;
    Term_get_size(&w, &th);
    const int room = w - rows_area->col;
    return columns * COLUMN_WIDTH <= room ? COLUMN_WIDTH : room / columns;
}

static void display_columns(menu_type *menu, int cursor, int *, const region *rows_area)
{
    const int h = rows_area->height;
    const int n = menu->view_count;
    const int colw = column_width(n, rows_area);
    if (colw <= 0) return;

    for (int p = 0; p < n; ++p) {
        const int col = rows_area->col + (p / h) * colw;
        display_menu_row(menu, p, p == cursor, rows_area->row + p % h, col, colw);
    }
}

static int columns_get_cursor(int mouse_row, int mouse_col, int view_count, int, const region *rows_area)
{
    const int colw = column_width(view_count, rows_area);
    if (colw <= 0) return -1;
    const int p = (mouse_col - rows_area->col) / colw * rows_area->height + mouse_row - rows_area->row;
    return std::clamp(p, 0, view_count - 1);
}

static char column_get_tag(const menu_type *menu, int position)
{
    return menu_tag_letter(menu->tag_letters, position);
}

constexpr menu_skin menu_skin_scroll = {scrolling_get_cursor, display_scrolling, scroll_get_tag};
constexpr menu_skin menu_skin_column = {columns_get_cursor, display_columns, column_get_tag};

const menu_skin *find_menu_skin(int number)
{
    switch (number) {
    case MENU_SKIN_SCROLL: return &menu_skin_scroll;
    case MENU_SKIN_COLUMN: return &menu_skin_column;
    default: return nullptr;
    }
}
