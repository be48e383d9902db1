// The refresh: exact hook sequences of each painter and cursor kind, and a randomised
// check that the window always ends up showing the wanted image.
#include "core/term.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/test_term.h"

using calls_t = std::vector<std::string>;

namespace {

// With attribute 0xFF this marks the right half of a double-width tile whose picture is in the
// column before it. The cast keeps the value equal to the char stored in a cell, whether char is
// signed or not.
const char TILE_RIGHT = static_cast<char>(0xFF);

// A 10x3 terminal on the text painter with a soft cursor, refreshed once.
class TermRefresh : public testing::Test {
protected:
    TermRefresh() : tt({.width = 10, .height = 3, .slot = -1})
    {
        // The picture flag is turned off before the refresh, so the first paint already goes
        // through the text painter. Tests that need pictures or another cursor call use().
        t()->high_bit_pict = false;
        Term_fresh();
        tt.clear_calls();
    }
    term *t() { return tt.get(); }
    // Switches painter or cursor kind the way a front end would: before a full repaint.
    void use(bool term::*flag, bool on)
    {
        // The redraw paints the whole window under the new flag and its calls are dropped from the
        // log, so the next refresh() shows just what the test changed. Setting the flag alone
        // would leave a window painted by the old rules.
        t()->*flag = on;
        Term_redraw();
        tt.clear_calls();
    }
    calls_t refresh()
    {
        // The log is emptied first, so the result holds the hook calls of this one refresh and
        // none from the setup.
        tt.clear_calls();
        Term_fresh();
        return tt.calls();
    }
    test_term tt;
};

} // namespace

TEST(TermRefreshFirst, ANewTerminalIsClearedAndWiped)
{
    test_term tt({.width = 4, .height = 2, .slot = -1});
    tt.term_ref().high_bit_pict = false;
    tt.clear_calls();
    EXPECT_EQ(Term_fresh(), 0);
    // New cells have attribute 0, which the text painter wipes, and they differ from the blank
    // (attribute 1, a space). So each row is wiped over its full width of 4 even after the clear.
    // A row's notice follows its painting, and FRESH comes last.
    EXPECT_EQ(tt.calls(), (calls_t{"xtra CLEAR 0", "wipe 0 0 4", "xtra ROW_FLUSHED 0", "wipe 0 1 4",
                                   "xtra ROW_FLUSHED 1", "xtra FRESH 0"}));
}

TEST_F(TermRefresh, NothingToDoCallsNoHook)
{
    EXPECT_EQ(Term_fresh(), 1);
    EXPECT_TRUE(tt.calls().empty());

    Term_putstr(0, 0, -1, 1, "a");
    // The pending "a" would normally be painted, so the 1 returned here comes from mapped alone.
    t()->mapped = false;
    EXPECT_EQ(Term_fresh(), 1) << "an unmapped terminal is not refreshed";
    EXPECT_TRUE(tt.calls().empty());
}

TEST_F(TermRefresh, AfterAClearOnlyCellsThatAreNotBlankAreDrawn)
{
    Term_clear();
    Term_putstr(2, 0, -1, 3, "ab");
    Term_putstr(0, 2, -1, 1, "  x");
    // After the clear, the window is taken to show blanks. The two spaces before x have the
    // blank's attribute 1 and are skipped, so the text starts at column 2 with length 1. Row 1
    // draws nothing but still gets its notice, because a clear marks all rows. The numbers in a
    // text call are x, y, length and attribute.
    EXPECT_EQ(refresh(),
              (calls_t{"xtra CLEAR 0", "text 2 0 2 3 ab", "xtra ROW_FLUSHED 0", "xtra ROW_FLUSHED 1",
                       "text 2 2 1 1 x", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}));
    EXPECT_EQ(tt.row_text(0), "  ab      ");

    Term_putstr(0, 1, -1, 5, "r");
    tt.clear_calls();
    Term_redraw();
    EXPECT_EQ(tt.calls(),
              (calls_t{"xtra CLEAR 0", "text 2 0 2 3 ab", "xtra ROW_FLUSHED 0", "text 0 1 1 5 r",
                       "xtra ROW_FLUSHED 1", "text 2 2 1 1 x", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}))
        << "a redraw repaints every cell that differs from the blank";
}

