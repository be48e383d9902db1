// Generic menus: set-up, layout, drawing, and turning input into menu events.
//
// menu_handle_event never acts on a choice itself: it pushes the outcome (UE_MOVE,
// UE_SELECT, UE_BACK) to the front of the input queue, and since those kinds lie outside
// the menu's mask, the event loop reads it next and hands it back to menu_select.
#include "ui/menu.h"

#include "core/check.h"
#include "core/color.h"
#include "core/term.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/menu_local.h"
#include "ui/target_dir.h"

#include <cstring>

// The kinds a menu is offered: keys, clicks, and its start event.
static constexpr u32b MENU_EVENT_MASK = UE_KEY | UE_MOUSE | UE_REFRESH;

static int menu_row_of(const menu_type *menu, int p)
{
    return menu->view_rows ? menu->view_rows[p] : p;
}

static char to_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char menu_tag_letter(const char *letters, int p)
{
    if (!letters || p < 0 || p >= static_cast<int>(std::strlen(letters))) return 0;
    return letters[p];
}

void display_menu_row(menu_type *menu, int p, bool is_cursor, int screen_row, int screen_col, int width)
{
    const int row = menu_row_of(menu, p);
    if (menu->iter->valid_fn && menu->iter->valid_fn(menu, row) == MENU_ROW_HIDDEN) return;

    char sel = 0;
    if (menu->flags & MENU_NO_TAGS) {
        sel = 0;
    } else if (menu->flags & MENU_SKIN_TAGS) {
        sel = menu->skin->tag_fn(menu, p);
    } else if (menu->tag_letters && !(menu->flags & MENU_IGNORE_TAG_LETTERS)) {
        sel = menu_tag_letter(menu->tag_letters, p);
    } else if (menu->iter->tag_fn) {
        sel = menu->iter->tag_fn(menu, row);
    }

    if (sel) {
        const char tag[] = {sel, ')', ' ', '\0'};
        Term_putstr(screen_col, screen_row, 3, curs_attrs[1][is_cursor], tag);
        screen_col += 3;
        width -= 3;
    }
    if (menu->iter->display_fn) menu->iter->display_fn(menu, row, is_cursor, screen_row, screen_col, width);
}

bool menu_init(menu_type *menu, int skin_number, const menu_iter *iter, const region *loc)
{
    const menu_skin *skin = find_menu_skin(skin_number);
    CRV_CHECK(skin && "menu skin not found!");
    CRV_CHECK(iter && "menu iter not found!");
    CRV_CHECK(loc && "no screen location specified!");

    menu->event_handler = menu_handle_event;
    menu->event_object = menu;
    menu->event_mask = MENU_EVENT_MASK;
    menu->redraw_fn = menu_refresh;
    menu->area = SCREEN_REGION;
    menu->iter = iter;
    menu->skin = skin;
    if (menu->row_count && !menu->view_rows) menu->view_count = menu->row_count;

    menu_layout(menu, loc);
    return true;
}

bool menu_layout(menu_type *menu, const region *loc)
{
    if (!loc) return true;

    region r = *loc;
    if (r.width <= 0 || r.height <= 0) {
        int w = 0, h = 0;
        // Menus built at start-up, before any terminal, are laid out again when shown.
        if (Term) Term_get_size(&w, &h);
        if (r.width <= 0) r.width = w + r.width - r.col;
        if (r.height <= 0) r.height = h + r.height - r.row;
    }
    menu->area = r;

    if (menu->title) {
        r.row += 2;
        r.height -= 2;
        r.col += 4;
    }
    if (menu->prompt) {
        if (r.height > 1) {
            r.height--;
        } else {
            // No room below: the rows follow the prompt on its line.
            const int offset = static_cast<int>(std::strlen(menu->prompt)) + 2;
            r.col += offset;
            r.width -= offset;
        }
    }
    menu->rows_area = r;
    return r.width > 0 && r.height > 0;
}

void menu_refresh(menu_type *menu)
{
    const region *area = &menu->area;
    region_erase(area);

    if (menu->title) Term_putstr(area->col, area->row, area->width, COLOR_WHITE, menu->title);
    if (menu->prompt)
        Term_putstr(area->col, area->row + area->height - 1, area->width, COLOR_WHITE, menu->prompt);

    if (menu->cursor_info_fn && menu->cursor >= 0 && menu->cursor < menu->view_count)
        menu->cursor_info_fn(menu_row_of(menu, menu->cursor), menu->row_data, area);

    menu->skin->draw_fn(menu, menu->cursor, &menu->top_row, &menu->rows_area);
}

