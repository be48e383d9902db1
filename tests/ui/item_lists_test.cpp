// The lists of objects: the visible floor objects, and the pack in a subwindow.
#include "ui/item_lists.h"

#include "core/term.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "support/object_world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills a small object world, has the list functions draw it on a test terminal, and compares rows
// of text with what is expected. Tests of the visible list first call visible_junk, which rebuilds
// the kind and object pools and points the globals at them. Drawing goes to whichever terminal is
// active, so tests with a subwindow activate it and hand back to tt before the local window is
// destroyed. The sort order is tested directly through compare_items, without drawing.
class ItemLists : public ObjectWorld {
protected:
    // n kinds of junk, one visible object of each, none stacking with another.
    void visible_junk(int n)
    {
        for (int i = 0; i < n; ++i) {
            object_kind k{};
            k.tval = TV_JUNK;
            // The subclass repeats after 250 kinds to fit a byte, so it is the separate kind index
            // that keeps each object distinct.
            k.sval = static_cast<byte>(i % 250);
            k.name = add_name(("Junk " + std::to_string(i)).c_str());
            k.aware = 1;
            k.x_attr = 1;
            k.x_char = '~';
            kinds.push_back(k);
        }
        // Appending kinds and names may move their storage, so the globals are pointed at it only
        // after the loop has finished.
        k_info = kinds.data();
        k_name = a_name = e_name = names.data();
        limits.k_max = static_cast<u16b>(kinds.size());
        objects.assign(400, object_type{});
        limits.o_max = 400;
        o_list = objects.data();
        wipe_o_list();

        for (int i = 0; i < n; ++i) {
            // At most 23 objects share a grid, nine grids to a row. Object 299 falls in grid 13,
            // which is y 2, x 5.
            const int grid = i / 23;
            const int idx = place(K_COUNT + i, 1 + grid / 9, 1 + grid % 9);
            ASSERT_GT(idx, 0) << i;
            o_list[idx].marked = 1;
        }
    }
};

TEST_F(ItemLists, VisibleListBeyondItsEntriesCountsTheRest)
{
    visible_junk(300);
    test_term window({.width = 80, .height = 24, .slot = 1, .activate = false});
    Term_activate(window.get());
    display_itemlist();
    EXPECT_EQ(rtrim(window.wanted_row_text(0)), "You can see 256 items:");
    EXPECT_EQ(window.wanted_row_text(1).substr(0, 2), "~ ");
    // The heading stops at 256, but this line counts from all 300: rows 1 to 22 hold 22 entries,
    // leaving 278.
    EXPECT_EQ(rtrim(window.wanted_row_text(23)), "  ...and 278 others.");
    tt->activate();
}

TEST_F(ItemLists, MainScreenPagesTheList)
{
    visible_junk(25);
    Term_clear();
    std::vector<std::string> pages;
    tt->on_xtra = [&](int request, int) {
        if (request == TERM_XTRA_FRESH) pages.push_back(rtrim(tt->row_text(22)));
    };
    tt->gap();
    tt->key(' ');
    display_itemlist();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), std::string(13, ' ') + "-- more --") << "21 entries, then a pause";
    // The space answers the pause after 21 entries. The remaining four fill rows 1 to 4 of the
    // second page, so the closing line lands on row 5.
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), std::string(13, ' ') + "You can see 25 items:");
    EXPECT_EQ(tt->wanted_row_text(4).substr(13, 2), "~ ");
    EXPECT_EQ(rtrim(tt->wanted_row_text(5)), std::string(13, ' ') + "  (Press any key to continue.)");
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(ItemLists, NothingVisibleOnTheMainScreen)
{
    Term_clear();
    display_itemlist();
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)),
              std::string(13, ' ') + "You see no items.  (Press any key to continue.)");
}

TEST_F(ItemLists, PackSubwindow)
{
    inventory[0] = make(K_DAGGER);
    inventory[1] = make(K_POTION);
    inventory[1].number = 3;
    item_tester_tval = TV_POTION;
    test_term window({.width = 80, .height = 24, .slot = 1, .activate = false});
    Term_activate(window.get());
    Term_clear();
    // Row 5 lies below both pack entries, so this text goes away only if the list also erases the
    // rows it does not use.
    Term_putstr(0, 5, -1, 1, "stale");
    display_inven();
    EXPECT_EQ(window.wanted_row_text(0).substr(0, 3), "   ") << "the tester refuses the dagger its letter";
    EXPECT_EQ(window.wanted_row_text(1).substr(0, 3), "b) ");
    EXPECT_EQ(window.wanted_row_text(1).substr(71, 8), "  1.2 lb");
    EXPECT_EQ(rtrim(window.wanted_row_text(5)), "");
    tt->activate();
}

TEST_F(ItemLists, VisibleOrder)
{
    // Known artifacts first, then unaware kinds, then what is worth something, and
    // worthless aware kinds last; within each, by class and subclass.
    object_type artifact = make(K_HAMMER);
    artifact.name1 = 16;
    artifact.ident |= IDENT_KNOWN;
    object_type unaware = make(K_POTION);
    kinds[K_POTION].aware = 0;
    object_type wand = make(K_WAND);
    kinds[K_WAND].cost = 500;
    object_type rod = make(K_ROD); // worth nothing
    object_type spike = make(K_ROD);
    spike.tval = TV_SPIKE; // a class below the rod's, worth nothing too

    struct order_case {
        const object_type *a, *b;
        int sign;
    };
    const order_case cases[] = {
        {&artifact, &unaware, -1}, {&unaware, &artifact, 1}, {&unaware, &wand, -1}, {&wand, &unaware, 1},
        {&rod, &wand, 1},          {&wand, &rod, -1},        {&spike, &rod, -1},    {&rod, &rod, 0},
    };
    for (const order_case &c : cases) {
        const int got = compare_items(c.a, c.b);
        // Only the sign of the result matters, so it is reduced to -1, 0 or 1 before comparing.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a->k_idx << " vs " << c.b->k_idx;
    }
}

} // namespace