// A clear on the painters that compare the underlay once repainted every blank cell.
TEST_F(TermRefresh, AfterAClearThePicturePaintersSkipBlankCellsToo)
{
    // A picture call lists x, y and length, then attribute:character/terrain attribute:terrain
    // character in hex. The same 'a' in attribute 3 is text for high_bit_pict but 03:61/00:00 for
    // always_pict, which sends every cell as a picture.
    struct {
        bool term::*painter;
        const char *text_cell;
    } cases[] = {
        {&term::high_bit_pict, "text 1 0 1 3 a"},
        {&term::always_pict, "pict 1 0 1 03:61/00:00"},
    };
    for (const auto &c : cases) {
        use(c.painter, true);
        Term_clear();
        Term_putstr(1, 0, -1, 3, "a");
        Term_queue_char(t(), 4, 1, 0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84));
        EXPECT_EQ(refresh(),
                  (calls_t{"xtra CLEAR 0", c.text_cell, "xtra ROW_FLUSHED 0", "pict 4 1 1 81:82/83:84",
                           "xtra ROW_FLUSHED 1", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}))
            << c.text_cell;
        // Turned off again so that the next round tests its own painter alone.
        t()->*c.painter = false;
    }
}

TEST_F(TermRefresh, ChangedCellsGoOutInRunsOfOneAttribute)
{
    struct {
        const char *what;
        bool always_text;
        std::function<void()> draw;
        // The drawing is stored as functions because it has to run after the clear and refresh of
        // each round. In the second case 'b' stays the same, so "xbz" over "abc" goes out as two
        // runs, at columns 0 and 2. Attribute 0 is wiped unless always_text is set, when its
        // character is sent like any other.
        calls_t want;
    } cases[] = {
        {"two attributes",
         false,
         [] {
             Term_putstr(0, 0, -1, 1, "aa");
             Term_putstr(2, 0, -1, 2, "bb");
         },
         {"text 0 0 2 1 aa", "text 2 0 2 2 bb"}},
        {"an unchanged cell ends a run",
         false,
         [] {
             Term_putstr(0, 0, -1, 1, "abc");
             Term_fresh();
             Term_putstr(0, 0, -1, 1, "xbz");
         },
         {"text 0 0 1 1 x", "text 2 0 1 1 z"}},
        {"attribute 0 is wiped",
         false,
         [] {
             Term_putstr(0, 0, -1, 1, "abc");
             Term_fresh();
             Term_draw(1, 0, 0, 'q');
         },
         {"wipe 1 0 1"}},
        {"attribute 0 as text",
         true,
         [] {
             Term_putstr(0, 0, -1, 1, "abc");
             Term_fresh();
             Term_draw(1, 0, 0, 'q');
         },
         {"text 1 0 1 0 q"}},
    };
    for (const auto &c : cases) {
        t()->always_text = c.always_text;
        Term_clear();
        Term_fresh();
        c.draw();
        // Each case touches row 0 only, so the table leaves out the two closing calls they share.
        calls_t want = c.want;
        want.push_back("xtra ROW_FLUSHED 0");
        want.push_back("xtra FRESH 0");
        EXPECT_EQ(refresh(), want) << c.what;
    }
}

TEST_F(TermRefresh, RowNoticesComeOncePerRepaintedRowInOrder)
{
    // The rows are drawn bottom first, yet the refresh goes from top to bottom. The dirty rows
    // span 0 to 2, and row 1 is skipped because its own column range is empty.
    Term_putstr(0, 2, -1, 1, "c");
    Term_putstr(0, 0, -1, 1, "a");
    EXPECT_EQ(refresh(), (calls_t{"text 0 0 1 1 a", "xtra ROW_FLUSHED 0", "text 0 2 1 1 c",
                                  "xtra ROW_FLUSHED 2", "xtra FRESH 0"}))
        << "row 1 lies in the dirty range but is clean";

    t()->no_row_notice = true;
    Term_putstr(0, 1, -1, 1, "b");
    EXPECT_EQ(refresh(), (calls_t{"text 0 1 1 1 b", "xtra FRESH 0"}));
}

