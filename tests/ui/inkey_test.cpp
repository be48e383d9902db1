// The key reader: macro timing in polls, triggers, reserved keys, scan modes, buttons,
// flushing, keymap keys, and the bell.
#include "ui/inkey.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/test_term.h"
#include "ui/button.h"
#include "ui/game_event.h"
#include "ui/macro.h"

namespace {

// One scripted input item: keys, or a gap of that many empty polls.
struct input {
    const char *keys;
    int gap;
};

void play(test_term &tt, const std::vector<input> &script)
{
    for (const input &in : script) {
        if (in.keys) tt.keys(in.keys);
        if (in.gap) tt.gap(in.gap);
    }
}

// Reads n keys with inkey.
std::string read_keys(std::size_t n)
{
    std::string got;
    while (got.size() < n)
        got += inkey();
    return got;
}

TEST(Inkey, MacroTiming)
{
    struct timing_case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> macros;
        std::vector<input> script;
        const char *want;
    } cases[] = {
        {"whole pattern quickly", {{"ab", "X"}, {"abc", "Y"}}, {{"abc", 0}}, "Y"},
        {"prefix, then a pause", {{"ab", "X"}, {"abc", "Y"}}, {{"ab", 50}, {"c", 0}}, "Xc"},
        {"no pattern goes on", {{"ab", "X"}, {"abc", "Y"}}, {{"ad", 0}}, "ad"},
        {"pause inside a pattern", {{"ab", "X"}}, {{"a", 50}, {"b", 0}}, "ab"},
        {"a short pause is waited for", {{"ab", "X"}}, {{"a", 30}, {"b", 0}}, "X"},
        {"44 empty polls are waited for", {{"ab", "X"}}, {{"a", 44}, {"b", 0}}, "X"},
        {"the 45th empty poll gives up", {{"ab", "X"}}, {{"a", 45}, {"b", 0}}, "ab"},
        {"keys beyond the pattern", {{"ab", "X"}, {"abc", "Y"}}, {{"abd", 0}}, "Xd"},
        {"surplus read again", {{"ab", "X"}, {"abc", "Y"}}, {{"abcab", 50}}, "YX"},
        {"actions are not expanded", {{"a", "ab"}, {"b", "Q"}}, {{"a", 0}}, "ab"},
        {"later replaces the action", {{"k", "1"}, {"k", "2"}}, {{"k", 0}}, "2"},
        {"long action", {{"m", "north"}}, {{"mm", 0}}, "northnorth"},
    };
    for (const timing_case &c : cases) {
        test_term tt;
        macro_init();
        for (const auto &[pattern, action] : c.macros)
            ASSERT_EQ(macro_add(pattern, action), 0);
        play(tt, c.script);
        EXPECT_EQ(read_keys(std::strlen(c.want)), c.want) << c.what;
        macro_free();
        parse_macro = false; // the end marker of the last action may be unread
    }
}

TEST(Inkey, TriggerSequences)
{
    test_term tt;
    // A special key with no macro produces nothing at all.
    tt.keys("\x1F"
            "Cx3B\r"
            "k");
    EXPECT_EQ(inkey(), 'k');

    // With a macro on the sequence, its action arrives instead.
    macro_init();
    ASSERT_EQ(macro_add("\x1Fx3B\r", "H"), 0);
    tt.keys("\x1Fx3B\r"
            "j");
    EXPECT_EQ(read_keys(2), "Hj");
}

TEST(Inkey, ReservedKeys)
{
    test_term tt;
    tt.key(29);
    tt.keys("`a");
    tt.key(30);
    tt.keys("b");
    EXPECT_EQ(read_keys(3), "\x1B"
                            "ab"); // 29 and 30 never arrive, back-quote is Escape
}

TEST(Inkey, ScanModes)
{
    {
        // Nothing pending: key 0 at once, without refreshing the screen.
        test_term tt;
        Term_putstr(0, 0, -1, 1, "Hello");
        inkey_scan = SCAN_INSTANT;
        ui_event_data ke = inkey_ex();
        EXPECT_EQ(ke.type, static_cast<u32b>(UE_KEY));
        EXPECT_EQ(ke.key, 0);
        EXPECT_EQ(tt.count("xtra FRESH 0"), 0);
        EXPECT_EQ(inkey_scan, 0); // every read clears it
    }
    {
        // A pending key is delivered at once.
        test_term tt;
        tt.keys("z");
        inkey_scan = SCAN_INSTANT;
        EXPECT_EQ(inkey(), 'z');
    }
    {
        // n polls with 10 ms between them; a single poll never pauses.
        test_term tt;
        inkey_scan = 1;
        EXPECT_EQ(inkey(), 0);
        EXPECT_EQ(tt.clock_ms(), 0);
        inkey_scan = 3;
        EXPECT_EQ(inkey(), 0);
        EXPECT_EQ(tt.clock_ms(), 20);
    }
}

TEST(Inkey, ShowsWhatWasDrawnBeforeWaiting)
{
    test_term tt;
    character_saved = true;
    tt.gap();
    tt.keys("a");
    tt.gap(3);
    tt.keys("b");
    EXPECT_EQ(inkey(), 'a');
    EXPECT_FALSE(character_saved);
    Term_putstr(0, 0, -1, 1, "Hello");
    EXPECT_EQ(inkey(), 'b');
    EXPECT_EQ(tt.row_text(0).substr(0, 5), "Hello");
    EXPECT_EQ(tt.count("xtra FRESH 0"), 2);
}

