// The message browser over a filled log, the small commands and the numeric prompts of
// the options menu, driven by scripted keys.
#include "ui/message_browser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/color.h"
#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "player/history.h"
#include "player/player.h"
#include "support/golden.h"
#include "support/object_world.h"
#include "ui/inkey.h"
#include "ui/number_prompts.h"
#include "ui/small_commands.h"
#include "ui/target_dir.h"
#include "world/generate.h"

namespace {

// Runs the message browser and the small commands on scripted keys, then checks the screens, the
// log and the globals they leave behind. The usual path is log() to fill the message log and then
// browse(), which queues the keys, runs do_cmd_messages and returns a screen for each redraw whose
// last row starts with "[". Tests that look at colours or whole images set the terminal's hook
// themselves, queue keys with press() and call the command. Keys have to be queued first, because
// the command runs to its end inside the call, and the last key must be one that ends it.
class MessageBrowser : public ObjectWorld {
protected:
    // An empty history makes the first note a test keeps land at history_list[0].
    void SetUp() override
    {
        ObjectWorld::SetUp();
        history_clear();
    }
    void TearDown() override { history_clear(); }

    void use_terminal(int w, int h)
    {
        // The old terminal is destroyed before the new one is built. Assigning alone would build
        // the new one first, so two would exist for a moment.
        tt.reset();
        tt = std::make_unique<test_term>(test_term_setup{.width = w, .height = h});
    }
    // Keys pressed one at a time, each once the screen is drawn.
    void press(const std::string &keys)
    {
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
    }
    // Runs the browser over the keys; the screen each time it was drawn.
    std::vector<std::vector<std::string>> browse(const std::string &keys)
    {
        std::vector<std::vector<std::string>> screens;
        tt->on_xtra = [&](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            std::vector<std::string> rows;
            int w, h;
            Term_get_size(&w, &h);
            for (int y = 0; y < h; y++)
                rows.push_back(rtrim(tt->wanted_row_text(y)));
            // Only the pages, not the find prompt as it is typed.
            if (rows.back().rfind("[", 0) == 0) screens.push_back(rows);
        };
        press(keys);
        do_cmd_messages();
        // The hook holds references to locals of this call, so it must be gone before they are.
        tt->on_xtra = nullptr;
        // A key left over means that the browser ended earlier than the script expects.
        EXPECT_EQ(tt->script_left(), 0u);
        return screens;
    }
    static void log(const std::vector<std::string> &texts)
    {
        // Starts from an empty log. The last text added becomes message 0, the newest.
        messages_free();
        messages_init();
        for (const std::string &t : texts)
            message_add(t.c_str(), MSG_GENERIC);
    }
    // The colour of the cell.
    byte attr(int x, int y)
    {
        byte a = 0;
        char c = 0;
        Term_what(x, y, &a, &c);
        return a;
    }
};

} // namespace

TEST_F(MessageBrowser, FewerMessagesThanRowsFromTheBottomUp)
{
    // The repeated "third" folds into one entry with a count, so four texts give three messages,
    // numbered 0 to 2.
    log({"first", "second", "third", "third"});
    const auto screens = browse("888\x1b");
    // One screen before any key and one for each 8; Escape adds none.
    ASSERT_EQ(screens.size(), 4u);
    const auto &s = screens[0];
    EXPECT_EQ(s[0], "Message recall (0-2 of 3), offset 0");
    // On 24 rows the list ends at row 21, with the newest message lowest and older ones above it.
    // The heading takes row 0 and the footer row 23.
    EXPECT_EQ(s[21], "third <2x>");
    EXPECT_EQ(s[20], "second");
    EXPECT_EQ(s[19], "first");
    EXPECT_EQ(s[18], "");
    EXPECT_EQ(s[23], "[Movement keys to navigate, '=' to find, or ESCAPE to exit]");
    EXPECT_EQ(screens[2][0], "Message recall (2-2 of 3), offset 0");
    EXPECT_EQ(screens[3][0], "Message recall (2-2 of 3), offset 0") << "stops at the oldest";
    EXPECT_EQ(screens[3][21], "first");
}

