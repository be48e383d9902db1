// Generic menus driven by scripted keys and clicks: cursor moves, paging, letters,
// clicks, command keys, and the row iterators and layouts.
#include "ui/menu.h"

#include "core/term.h"
#include "player/player.h"
#include "support/test_term.h"
#include "ui/keymap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr char ESC[] = "\x1b";

class Menu : public testing::Test {
protected:
    test_term tt;
    menu_type menu{};
    std::vector<std::string> labels;
    std::vector<menu_action_row> rows;
    int cursor = 0;

    // An action menu of n rows "row 0" ... over the region; rows listed in blank have
    // no label.
    void make(int n, std::vector<int> blank = {}, region loc = {0, 0, 0, 0})
    {
        labels.clear();
        for (int i = 0; i < n; ++i)
            labels.push_back("row " + std::to_string(i));
        rows.assign(n, menu_action_row{});
        for (int i = 0; i < n; ++i)
            rows[i].label = labels[i].c_str();
        for (int i : blank)
            rows[i].label = nullptr;
        menu.row_count = n;
        menu.row_data = rows.data();
        menu_init(&menu, MENU_SKIN_SCROLL, find_menu_iter(MENU_ITER_ACTIONS), &loc);
    }
    ui_event_data run(const std::string &keys, u32b notify = 0)
    {
        for (char k : keys)
            tt.key(static_cast<byte>(k));
        return menu_select(&menu, &cursor, notify);
    }
};

TEST_F(Menu, NavigationKeys)
{
    struct nav_case {
        const char *what;
        int start;
        std::string keys;
        int cursor;
    };
    const nav_case cases[] = {
        {"down skips a row without a label", 4, "2", 6},
        {"up skips it too", 14, "8", 12},
        {"up from the first row wraps to the last", 0, "8", 15},
        {"down from the last wraps to the first", 15, "2", 0},
        {"the arrow keys step like the digits", 4, "\x8A\x8A", 7},
        {"a keymap whose action holds a direction digit", 3, "j", 4},
        {"a diagonal is ignored", 3, "3", 3},
    };
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('j')] = const_cast<char *>(";2");
    for (const nav_case &c : cases) {
        SCOPED_TRACE(c.what);
        make(16, {5, 13});
        cursor = c.start;
        EXPECT_EQ(run(c.keys + ESC).type, UE_ESCAPE);
        EXPECT_EQ(cursor, c.cursor);
        EXPECT_EQ(tt.script_left(), 0u);
    }
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('j')] = nullptr;

    // No stop anywhere: up and down are not used.
    make(4, {0, 1, 2, 3});
    cursor = 2;
    EXPECT_EQ(run("2", UE_KEY).type, UE_KEY);
    EXPECT_EQ(cursor, 2);
}

TEST_F(Menu, EnterRightAndLeft)
{
    make(5);
    cursor = 2;
    ui_event_data ev = run("\r");
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.index, 2);
    EXPECT_EQ(ev.key, MENU_KEY_SELECT);
    EXPECT_EQ(run("6").type, UE_SELECT);
    ev = run("4");
    EXPECT_EQ(ev.type, UE_BACK);
    EXPECT_EQ(ev.index, 2);
}

TEST_F(Menu, SpacePagesAndWrapsOnReachingTheLastRow)
{
    make(30, {}, {0, 0, 40, 20});
    cursor = 0;
    EXPECT_EQ(run(" ", UE_MOVE).type, UE_MOVE);
    EXPECT_EQ(cursor, 20);
    EXPECT_EQ(menu.cursor, 20);
    // The page was set to start at the cursor, and the redraw keeps one row above it and
    // then fills the page: positions 10 to 29.
    EXPECT_EQ(menu.top_row, 10);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "row 10");
    EXPECT_EQ(rtrim(tt.wanted_row_text(19)), "row 29");
    EXPECT_EQ(run(" ", UE_MOVE).type, UE_MOVE);
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(menu.top_row, 0);

    // With 21 rows the wrap comes one page early: the last row is never reached.
    make(21, {}, {0, 0, 40, 20});
    cursor = 0;
    run(" ", UE_MOVE);
    EXPECT_EQ(cursor, 0);

    // A view that fits the page does not use space at all.
    make(5, {}, {0, 0, 40, 20});
    EXPECT_EQ(run(" ", UE_KEY).key, ' ');
}

TEST_F(Menu, PageOfOneRowScrollsPastTheCursor)
{
    make(10, {}, {0, 0, 40, 1});
    menu.cursor = 5;
    menu_refresh(&menu);
    EXPECT_EQ(menu.top_row, 6);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "row 6");
}

TEST_F(Menu, Letters)
{
    make(3);
    menu.tag_letters = "abc";
    menu_refresh(&menu);
    EXPECT_EQ(rtrim(tt.wanted_row_text(1)), "b) row 1");

    cursor = 0;
    ui_event_data ev = run("b");
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.index, 1);
    EXPECT_EQ(run("B", UE_KEY).type, UE_KEY) << "letters match in one case only";

    menu.flags = MENU_ANY_CASE_TAGS;
    cursor = 0;
    ev = run("B");
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.index, 1);

    menu.flags = MENU_MOVE_FIRST;
    cursor = 0;
    ev = run("c", UE_MOVE);
    EXPECT_EQ(ev.type, UE_MOVE);
    EXPECT_EQ(cursor, 2);
    ev = run("c", UE_MOVE);
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.index, 2);

    // The letter of a row without a label is not used.
    rows[0].label = nullptr;
    cursor = 2;
    EXPECT_EQ(run("a", UE_KEY).key, 'a');
    EXPECT_EQ(cursor, 2);
}