TEST_F(TermRefresh, AvoidCornerNeverDrawsTheBottomRightCell)
{
    t()->avoid_corner = true;
    // Column 9 of row 2 is the corner of a 10x3 window. Nothing is painted there, so the row gets
    // no notice, but its mark must still be dropped or every later refresh would find work to do.
    Term_draw(9, 2, 4, 'Z');
    EXPECT_EQ(refresh(), (calls_t{"xtra FRESH 0"}));
    EXPECT_EQ(t()->shown->char_rows[2][9], 0) << "the window keeps what it showed";
    EXPECT_GT(t()->dirty_y1, t()->dirty_y2);
    EXPECT_EQ(Term_fresh(), 1) << "nothing is left dirty";

    Term_draw(8, 2, 4, 'Y');
    Term_draw(9, 2, 4, 'X');
    // Y and X share attribute 4 and would form one run of two. The run is cut to one cell, so the
    // corner is not drawn as the tail of a longer text either.
    EXPECT_EQ(refresh(), (calls_t{"text 8 2 1 4 Y", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}));
}

TEST_F(TermRefresh, MixedPainterSendsPictureCellsOneByOne)
{
    use(&term::high_bit_pict, true);
    Term_queue_char(t(), 3, 0, 0x88, static_cast<char>(0x89), 0x8A, static_cast<char>(0x8B));
    Term_queue_char(t(), 4, 0, 0xFF, TILE_RIGHT, 0, 0);
    // The cursor sits on a tile whose next column holds 0xFF/0xFF, so the wide cursor hook is
    // called instead of the normal one.
    Term_gotoxy(3, 0);
    Term_set_cursor(true);
    EXPECT_EQ(refresh(),
              (calls_t{"pict 3 0 1 88:89/8A:8B", "xtra ROW_FLUSHED 0", "bigcurs 3 0", "xtra FRESH 0"}));
    EXPECT_TRUE(tt.cursor_wide());

    // A text run ends at a tile, and at the right half of one, so it is never drawn shifted.
    Term_set_cursor(false);
    // a, b and c share attribute 1, so only the cells between them can split the text. The lone
    // right half at column 1 ends the run without a call of its own, and the tile at 3 goes out as
    // a single picture.
    Term_putstr(0, 1, -1, 1, "a");
    Term_queue_char(t(), 1, 1, 0xFF, TILE_RIGHT, 0, 0);
    Term_putstr(2, 1, -1, 1, "b");
    Term_queue_char(t(), 3, 1, 0x90, static_cast<char>(0x91), 0, 0);
    Term_putstr(4, 1, -1, 1, "c");
    EXPECT_EQ(refresh(),
              (calls_t{"pict 3 0 1 88:89/8A:8B", "text 0 1 1 1 a", "text 2 1 1 1 b", "pict 3 1 1 90:91/00:00",
                       "text 4 1 1 1 c", "xtra ROW_FLUSHED 1", "xtra FRESH 0"}))
        << "the cursor leaves the tile by repainting its cell";
}

TEST_F(TermRefresh, PicturePainterSendsRunsOfChangedCellsWithTheirUnderlay)
{
    use(&term::always_pict, true);
    Term_putstr(0, 0, -1, 1, "abc");
    Term_fresh();
    // Column 0 changes completely, column 1 only in its underlay, column 2 not at all and column 3
    // gets the 'd'. The run covers 0 and 1 although their attributes differ, because here just an
    // unchanged cell ends it. Comparing attribute and character alone would miss column 1.
    Term_queue_char(t(), 0, 0, 0x81, static_cast<char>(0x82), 0x83, static_cast<char>(0x84));
    Term_queue_char(t(), 1, 0, 1, 'b', 0x85, static_cast<char>(0x86)); // only the underlay changes
    Term_putstr(3, 0, -1, 2, "d");
    EXPECT_EQ(refresh(), (calls_t{"pict 0 0 2 81:82/83:84 01:62/85:86", "pict 3 0 1 02:64/00:00",
                                  "xtra ROW_FLUSHED 0", "xtra FRESH 0"}));
}

