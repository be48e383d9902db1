// The built-in menu iterators: action rows, item rows and plain strings.
#include "core/color.h"
#include "core/term.h"
#include "ui/menu.h"

// Supplies the ready-made row functions that the menu code calls through a menu_iter. Each casts
// row_data to its own row type and indexes it by row, not by view position, so a filtered menu
// reaches the right record. The cast is unchecked: iterator and row array must match. The first
// index here is 0 for greyed, the second 1 at the cursor.
constexpr byte curs_attrs[2][2] = {
    {COLOR_SLATE, COLOR_BLUE},   // greyed
    {COLOR_WHITE, COLOR_L_BLUE}, // normal
};

static const menu_action_row *action_rows(const menu_type *menu)
{
    return static_cast<const menu_action_row *>(menu->row_data);
}

static const menu_item_row *item_rows(const menu_type *menu)
{
    return static_cast<const menu_item_row *>(menu->row_data);
}

// Blanks the row's cells and writes the label, cut to fit, in the colour given.
static void display_action_aux(const menu_action_row *act, byte attr, int screen_row, int screen_col,
                               int width)
{
    // Erasing first clears the cells that a short or null label leaves unwritten.
    Term_erase(screen_col, screen_row, width);
    if (act->label) Term_putstr(screen_col, screen_row, width, attr, act->label);
}

int valid_menu_action(const menu_type *menu, int row)
{
    return action_rows(menu)[row].label ? MENU_ROW_VALID : MENU_ROW_INVALID;
}

void display_action(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col, int width)
{
    display_action_aux(&action_rows(menu)[row], curs_attrs[1][is_cursor], screen_row, screen_col, width);
}

bool handle_menu_item_action(byte key, void *row_data, int row)
{
    // False for a command key means that no UE_SELECT is pushed for it.
    if (key != MENU_KEY_SELECT) return false;
    const menu_action_row *act = &static_cast<const menu_action_row *>(row_data)[row];
    if (act->action) act->action(act->data, act->label);
    // True even without an action, so the choice still ends menu_select with UE_SELECT.
    return true;
}

char tag_menu_item(const menu_type *menu, int row)
{
    return item_rows(menu)[row].tag;
}

int valid_menu_item(const menu_type *menu, int row)
{
    const menu_item_row *item = &item_rows(menu)[row];
    // Tested before the label, so a hidden row without one remains a cursor stop.
    if (item->flags & ROW_HIDDEN) return MENU_ROW_HIDDEN;
    return item->act.label ? MENU_ROW_VALID : MENU_ROW_INVALID;
}

void display_menu_item(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                       int width)
{
    const menu_item_row *item = &item_rows(menu)[row];
    // A greyed row at the cursor gives [0][1], COLOR_BLUE; any other row there gives [1][1],
    // COLOR_L_BLUE.
    const byte attr = curs_attrs[!(item->flags & ROW_GREYED)][is_cursor];
    display_action_aux(&item->act, attr, screen_row, screen_col, width);
}

bool handle_menu_item(byte key, void *row_data, int row)
{
    if (key != MENU_KEY_SELECT) return false;
    menu_item_row *item = &static_cast<menu_item_row *>(row_data)[row];
    // Counts as handled: action and toggle are skipped, yet UE_SELECT is still pushed.
    if (item->flags & ROW_DISABLED) return true;
    if (item->act.action) item->act.action(item->act.data, item->act.label);
    // Flipped after the action has run, so the action still sees the old ROW_SELECTED.
    if (item->flags & ROW_TOGGLES) item->flags ^= ROW_SELECTED;
    return true;
}

void display_string(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col, int width)
{
    const char *const *texts = static_cast<const char *const *>(menu->row_data);
    Term_putstr(screen_col, screen_row, width, curs_attrs[1][is_cursor], texts[row]);
}

constexpr menu_iter menu_iter_actions = {nullptr, valid_menu_action, display_action, handle_menu_item_action};
constexpr menu_iter menu_iter_items = {tag_menu_item, valid_menu_item, display_menu_item, handle_menu_item};
// With no valid_fn every row is a cursor stop; with no handle_fn menu_deliver pushes the UE_SELECT
// itself.
constexpr menu_iter menu_iter_strings = {nullptr, nullptr, display_string, nullptr};

const menu_iter *find_menu_iter(int number)
{
    switch (number) {
    case MENU_ITER_ACTIONS: return &menu_iter_actions;
    case MENU_ITER_ITEMS: return &menu_iter_items;
    case MENU_ITER_STRINGS: return &menu_iter_strings;
    default: return nullptr;
    }
}
