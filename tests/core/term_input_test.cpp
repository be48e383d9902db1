// The input ring, reading with and without waiting, flushing, and the test terminal's
// scripted input.
#include "core/term.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_term.h"

using calls_t = std::vector<std::string>;

namespace {

// Reads every queued event without asking the front end for more.
std::string drain()
{
    std::string keys;
    // Events lie from the tail up to, but not including, the head. Equal indices mean empty, so a
    // ring of size 4 can hold only 3. The tail is moved here directly because Term_inkey could ask
    // the front end and pull in scripted input.
    while (Term->event_head != Term->event_tail) {
        const ui_event_data &ev = Term->event_queue[Term->event_tail];
        // Anything that is not a key becomes '?', so a stray mouse or resize event fails a
        // comparison with the expected keys.
        keys += ev.type == UE_KEY ? static_cast<char>(ev.key) : '?';
        Term->event_tail = static_cast<u16b>((Term->event_tail + 1) % Term->event_size);
    }
    return keys;
}

// The event is filled with a mouse type and 'z' beforehand so that a read which left it untouched
// would show. The return code is dropped; tests that need it call Term_inkey themselves.
ui_event_data read(bool wait, bool take = true)
{
    ui_event_data ev;
    ev.type = UE_MOUSE; // overwritten by every read
    ev.key = 'z';
    Term_inkey(&ev, wait, take);
    return ev;
}

} // namespace

TEST(TermRing, KeepsOrderAndRefusesWhatDoesNotFit)
{
    test_term tt({.width = 10, .height = 3, .queue_size = 4, .slot = -1});
    // Each round passes four events, three and then one, so the tail goes once all the way around
    // the ring of 4.
    for (int round = 0; round < 3; round++) { // the indices wrap around
        EXPECT_EQ(Term_event_room(), 3);
        EXPECT_EQ(Term_keypress('a'), 0);
        EXPECT_EQ(Term_keypress('b'), 0);
        EXPECT_EQ(Term_event_room(), 1);
        EXPECT_EQ(Term_keypress('c'), 0);
        EXPECT_EQ(Term_event_room(), 0);
        EXPECT_EQ(Term_keypress('d'), 1) << "a ring of 4 holds 3";
        EXPECT_EQ(Term_key_push('e'), 1);
        EXPECT_EQ(Term_mousepress(1, 1, 1), 1);
        // Regression: a resize into a full ring reported success though its event was lost.
        EXPECT_EQ(Term_resize(11 + round, 3), 2);
        EXPECT_EQ(Term->width, 11 + round) << "the resize itself is done";
        EXPECT_EQ(drain(), "abc") << "the queue survives an overflow";
        EXPECT_EQ(Term_keypress('x'), 0);
        EXPECT_EQ(drain(), "x");
    }
}

TEST(TermRing, PushesGoInFrontAndZeroKeysAreRefused)
{
    test_term tt({.width = 10, .height = 3, .queue_size = 8, .slot = -1});
    Term_keypress('1');
    Term_keypress('2');
    // Each push goes in front of everything queued, so the last one pushed is read first: a, then
    // b, gives "ba12".
    EXPECT_EQ(Term_key_push('a'), 0);
    EXPECT_EQ(Term_key_push('b'), 0);
    EXPECT_EQ(drain(), "ba12");

    EXPECT_EQ(Term_keypress(0), -1);
    EXPECT_EQ(Term_key_push(0), -1);
    // 256 is 0x100, whose low byte is 0, so it is refused like key 0.
    EXPECT_EQ(Term_keypress(256), -1) << "only the low byte is a key";
    EXPECT_EQ(Term_event_push(nullptr), -1);
    EXPECT_EQ(drain(), "");

    Term_mousepress(7, 2, 2);
    // The arguments are x, y and button. The button ends up in index, and 0xFF read as a signed
    // byte is -1.
    Term_mousepress(3, 1, 0xFF);
    ui_event_data ev = read(false);
    EXPECT_EQ(ev.type, UE_MOUSE);
    EXPECT_EQ(ev.mouse_x, 7);
    EXPECT_EQ(ev.mouse_y, 2);
    EXPECT_EQ(ev.key, 255);
    EXPECT_EQ(ev.index, 2);
    EXPECT_EQ(read(false).index, -1) << "the button is a byte, sign-extended";

    // A key above 0x7F comes back as the positive 0x8A, unlike the button above.
    Term_keypress(0x8A);
    ev = read(false);
    EXPECT_EQ(ev.type, UE_KEY);
    EXPECT_EQ(ev.key, 0x8A);
    EXPECT_EQ(ev.index, 0);
    EXPECT_EQ(ev.mouse_x, 0);
}