TEST_F(MessageBrowser, SidewaysAndByPages)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 50; i++)
        lines.push_back("message " + std::to_string(i));
    lines.push_back("short");
    // The 40 dashes are as long as one sideways step, so the shifted view starts exactly at "the
    // far end".
    lines.push_back(std::string(40, '-') + "the far end of a long one");
    log(lines);
    const auto screens = browse("6"
                                "4"
                                "p"
                                "p"
                                "p"
                                "n"
                                "2\x1b");
    // The first screen and one for each of the seven keys before Escape.
    ASSERT_EQ(screens.size(), 8u);
    EXPECT_EQ(screens[1][0], "Message recall (0-19 of 52), offset 40");
    EXPECT_EQ(screens[1][21], "the far end of a long one");
    EXPECT_EQ(screens[1][20], "") << "shorter than the offset";
    EXPECT_EQ(screens[2][21], std::string(40, '-') + "the far end of a long one");
    EXPECT_EQ(screens[3][0], "Message recall (20-39 of 52), offset 0");
    EXPECT_EQ(screens[4][0], "Message recall (40-51 of 52), offset 0");
    // A further page would start at 40 + 20 = 60, past the last message, 51, so the view stays
    // where it is.
    EXPECT_EQ(screens[5][0], "Message recall (40-51 of 52), offset 0") << "no 20 older left";
    EXPECT_EQ(screens[6][0], "Message recall (20-39 of 52), offset 0");
    // Here 2 moves by one message towards the newest, from 20 to 19.
    EXPECT_EQ(screens[7][0], "Message recall (19-38 of 52), offset 0");
}

TEST_F(MessageBrowser, FindIgnoresCaseGoesOlderAndHighlights)
{
    // Counted from the newest, "It is dark." is 0, "The orc flees." is 1 and "An Orc hits you." is
    // 3. The search therefore stops at 1, then at 3, and the second "-" finds nothing older.
    log({"An Orc hits you.", "You feel better.", "The orc flees.", "It is dark."});
    // "=" finds the newest older one holding "ORC"; "-" the next; then nothing more.
    auto screens = browse("=ORC\r--\x1b");
    ASSERT_EQ(screens.size(), 4u);
    const auto &found = screens[1];
    EXPECT_EQ(found[0], "Message recall (1-3 of 4), offset 0");
    EXPECT_EQ(found[21], "The orc flees.");
    EXPECT_EQ(found[23], "[Movement keys to navigate, '-' for next, '=' to find]");
    EXPECT_EQ(screens[2][0], "Message recall (3-3 of 4), offset 0");
    EXPECT_EQ(screens[3][0], "Message recall (3-3 of 4), offset 0") << "the view kept";

    // Highlighted where it was found, in yellow.
    int checked = 0;
    tt->on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_FRESH || rtrim(tt->wanted_row_text(21)) != "The orc flees.") return;
        // In "The orc flees." the match fills columns 4 to 6; columns 3 and 7 are the blanks on
        // either side and must keep the plain colour.
        EXPECT_EQ(attr(4, 21), COLOR_YELLOW);
        EXPECT_EQ(attr(3, 21), COLOR_WHITE);
        EXPECT_EQ(attr(7, 21), COLOR_WHITE);
        checked++;
    };
    press("=orc\r\x1b");
    do_cmd_messages();
    // The checks sit inside the hook, so without this count the test would pass even if the found
    // line never reached row 21.
    EXPECT_GT(checked, 0);

    // An empty pattern highlights nothing and finds nothing.
    screens = browse("=\r-\x1b");
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(screens[2][0], "Message recall (0-3 of 4), offset 0");
    // The footer does not offer "-", so an empty pattern counts as no search at all.
    EXPECT_EQ(screens[2][23], "[Movement keys to navigate, '=' to find, or ESCAPE to exit]");
}

TEST_F(MessageBrowser, BrowserGoldens)
{
    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(size.first, size.second);
        std::vector<std::string> lines;
        for (int i = 0; i < 30; i++)
            lines.push_back("You hit the cave spider. (" + std::to_string(i) + ")");
        lines.push_back("The cave spider dies.");
        log(lines);
        message_color_define(MSG_GENERIC, COLOR_L_BLUE);
        const std::string name = std::to_string(size.first) + "x" + std::to_string(size.second);
        std::string image;
        tt->on_xtra = [&](int request, int) {
            // Each refresh overwrites the image, so the golden is compared with the last one of
            // the run.
            if (request == TERM_XTRA_FRESH) image = screen_image(*tt);
        };
        press("=SPIDER\r\x1b");
        do_cmd_messages();
        tt->on_xtra = nullptr;
        expect_golden_text("messages_" + name, image);
    }
}