TEST_F(TermRefresh, OwnCursorIsHiddenShownOrParked)
{
    // A hidden or unusable cursor is switched off before the cells are painted; a visible one is
    // placed after the last cell and only then switched on. The place is set in all three cases.
    // After "zz" at columns 8 and 9 the cursor stands at x = 10 and is parked on 9, the last
    // column.
    use(&term::soft_cursor, false);
    struct {
        const char *what;
        std::function<void()> place;
        calls_t want;
    } cases[] = {
        {"invisible",
         [] { Term_putstr(2, 1, -1, 1, "x"); },
         {"xtra CURSOR 0", "text 2 1 1 1 x", "xtra ROW_FLUSHED 1", "curs 3 1", "xtra FRESH 0"}},
        {"visible",
         [] {
             Term_set_cursor(true);
             Term_putstr(2, 1, -1, 1, "y");
         },
         {"text 2 1 1 1 y", "xtra ROW_FLUSHED 1", "curs 3 1", "xtra CURSOR 1", "xtra FRESH 0"}},
        {"unusable",
         [] {
             Term_set_cursor(true);
             Term_putstr(8, 2, -1, 1, "zz");
         },
         {"xtra CURSOR 0", "text 8 2 2 1 zz", "xtra ROW_FLUSHED 2", "curs 9 2", "xtra FRESH 0"}},
    };
    for (const auto &c : cases) {
        Term_set_cursor(false);
        c.place();
        EXPECT_EQ(refresh(), c.want) << c.what;
    }

    // A cursor left below the window by a shrink was placed on a row the window lacks.
    Term_gotoxy(4, 2);
    Term_resize(10, 2);
    refresh();
    EXPECT_EQ(tt.calls("curs"), (calls_t{"curs 9 1"}));
}

TEST_F(TermRefresh, SoftCursorRepaintsTheCellItLeaves)
{
    // Row 0 holds text at 0, an attribute 0 cell at 1 and a tile at 2 and 3, one for each way a
    // cell can be repainted. From column 3 the repaint has to step back to 2, where the picture
    // is.
    use(&term::high_bit_pict, true);
    Term_putstr(0, 0, -1, 5, "q");
    Term_queue_char(t(), 2, 0, 0x81, static_cast<char>(0x82), 0, 0);
    Term_queue_char(t(), 3, 0, 0xFF, TILE_RIGHT, 0, 0);
    Term_set_cursor(true);
    struct {
        int from_x;
        const char *repaint;
    } cases[] = {
        {0, "text 0 0 1 5 q"},
        {1, "wipe 1 0 1"},
        {2, "pict 2 0 1 81:82/00:00"},
        // Regression: the tile's right half went to the picture hook alone.
        {3, "pict 2 0 1 81:82/00:00"},
    };
    for (const auto &c : cases) {
        Term_gotoxy(c.from_x, 0);
        Term_fresh();
        ASSERT_TRUE(tt.cursor_shown());
        // No cell has changed since the last refresh; moving the cursor is the only work. The
        // repaint of the old cell goes out before the cursor is drawn at 6,1, and without a row
        // notice.
        Term_gotoxy(6, 1);
        EXPECT_EQ(refresh(), (calls_t{c.repaint, "curs 6 1", "xtra FRESH 0"})) << c.from_x;
    }
    // Hiding the cursor also repaints the cell it stood on. That cell has attribute 0, so it is
    // wiped, and no cursor call follows.
    Term_set_cursor(false);
    EXPECT_EQ(refresh(), (calls_t{"wipe 6 1 1", "xtra FRESH 0"}));
    EXPECT_FALSE(tt.cursor_shown());
}