TEST(TermRing, ReadingPeeksPollsAndWaits)
{
    test_term tt({.width = 10, .height = 3, .slot = -1});
    tt.clear_calls();

    // An empty ring leads to one idle request and one event request with value 0, a poll. A
    // waiting read sends value 1 instead.
    ui_event_data ev = read(false);
    EXPECT_EQ(ev.type, UE_NONE);
    EXPECT_EQ(ev.key, 0);
    EXPECT_EQ(tt.calls(), (calls_t{"xtra IDLE 0", "xtra EVENT 0"})) << "one poll of an empty ring";

    Term_keypress('p');
    Term_keypress('q');
    tt.clear_calls();
    EXPECT_EQ(read(false, false).key, 'p');
    EXPECT_EQ(read(true, false).key, 'p') << "a peek leaves the event in place";
    EXPECT_EQ(read(true).key, 'p');
    EXPECT_EQ(read(true).key, 'q');
    EXPECT_EQ(tt.count("xtra EVENT 1"), 0) << "no request for input while some is queued";

    tt.term_ref().never_idle = true;
    tt.gap(3);
    tt.key('w');
    tt.clear_calls();
    EXPECT_EQ(read(true).key, 'w');
    EXPECT_EQ(tt.calls(), (calls_t{"xtra EVENT 1"}))
        << "a wait passes gaps; never_idle sends no idle request";
}

// Regression: waiting on a terminal without an extra hook span for ever, since nothing
// could ever queue a key.
TEST(TermRing, WaitingWithNoWayToGetAKeyIsAnError)
{
    // The hook is kept and put back at the end, so the test terminal is torn down with it in
    // place.
    test_term tt({.width = 10, .height = 3, .slot = -1});
    term_xtra_hook hook = tt.term_ref().xtra_hook;
    tt.term_ref().xtra_hook = nullptr;
    ui_event_data ev;
    ev.type = UE_KEY;
    ev.key = 'z';
    // With nothing queued and no hook to ask, a wait returns -1 and a poll 1. Both look in the
    // ring first, so the 'k' queued below is still delivered.
    EXPECT_EQ(Term_inkey(&ev, true, true), -1);
    EXPECT_EQ(ev.type, UE_NONE);
    EXPECT_EQ(ev.key, 0);
    EXPECT_EQ(Term_inkey(&ev, false, true), 1) << "a poll finds nothing, as before";
    Term_keypress('k');
    EXPECT_EQ(Term_inkey(&ev, true, true), 0) << "what is queued is still read";
    EXPECT_EQ(ev.key, 'k');
    tt.term_ref().xtra_hook = hook;
}

TEST(TermRing, FlushDropsQueuedAndTypedAheadInput)
{
    test_term tt({.width = 10, .height = 3, .slot = -1});
    Term_keypress('a');
    // "bc" comes before the gap and counts as typed ahead, so the flush drops it together with the
    // queued 'a'. The gap itself still costs one empty poll before 'd' arrives.
    tt.keys("bc");
    tt.gap();
    tt.key('d');
    tt.clear_calls();
    EXPECT_EQ(Term_flush(), 0);
    EXPECT_EQ(tt.calls(), (calls_t{"xtra FLUSH 0"}));
    EXPECT_EQ(drain(), "");
    EXPECT_EQ(read(false).type, UE_NONE) << "the gap";
    EXPECT_EQ(read(false).key, 'd') << "input after the gap was not typed yet";
}

TEST(TestTermScript, GapsResizesClicksAndAClock)
{
    test_term tt({.width = 10, .height = 3, .slot = -1});
    tt.key('a');
    tt.gap(2);
    tt.click(4, 2, 1);
    tt.resize(12, 4);
    tt.key(0xE0);

    // Each read takes one step of the script, and gap(2) is two empty polls. The scripted resize
    // really changes the terminal when its turn comes, not when it is added.
    EXPECT_EQ(read(false).key, 'a');
    EXPECT_EQ(read(false).type, UE_NONE);
    EXPECT_EQ(read(false).type, UE_NONE);
    ui_event_data ev = read(false);
    EXPECT_EQ(ev.type, UE_MOUSE);
    EXPECT_EQ(ev.mouse_x, 4);
    EXPECT_EQ(read(false).type, UE_RESIZE);
    EXPECT_EQ(tt.term_ref().width, 12);
    EXPECT_EQ(read(true).key, 0xE0);
    EXPECT_EQ(tt.script_left(), 0u);

    // Row 3 exists only because the script grew the height from 3 to 4. The row text is padded to
    // the new width: 7 letters and 5 spaces.
    Term_putstr(0, 3, -1, 1, "resized");
    Term_fresh();
    EXPECT_EQ(tt.row_text(3), "resized     ");

    Term_xtra(TERM_XTRA_DELAY, 30);
    Term_xtra(TERM_XTRA_DELAY, 15);
    EXPECT_EQ(tt.clock_ms(), 45);
}

TEST(TestTermScript, RunningOutFailsInsteadOfHanging)
{
    test_term tt({.width = 10, .height = 3, .slot = -1});
    tt.gap(5);
    ui_event_data ev;
    EXPECT_THROW(Term_inkey(&ev, true, true), script_exhausted);
    // Only the exception ends this loop. How many polls return first is left open.
    EXPECT_THROW(for (;;) Term_inkey(&ev, false, true), script_exhausted);
}
