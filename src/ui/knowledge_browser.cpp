// The knowledge browser. Two menus share the screen, the groups on the left and the
// current group's members on the right; one of them is active and gets the input first,
// and what it does not use comes back to the browser: paging, recall, the moves between
// the columns and the page's own keys. Visual mode sees every event before either menu.
#include "ui/knowledge_browser.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "ui/menu.h"
#include "ui/message_line.h"
#include "ui/region.h"
#include "ui/target_dir.h"
#include "world/grid.h"

// Sorts the caller's member list, cuts it into runs of equal group, and loops over one browser
// record until Escape. display_knowledge builds the runs and both menus; run_browser then settles
// the cursors, filters the member menu to the current run, draws, reads an event and offers it to
// the visual mode, the active menu and handle_key in that order. The visual mode writes through
// the pointers the page's glyph functions return, so a step changes the member's own bytes at
// once, and attr_old and char_old hold what a cancel puts back. The copy buffer lies outside the
// record and outlasts a page.
byte attr_idx = 0;
byte char_idx = 0;
byte attr_old = 0;
byte char_old = 0;

int actual_width(int width)
{
    return use_bigtile ? width * 2 : width;
}

int actual_height(int height)
{
    return use_bigtile ? height * 2 : height;
}

int logical_width(int width)
{
    return use_bigtile ? width / 2 : width;
}

int logical_height(int height)
{
    return use_bigtile ? height / 2 : height;
}

void big_pad(int col, int row, byte attr, byte ch)
{
    Term_putch(col, row, attr, static_cast<char>(ch));
    if (!use_bigtile) return;
    if (attr & 0x80)
        Term_putch(col + 1, row, 255, static_cast<char>(-1));
    else
        Term_putch(col + 1, row, COLOR_WHITE, ' ');
}

const char *recall_prompt(int)
{
    return ", 'r' to recall";
}

// The menu's row_data is the browser's own copy of the page's functions, whose visual_active
// run_browser sets before each refresh. A character with the high bit set is shown in hex, another
// in decimal: colour 0x81 with character 0x85 gives 81/85, colour 1 with character 65 gives 01/65.
void display_group_member(const menu_type *menu, int member, bool is_cursor, int row, int col, int)
{
    const auto *ops = static_cast<const knowledge_member_ops *>(menu->row_data);
    ops->show_row(col, row, is_cursor, member);
    if (!ops->visual_active || !ops->glyph_attr) return;
    const byte a = *ops->glyph_attr(member);
    const byte c = *ops->glyph_char(member);
    const char *codes = (c & 0x80) ? format("%02x/%02x", a, c) : format("%02x/%d", a, c);
    c_put_str(curs_attrs[1][is_cursor], codes, row, 60);
}

// In big-tile mode both counts halve while positions double, so every second screen row of the
// grid stays blank. The erase matters because cells past 255 are skipped: with grid_top 250 the
// seventh line would be colour 256 and is left empty.
void display_visual_list(int col, int row, int height, int width, byte grid_top, byte grid_left)
{
    for (int i = 0; i < height; i++)
        Term_erase(col, row + i, width);
    const int cells = logical_width(width);
    for (int i = 0; i < logical_height(height); i++) {
        for (int j = 0; j < cells; j++) {
            const int a = grid_top + i, c = grid_left + j;
            if (a > 255 || c > 255) continue;
            big_pad(col + actual_width(j), row + actual_height(i), static_cast<byte>(a),
                    static_cast<byte>(c));
        }
    }
}

// Uses the same cell arithmetic as display_visual_list and has to stay in step with it: character
// 70 with grid_left 60 and col 20 lands on column 30, or on 40 in big-tile mode.
void place_visual_list_cursor(int col, int row, byte attr, byte ch, byte grid_top, byte grid_left)
{
    Term_gotoxy(col + actual_width(ch - grid_left), row + actual_height(attr - grid_top));
}

// Scrolls the grid's first line after a step of the value: it stays margin cells inside
// the grid of size cells where it can.
static void scroll_grid(byte *first, int value, int step, int margin, int size)
{
    // Moves one line per call, however long the step was. With margin 4, size 20 and first at 6,
    // stepping up to 9 gives 5 < 6 and first becomes 5; stepping down to 22 gives 26 >= 26 and
    // first becomes 7. The cap at 255 stops the scroll once the last line shows 255.
    if (step < 0 && std::max(0, value - margin) < *first) (*first)--;
    if (step > 0 && std::min(value + margin, 255) >= size + *first && *first < 255) (*first)++;
}

