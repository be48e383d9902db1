// The save command, suicide, the end of play and the death screen with its menu, over the
// shipped data.
#include "ui/death_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/file.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "save/savefile.h"
#include "support/ascii_map.h"
#include "support/golden.h"
#include "support/fatal_hooks.h"
#include "support/started_game.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "ui/save_game.h"
#include "ui/scores.h"

namespace fs = std::filesystem;

namespace {

// 2024-01-02 12:00 local time, whatever the time zone.
std::time_t fixed_time()
{
    std::tm t{};
    // The tm fields count years from 1900 and months from 0, so 124 and 0 mean January 2024.
    t.tm_year = 124;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving applies, so noon stays noon in
    // any zone.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// Fixture that turns a started game into a known living character with a scripted terminal. Tests
// queue keys with type(), run a command, then check the captured screens, the savefile and the
// score file. The numbers set here reappear in the expected texts, so changing one means changing
// those too.
class DeathTest : public StartedGame {
public:
    void SetUp() override
    {
        StartedGame::SetUp();
        // The score date "@20240102" checked in DeathOfACharacter depends on this fixed clock.
        wall_clock_hook = fixed_time;
        fs::create_directories(CARNVEL_DIR_APEX);
        fs::create_directories(CARNVEL_DIR_SAVE);
        fs::create_directories(CARNVEL_DIR_USER);
        // saved() reads this path and block_saving() builds its obstacle next to it, so both
        // follow whatever is set here.
        my_strcpy(savefile, (std::string(CARNVEL_DIR_SAVE) + PATH_SEP + "Tamsin").c_str(), sizeof savefile);

        // A living level-12 character in a small room at depth 3.
        my_strcpy(op_ptr->full_name, "Tamsin", sizeof op_ptr->full_name);
        my_strcpy(op_ptr->base_name, "Tamsin", sizeof op_ptr->base_name);
        p_ptr->race = 0;
        p_ptr->class_idx = 0;
        p_ptr->sex = SEX_FEMALE;
        rp_ptr = &p_info[0];
        cp_ptr = &c_info[0];
        mp_ptr = &cp_ptr->magic;
        sp_ptr = &sex_info[SEX_FEMALE];
        // Current and maximum values start equal. WinnerRetires lowers the current ones and
        // expects these maxima back.
        p_ptr->level = p_ptr->max_level = 12;
        p_ptr->exp = p_ptr->max_exp = 2400;
        p_ptr->gold = 321;
        p_ptr->hp = p_ptr->max_hp = 60;
        for (byte &order : p_ptr->spell_order)
            order = SPELL_ORDER_EMPTY;
        turn = 5000;
        my_strcpy(p_ptr->died_from, "(alive and well)", sizeof p_ptr->died_from);
        build_ascii_level({"..........", "....@.....", ".........."});
        p_ptr->depth = p_ptr->max_depth = 3;
        character_dungeon = true;
        messages_init();
        character_generated = true;
        // Keeps message -more- prompts from eating scripted keys. SuicideIsNotScored turns it off
        // again because it needs such a stop.
        op_ptr->opt[OPT_auto_more] = true;
    }

    // Keys typed one at a time, each found at a wait.
    void type(const char *keys)
    {
        for (const char *k = keys; *k; k++) {
            // The gap keeps a key from counting as type-ahead, which a flush would throw away
            // before the prompt it is meant for.
            tt->gap(100);
            tt->key(static_cast<unsigned char>(*k));
        }
    }
    // The screens shown at each wait for a key, in the golden files' form.
    std::vector<std::string> waits;
    void capture_waits()
    {
        // Event requests with any value other than 1 leave no picture, so an index into waits
        // counts stops for a key. The hook belongs to the current terminal: call this after
        // use_terminal(), which replaces that terminal.
        tt->on_xtra = [this](int request, int value) {
            if (request == TERM_XTRA_EVENT && value == 1) waits.push_back(screen_image(*tt));
        };
    }
    static bool shows(const std::string &screen, const char *text)
    {
        return screen.find(text) != std::string::npos;
    }
    void use_terminal(int width, int height)
    {
        // The old terminal must be gone before the new one is built; assigning the new one
        // directly would let both exist for a moment.
        tt.reset();
        tt = std::make_unique<test_term>(test_term_setup{.width = width, .height = height});
    }

    std::string saved() const { return file_bytes(savefile); }
    static std::string file_bytes(const char *path)
    {
        std::string out;
        // A file that cannot be opened yields an empty string, which PanicSave uses to show that
        // nothing was written.
        if (FILE *f = std::fopen(path, "rb")) {
            char buf[4096];
            // Appends exactly the bytes read, so zero bytes inside a savefile survive and a short
            // last block is not padded.
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                out.append(buf, n);
            std::fclose(f);
        }
        return out;
    }
    // Blocks the next save: a directory stands where its new file would go.
    void block_saving() const { fs::create_directories(std::string(savefile) + ".new" + PATH_SEP + "x"); }
    std::string top_row() { return rtrim(tt->wanted_row_text(0)); }

    // Thirteen different objects at home.
    void fill_home()
    {
        store_type &home = store[STORE_IDX_HOME];
        int n = 0;
        for (int k = 1; k < z_info->k_max && n < 13; k++) {
            // Skips kinds without a name or tval, and those with a tval of 100 or more, so n can
            // lag well behind k.
            if (!k_info[k].name || !k_info[k].tval || k_info[k].tval >= 100) continue;
            object_prep(&home.stock[n++], k);
        }
        // A failure here returns from this helper only; the calling test carries on.
        ASSERT_EQ(n, 13);
        // Thirteen is one more than the twelve that fit on a home page at 80x24, which forces a
        // second page with a single entry.
        home.stock_num = 13;
    }
};

TEST_F(DeathTest, SaveCommand)
{
    do_cmd_save_game();
    EXPECT_EQ(top_row(), "Saving game... done.");
    // The file gets "(saved)" as its cause of death, while the character in memory must have the
    // old text back afterwards.
    EXPECT_STREQ(p_ptr->died_from, "(alive and well)");
    const std::string file = saved();
    EXPECT_NE(file.find("(saved)"), std::string::npos) << "the cause of death the file holds";
    EXPECT_EQ(file.find("(alive and well)"), std::string::npos);

    // A failed save says so, and the last good savefile stays.
    p_ptr->gold = 99999;
    // The gold was changed first so that a savefile rewritten by mistake would differ from the
    // copy in file. The obstacle is a directory with something in it, which a plain remove cannot
    // clear away.
    block_saving();
    do_cmd_save_game();
    EXPECT_EQ(top_row(), "Saving game... failed!");
    EXPECT_STREQ(p_ptr->died_from, "(alive and well)");
    EXPECT_EQ(saved(), file);
}

TEST_F(DeathTest, ClosingALivingGame)
{
    // Escape at the prompt: saved, no scores.
    capture_waits();
    type("\x1b");
    EXPECT_TRUE(close_game());
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_TRUE(shows(waits[0], "Saving game... done.                    Press Return (or Escape)."));
    EXPECT_FALSE(saved().empty());
    // The counter has to be back at zero on each way out, including the failed save below.
    EXPECT_EQ(character_icky, 0);

    // Return: where the character would stand.
    waits.clear();
    // Return answers the save prompt and the space leaves the predicted scores, hence two waits.
    type("\r ");
    EXPECT_TRUE(close_game());
    ASSERT_EQ(waits.size(), 2u);
    // 2700 fits 2400 experience plus 100 for each of the 3 dungeon levels.
    EXPECT_TRUE(shows(waits[1], "  1.     2700  Tamsin the "));
    EXPECT_TRUE(shows(waits[1], "Killed by nobody (yet!) on dungeon level 3"));
    EXPECT_EQ(highscore_read(std::vector<score_record>(MAX_HISCORES).data(), MAX_HISCORES), 0)
        << "the prediction writes nothing";

    // A failed save: no prompt, false, and the previous savefile kept.
    const std::string before = saved();
    block_saving();
    waits.clear();
    // No keys are queued for this call, as a failed save must return without asking for one.
    EXPECT_FALSE(close_game());
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(top_row(), "Saving game... failed!");
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(character_icky, 0);
}

TEST_F(DeathTest, SuicideNeedsTheAtSign)
{
    // An ordinary character has to answer y and then @; any other second key backs out. For a
    // winner the y alone is enough.
    struct suicide_case {
        const char *keys;
        bool winner;
        bool dies;
    } cases[] = {
        {"n", false, false}, {"yx", false, false}, {"y\x1b", false, false},
        {"y@", false, true}, {"y", true, true},    {"n", true, false},
    };
    for (const suicide_case &c : cases) {
        SCOPED_TRACE(c.keys);
        // A case that dies leaves these flags and the cause of death changed, so each round starts
        // by restoring the living state.
        p_ptr->is_dead = p_ptr->leaving = false;
        p_ptr->playing = true;
        p_ptr->total_winner = c.winner;
        my_strcpy(p_ptr->died_from, "(alive and well)", sizeof p_ptr->died_from);
        type(c.keys);
        do_cmd_suicide();
        // An empty script shows that every queued key was asked for, so "yx" really reached the
        // second prompt.
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(p_ptr->is_dead, c.dies);
        EXPECT_EQ(p_ptr->playing, !c.dies);
        EXPECT_EQ(p_ptr->leaving, c.dies);
        EXPECT_STREQ(p_ptr->died_from, c.dies ? "Quitting" : "(alive and well)");
    }
}

TEST_F(DeathTest, TombGoldens)
{
    my_strcpy(p_ptr->died_from, "a cave spider", sizeof p_ptr->died_from);
    // print_tomb() is called directly here, without close_game(), so the test supplies the time of
    // death itself.
    death_time = fixed_time();
    for (auto [w, h] : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(w, h);
        print_tomb();
        char name[32];
        std::snprintf(name, sizeof name, "tomb_%dx%d", w, h);
        expect_screen(*tt, name);
    }
    // The loop leaves the 100x30 terminal in place. The 37 characters are 13 up to and including
    // "by " plus the 24 of the date; the cut ignores the rest of the row.
    EXPECT_EQ(rtrim(tt->wanted_row_text(18)).substr(0, 37), "     |    by Tue Jan  2 12:00:00 2024");
}

// Killed by a monster: the final save, the tombstone with the menu, the score entered,
// and the menu's way out asked twice.
TEST_F(DeathTest, DeathOfACharacter)
{
    p_ptr->is_dead = true;
    p_ptr->hp = -3;
    my_strcpy(p_ptr->died_from, "a cave spider", sizeof p_ptr->died_from);
    capture_waits();
    // Escape, q and Q each raise the quit question. The first two are answered n, which returns to
    // the menu, and the last y, which ends it.
    type("\x1bnqnQy");
    EXPECT_TRUE(close_game());
    EXPECT_EQ(tt->script_left(), 0u);

    ASSERT_GE(waits.size(), 1u);
    expect_golden_text("death_menu_80x24", waits[0]);
    int asked = 0;
    for (const std::string &w : waits)
        asked += shows(w, "Do you want to quit? ");
    EXPECT_EQ(asked, 3) << "Escape, q and Q each ask";

    score_record scores[MAX_HISCORES];
    ASSERT_EQ(highscore_read(scores, MAX_HISCORES), 1);
    EXPECT_STREQ(scores[0].cause, "a cave spider");
    EXPECT_STREQ(scores[0].date, "@20240102");
    EXPECT_NE(saved().find("a cave spider"), std::string::npos) << "saved dead before the tombstone";
}

TEST_F(DeathTest, SuicideIsNotScored)
{
    type("y@");
    do_cmd_suicide();
    // Turned off only after the suicide prompts, so that the refusal to score stops at a wait and
    // can be captured.
    op_ptr->opt[OPT_auto_more] = false;
    capture_waits();
    type(" ");     // the refusal's -more-
    type("q\x1b"); // "Do you want to quit? " answered by Escape, which is no; then the menu again
    type("qy");
    close_game();
    EXPECT_EQ(tt->script_left(), 0u);
    ASSERT_FALSE(waits.empty());
    EXPECT_TRUE(shows(waits[0], "|Score not registered due to quitting. -more-"));
    // The refusal must come before the score file is even created, not just leave it without
    // entries.
    EXPECT_FALSE(fs::exists(std::string(CARNVEL_DIR_APEX) + PATH_SEP + "scores.raw"));
}

TEST_F(DeathTest, WinnerRetires)
{
    p_ptr->total_winner = 1;
    // Experience and level drop below the maxima of 2400 and 12 from SetUp(), so the checks below
    // can tell that retiring restores them.
    p_ptr->exp = 100; // drained
    p_ptr->level = 3;
    type("y");
    do_cmd_suicide();
    // Capturing starts after the suicide prompt, which makes waits[0] the crown and waits[1] the
    // tombstone.
    capture_waits();
    type(" qy");
    close_game();

    ASSERT_GE(waits.size(), 2u);
    expect_golden_text("crown_80x24", waits[0]);
    EXPECT_TRUE(shows(waits[0], "All Hail the Mighty Queen!"));
    EXPECT_TRUE(shows(waits[1], "Magnificent"));
    EXPECT_EQ(p_ptr->depth, 0);
    // The 321 gold from SetUp() plus 10,000,000.
    EXPECT_EQ(p_ptr->gold, 10000321);
    EXPECT_EQ(p_ptr->exp, 2400);
    EXPECT_EQ(p_ptr->level, 12);
    score_record scores[MAX_HISCORES];
    ASSERT_EQ(highscore_read(scores, MAX_HISCORES), 1);
    // The suicide command itself leaves "Quitting" as the cause, so this text must be put in its
    // place before the score is entered. A winner's retirement is scored, unlike the suicide
    // above.
    EXPECT_STREQ(scores[0].cause, "Ripe Old Age");
    EXPECT_STREQ(scores[0].depth, "  0");
}

// The information row: the sheet, then the home twelve to a page.
TEST_F(DeathTest, InformationShowsTheHomeByPages)
{
    fill_home();
    capture_waits();
    // One key for each screen: the character sheet, then the two pages of the home.
    type("abc");
    death_info(nullptr, nullptr);
    ASSERT_EQ(waits.size(), 3u);
    EXPECT_TRUE(shows(waits[0], "Hit any key to see more information: "));
    EXPECT_TRUE(shows(waits[1], "Your home contains (page 1): -more-"));
    // The label l is the twelfth, so the first page is full.
    EXPECT_TRUE(shows(waits[1], "|    l) "));
    EXPECT_TRUE(shows(waits[2], "Your home contains (page 2): -more-"));
    // Labels start again at a on each page, and the thirteenth object stands alone here.
    EXPECT_TRUE(shows(waits[2], "|    a) "));
    EXPECT_FALSE(shows(waits[2], "|    b) "));
    expect_golden_text("death_home_80x24", waits[1]);
    EXPECT_EQ(character_icky, 0);
}

} // namespace

namespace {

// The death menu, the crown and the home's first page on a larger main window.
TEST_F(DeathTest, GoldensAt100x30)
{
    // Has to come before capture_waits(), or the hook would be lost with the old terminal.
    use_terminal(100, 30);
    capture_waits();
    type(" ");
    display_winner();
    ASSERT_EQ(waits.size(), 1u);
    expect_golden_text("crown_100x30", waits[0]);

    fill_home();
    waits.clear();
    type("abc");
    death_info(nullptr, nullptr);
    ASSERT_GE(waits.size(), 2u);
    expect_golden_text("death_home_100x30", waits[1]);

    p_ptr->is_dead = true;
    my_strcpy(p_ptr->died_from, "a cave spider", sizeof p_ptr->died_from);
    waits.clear();
    type("qy");
    EXPECT_TRUE(close_game());
    ASSERT_GE(waits.size(), 1u);
    expect_golden_text("death_menu_100x30", waits[0]);
}

} // namespace

namespace {

// Each row of the menu reaches its screen and comes back to the menu.
TEST_F(DeathTest, EveryMenuRow)
{
    // The loop below stops as soon as this slot has a kind, so it must start empty to receive the
    // first potion.
    inventory[0] = object_type{};
    for (int k = 1; k < z_info->k_max && !inventory[0].k_idx; k++)
        if (k_info[k].name && k_info[k].tval == TV_POTION) object_prep(&inventory[0], k);
    p_ptr->inven_cnt = 1;
    p_ptr->is_dead = true;
    my_strcpy(p_ptr->died_from, "a cave spider", sizeof p_ptr->died_from);
    capture_waits();
    type("i  ");     // the sheet, then the pack
    type("f\r");     // the dump under the proposed name
    type("v\x1b");   // the scores
    type("xa \x1b"); // one item examined, then the prompt cancelled
    type("m\x1b");   // the message browser
    type("h\x1b");   // the history
    type("s\x1b");   // the spoiler menu
    type("qy");
    EXPECT_TRUE(close_game());
    // Each string above ends with the key that leaves its screen. A row that failed to return to
    // the menu would put the later keys out of step.
    EXPECT_EQ(tt->script_left(), 0u);

    // Searches every captured screen, so the checks do not depend on how many waits each row
    // produces.
    const auto shown = [&](const char *text) {
        for (const std::string &w : waits)
            if (shows(w, text)) return true;
        return false;
    };
    EXPECT_TRUE(shown("Hit any key to see more information: "));
    EXPECT_TRUE(shown("You are carrying: -more-"));
    EXPECT_FALSE(shown("You are using: -more-")) << "nothing is worn";
    EXPECT_TRUE(shown("File name: Tamsin.txt"));
    EXPECT_TRUE(std::filesystem::exists(std::string(CARNVEL_DIR_USER) + PATH_SEP + "Tamsin.txt"));
    EXPECT_TRUE(shown("Hall of Fame"));
    EXPECT_TRUE(shown("Examine which item? "));
    EXPECT_TRUE(shown("[Press any key to continue]"));
    EXPECT_TRUE(shown("|Message recall ("));
    EXPECT_TRUE(shown("|   TURN  | DEPTH |LEVEL| EVENT"));
    EXPECT_TRUE(shown("Create a spoiler file."));
}

} // namespace

namespace {

// The emergency save keeps a playable game, and quits with what became of it.
TEST_F(DeathTest, PanicSave)
{
    // exit_game_panic() ends by quitting, which reaches the test as an exception; its text is the
    // quit message.
    const auto quit_text = [] {
        try {
            exit_game_panic();
        } catch (const quit_called &q) {
            return std::string(q.what());
        }
        return std::string("(no quit)");
    };
    character_saved = true;
    EXPECT_EQ(quit_text(), "panic");
    EXPECT_TRUE(saved().empty()) << "already saved: nothing written";

    // With this flag set the function would quit before saving, as the case above shows, so it is
    // cleared here and again before the blocked save.
    character_saved = false;
    p_ptr->hp = -5;
    p_ptr->is_dead = true;
    EXPECT_EQ(quit_text(), "panic save succeeded!");
    // The dead flag is lifted, so the saved character can be played on.
    EXPECT_FALSE(p_ptr->is_dead);
    EXPECT_EQ(p_ptr->panic_save, 1);
    EXPECT_NE(saved().find("(panic save)"), std::string::npos);

    character_saved = false;
    block_saving();
    EXPECT_EQ(quit_text(), "panic save failed!");
}

} // namespace
