// The command menu: a box of the command groups, and over it a box of one group's
// commands; the command chosen runs once both are gone.
#include "core/color.h"
#include "core/formatter.h"
#include "core/term.h"
#include "game/command_table.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/region.h"

// The groups the menu offers: all but "Hidden".
static constexpr int MENU_GROUPS = CMD_GROUP_COUNT - 1;

static constexpr byte KEY_ARROW_LEFT = 0x8B;
static constexpr byte KEY_ARROW_RIGHT = 0x8C;
static const char group_keys[] = {static_cast<char>(KEY_ARROW_LEFT), static_cast<char>(KEY_ARROW_RIGHT), '\n',
                                  '\r', '\0'};
static const char row_keys[] = "\n\r";

static byte row_attr(bool is_cursor)
{
    return is_cursor ? COLOR_L_BLUE : COLOR_WHITE;
}

// A command row: its description and, in parentheses, its key ("^A" for a control key).
static void cmd_sub_entry(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                          int width)
{
    (void)width;
    const auto *rows = static_cast<const cmd_entry *>(menu->row_data);
    const cmd_entry &entry = rows[row];
    const byte attr = row_attr(is_cursor);
    Term_putstr(screen_col, screen_row, -1, attr, entry.desc);
    Term_addch(attr, ' ');
    Term_addch(attr, '(');
    if (entry.key < 32) {
        Term_addch(attr, '^');
        Term_addch(attr, static_cast<char>(entry.key + 64));
    } else {
        Term_addch(attr, static_cast<char>(entry.key));
    }
    Term_addch(attr, ')');
}

static bool cmd_sub_action(byte key, void *row_data, int row)
{
    (void)row_data;
    (void)row;
    return key == '\n' || key == '\r';
}

static const menu_iter cmd_sub_iter = {nullptr, nullptr, cmd_sub_entry, cmd_sub_action};

bool cmd_menu(const cmd_group *group, const cmd_entry **chosen)
{
    menu_type menu{};
    menu.command_keys = row_keys;
    menu.row_count = static_cast<int>(group->len);
    menu.row_data = const_cast<cmd_entry *>(group->list);
    const region area = {23, 4, 37, 13};
    menu_init(&menu, MENU_SKIN_SCROLL, &cmd_sub_iter, &area);

    screen_save();
    window_make(21, 3, 62, 17);
    int cursor = 0;
    const ui_event_data e = menu_select(&menu, &cursor, 0);
    screen_load();

    if (e.type != UE_SELECT || cursor < 0 || cursor >= menu.row_count) return false;
    *chosen = &group->list[cursor];
    return true;
}

// The outer menu's own state: the command its submenu chose.
struct cmd_menu_choice {
    const cmd_entry *chosen = nullptr;
};
static cmd_menu_choice *active_choice;

static void cmd_list_entry(const menu_type *menu, int row, bool is_cursor, int screen_row, int screen_col,
                           int width)
{
    (void)menu;
    (void)width;
    Term_putstr(screen_col, screen_row, -1, row_attr(is_cursor), cmds_all[row].name);
}

static bool cmd_list_action(byte key, void *row_data, int row)
{
    (void)row_data;
    if (key != '\n' && key != '\r' && key != MENU_KEY_SELECT) return false;
    return cmd_menu(&cmds_all[row], &active_choice->chosen);
}

static const menu_iter cmd_list_iter = {nullptr, nullptr, cmd_list_entry, cmd_list_action};

void do_cmd_menu()
{
    cmd_menu_choice choice;
    active_choice = &choice;

    menu_type menu{};
    menu.command_keys = group_keys;
    menu.row_count = MENU_GROUPS;
    menu.row_data = const_cast<cmd_group *>(cmds_all);
    const region area = {21, 5, 37, 6};
    menu_init(&menu, MENU_SKIN_SCROLL, &cmd_list_iter, &area);

    screen_save();
    window_make(19, 4, 58, 11);
    int cursor = 0;
    // An escaped submenu leaves the groups open; Escape here, or a command chosen, ends.
    while (!choice.chosen) {
        const ui_event_data e = menu_select(&menu, &cursor, 0);
        if (e.type == UE_ESCAPE || e.type == UE_STOP) break;
    }
    screen_load();
    active_choice = nullptr;

    if (choice.chosen) choice.chosen->hook();
}