TEST_F(TermRefresh, RedrawSectionRepaintsUnchangedCellsAndKeepsPendingDraws)
{
    Term_putstr(0, 1, -1, 1, "abc");
    Term_fresh();
    tt.clear_calls();
    // The corners are inclusive: 0 to 9 on row 1. The three letters go out as text and the other 7
    // cells as one wipe.
    EXPECT_EQ(Term_redraw_section(0, 1, 9, 1), 0);
    EXPECT_EQ(tt.calls(), (calls_t{"text 0 1 3 1 abc", "wipe 3 1 7", "xtra ROW_FLUSHED 1", "xtra FRESH 0"}))
        << "every cell is repainted, those of character 0 too";

    // A repaint arriving while draws are pending must not swallow them.
    Term_putstr(5, 0, -1, 2, "zz");
    // The section lies on row 1 while changes wait on rows 0 and 2. The dirty rows must be widened
    // to 0 to 2, not replaced by row 1, or "zz" and "w" would never be painted. On row 1 itself
    // only column 2 is sent.
    Term_putstr(1, 2, -1, 2, "w");
    tt.clear_calls();
    Term_redraw_section(2, 1, 2, 1);
    EXPECT_EQ(tt.calls(),
              (calls_t{"text 5 0 2 2 zz", "xtra ROW_FLUSHED 0", "text 2 1 1 1 c", "xtra ROW_FLUSHED 1",
                       "text 1 2 1 2 w", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}));

    // Starting on the right half of a tile repaints the whole tile; the rectangle is clipped.
    use(&term::high_bit_pict, true);
    Term_queue_char(t(), 8, 2, 0x88, static_cast<char>(0x89), 0, 0);
    Term_queue_char(t(), 9, 2, 0xFF, TILE_RIGHT, 0, 0);
    Term_fresh();
    tt.clear_calls();
    // The start moves from 9 back to 8, where the tile begins, and the far corner 40,40 is cut to
    // 9,2. The 'w' on the same row lies outside the section and is not repainted.
    Term_redraw_section(9, 2, 40, 40);
    EXPECT_EQ(tt.calls(), (calls_t{"pict 8 2 1 88:89/00:00", "xtra ROW_FLUSHED 2", "xtra FRESH 0"}));

    tt.clear_calls();
    // Row 5 is below a window of 3 rows, so nothing is left after clipping, and not even the
    // closing FRESH is sent.
    Term_redraw_section(5, 5, 4, 4);
    EXPECT_TRUE(tt.calls().empty()) << "an empty rectangle repaints nothing";
}

TEST_F(TermRefresh, RedrawSectionInsideAFlushKeepsTheGamesDraws)
{
    // A window repaint dispatched while input is flushed, as a front end may do.
    tt.on_xtra = [](int request, int) {
        if (request == TERM_XTRA_FLUSH) Term_redraw_section(0, 0, 0, 0);
    };
    Term_putstr(0, 0, -1, 1, "top");
    Term_putstr(3, 2, -1, 1, "low");
    // The flush request reaches the hook above, whose section covers just cell 0,0. Its refresh
    // must still paint the pending "low" on row 2. The last check finds nothing to do, so no draw
    // was left over.
    Term_flush();
    EXPECT_EQ(tt.row_text(2), "   low    ");
    EXPECT_EQ(Term_fresh(), 1);
}

TEST(TermRefreshHooks, EmptyDrawingSlotsGetDefaults)
{
    term t{};
    // A bare terminal without the test helper has empty drawing hooks. The first activation and
    // refresh must fill them, or painting would call through null pointers.
    term_init(&t, 3, 2, 4);
    Term_activate(&t);
    Term_putstr(0, 0, -1, 1, "x");
    Term_set_cursor(true);
    EXPECT_EQ(Term_fresh(), 0);
    EXPECT_NE(t.wipe_hook, nullptr);
    EXPECT_NE(t.text_hook, nullptr);
    EXPECT_NE(t.pict_hook, nullptr);
    EXPECT_NE(t.curs_hook, nullptr);
    EXPECT_EQ(t.bigcurs_hook, t.curs_hook);

    term u{};
    term_init(&u, 3, 2, 4);
    u.curs_hook = [](int, int) -> errr { return 0; };
    // The pointer is copied before activation, so the check compares with what was set here and
    // not with a default put in later. Only the normal cursor hook is given; the wide one must
    // take it over.
    term_curs_hook mine = u.curs_hook;
    Term_activate(&u);
    Term_fresh();
    EXPECT_EQ(u.bigcurs_hook, mine) << "the big cursor falls back to the terminal's own cursor";

    // Both terminals are locals, so Term must be null before they are released and go out of
    // scope.
    Term_activate(nullptr);
    term_nuke(&t);
    term_nuke(&u);
}