TEST_F(Menu, Clicks)
{
    menu.title = "Title";
    make(6, {3}, {0, 0, 40, 10}); // rows from row 2, column 4
    cursor = 0;

    tt.click(1, 0); // the title row, left of the rows
    EXPECT_EQ(run("").type, UE_BACK);

    tt.click(60, 3); // right of the area: nothing
    tt.click(6, 5);  // the row without a label: nothing
    tt.click(6, 4);  // row 2
    ui_event_data ev = run("");
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.index, 2);
    EXPECT_EQ(cursor, 2);
}

// Rows whose handler takes the command key 'x' on even rows only.
bool even_rows_take_x(byte key, void *, int row)
{
    return key == 'x' && row % 2 == 0;
}

TEST_F(Menu, CommandKeysAndEscape)
{
    const menu_iter iter = {nullptr, nullptr, display_action, even_rows_take_x};
    make(4);
    menu.iter = &iter;
    menu.command_keys = "x\x1b";

    cursor = 0;
    ui_event_data ev = run("x");
    EXPECT_EQ(ev.type, UE_SELECT);
    EXPECT_EQ(ev.key, 'x');

    // Refused on an odd row: handed back only to a caller that asks for keys.
    cursor = 1;
    ev = run("x", UE_KEY);
    EXPECT_EQ(ev.type, UE_KEY);
    EXPECT_EQ(ev.key, 'x');
    EXPECT_EQ(run(std::string("x") + ESC).type, UE_ESCAPE);
    EXPECT_EQ(tt.script_left(), 0u);

    // Escape ends the menu even when it is one of the command keys.
    EXPECT_EQ(run(ESC).type, UE_ESCAPE);

    menu.flags = MENU_NO_COMMANDS;
    cursor = 0;
    EXPECT_EQ(run("x", UE_KEY).type, UE_KEY);
}

TEST_F(Menu, QueuedCommandIsTheFirstKey)
{
    make(3);
    menu.tag_letters = "abc";
    p_ptr->command_new = 'c';
    cursor = 0;
    EXPECT_EQ(run("").index, 2);
    EXPECT_EQ(p_ptr->command_new, 0);
}

TEST_F(Menu, ItemRows)
{
    int ran = 0;
    auto count = [](void *data, const char *) { ++*static_cast<int *>(data); };
    menu_item_row items[] = {
        {{0, "plain", count, &ran}, 'p', 0},
        {{0, "toggle", count, &ran}, 't', ROW_TOGGLES},
        {{0, "disabled", count, &ran}, 'd', ROW_DISABLED | ROW_GREYED},
        {{0, "hidden", count, &ran}, 'h', ROW_HIDDEN},
    };
    menu.row_count = 4;
    menu.row_data = items;
    const region loc = {0, 0, 40, 10};
    menu_init(&menu, MENU_SKIN_SCROLL, find_menu_iter(MENU_ITER_ITEMS), &loc);
    menu_refresh(&menu);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "p) plain");
    EXPECT_EQ(rtrim(tt.wanted_row_text(3)), "") << "a hidden row is not drawn";
    byte a = 0;
    char c = 0;
    Term_what(3, 2, &a, &c);
    EXPECT_EQ(a, curs_attrs[0][0]);

    cursor = 0;
    EXPECT_EQ(run("t").index, 1);
    EXPECT_EQ(run("t").index, 1);
    EXPECT_EQ(items[1].flags & ROW_SELECTED, 0u) << "toggled twice";
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(run("d").type, UE_SELECT);
    EXPECT_EQ(ran, 2) << "a disabled row does nothing";
    EXPECT_EQ(run("h").index, 3) << "a hidden row is still a stop";
}

TEST_F(Menu, StringRowsInColumns)
{
    const char *texts[] = {"one", "two", "three", "four", "five"};
    menu.row_count = 5;
    menu.row_data = texts;
    menu.flags = MENU_NO_TAGS;
    const region loc = {0, 0, 80, 2};
    menu_init(&menu, MENU_SKIN_COLUMN, find_menu_iter(MENU_ITER_STRINGS), &loc);
    menu.cursor = -1;
    menu_refresh(&menu);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)),
              "one" + std::string(20, ' ') + "three" + std::string(18, ' ') + "five");
    EXPECT_EQ(rtrim(tt.wanted_row_text(1)), "two" + std::string(20, ' ') + "four");

    tt.click(24, 1);
    cursor = -1;
    EXPECT_EQ(run("").index, 3);

    // A page of no rows has no columns to cut the view into: nothing is drawn or hit.
    const region flat = {0, 0, 80, 1};
    menu.title = "Title";
    menu_layout(&menu, &flat);
    EXPECT_LE(menu.rows_area.height, 0);
    menu_refresh(&menu);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "Title");
    EXPECT_EQ(menu.skin->cursor_at_fn(0, 5, 5, 0, &menu.rows_area), -1);
}

TEST_F(Menu, LayoutResolvesSizesAgainstTheTerminal)
{
    menu.title = "T";
    menu.prompt = "P";
    make(3, {}, {10, 3, 0, -2});
    EXPECT_EQ(menu.area.width, 70);
    EXPECT_EQ(menu.area.height, 19);
    EXPECT_EQ(menu.rows_area.col, 14);
    EXPECT_EQ(menu.rows_area.row, 5);
    EXPECT_EQ(menu.rows_area.height, 16);

    // A prompt with no room below puts the rows after it on its line.
    menu.title = nullptr;
    menu.prompt = "Pick:";
    const region line = {0, 0, 40, 1};
    EXPECT_TRUE(menu_layout(&menu, &line));
    EXPECT_EQ(menu.rows_area.col, 7);
    EXPECT_EQ(menu.rows_area.width, 33);

    EXPECT_EQ(find_menu_skin(3), nullptr);
    EXPECT_EQ(find_menu_iter(0), nullptr);
}

} // namespace
