// The history list's growth: room for ten more at a time up to its limit, and texts cut
// to fit an entry; artifacts found, known and lost; the viewer.
#include "player/history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/formatter.h"
#include "core/term.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/character_world.h"
#include "support/golden.h"
#include "ui/inkey.h"

// Checks the history list from its storage up to the screen: growth and limits, artifact entries
// that change state, and the viewer's paging. The entries, their count and the room for them are
// global, so tests clear or rebuild the list before relying on it. The viewer tests script their
// keys first and read the screen from a hook that runs at each refresh, because history_display()
// returns only after the keys have been read.
TEST(History, GrowsByTenUpToItsLimit)
{
    EXPECT_EQ(history_get_num(), 0u);
    ASSERT_TRUE(history_add_full(HISTORY_BIRTH, 0, 0, 1, 1, std::string(100, 'a').c_str()));
    EXPECT_EQ(history_size, 10u) << "a first entry makes room for ten";
    EXPECT_EQ(std::string(history_list[0].event), std::string(HISTORY_TEXT_SIZE - 1, 'a'));
    for (int i = 1; i < 10; i++)
        history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, i, "note");
    EXPECT_EQ(history_size, 10u);
    // Entries 0 to 9 fill the first ten places, so this one forces the list to grow.
    history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 10, "eleventh");
    EXPECT_EQ(history_size, 20u);
    EXPECT_STREQ(history_list[0].event, std::string(HISTORY_TEXT_SIZE - 1, 'a').c_str())
        << "kept when it grew";

    EXPECT_FALSE(history_set_num(15)) << "never smaller";
    // A request beyond the limit is cut to HISTORY_MAX and still counts as a success.
    EXPECT_TRUE(history_set_num(HISTORY_MAX + 100));
    EXPECT_EQ(history_size, static_cast<u32b>(HISTORY_MAX));
    // The assertion also ends the loop: if an add failed, the count would stop rising and the
    // condition would stay true.
    while (history_get_num() < static_cast<u32b>(HISTORY_MAX))
        ASSERT_TRUE(history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 0, "more"));
    EXPECT_FALSE(history_add_full(HISTORY_PLAYER_NOTE, 0, 0, 1, 0, "one too many"));
    EXPECT_EQ(history_get_num(), static_cast<u32b>(HISTORY_MAX));

    // Starting over drops the entries and takes the given size, which may be smaller than before.
    history_init(3);
    EXPECT_EQ(history_get_num(), 0u);
    EXPECT_EQ(history_size, 3u);
}

namespace {

// A character with a history on the screen tests' terminal.
class HistoryView : public CharacterWorld {
protected:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        history_clear();
    }
    void TearDown() override { history_clear(); }

    // Runs the viewer over the keys, one at a time, each once the page is drawn; row 5 of
    // each page shown.
    std::vector<std::string> view(const char *keys)
    {
        std::vector<std::string> firsts;
        // The hook fires when the viewer refreshes the screen. The gap before each key lets the
        // page be drawn first, so the result has one line per key, the first showing the page as
        // opened.
        tt->on_xtra = [&](int request, int) {
            if (request == TERM_XTRA_FRESH) firsts.push_back(rtrim(tt->wanted_row_text(5)));
        };
        for (const char *k = keys; *k; k++) {
            tt->gap();
            tt->key(static_cast<byte>(*k));
        }
        history_display();
        // The hook refers to the local list, so it must be gone before this function returns.
        tt->on_xtra = nullptr;
        EXPECT_EQ(tt->script_left(), 0u);
        return firsts;
    }
    static void add(int n, u16b type = HISTORY_PLAYER_NOTE)
    {
        // Text and turn both come from the count before the add, so on a cleared list "entry 7"
        // sits at index 7.
        for (int i = 0; i < n; i++)
            history_add_full(type, 0, 1, 1, static_cast<s32b>(history_get_num()),
                             format("entry %u", history_get_num()));
    }
};

const std::string down(1, static_cast<char>(KEY_ARROW_DOWN));
const std::string up(1, static_cast<char>(KEY_ARROW_UP));

} // namespace