void menu_set_filter(menu_type *menu, const int *rows, int count)
{
    menu->view_rows = rows;
    menu->view_count = count;
}

void menu_release_filter(menu_type *menu)
{
    menu->view_rows = nullptr;
    menu->view_count = menu->row_count;
}

// The view position whose letter is the key, -1 for none.
static int get_cursor_key(const menu_type *menu, int top_row, char key)
{
    const bool any_case = menu->flags & MENU_ANY_CASE_TAGS;
    if (any_case) key = to_upper(key);
    auto same = [any_case, key](char tag) { return tag && (any_case ? to_upper(tag) : tag) == key; };

    if (menu->flags & MENU_NO_TAGS) return -1;

    if (menu->flags & MENU_SKIN_TAGS) {
        const int page = menu->rows_area.height;
        for (int p = top_row; p < menu->view_count && p < top_row + page; ++p)
            if (same(menu->skin->tag_fn(menu, p))) return p;
        return -1;
    }

    if (menu->tag_letters && !(menu->flags & MENU_IGNORE_TAG_LETTERS)) {
        for (int p = 0; menu->tag_letters[p]; ++p)
            if (same(menu->tag_letters[p])) return p;
        return -1;
    }

    if (menu->iter->tag_fn) {
        for (int p = 0; p < menu->view_count; ++p)
            if (same(menu->iter->tag_fn(menu, menu_row_of(menu, p)))) return p;
    }
    return -1;
}

// A position of the view that the cursor may stop on; hidden rows count.
static bool is_valid_row(const menu_type *menu, int p)
{
    if (p < 0 || p >= menu->view_count) return false;
    if (!menu->iter->valid_fn) return true;
    return menu->iter->valid_fn(menu, menu_row_of(menu, p)) != MENU_ROW_INVALID;
}

static bool in_command_keys(const menu_type *menu, byte key)
{
    return key && menu->command_keys && std::strchr(menu->command_keys, key);
}

static void push_menu_event(u32b type, byte key, int index)
{
    ui_event_data ev{};
    ev.type = type;
    ev.key = key;
    ev.index = static_cast<s16b>(index);
    Term_event_push(&ev);
}

// Gives the row handler a command key or a choice (MENU_KEY_SELECT); when it acts, the
// UE_SELECT carrying that key is pushed. A cursor off the view reaches no row.
static bool handle_menu_key(byte key, menu_type *menu, int p)
{
    if (menu->flags & MENU_NO_COMMANDS) return false;
    if (key == KEY_ESCAPE) return false;
    if (key != MENU_KEY_SELECT && !in_command_keys(menu, key)) return false;
    if (!menu->iter->handle_fn || p < 0 || p >= menu->view_count) return false;

    if (!menu->iter->handle_fn(key, menu->row_data, menu_row_of(menu, p))) return false;
    push_menu_event(UE_SELECT, key, p);
    return true;
}

// Delivers an outcome: a choice goes to the row handler first, which pushes it itself;
// anything else is pushed as it stands, after a redraw for a move.
static void menu_deliver(menu_type *menu, u32b outcome, int index)
{
    if (outcome == UE_SELECT && handle_menu_key(MENU_KEY_SELECT, menu, menu->cursor)) return;
    if (outcome == UE_MOVE) menu->redraw_fn(menu);
    push_menu_event(outcome, MENU_KEY_SELECT, index);
}

// The cursor goes to position q: a move under MENU_MOVE_FIRST when it lands on another
// row, else a choice.
static void menu_move_to(menu_type *menu, int q)
{
    u32b outcome = UE_SELECT;
    if (q != menu->cursor) {
        if (menu->flags & MENU_MOVE_FIRST) {
            outcome = UE_MOVE;
        } else {
            menu->cursor = q;
            menu->redraw_fn(menu);
        }
    }
    menu->cursor = q;
    menu_deliver(menu, outcome, q);
}

