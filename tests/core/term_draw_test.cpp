// Terminal images, drawing, saved screens, resizing and activation.
#include "core/term.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "support/test_term.h"

namespace {

// The dirty rows run from dirty_y1 to dirty_y2 inclusive, so "nothing dirty" is written as a first
// row greater than the last. Each row's column range uses the same form, but it is not looked at
// here.
bool clean(const term *t)
{
    return t->dirty_y1 > t->dirty_y2;
}

// The order is attribute, character, terrain attribute, terrain character, and the brace lists in
// the tests follow it. The two char members are why values such as 0x82 need a cast there: where
// char is signed the constant does not fit, and brace initialisation refuses the narrowing.
struct cell4 {
    byte a;
    char c;
    byte ta;
    char tc;
    bool operator==(const cell4 &) const = default;
};

// Reads the image the drawing calls write to, so it shows a change before any refresh. The rows
// are indexed by y first and nothing is bounds-checked: x and y must lie inside the terminal.
cell4 wanted(const term *t, int x, int y)
{
    const term_win *w = t->wanted;
    return {w->attr_rows[y][x], w->char_rows[y][x], w->terrain_attr_rows[y][x], w->terrain_char_rows[y][x]};
}

class TermDraw : public testing::Test {
protected:
    // A 10x4 terminal, active, refreshed once so that nothing is dirty.
    TermDraw() : tt({.width = 10, .height = 4, .slot = -1})
    {
        // A new terminal starts with every row dirty. This refresh uses those marks up, so a mark
        // seen later comes from the test's own calls.
        Term_fresh();
        tt.clear_calls();
    }
    term *t() { return tt.get(); }
    test_term tt;
};

} // namespace