TEST_F(HistoryView, ArtifactsFoundKnownAndLost)
{
    constexpr byte a = 17;
    EXPECT_TRUE(history_add_artifact(a, false));
    EXPECT_TRUE(history_masked(0)) << "found, not yet known: hidden";
    EXPECT_EQ(last_printable_item(), -1);
    EXPECT_FALSE(history_add_artifact(a, false)) << "already logged";
    EXPECT_TRUE(history_add_artifact(a, true));
    EXPECT_EQ(history_get_num(), 1u) << "the same entry becomes known";
    EXPECT_EQ(history_list[0].type, HISTORY_ARTIFACT_KNOWN);
    // Finding the word at position 0 tests for a prefix. The next line asks that something follows
    // its six characters.
    EXPECT_EQ(std::string(history_list[0].event).rfind("Found ", 0), 0u);
    EXPECT_GT(std::strlen(history_list[0].event), 6u);

    EXPECT_TRUE(history_lose_artifact(a));
    EXPECT_FALSE(history_is_artifact_logged(a));
    EXPECT_TRUE(history_add_artifact(a, false)) << "a lost artifact is found anew";
    EXPECT_EQ(history_get_num(), 2u);

    EXPECT_FALSE(history_add_artifact(5, true)) << "an empty artifact record";
    EXPECT_EQ(history_get_num(), 2u);
}

TEST_F(HistoryView, TheViewerAt80x24And100x30)
{
    for (auto size : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(size.first, size.second);
        history_clear();
        turn = 0;
        history_add("Began the quest to destroy Zhargul.", HISTORY_BIRTH, 0);
        p_ptr->depth = 3;
        p_ptr->level = 5;
        turn = 123456;
        history_add("Reached level 5", HISTORY_LEVEL_REACHED, 0);
        history_add_artifact(16, false); // hidden
        history_add_artifact(17, true);
        history_lose_artifact(17);
        history_add("A note of my own", HISTORY_PLAYER_NOTE, 0);
        std::string line;
        tt->on_xtra = [&](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            expect_screen(*tt, "history_" + std::to_string(size.first) + "x" + std::to_string(size.second));
            // Row 5 holds the first entry, so row 6 is the second: turn 123456, depth 3 shown as
            // 150 feet, level 5. If no page were drawn, line would stay empty and the comparison
            // after the loop would fail.
            line = row(6);
        };
        tt->gap();
        tt->key(KEY_ESCAPE);
        history_display();
        tt->on_xtra = nullptr;
        EXPECT_EQ(line, "    123456    150'    5   Reached level 5");
    }
}

TEST_F(HistoryView, PagesAndArrowsPassHiddenEntries)
{
    add(40);
    history_list[1].type = HISTORY_ARTIFACT_FOUND;
    history_list[20].type = HISTORY_ARTIFACT_FOUND;
    // 18 entries a page at 24 rows; "n" starts at the 19th shown, entry 19.
    std::vector<std::string> firsts = view(("n" + down + down + up + "p\x1b").c_str());
    ASSERT_EQ(firsts.size(), 6u);
    const char *want[] = {"entry 0", "entry 19", "entry 21", "entry 22", "entry 21", "entry 2"};
    for (int i = 0; i < 6; i++)
        EXPECT_NE(firsts[i].find(want[i]), std::string::npos) << i << ": " << firsts[i];
    // Kept for the next view; far past the end it stops at the last shown entry.
    firsts = view("nnnnn\x1b");
    EXPECT_NE(firsts[0].find("entry 2"), std::string::npos) << firsts[0];
    EXPECT_NE(firsts.back().find("entry 39"), std::string::npos) << firsts.back();

    // A new history starts at its top.
    history_clear();
    add(3);
    firsts = view("\x1b");
    EXPECT_NE(firsts[0].find("entry 0"), std::string::npos) << firsts[0];
}

TEST_F(HistoryView, OnlyHiddenEntriesShowTheHeaderAndThePrompt)
{
    add(3, HISTORY_ARTIFACT_FOUND);
    tt->on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_FRESH) return;
        EXPECT_EQ(row(0), "Tamsin the Marshfolk Lamplighter");
        for (int y = 5; y < 23; y++)
            EXPECT_EQ(row(y), "") << y;
        EXPECT_EQ(row(23), "[Arrow keys scroll, p for previous page, n for next page, ESC to exit.]");
    };
    // With nothing to show, paging either way must leave the same blank page, which the hook
    // checks at every refresh.
    for (const char *k : {"n", "p", "\x1b"}) {
        tt->gap();
        tt->key(static_cast<byte>(*k));
    }
    history_display();
    tt->on_xtra = nullptr;
}