// Copy, paste and 'v' work with the grid closed too; the rest needs it open. A false return lets
// the browser pass the event on to its menus, which is how Enter and Escape keep their usual
// meaning while the grid is closed.
bool visual_mode_command(const ui_event_data &ke, bool *visual_list, int height, int width, byte *grid_top,
                         byte *grid_left, byte *cur_attr, byte *cur_char, int col, int row, int *delay)
{
    const int hmargin = logical_width(10), vmargin = logical_height(4);
    const int cells_wide = logical_width(width), cells_high = logical_height(height);
    // Opens the grid with the current value a margin in from its top and left edges, or at 0 near
    // the start: colour 10 with a margin of 4 gives grid_top 6, colour 2 gives 0.
    auto start_at = [&]() {
        *grid_top = static_cast<byte>(std::max(0, *cur_attr - vmargin));
        *grid_left = static_cast<byte>(std::max(0, *cur_char - hmargin));
    };
    auto cancel = [&]() {
        *cur_attr = attr_old;
        *cur_char = char_old;
        *visual_list = false;
    };

    if (ke.type == UE_KEY) {
        switch (ke.key) {
        case '\n':
        case '\r':
            if (!*visual_list) return false;
            *visual_list = false;
            return true;
        case KEY_ESCAPE:
            if (!*visual_list) return false;
            cancel();
            return true;
        case 'c':
        case 'C':
            attr_idx = *cur_attr;
            char_idx = *cur_char;
            return true;
        case 'p':
        case 'P':
            // The two halves are pasted separately, and a held 0 counts as empty, so that half of
            // the member keeps its value.
            if (attr_idx) {
                *cur_attr = attr_idx;
                *grid_top = static_cast<byte>(std::max(0, *cur_attr - vmargin));
            }
            if (char_idx) {
                *cur_char = char_idx;
                *grid_left = static_cast<byte>(std::max(0, *cur_char - hmargin));
            }
            return true;
        case 'v':
        case 'V':
            if (*visual_list) {
                cancel();
            } else {
                *visual_list = true;
                start_at();
                // Saved when the grid opens, before a step can change the bytes; cancel restores
                // from here.
                attr_old = *cur_attr;
                char_old = *cur_char;
            }
            return true;
        default: break;
        }
    }
    if (!*visual_list) return false;

    if (ke.type == UE_KEY && ke.key != 255) {
        const int d = target_dir(ke.key);
        const int dy = ddy[d], dx = ddx[d];
        // The axes are checked apart, so a diagonal at the edge still moves along the other one:
        // at colour 255 a step down and right changes the character alone.
        if (d && *cur_attr + dy >= 0 && *cur_attr + dy <= 255) {
            *cur_attr = static_cast<byte>(*cur_attr + dy);
            scroll_grid(grid_top, *cur_attr, dy, vmargin, cells_high);
        }
        if (d && *cur_char + dx >= 0 && *cur_char + dx <= 255) {
            *cur_char = static_cast<byte>(*cur_char + dx);
            scroll_grid(grid_left, *cur_char, dx, hmargin, cells_wide);
        }
        // Keys that are no direction are swallowed as well, which keeps them from moving the menus
        // under an open grid.
        return true;
    }

    if (ke.type == UE_MOUSE) {
        const int my = logical_height(ke.mouse_y - row), mx = logical_width(ke.mouse_x - col);
        // The raw coordinates are tested along with the cells because the halving truncates
        // towards zero: in big-tile mode one row above the grid is -1 / 2 = 0 and would pass for
        // the first line.
        const bool inside = ke.mouse_y >= row && ke.mouse_x >= col && my < cells_high && mx < cells_wide &&
                            *grid_top + my <= 255 && *grid_left + mx <= 255;
        if (inside) {
            const byte a = static_cast<byte>(*grid_top + my), c = static_cast<byte>(*grid_left + mx);
            // With ke.index zero the event only drags the choice along, so on the current cell
            // there is nothing to do. A nonzero index takes the cell and closes the grid, or
            // cancels when it falls outside.
            if (!ke.index && a == *cur_attr && c == *cur_char) return false;
            const int da = a - *cur_attr, dc = c - *cur_char;
            *cur_attr = a;
            *cur_char = c;
            scroll_grid(grid_top, a, da, vmargin, cells_high);
            scroll_grid(grid_left, c, dc, hmargin, cells_wide);
            *delay = 100;
            if (ke.index) *visual_list = false;
            return true;
        }
        if (ke.index) {
            cancel();
            return true;
        }
    }
    return false;
}