TEST(Inkey, KeymapKeysComeFirstAndFlushAbandonsThem)
{
    test_term tt;
    tt.gap();
    tt.keys("t");
    inkey_next = "rs";
    EXPECT_EQ(read_keys(3), "rst");
    EXPECT_EQ(tt.count("xtra FRESH 0"), 1); // only the terminal read refreshed

    // Typed-ahead keys, queued or not, and a pending keymap action are dropped by flush.
    tt.keys("ab");
    tt.gap();
    tt.keys("c");
    Term_keypress('q');
    inkey_next = "xyz";
    flush();
    EXPECT_EQ(inkey(), 'c');
    EXPECT_EQ(inkey_next, nullptr);
}

TEST(Inkey, ClicksOnButtons)
{
    test_term tt;
    button_init(button_add_text, button_kill_text);
    button_add("[ESC]", 27);
    button_print(23, 0);

    op_ptr->opt[OPT_mouse_buttons] = true;
    tt.click(2, 23);
    ui_event_data ke = inkey_ex();
    EXPECT_EQ(ke.type, static_cast<u32b>(UE_BUTTON));
    EXPECT_EQ(ke.key, 27);

    tt.click(2, 10); // not the bottom row
    ke = inkey_ex();
    EXPECT_EQ(ke.type, static_cast<u32b>(UE_MOUSE));
    EXPECT_EQ(ke.mouse_y, 10);

    op_ptr->opt[OPT_mouse_buttons] = false;
    tt.click(2, 23);
    ke = inkey_ex();
    EXPECT_EQ(ke.type, static_cast<u32b>(UE_MOUSE));
    EXPECT_EQ(ke.index, 1);
}

// Regression: a resize arriving while a longer macro was awaited used to be lost.
TEST(Inkey, ResizeDuringAMacroWaitIsKept)
{
    test_term tt;
    macro_init();
    ASSERT_EQ(macro_add("ab", "X"), 0);
    tt.keys("a");
    tt.gap();
    tt.resize(100, 30);
    EXPECT_EQ(inkey(), 'a');
    ui_event_data ke = inkey_ex();
    EXPECT_EQ(ke.type, static_cast<u32b>(UE_RESIZE));
}

// Regression: an action that did not fit was pushed in part, so its last keys ran alone.
TEST(Inkey, AnActionIsPushedWholeOrNotAtAll)
{
    struct ring_case {
        int ring;          // slots; the ring holds one fewer
        const char *typed; // in the ring before the first read
        const char *want;
    } cases[] = {
        {8, "X12345", "12345"}, // two free slots, four needed (the action and its end mark)
        {8, "X123z", "123z"},   // three free
        {8, "X12z", "abc12z"},  // exactly four free
        {4, "Xz", "z"},         // never room for it
        {64, "X12345z", "abc12345z"},
    };
    for (const ring_case &c : cases) {
        SCOPED_TRACE(c.typed + std::string(" in a ring of ") + std::to_string(c.ring));
        test_term tt({.queue_size = c.ring});
        macro_init();
        ASSERT_EQ(macro_add("X", "abc"), 0);
        for (const char *k = c.typed; *k; ++k)
            ASSERT_EQ(Term_keypress(*k), 0);
        EXPECT_EQ(read_keys(std::strlen(c.want)), c.want);
        EXPECT_EQ(Term_event_room(), c.ring - 1) << "nothing is left behind";
    }
}

int message_events;

void count_message_events(game_event_type, event_payload *, void *)
{
    ++message_events;
}

TEST(Inkey, Bell)
{
    test_term tt;
    messages_init();
    event_add_handler(GE_MESSAGE, count_message_events, nullptr);
    message_events = 0;

    // Before a character exists: rings (when enabled) and flushes, logs nothing.
    op_ptr->opt[OPT_ring_bell] = true;
    tt.keys("a");
    tt.gap();
    tt.keys("b");
    bell("Nope.");
    EXPECT_EQ(tt.count("xtra NOISE 0"), 1);
    EXPECT_EQ(messages_num(), 0);
    EXPECT_TRUE(inkey_xtra);
    EXPECT_EQ(inkey(), 'b');

    // With a character: the reason goes to the log as a bell message, and the message
    // window is told at once; with the option off there is no beep.
    character_generated = true;
    op_ptr->opt[OPT_ring_bell] = false;
    bell("Illegal command!");
    EXPECT_EQ(tt.count("xtra NOISE 0"), 1);
    EXPECT_EQ(messages_num(), 1);
    EXPECT_STREQ(message_str(0), "Illegal command!");
    EXPECT_EQ(message_type(0), 25);
    EXPECT_EQ(message_events, 1);
    bell(nullptr);
    EXPECT_EQ(messages_num(), 1);
}

int played = -1;

TEST(Inkey, SoundNeedsTheOptionAndAHook)
{
    sound_hook = [](int n) { played = n; };
    sound(7);
    EXPECT_EQ(played, -1);
    op_ptr->opt[OPT_use_sound] = true;
    sound(7);
    EXPECT_EQ(played, 7);
    sound_hook = nullptr;
    sound(8);
    EXPECT_EQ(played, 7);
}

} // namespace