// Random drawing on every painter and cursor kind: after each refresh the window shows
// the wanted image. This catches dirty marks that miss a change.
TEST(TermRefreshProperty, TheWindowAlwaysShowsTheWantedImage)
{
    // Each of the three painters (text, high_bit_pict, always_pict) runs twice: once with the soft
    // cursor, and once with the terminal's own cursor and the corner left out.
    struct config {
        bool always_pict, high_bit_pict, soft_cursor, avoid_corner, always_text;
    } configs[] = {
        {false, false, true, false, false}, {false, false, false, true, true},
        {false, true, true, false, false},  {false, true, false, true, false},
        {true, false, true, false, false},  {true, false, false, true, true},
    };
    int seed = 0;
    for (const config &cf : configs) {
        // The seeds are fixed at 1 to 6, so a failure repeats on the same build. Another compiler
        // or standard library may give other steps: the distribution's algorithm and the order in
        // which the arguments of one call are evaluated are left open by C++.
        std::mt19937 rng(static_cast<unsigned>(++seed));
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        test_term tt({.width = 12, .height = 5, .slot = -1});
        term *t = tt.get();
        t->always_pict = cf.always_pict;
        t->high_bit_pict = cf.high_bit_pict;
        t->soft_cursor = cf.soft_cursor;
        t->avoid_corner = cf.avoid_corner;
        t->always_text = cf.always_text;
        tt.check_on_fresh = false; // checked below, with the step in the message
        int saved = 0;

        for (int step = 0; step < 600; step++) {
            // The size is read again at every step, because case 12 may have changed it and x and
            // y must lie inside.
            int w = t->width, h = t->height;
            int x = pick(0, w - 1), y = pick(0, h - 1);
            // Text and queued cells have two labels each, so they come up twice as often as the
            // other operations.
            switch (pick(0, 13)) {
            case 0:
            case 1: {
                char text[8];
                // At most 7 letters, which leaves the eighth byte for the terminator. With letters
                // a to e and attributes 0 to 3, a write often repeats what a cell already holds,
                // the case where marks may be skipped.
                int n = pick(1, 7);
                for (int i = 0; i < n; i++)
                    text[i] = static_cast<char>(pick('a', 'e'));
                text[n] = 0;
                Term_putstr(x, y, -1, static_cast<byte>(pick(0, 3)), text);
                break;
            }
            case 2:
            case 3: {
                bool tile = pick(0, 1);
                byte a = tile ? static_cast<byte>(pick(0x80, 0x82)) : static_cast<byte>(pick(0, 3));
                char c = tile ? static_cast<char>(pick(0x80, 0x82)) : static_cast<char>(pick('a', 'c'));
                // The terrain attribute is 0 or 0x85 and the terrain character 0 or 1, each on its
                // own, so every mix of keeping and replacing an underlay occurs.
                Term_queue_char(t, x, y, a, c, static_cast<byte>(pick(0, 1) * 0x85),
                                static_cast<char>(pick(0, 1)));
                // The right half is added only if the next column exists, and only half the time,
                // so single-width and double-width tiles both appear. Later draws may cut a pair
                // apart, which the painters must cope with too.
                if (tile && x + 1 < w && pick(0, 1)) Term_queue_char(t, x + 1, y, 0xFF, TILE_RIGHT, 0, 0);
                break;
            }
            case 4: Term_erase(x, y, pick(0, 6)); break;
            case 5: Term_draw(x, y, static_cast<byte>(pick(0, 3)), static_cast<char>(pick('a', 'c'))); break;
            case 6: Term_gotoxy(x, y); break;
            case 7: Term_set_cursor(pick(0, 1)); break;
            case 8: Term_addch(1, 'k'); break;
            case 9:
                // saved mirrors the depth of the terminal's stack: no more than three screens are
                // kept, and a load happens only when there is one to load.
                if (pick(0, 1) && saved < 3) {
                    Term_save();
                    saved++;
                } else if (saved > 0) {
                    Term_load();
                    saved--;
                }
                break;
            // The corners may lie outside the window or the wrong way round, for instance from -2
            // or up to w + 2, so clipping and empty rectangles are covered as well.
            case 10: Term_redraw_section(pick(-2, w), pick(-2, h), pick(0, w + 2), pick(0, h + 2)); break;
            case 11:
                if (pick(0, 5) == 0) Term_clear();
                break;
            case 12:
                if (pick(0, 9) == 0) Term_resize(pick(8, 14), pick(3, 6));
                // Chosen in one of 14 steps and then carried out one time in ten, so about four
                // times in 600 steps. The range includes the current size, where a resize does
                // nothing.
                break;
            case 13:
                if (pick(0, 9) == 0) Term_redraw();
                break;
            }
            // Refreshing about every third step lets the marks of several operations pile up and
            // merge before the window is compared with the wanted image.
            if (pick(0, 2) == 0) {
                Term_fresh();
                ASSERT_EQ(tt.model_mismatch(), "") << "configuration " << seed << ", step " << step;
            }
        }
    }
}