namespace {

// The state of one run of the browser.
struct browser {
    const char *title;
    int *members;
    int member_count;
    knowledge_group_ops gops;
    knowledge_member_ops mops;
    const char *extra_heading;

    std::vector<int> group_list;   // group ids in order
    std::vector<int> group_offset; // each group's first member; one more for the end
    std::vector<const char *> group_names;
    int group_count = 0;
    // The least width of the group column; display_knowledge widens it to the longest group name,
    // up to 20.
    int name_width = 8;
    int list_height = 0;
    int width = 0, height = 0;

    // Positions, not ids: g_cur indexes group_list, and m_cur counts from the first member of that
    // group.
    int g_cur = 0, m_cur = 0;
    int active = 0; // 0 the group column, 1 the members
    bool visual = false;
    byte grid_top = 0, grid_left = 0;
    int delay = 0;
    bool redraw = true;

    menu_type group_menu{};
    menu_type member_menu{};

    // The extra end entry in group_offset makes this work for the last group too. With offsets 0,
    // 2, 3 the second group has 3 - 2 = 1 member.
    int members_in_group() const { return group_offset[g_cur + 1] - group_offset[g_cur]; }
    // Needs m_cur inside the current group, so a change of g_cur has to be followed by a reset or
    // clamp of m_cur before this is called.
    int member() const { return members[group_offset[g_cur] + m_cur]; }
    int member_col() const { return name_width + 3; }
    // Returns a reference, so callers move the cursor of either column by assigning to the result.
    int &cursor_of(int column) { return column ? m_cur : g_cur; }
    int bound_of(int column) const { return column ? members_in_group() : group_count; }
    bool has_glyphs() const { return mops.glyph_attr && mops.glyph_char; }
};

void draw_frame(browser &b)
{
    // The whole screen: the menus erase only their own areas, not the cells between them.
    Term_clear();
    c_put_str(COLOR_WHITE, format("Knowledge - %s", b.title), 2, 0);
    c_put_str(COLOR_WHITE, "Group", 4, 0);
    c_put_str(COLOR_WHITE, "Name", 4, b.member_col());
    if (b.extra_heading) c_put_str(COLOR_WHITE, b.extra_heading, 4, 55);
    for (int x = 0; x < 79; x++)
        Term_putch(x, 5, COLOR_WHITE, '=');
    for (int y = 0; y < b.list_height; y++)
        Term_putch(b.name_width + 1, 6 + y, COLOR_WHITE, '|');
}

void draw_prompt(browser &b)
{
    const char *visual = "";
    if (b.visual)
        visual = ", ENTER to accept";
    else if (b.mops.glyph_attr)
        visual = ", 'v' for visuals";
    const char *copy = "";
    // The paste hint appears once either half of the copy buffer is nonzero.
    if (b.mops.glyph_attr) copy = (attr_idx || char_idx) ? ", 'c', 'p' to paste" : ", 'c' to copy";
    const char *extra = b.mops.extra_prompt ? b.mops.extra_prompt(b.member()) : "";
    prt(format("<dir>%s%s%s, ESC", visual, copy, extra ? extra : ""), b.height - 1, 0);
}

// Moves the cursor of the column by the step, within its bounds.
void move_cursor(browser &b, int column, int step)
{
    int &cursor = b.cursor_of(column);
    // The inner max keeps the upper bound from dropping below 0, as std::clamp requires ordered
    // bounds.
    cursor = std::clamp(cursor + step, 0, std::max(0, b.bound_of(column) - 1));
}

void recall_member(browser &b)
{
    if (b.members_in_group() > 0 && b.mops.recall) b.mops.recall(b.member());
    // The recall may have drawn over the screen, so the next pass draws the frame afresh.
    b.redraw = true;
}

// A key neither menu used.
bool handle_key(browser &b, byte key)
{
    if (key == KEY_ESCAPE) return false;
    if (key == '9' || key == '3') {
        int &cursor = b.cursor_of(b.active);
        cursor += key == '9' ? -b.list_height : b.list_height;
        if (cursor < 0) cursor = 0;
        // The group is clamped first because the member bound is read from the group at g_cur.
        b.g_cur = std::clamp(b.g_cur, 0, b.group_count - 1);
        b.m_cur = std::clamp(b.m_cur, 0, std::max(0, b.members_in_group() - 1));
        return true;
    }
    if (key == 'r' || key == 'R') {
        recall_member(b);
        return true;
    }
    const int d = target_dir(key);
    const int dx = ddx[d];
    // Only a direction towards the other column switches. Its vertical part moves the cursor
    // there: '7' arriving from the member column goes to the groups and one group up.
    if (d && ((b.active == 1 && dx < 0) || (b.active == 0 && dx > 0))) {
        const int other = 1 - b.active;
        move_cursor(b, other, ddy[d]);
        b.active = other;
        return true;
    }
    if (b.mops.extra_key) b.mops.extra_key(key, b.member());
    return true;
}

void run_browser(browser &b)
{
    int old_group = -1;
    for (;;) {
        if (b.redraw) {
            draw_frame(b);
            b.redraw = false;
        }
        // Comes before the filter, the prompt and the glyph lookups, which all use m_cur: the old
        // position may lie past the end of the new group. Starting old_group at -1 makes the first
        // pass count as a change.
        if (b.g_cur != old_group) {
            b.m_cur = 0;
            old_group = b.g_cur;
        }

        const int *first = b.members + b.group_offset[b.g_cur];
        // In visual mode the list shrinks to the chosen member on its first row, with the grid
        // starting on the row below; the menu's cursor is then 0 while m_cur keeps the real
        // position.
        if (b.visual)
            menu_set_filter(&b.member_menu, first + b.m_cur, 1);
        else
            menu_set_filter(&b.member_menu, first, b.members_in_group());
        b.member_menu.cursor = b.visual ? 0 : b.m_cur;
        b.group_menu.cursor = b.g_cur;

        draw_prompt(b);
        if (!b.visual && b.gops.summary) {
            // The row may still hold the bottom of the visual grid.
            const int row = b.member_menu.area.row + b.member_menu.area.height;
            Term_erase(b.member_col(), row, 255);
            b.gops.summary(b.g_cur, b.members, b.members_in_group(), b.group_offset[b.g_cur], row,
                           b.member_col());
        }
        b.mops.visual_active = b.visual;
        menu_refresh(&b.group_menu);
        menu_refresh(&b.member_menu);
        handle_stuff();

        const int grid_height = b.list_height - 1, grid_width = b.width - b.member_col();
        byte *attr = b.has_glyphs() ? b.mops.glyph_attr(b.member()) : nullptr;
        byte *ch = b.has_glyphs() ? b.mops.glyph_char(b.member()) : nullptr;
        // Only visual_mode_command turns visual on, and it runs only for pages with glyphs, so
        // both pointers are set here.
        if (b.visual) {
            display_visual_list(b.member_col(), 7, grid_height, grid_width, b.grid_top, b.grid_left);
            place_visual_list_cursor(b.member_col(), 7, *attr, *ch, b.grid_top, b.grid_left);
        }
        if (b.delay) {
            // The changed grid is flushed to the screen before the pause, so the player sees the
            // chosen cell during it.
            Term_fresh();
            Term_xtra(TERM_XTRA_DELAY, b.delay);
            b.delay = 0;
        }

        const ui_event_data ke = inkey_ex();
        if (b.has_glyphs() && visual_mode_command(ke, &b.visual, grid_height, grid_width, &b.grid_top,
                                                  &b.grid_left, attr, ch, b.member_col(), 7, &b.delay))
            continue;

        menu_type *menus[2] = {&b.group_menu, &b.member_menu};
        // A mouse event over the other column makes that column active first, so its menu is the
        // one to receive it.
        if (ke.type == UE_MOUSE && region_inside(&menus[1 - b.active]->area, &ke)) b.active = 1 - b.active;
        menu_type *menu = menus[b.active];
        ui_event_data got = run_event_loop(menu, &ke);
        if (got.type == UE_AGAIN) got = ke;

        switch (got.type) {
        case UE_KEY:
            if (!handle_key(b, got.key)) return;
            break;
        case UE_BACK:
            if (b.active == 1) b.active = 0;
            break;
        case UE_SELECT:
            // Selecting the member already under the cursor recalls it; selecting another only
            // moves there. The test has to precede the assignment below, after which the two would
            // be equal.
            if (b.active == 1 && !b.visual && got.index == b.m_cur) recall_member(b);
            // The visual mode's one-row list reports index 0, which would throw m_cur back to the
            // group's first member.
            if (got.index >= 0 && got.index < b.bound_of(b.active) && !(b.active == 1 && b.visual))
                b.cursor_of(b.active) = got.index;
            break;
        case UE_MOVE:
            if (got.index >= 0 && got.index < b.bound_of(b.active) && !(b.active == 1 && b.visual))
                b.cursor_of(b.active) = got.index;
            break;
        default: break;
        }
    }
}

// The member menu's rows.
constexpr menu_iter member_iter = {nullptr, nullptr, display_group_member, nullptr};

// The group menu hands these back to the browser rather than choosing a group.
constexpr char group_command_keys[] = {'\n', '\r', '6', static_cast<char>(KEY_ARROW_RIGHT), '\0'};

} // namespace

