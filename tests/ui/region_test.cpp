// Screen regions, boxes, and the event loop.
#include "ui/region.h"

#include "core/term.h"
#include "support/test_term.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

void fill_screen(char c)
{
    for (int y = 0; y < 24; ++y)
        Term_putstr(0, y, 80, 1, std::string(80, c).c_str());
}

TEST(Region, NegativeSizeErasesToTheEdgesButContainsNothing)
{
    test_term tt;
    fill_screen('x');
    const region r = {14, 10, 15, -2};
    region_erase(&r);
    for (int y = 0; y < 24; ++y) {
        const std::string want = y < 10 ? std::string(80, 'x') : std::string(14, 'x') + std::string(66, ' ');
        EXPECT_EQ(tt.wanted_row_text(y), want) << "row " << y;
    }

    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 80; ++x) {
            ui_event_data click{};
            click.type = UE_MOUSE;
            click.mouse_x = static_cast<byte>(x);
            click.mouse_y = static_cast<byte>(y);
            ASSERT_FALSE(region_inside(&r, &click)) << x << "," << y;
        }

    ui_event_data corner{};
    corner.mouse_x = 28; // the last column of a 15-wide region at 14
    corner.mouse_y = 10;
    const region sized = {14, 10, 15, 3};
    EXPECT_TRUE(region_inside(&sized, &corner));
    corner.mouse_x = 29;
    EXPECT_FALSE(region_inside(&sized, &corner));
}

TEST(Region, WindowMakeDrawsABoxAndBlanksItsInside)
{
    test_term tt;
    fill_screen('x');
    window_make(0, 0, 4, 2);
    EXPECT_EQ(tt.wanted_row_text(0).substr(0, 6), "+---+x");
    EXPECT_EQ(tt.wanted_row_text(1).substr(0, 6), "|   |x");
    EXPECT_EQ(tt.wanted_row_text(2).substr(0, 6), "+---+x");
    EXPECT_EQ(tt.wanted_row_text(3).substr(0, 6), "xxxxxx");
    byte a = 0;
    char c = 0;
    Term_what(4, 1, &a, &c);
    EXPECT_EQ(a, 1); // white
}

// A target that consumes keys other than 'q' and records what it was offered.
struct recording_target : event_target {
    std::vector<ui_event_data> offered;

    recording_target()
    {
        event_handler = [](void *self, const ui_event_data *ev) {
            auto *t = static_cast<recording_target *>(self);
            t->offered.push_back(*ev);
            return ev->type == UE_KEY && ev->key != 'q';
        };
        event_object = this;
        event_mask = UE_KEY | UE_REFRESH;
    }
};

TEST(EventLoop, StartEventConsumedOrNot)
{
    test_term tt;
    recording_target target;
    ui_event_data start{};
    start.type = UE_KEY;
    start.key = 'a';

    // Consumed: the loop goes on to read input, and ends at the first key it declines.
    tt.keys("bq");
    ui_event_data out = run_event_loop(&target, &start);
    EXPECT_EQ(out.type, UE_KEY);
    EXPECT_EQ(out.key, 'q');
    ASSERT_EQ(target.offered.size(), 3u);
    EXPECT_EQ(target.offered[1].key, 'b');

    // Declined: UE_AGAIN at once, without reading the key waiting in the queue.
    target.offered.clear();
    tt.keys("z");
    start.type = UE_REFRESH;
    out = run_event_loop(&target, &start);
    EXPECT_EQ(out.type, UE_AGAIN);
    EXPECT_EQ(out.key, 255);
    EXPECT_EQ(target.offered.size(), 1u);
    EXPECT_EQ(tt.script_left(), 1u);

    // A stop as the start event also leaves it pending.
    start.type = UE_STOP;
    EXPECT_EQ(run_event_loop(&target, &start).type, UE_AGAIN);
}

TEST(EventLoop, KindsOutsideTheMaskEndTheLoopUnoffered)
{
    test_term tt;
    recording_target target;
    tt.click(3, 4);
    const ui_event_data out = run_event_loop(&target, nullptr);
    EXPECT_EQ(out.type, UE_MOUSE);
    EXPECT_EQ(out.mouse_x, 3);
    EXPECT_EQ(out.mouse_y, 4);
    EXPECT_TRUE(target.offered.empty());

    // A stop read from the queue ends the loop and is returned.
    ui_event_data stop{};
    stop.type = UE_STOP;
    Term_event_push(&stop);
    EXPECT_EQ(run_event_loop(&target, nullptr).type, UE_STOP);
    EXPECT_TRUE(target.offered.empty());
}

} // namespace