TEST_F(TermDraw, ReturnCodesAtEdgesAndBadPositions)
{
    // The calls run while this array is being filled, from top to bottom, and the loop only
    // compares the stored codes. The last entry moves the cursor to 0,0 first, so its -2 is about
    // the character and not about an unusable cursor. The two moves that succeed must not mark
    // anything either.
    struct {
        const char *what;
        errr got, want;
    } cases[] = {
        {"gotoxy left of the terminal", Term_gotoxy(-1, 0), -1},
        {"gotoxy past the right edge", Term_gotoxy(10, 0), -1},
        {"gotoxy below the bottom", Term_gotoxy(0, 4), -1},
        {"gotoxy bottom-right", Term_gotoxy(9, 3), 0},
        {"draw outside", Term_draw(0, -1, 1, 'x'), -1},
        {"draw a 0 character", Term_draw(0, 0, 1, 0), -2},
        {"putch outside", Term_putch(10, 3, 1, 'x'), -1},
        {"putstr outside", Term_putstr(0, 9, -1, 1, "x"), -1},
        {"erase outside", Term_erase(0, 4, 3), -1},
        {"addch a 0 character", (Term_gotoxy(0, 0), Term_addch(1, 0)), -2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    byte a;
    char ch;
    EXPECT_EQ(Term_what(10, 0, &a, &ch), -1);
    EXPECT_TRUE(clean(t())) << "refused writes mark nothing";
}

TEST_F(TermDraw, AddchAtTheLastColumnMakesTheCursorUnusable)
{
    // Column 9 is the last of 10. The character is stored there and the cursor steps to x = 10,
    // which the return value 1 reports. From then on writes at the cursor give -1 until a gotoxy
    // puts it back inside, while Term_locate still hands out the 10.
    Term_gotoxy(9, 1);
    EXPECT_EQ(Term_addch(3, 'z'), 1);
    EXPECT_EQ(wanted(t(), 9, 1), (cell4{3, 'z', 0, 0}));
    int x, y;
    EXPECT_EQ(Term_locate(&x, &y), 1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(Term_addch(3, 'q'), -1);
    EXPECT_EQ(Term_addstr(-1, 3, "q"), -1);
    EXPECT_EQ(Term_gotoxy(0, 1), 0);
    EXPECT_EQ(Term_locate(&x, &y), 0);
    EXPECT_EQ(Term_addch(3, 'a'), 0);
}

TEST_F(TermDraw, AddstrCutsAtTheRightEdge)
{
    // The result is the number of cells written when the text reaches the edge, otherwise 0. Four
    // characters at column 6 fill 6 to 9 and give 4; at column 5 they end at 8 with the cursor on
    // 9 and give 0. With n = 5 at column 8 only two cells are left, so the result is 2.
    struct {
        int x, n;
        const char *text;
        errr result;
        const char *row; // row 0 afterwards
        bool unusable;
    } cases[] = {
        {6, -1, "abcd", 4, "\0\0\0\0\0\0abcd", true},     // ends exactly at the edge
        {5, -1, "abcd", 0, "\0\0\0\0\0abcd\0", false},    // one column short
        {0, -1, "0123456789XYZ", 10, "0123456789", true}, // n < 0: to the edge
        {2, 3, "abcdef", 0, "\0\0abc\0\0\0\0\0", false},  {8, 5, "abcdef", 2, "\0\0\0\0\0\0\0\0ab", true},
    };
    for (const auto &c : cases) {
        Term_clear();
        // Term_clear leaves spaces, so the 10 x 4 = 40 characters are set to 0 to tell untouched
        // cells from written ones. The expected rows therefore contain zero bytes, and both
        // strings are built with an explicit length of 10.
        std::memset(t()->wanted->char_cells, 0, 40);
        Term_gotoxy(c.x, 0);
        EXPECT_EQ(Term_addstr(c.n, 1, c.text), c.result) << c.text << " at " << c.x;
        EXPECT_EQ(std::string(t()->wanted->char_rows[0], 10), std::string(c.row, 10))
            << c.text << " at " << c.x;
        int x, y;
        EXPECT_EQ(Term_locate(&x, &y) == 1, c.unusable) << c.text << " at " << c.x;
    }
}

TEST_F(TermDraw, IdenticalRewritesMarkNothing)
{
    Term_putstr(1, 1, -1, 2, "abc");
    Term_queue_char(t(), 5, 2, 0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84));
    Term_erase(0, 3, 10);
    Term_fresh();
    ASSERT_TRUE(clean(t()));

    // The same cells are written again. The queued cell passes terrain 0/0, which keeps the
    // underlay 0x83/0x84 from above, so it too counts as unchanged.
    Term_putstr(1, 1, -1, 2, "abc");
    Term_draw(2, 1, 2, 'b');
    Term_queue_char(t(), 5, 2, 0x81, static_cast<char>(0x82), 0, 0);
    Term_erase(0, 3, 10); // blank already
    EXPECT_TRUE(clean(t()));

    // A change marks only the columns that changed.
    Term_putstr(0, 1, -1, 2, "xabcy");
    // Columns 1 to 3 already hold "abc" in attribute 2, so only the x at 0 and the y at 4 differ.
    // A row keeps a single range, which becomes 0 to 4 and spans the unchanged middle. Row 0 was
    // not written and keeps an empty range, first greater than last.
    EXPECT_EQ(t()->dirty_y1, 1);
    EXPECT_EQ(t()->dirty_y2, 1);
    EXPECT_EQ(t()->dirty_x1[1], 0);
    EXPECT_EQ(t()->dirty_x2[1], 4);
    EXPECT_GT(t()->dirty_x1[0], t()->dirty_x2[0]);
}

TEST_F(TermDraw, UnderlayRules)
{
    // The underlay goes from 0x85/0x86 through a 0/0 write, which leaves it, to 0x87/0x86 after a
    // write of 0x87/0. A terrain byte of 0 never overwrites, so Term_queue_char cannot remove an
    // underlay; string writes, erases and clears do.
    Term_queue_char(t(), 3, 0, 0x90, static_cast<char>(0x91), 0x85, static_cast<char>(0x86));
    Term_queue_char(t(), 3, 0, 0x92, static_cast<char>(0x93), 0, 0);
    EXPECT_EQ(wanted(t(), 3, 0), (cell4{0x92, static_cast<char>(0x93), 0x85, static_cast<char>(0x86)}))
        << "terrain 0/0 keeps the underlay";
    Term_queue_char(t(), 3, 0, 0x92, static_cast<char>(0x93), 0x87, 0);
    EXPECT_EQ(wanted(t(), 3, 0).ta, 0x87);
    EXPECT_EQ(wanted(t(), 3, 0).tc, static_cast<char>(0x86)) << "each terrain byte is kept on its own";

    Term_draw(3, 0, 4, 'k');
    EXPECT_EQ(wanted(t(), 3, 0), (cell4{4, 'k', 0x87, static_cast<char>(0x86)})) << "draw keeps the underlay";

    Term_fresh();
    // The cell already shows 'k' in attribute 4, so the underlay is all that changes. A comparison
    // of attribute and character alone would mark nothing, and the old terrain would stay on the
    // window.
    Term_queue_chars(3, 0, 1, 4, "k");
    EXPECT_EQ(wanted(t(), 3, 0), (cell4{4, 'k', 0, 0})) << "a string clears the underlay";
    EXPECT_FALSE(clean(t())) << "clearing only the underlay is a change";

    // Erasing clears the underlay, even of a cell that already shows the blank.
    Term_queue_char(t(), 6, 2, t()->blank_attr, t()->blank_char, 0x85, static_cast<char>(0x86));
    Term_fresh();
    Term_erase(6, 2, 1);
    EXPECT_EQ(wanted(t(), 6, 2), (cell4{t()->blank_attr, t()->blank_char, 0, 0}));
    EXPECT_FALSE(clean(t()));
}

// The map and the subwindows queue cells on terminals that are not active.
TEST_F(TermDraw, QueueCharWritesAndMarksTheTerminalItIsGiven)
{
    // The terminal is made without being activated, so Term still points at the fixture's one.
    // Term_fresh works on the active terminal only, which is why the row marks are emptied by hand
    // below, with 3 > 0.
    test_term other({.width = 6, .height = 3, .slot = -1, .activate = false});
    term *o = other.get();
    o->dirty_y1 = 3; // nothing dirty since it was made
    o->dirty_y2 = 0;
    Term_queue_char(o, 4, 2, 2, 'm', 0, 0);
    EXPECT_EQ(wanted(o, 4, 2), (cell4{2, 'm', 0, 0}));
    EXPECT_EQ(o->dirty_y1, 2);
    EXPECT_EQ(o->dirty_y2, 2);
    EXPECT_TRUE(clean(t())) << "the active terminal is untouched";
}

TEST_F(TermDraw, EraseTakesAWholeDoubleWidthTile)
{
    const char right = static_cast<char>(0xFF);
    // Column 4 is the left half of a tile, column 5 its right half (0xFF/0xFF), and "abcd" fills 6
    // to 9. Erasing 2 cells from 5 must start at 4 but still end after 6, so three cells are
    // blanked and the 'b' at 7 stays. Moving the start without lengthening the count would leave
    // the 'a'.
    Term_queue_char(t(), 4, 1, 0x88, static_cast<char>(0x89), 0, 0);
    Term_queue_char(t(), 5, 1, 0xFF, right, 0, 0);
    Term_putstr(6, 1, -1, 3, "abcd");
    EXPECT_EQ(Term_erase(5, 1, 2), 0);
    EXPECT_EQ(wanted(t(), 4, 1), (cell4{1, ' ', 0, 0}));
    EXPECT_EQ(wanted(t(), 5, 1), (cell4{1, ' ', 0, 0}));
    EXPECT_EQ(wanted(t(), 6, 1), (cell4{1, ' ', 0, 0}));
    EXPECT_EQ(wanted(t(), 7, 1), (cell4{3, 'b', 0, 0}));
    int x, y;
    Term_locate(&x, &y);
    EXPECT_EQ(x, 5) << "the cursor goes where the erase was asked to start";

    // At column 0 there is nothing to the left; a long erase stops at the edge.
    Term_queue_char(t(), 0, 2, 0xFF, right, 0, 0);
    Term_putstr(1, 2, -1, 3, "xyz");
    EXPECT_EQ(Term_erase(0, 2, 50), 0);
    EXPECT_EQ(std::string(t()->wanted->char_rows[2], 10), std::string(10, ' '));

    // A count near the int limit is cut to the edge, not overflowed into a write past the row.
    Term_putstr(0, 3, -1, 3, "abcdefghij");
    // 4 + INT_MAX does not fit in an int, so the count has to be compared with the 10 - 4 = 6
    // cells that are left before anything is added to it.
    EXPECT_EQ(Term_erase(4, 3, INT_MAX), 0);
    EXPECT_EQ(std::string(t()->wanted->char_rows[3], 10), "abcd      ");
}

TEST_F(TermDraw, ClearBlanksEverythingAndAsksForATotalErase)
{
    // Sets up what a clear has to undo: a picture cell with an underlay, and a cursor pushed past
    // the last column by the addch at 9,3. The cursor's visibility is the one thing that must
    // survive.
    Term_queue_char(t(), 2, 2, 0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84));
    Term_set_cursor(true);
    Term_gotoxy(9, 3);
    Term_addch(1, 'x');
    Term_fresh();
    EXPECT_EQ(Term_clear(), 0);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 10; x++)
            ASSERT_EQ(wanted(t(), x, y), (cell4{1, ' ', 0, 0})) << x << "," << y;
    int x, y;
    EXPECT_EQ(Term_locate(&x, &y), 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    bool visible = false;
    Term_get_cursor(&visible);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(t()->total_erase);
    EXPECT_EQ(t()->dirty_y1, 0);
    EXPECT_EQ(t()->dirty_y2, 3);
    EXPECT_EQ(t()->dirty_x2[3], 9);
}

TEST_F(TermDraw, SaveAndLoadRestoreCellsAndCursorInStackOrder)
{
    Term_putstr(0, 0, -1, 1, "first");
    // Each save puts the cells and the cursor on a stack. "second" covers "first" completely, so
    // the row text tells which level came back. Cells never written hold character 0, not a space;
    // after the Term_clear, that zero tail proves the loaded image replaced the cleared one.
    Term_save();
    Term_putstr(0, 0, -1, 2, "second");
    Term_gotoxy(4, 2);
    Term_save();
    Term_clear();
    Term_fresh();

    EXPECT_EQ(Term_load(), 0);
    EXPECT_EQ(tt.wanted_row_text(0), std::string("second") + std::string(4, '\0'));
    int x, y;
    Term_locate(&x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    EXPECT_FALSE(t()->total_erase) << "a load repaints only what differs";
    EXPECT_EQ(t()->dirty_y1, 0);
    EXPECT_EQ(t()->dirty_y2, 3);

    Term_load();
    EXPECT_EQ(tt.wanted_row_text(0), std::string("first") + std::string(5, '\0'));
    EXPECT_EQ(t()->saved, nullptr);

    // The refresh empties the marks first. With an empty stack the load still returns 0 and leaves
    // the image alone, yet marks every column of every row.
    Term_fresh();
    EXPECT_EQ(Term_load(), 0) << "a load with nothing saved";
    EXPECT_EQ(tt.wanted_row_text(0), std::string("first") + std::string(5, '\0'));
    EXPECT_EQ(t()->dirty_y1, 0);
    EXPECT_EQ(t()->dirty_y2, 3);
    EXPECT_EQ(t()->dirty_x1[2], 0);
    EXPECT_EQ(t()->dirty_x2[2], 9);
}

TEST_F(TermDraw, ResizeKeepsTheTopLeftAndQueuesAResizeEvent)
{
    Term_putstr(0, 0, -1, 3, "abcdefghij");
    Term_putstr(0, 3, -1, 4, "bottom");
    Term_queue_char(t(), 9, 3, 0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84));
    Term_save();
    Term_putstr(0, 0, -1, 5, "later");
    Term_save();
    Term_keypress('k');

    // Both sides grow. The resize event goes to the front of the queue, ahead of the 'k' typed
    // earlier, and the added cells hold 0/0 rather than the blank character.
    EXPECT_EQ(Term_resize(12, 6), 0);
    EXPECT_EQ(t()->width, 12);
    EXPECT_EQ(t()->height, 6);
    EXPECT_TRUE(t()->total_erase);
    EXPECT_EQ(wanted(t(), 9, 3), (cell4{0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84)}));
    EXPECT_EQ(wanted(t(), 10, 0), (cell4{0, 0, 0, 0})) << "new cells are 0/0";
    EXPECT_EQ(wanted(t(), 0, 5), (cell4{0, 0, 0, 0}));
    EXPECT_EQ(t()->dirty_x2[5], 11);

    ui_event_data ev;
    ASSERT_EQ(Term_inkey(&ev, false, true), 0);
    EXPECT_EQ(ev.type, UE_RESIZE) << "the resize is read first";
    ASSERT_EQ(Term_inkey(&ev, false, true), 0);
    EXPECT_EQ(ev.key, 'k') << "and the key typed before it is kept";

    // The saved stack is resized in order.
    Term_load();
    // "later" over "abcde" gives "laterfghij". The saved images must grow with the terminal, since
    // a load puts them back into 12 columns; the two added ones read as 0.
    EXPECT_EQ(tt.wanted_row_text(0).substr(0, 10), "laterfghij");
    Term_load();
    EXPECT_EQ(tt.wanted_row_text(0).substr(0, 12), std::string("abcdefghij") + std::string(2, '\0'));

    // A shrink past the cursor leaves it unusable; nothing else refuses silently.
    Term_gotoxy(11, 5);
    EXPECT_EQ(Term_resize(8, 6), 0);
    int x, y;
    EXPECT_EQ(Term_locate(&x, &y), 1);
    // Takes the event of the shrink off the queue. Without this read, the later check that refused
    // resizes queue nothing would find it.
    Term_inkey(&ev, false, true);

    EXPECT_EQ(Term_resize(8, 6), 1) << "same size";
    EXPECT_EQ(Term_resize(0, 6), -1);
    EXPECT_EQ(Term_resize(8, -1), -1);
    t()->fixed_shape = true;
    EXPECT_EQ(Term_resize(20, 20), -1);
    t()->fixed_shape = false;
    EXPECT_EQ(Term_inkey(&ev, false, true), 1) << "refused resizes queue nothing";

    EXPECT_EQ(Term_resize(300, 1000), 0);
    EXPECT_EQ(t()->width, 255) << "sizes are cut to what the terminal can hold";
    EXPECT_EQ(t()->height, 255);
}