void display_knowledge(const char *title, int *members, int member_count, knowledge_group_ops group_ops,
                       knowledge_member_ops member_ops, const char *extra_heading)
{
    browser b{title, members, member_count, group_ops, member_ops, extra_heading};
    Term_get_size(&b.width, &b.height);
    b.list_height = b.height - 8;

    // Members of a group must lie together, as a group that resumes later in the list gets a
    // second entry. The stable sort keeps equal members in the caller's order.
    if (group_ops.compare)
        std::stable_sort(members, members + member_count,
                         [&](int x, int y) { return group_ops.compare(x, y) < 0; });

    // The groups are counted before anything is sized by them: an unsorted list can
    // change groups more often than the page has groups.
    for (int i = 0; i < member_count; i++) {
        // A new run starts where the group differs from the previous member's: groups 4, 4, 7 give
        // group_list 4, 7 and offsets 0, 2, with 3 added below as the end.
        const int g = group_ops.group_of(members[i]);
        if (i == 0 || g != b.group_list.back()) {
            b.group_list.push_back(g);
            b.group_offset.push_back(i);
        }
    }
    b.group_count = static_cast<int>(b.group_list.size());
    b.group_offset.push_back(member_count);
    b.group_list.push_back(-1);

    if (!b.group_count) {
        prt(format("No %s known.", title), 15, 0);
        return;
    }

    for (int i = 0; i < b.group_count; i++) {
        b.group_names.push_back(group_ops.group_name(b.group_list[i]));
        b.name_width = std::max(b.name_width, static_cast<int>(std::strlen(b.group_names.back())));
    }
    b.name_width = std::min(b.name_width, 20);

    const bool rogue_like = op_ptr->opt[OPT_rogue_like_commands];
    // This is the player's own setting, changed only for the run and put back after it; a return
    // added in between would have to restore it.
    op_ptr->opt[OPT_rogue_like_commands] = false;

    b.group_menu.command_keys = group_command_keys;
    b.group_menu.flags = MENU_NO_TAGS;
    b.group_menu.row_count = b.group_count;
    // Both menus point into b, so group_names must not grow from here on and b must outlive the
    // run.
    b.group_menu.row_data = b.group_names.data();
    const region group_area = {0, 6, b.name_width, -2};
    menu_init(&b.group_menu, MENU_SKIN_SCROLL, &menu_iter_strings, &group_area);

    b.member_menu.flags = MENU_NO_TAGS;
    b.member_menu.row_count = member_count;
    b.member_menu.row_data = &b.mops;
    // A page with a summary gives up one more row, since run_browser draws the totals just below
    // this area.
    const region member_area = {b.name_width + 3, 6, 0, group_ops.summary ? -3 : -2};
    menu_init(&b.member_menu, MENU_SKIN_SCROLL, &member_iter, &member_area);

    run_browser(b);

    op_ptr->opt[OPT_rogue_like_commands] = rogue_like;
}
