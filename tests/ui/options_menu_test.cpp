// The options menu, its option pages and the subwindow flag editor, by scripted keys.
#include "ui/options_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/character_world.h"
#include "support/golden.h"
#include "ui/options_init.h"
#include "ui/pref_file.h"
#include "ui/number_prompts.h"
#include "ui/subwindows.h"
#include "ui/window_flags.h"

namespace {

class OptionScreens : public CharacterWorld {
protected:
    std::vector<std::string> waits; // the screen each time the game read input, when it changed

    void SetUp() override
    {
        CharacterWorld::SetUp();
        character_generated = true;
        init_cmd4_c();
        watch(*tt);
    }
    void watch(test_term &t)
    {
        t.on_xtra = [this, &t](int request, int) {
            if (request != TERM_XTRA_IDLE) return;
            std::string shown = screen_image(t);
            if (waits.empty() || waits.back() != shown) waits.push_back(shown);
        };
    }
    // Each key after a poll that finds nothing, as a player types.
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
    }
    void page(int n, const std::string &keys)
    {
        answer(keys + "\x1b");
        do_cmd_options_aux(reinterpret_cast<void *>(static_cast<std::intptr_t>(n)), "Interface options");
    }
    bool on(int opt) const { return op_ptr->opt[opt]; }
};

TEST_F(OptionScreens, YesAndNoMoveDownAndWrap)
{
    for (int opt : option_page[0])
        if (opt != OPTION_PAGE_EMPTY) option_set(opt, false);
    page(0, "yy");
    EXPECT_TRUE(on(OPT_use_sound));
    EXPECT_TRUE(on(OPT_rogue_like_commands));
    EXPECT_FALSE(on(OPT_use_old_target));

    // The 13th option is the page's last: "y" there goes on to the first.
    page(0, "myy");
    EXPECT_TRUE(on(OPT_mouse_buttons));
    EXPECT_TRUE(on(OPT_use_sound));
    EXPECT_TRUE(on(OPT_rogue_like_commands));

    // "n" turns off and moves on; "t" and Return toggle in place.
    page(0, "nntt\r");
    EXPECT_FALSE(on(OPT_use_sound));
    EXPECT_FALSE(on(OPT_rogue_like_commands));
    EXPECT_TRUE(on(OPT_use_old_target));
}

TEST_F(OptionScreens, CheatOptionsMarkTheScoreForGood)
{
    // A cheat option turned on, however, marks the score; leaving a page marks any left on.
    page(4, "ey");
    EXPECT_TRUE(on(OPT_cheat_know));
    EXPECT_TRUE(on(OPT_score_know));
    page(4, "en");
    EXPECT_FALSE(on(OPT_cheat_know));
    EXPECT_TRUE(on(OPT_score_know)) << "the mark stays";

    op_ptr->opt[OPT_cheat_peek] = true; // as a savefile sets it, with no mark
    page(4, "");
    EXPECT_TRUE(on(OPT_score_peek));

    // Regression: a preference line turned a cheat on and left the score clean.
    char line[] = "Y:cheat_live";
    ASSERT_EQ(process_pref_file_command(line), 0);
    EXPECT_TRUE(on(OPT_score_live));
}

TEST_F(OptionScreens, QuestionMarkOpensTheOptionsHelpAtItsEntry)
{
    init_file_paths(CARNVEL_SOURCE_LIB);
    page(4, "e?\x1b");
    bool shown = false;
    for (const std::string &s : waits)
        shown = shown || s.find("Know everything about every monster") != std::string::npos;
    EXPECT_TRUE(shown) << "the help of cheat_know";
}

TEST_F(OptionScreens, TheMenuLeadsToTheNumbers)
{
    answer("h");
    answer("\b5\r");
    answer("\x1b");
    do_cmd_options();
    EXPECT_EQ(op_ptr->hitpoint_warn, 5);

    struct numbers {
        const char *typed;
        int warn;
    } cases[] = {{"12", 0}, {"9", 9}, {"x3", 3}};
    for (const numbers &c : cases) {
        answer(std::string("\b") + c.typed + "\r");
        do_cmd_hp_warn();
        EXPECT_EQ(op_ptr->hitpoint_warn, c.warn) << c.typed;
    }
    answer("\b\b\b999\r");
    do_cmd_delay();
    EXPECT_EQ(op_ptr->delay_factor, 255) << "one byte";
}

class WindowEditor : public OptionScreens {
protected:
    std::unique_ptr<test_term> sub1, sub7;
    void SetUp() override
    {
        OptionScreens::SetUp();
        sub1 = std::make_unique<test_term>(
            test_term_setup{.width = 40, .height = 12, .slot = 1, .activate = false});
        sub7 = std::make_unique<test_term>(
            test_term_setup{.width = 40, .height = 12, .slot = 7, .activate = false});
    }
    void TearDown() override
    {
        const u32b none[8] = {};
        subwindows_set_flags(none, 8);
    }
};

TEST_F(WindowEditor, TheMainWindowTakesNoFlags)
{
    answer("t\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_EQ(op_ptr->window_flag[0], 0u);
    EXPECT_STREQ(message_str(0), "Cannot set main window flags!");
}

TEST_F(WindowEditor, CursorWrapsAtBothEdges)
{
    // Left of window 0 is window 7; above flag 0 is flag 15.
    answer("48t\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_EQ(op_ptr->window_flag[7], 1u << 15);
    answer("x\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_STREQ(message_str(0), "Illegal command for window options!");
}

TEST_F(WindowEditor, LeavingRewiresOnlyWhatChanged)
{
    answer("6"
           "222222"
           "t\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_EQ(op_ptr->window_flag[1], PW_MESSAGE);
    message_add("Hello there.", 0);
    event_signal(GE_MESSAGE);
    EXPECT_EQ(rtrim(sub1->wanted_row_text(11)), "Hello there.");

    sub1->clear_calls();
    answer("\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_TRUE(sub1->calls().empty()) << "not cleared again";

    // A click on a window's cell moves there and toggles it.
    tt->gap();
    tt->click(35 + 5 * 7, 5 + 10);
    answer("\x1b");
    do_cmd_options_win(nullptr, nullptr);
    EXPECT_EQ(op_ptr->window_flag[7], PW_MONLIST);
}

TEST_F(OptionScreens, GoldenScreens)
{
    for (const auto &size : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(size.first, size.second);
        watch(*tt);
        waits.clear();
        answer("a\x1b"
               "b\x1b"
               "e\x1b"
               "f\x1b"
               "g\x1b"
               "w\x1b"
               "m\x1b"
               "v\x1b"
               "c"
               "c\x1b\x1b"
               "\x1b");
        do_cmd_options();
        std::string all;
        for (const std::string &s : waits)
            all += s + "\n";
        expect_golden_text("options_" + std::to_string(size.first) + "x" + std::to_string(size.second), all);
    }
}

} // namespace