TEST(TermLife, ActivationRunsInitOnceAndTellsBothTerminals)
{
    test_term a({.width = 10, .height = 4, .slot = -1, .activate = false});
    test_term b({.width = 10, .height = 4, .slot = -1, .activate = false});
    EXPECT_FALSE(a.get()->mapped);

    // The init hook runs on the first activation, which sets mapped, and is skipped afterwards.
    // Switching to b sends a value of 0 to a and 1 to b, each recorded in its own log.
    EXPECT_EQ(Term_activate(a.get()), 0);
    EXPECT_TRUE(a.get()->active);
    EXPECT_TRUE(a.get()->mapped);
    EXPECT_EQ(a.calls(), (std::vector<std::string>{"init", "xtra ACTIVATE 1"}));

    EXPECT_EQ(Term_activate(b.get()), 0);
    EXPECT_EQ(Term_activate(a.get()), 0);
    EXPECT_EQ(a.calls(),
              (std::vector<std::string>{"init", "xtra ACTIVATE 1", "xtra ACTIVATE 0", "xtra ACTIVATE 1"}));
    EXPECT_EQ(b.calls(), (std::vector<std::string>{"init", "xtra ACTIVATE 1", "xtra ACTIVATE 0"}));

    a.clear_calls();
    EXPECT_EQ(Term_activate(a.get()), 1) << "already active";
    EXPECT_TRUE(a.calls().empty());

    // Activating null only switches the current terminal off and leaves Term null.
    EXPECT_EQ(Term_activate(nullptr), 0);
    EXPECT_EQ(Term, nullptr);
    EXPECT_EQ(a.calls(), (std::vector<std::string>{"xtra ACTIVATE 0"}));
}