// Covers the commands that print or store one line. Of the notes, only the one that starts with a
// visible character and ends with Return is kept; a leading blank, an empty line and Escape each
// leave the history count unchanged.
TEST_F(MessageBrowser, NotesVersionPrefAndFeeling)
{
    const struct {
        const char *typed;
        bool kept;
    } notes[] = {{"A fine day\r", true}, {" indented\r", false}, {"\r", false}, {"cancelled\x1b", false}};
    for (const auto &n : notes) {
        const u32b before = history_get_num();
        press(n.typed);
        do_cmd_note();
        EXPECT_EQ(history_get_num(), before + (n.kept ? 1 : 0)) << n.typed;
    }
    EXPECT_STREQ(history_list[0].event, "A fine day");
    EXPECT_EQ(history_list[0].type, HISTORY_PLAYER_NOTE);
    EXPECT_EQ(message(), "Note: A fine day");

    do_cmd_version();
    EXPECT_EQ(message(), "You are playing Carnvel/65 0.0.1 dev.  Type '?' for more info.");

    // Switched off first, so that the typed preference line has a change to make.
    op_ptr->opt[OPT_show_lists] = false;
    press("Y:show_lists\r");
    do_cmd_pref();
    EXPECT_TRUE(op_ptr->opt[OPT_show_lists]);

    p_ptr->depth = 0;
    do_cmd_feeling();
    EXPECT_EQ(message(), "Looks like a typical town.");
    p_ptr->depth = 4;
    feeling = 3;
    do_cmd_feeling();
    EXPECT_EQ(message(), "You have an excellent feeling...");
    // A feeling as large as 200 gets the dull text.
    feeling = 200;
    do_cmd_feeling();
    EXPECT_EQ(message(), "This place looks uninteresting.");
    op_ptr->opt[OPT_birth_feelings] = true;
    // The dash is a marker: it stays the latest message only if the command prints nothing while
    // birth_feelings is on.
    message_add("-", MSG_GENERIC);
    do_cmd_feeling();
    EXPECT_EQ(message(), "-");
    // Both are globals, so they are put back for whatever runs next in this process.
    op_ptr->opt[OPT_birth_feelings] = false;
    feeling = 0;
}

TEST_F(MessageBrowser, NumericPrompts)
{
    // The typed text replaces the offered value; letters never reach the field.
    const struct {
        void (*command)();
        const char *typed;
        int want;
    } cases[] = {
        {do_cmd_hp_warn, "12\r", 0},
        {do_cmd_hp_warn, "9\r", 9},
        {do_cmd_hp_warn, "5xy\r", 5},
        {do_cmd_hp_warn, "4\x1b", 5},
        {do_cmd_delay, "300\r", 255},
        {do_cmd_delay, "40\r", 40},
        {do_cmd_lazymove_delay, "5000\r", 999},
        {do_cmd_lazymove_delay, "25\r", 25},
    };
    // The rows run in order on the same options and lean on each other: the cancelled "4" must
    // leave the 5 set by the row before it. Too large a number ends as 0 for the hitpoint warning,
    // but as the cap for the delays: 300 gives 255 and 5000 gives 999.
    for (const auto &c : cases) {
        press(c.typed);
        c.command();
        const int value = c.command == do_cmd_hp_warn ? op_ptr->hitpoint_warn
                          : c.command == do_cmd_delay ? op_ptr->delay_factor
                                                      : lazymove_delay;
        EXPECT_EQ(value, c.want) << c.typed;
    }

    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(size.first, size.second);
        const std::string name = std::to_string(size.first) + "x" + std::to_string(size.second);
        op_ptr->delay_factor = 12;
        std::string image;
        tt->on_xtra = [&](int request, int) {
            // Only the first refresh is kept, which shows the prompt still offering 12, before the
            // 7 is typed.
            if (request == TERM_XTRA_FRESH && image.empty()) image = screen_image(*tt);
        };
        press("7\r");
        do_cmd_delay();
        tt->on_xtra = nullptr;
        expect_golden_text("delay_prompt_" + name, image);
        EXPECT_EQ(op_ptr->delay_factor, 7);
    }
}