// One step up or down to the next valid position, wrapping at both ends; false when no
// position is valid.
static bool menu_step(menu_type *menu, int step)
{
    const int n = menu->view_count;
    if (n <= 0) return false;
    int q = menu->cursor;
    for (int tries = 0; tries < n; ++tries) {
        q += step;
        if (q >= n) q = 0;
        if (q < 0) q = n - 1;
        if (is_valid_row(menu, q)) {
            menu->cursor = q;
            menu_deliver(menu, UE_MOVE, q);
            return true;
        }
    }
    return false;
}

static bool menu_handle_mouse(menu_type *menu, const ui_event_data *event)
{
    if (region_inside(&menu->rows_area, event)) {
        const int q = menu->skin->cursor_at_fn(event->mouse_y, event->mouse_x, menu->view_count,
                                               menu->top_row, &menu->rows_area);
        if (is_valid_row(menu, q)) menu_move_to(menu, q);
        return true;
    }
    if (region_inside(&menu->area, event) && event->mouse_x < menu->rows_area.col) {
        menu_deliver(menu, UE_BACK, -1);
        return true;
    }
    return false;
}

static bool menu_handle_cursor_key(menu_type *menu, byte key)
{
    if (key == ' ') {
        const int page = menu->rows_area.height;
        if (page >= menu->view_count) return false;
        // Paging wraps as soon as it reaches the last position, not past it.
        menu->cursor += page;
        if (menu->cursor >= menu->view_count - 1) menu->cursor = 0;
        menu->top_row = menu->cursor;
        menu_deliver(menu, UE_MOVE, menu->cursor);
        return true;
    }
    if (key == '\n' || key == '\r') {
        menu_deliver(menu, UE_SELECT, menu->cursor);
        return true;
    }

    switch (target_dir(key)) {
    case 4: menu_deliver(menu, UE_BACK, menu->cursor); return true;
    case 6: menu_deliver(menu, UE_SELECT, menu->cursor); return true;
    case 8: return menu_step(menu, -1);
    case 2: return menu_step(menu, 1);
    default: return false; // no direction, or a diagonal
    }
}

static bool menu_handle_key(menu_type *menu, byte key)
{
    if (key == KEY_ESCAPE || in_command_keys(menu, key)) {
        if (menu->flags & MENU_NO_COMMANDS) return false;
        return handle_menu_key(key, menu, menu->cursor);
    }

    const int q = get_cursor_key(menu, menu->top_row, static_cast<char>(key));
    if (q >= 0) {
        if (!is_valid_row(menu, q)) return false;
        menu_move_to(menu, q);
        return true;
    }

    if (menu->flags & MENU_NO_CURSOR_KEYS) return false;
    return menu_handle_cursor_key(menu, key);
}

bool menu_handle_event(void *object, const ui_event_data *event)
{
    menu_type *menu = static_cast<menu_type *>(object);
    switch (event->type) {
    case UE_MOUSE: return menu_handle_mouse(menu, event);
    case UE_KEY: return menu_handle_key(menu, event->key);
    case UE_REFRESH: menu_refresh(menu); return false;
    default: return false;
    }
}

ui_event_data menu_select(menu_type *menu, int *cursor, u32b notify)
{
    menu->cursor = *cursor;
    const u32b ending = (notify | UE_ESCAPE | UE_BACK | UE_SELECT | UE_STOP) & ~static_cast<u32b>(UE_REFRESH);
    if (!menu->view_rows) menu->view_count = menu->row_count;

    ui_event_data refresh{};
    refresh.type = UE_REFRESH;
    ui_event_data ke = run_event_loop(menu, &refresh);

    // A command queued to run next is the menu's first key.
    if (p_ptr->command_new) {
        Term_key_push(p_ptr->command_new);
        p_ptr->command_new = 0;
    }

    do {
        ke = run_event_loop(menu, nullptr);
        if (ke.type == UE_SELECT && ke.index != *cursor) {
            *cursor = ke.index;
            menu->redraw_fn(menu);
        } else if (ke.type == UE_SELECT || ke.type == UE_MOVE) {
            if (ke.index >= 0 && ke.index < menu->view_count) *cursor = menu->cursor;
        } else if (ke.type == UE_KEY && ke.key == KEY_ESCAPE) {
            ke.type = UE_ESCAPE;
        }
    } while (!(ke.type & ending));

    return ke;
}