// The nuke hook is a plain function pointer, so its lambda cannot capture a local counter. The
// test resets this one at its start.
static int nuke_calls;

TEST(TermLife, NukeCallsItsHookOnlyAfterAnActivationAndEmptyHooksReportMinusOne)
{
    nuke_calls = 0;
    term t{};
    term_init(&t, 5, 5, 4);
    t.nuke_hook = [](term *) { nuke_calls++; };
    EXPECT_EQ(term_nuke(&t), 0);
    EXPECT_EQ(nuke_calls, 0) << "never activated";

    term_init(&t, 5, 5, 4);
    EXPECT_EQ(t.offset_y, 0);
    EXPECT_EQ(t.blank_char, ' ');
    t.nuke_hook = [](term *) { nuke_calls++; };
    Term_activate(&t);
    EXPECT_EQ(Term_user(1), -1);
    EXPECT_EQ(Term_xtra(TERM_XTRA_NOISE, 0), -1);
    t.offset_x = 7;
    Term_save(); // the stack goes with the terminal
    Term_save();
    // Deactivating first leaves Term null, so it does not point at a terminal whose storage is
    // being released. The hook still runs: one earlier activation is enough, even if the terminal
    // is no longer active.
    Term_activate(nullptr);
    term_nuke(&t);
    EXPECT_EQ(nuke_calls, 1);
    EXPECT_FALSE(t.active);
    EXPECT_FALSE(t.mapped);

    term_init(&t, 5, 5, 4);
    EXPECT_EQ(t.offset_x, 0) << "init clears the map offset";
    term_nuke(&t);
}

TEST_F(TermDraw, CursorVisibilityReportsNoChange)
{
    // A new terminal starts with its cursor hidden, so hiding it again is already "no change" and
    // returns 1.
    EXPECT_EQ(Term_set_cursor(false), 1);
    EXPECT_EQ(Term_set_cursor(true), 0);
    EXPECT_EQ(Term_set_cursor(true), 1);
    bool visible = false;
    EXPECT_EQ(Term_get_cursor(&visible), 0);
    EXPECT_TRUE(visible);
    int w, h;
    Term_get_size(&w, &h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 4);
}
