// The options menu. Its rows join as the screens they open are built.
#include "ui/options_menu.h"

#include <iterator>

#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/squelch_menu.h"

// id: the row's letter.
static menu_action_row option_actions[] = {
    {'s', "Item squelch settings", do_cmd_options_item, nullptr},
};

static char tag_opt_main(const menu_type *menu, int row)
{
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    return static_cast<char>(rows[row].id);
}

static int valid_opt_main(const menu_type *menu, int row)
{
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    return rows[row].label ? MENU_ROW_VALID : MENU_ROW_INVALID;
}

static void display_opt_main(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                             int width)
{
    (void)width;
    const auto *rows = static_cast<const menu_action_row *>(menu->row_data);
    if (rows[row].label) c_prt(curs_attrs[1][is_cursor ? 1 : 0], rows[row].label, screen_row, screen_col);
}

static const menu_iter options_iter = {tag_opt_main, valid_opt_main, display_opt_main, nullptr};

void do_cmd_options()
{
    static int cursor = 0; // where the menu was left
    menu_type menu{};
    menu.title = "Options Menu";
    menu.flags = MENU_ANY_CASE_TAGS;
    menu.row_count = static_cast<int>(std::size(option_actions));
    menu.row_data = option_actions;
    menu_init(&menu, MENU_SKIN_SCROLL, &options_iter, &SCREEN_REGION);

    screen_save();
    while (true) {
        clear_from(0);
        const ui_event_data e = menu_select(&menu, &cursor, 0);
        if (e.type == UE_ESCAPE || e.type == UE_STOP) break;
        if (e.type == UE_SELECT) {
            const menu_action_row &row = option_actions[cursor];
            if (row.action) row.action(row.data, row.label);
        }
        message_flush();
    }
    screen_load();
}
