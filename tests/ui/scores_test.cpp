// The high-score file: records, their order, the refusals, the write under the lock, a
// damaged file, the prediction and the list screens.
#include "ui/scores.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/character_world.h"
#include "support/golden.h"
#include "support/temp_dir.h"
#include "core/color.h"
#include "core/term.h"
#include "ui/inkey.h"

namespace fs = std::filesystem;

// The moment of a local date and time, whatever the time zone.
static std::time_t local_moment(int year, int month, int day, int hour)
{
    // A tm counts years from 1900 and months from 0, so January 2024 is 124 and 0. With tm_isdst
    // at -1, mktime works out whether summer time holds; a fixed value could shift the hour.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// A filled entry with the points and name given.
static score_record entry(unsigned long points, const char *name, const char *cause = "a kobold")
{
    // Zeroed first, because the tests compare records byte for byte, including what follows each
    // terminator.
    score_record r{};
    strnfmt(r.version, sizeof r.version, "0.0.1 d");
    // Numbers are stored as right-aligned text: 500 becomes six blanks and "500", nine characters
    // and a terminator.
    strnfmt(r.points, sizeof r.points, "%9lu", points);
    strnfmt(r.gold, sizeof r.gold, "%9lu", 100ul);
    strnfmt(r.turn, sizeof r.turn, "%9lu", 5000ul);
    my_strcpy(r.date, "@20240102", sizeof r.date);
    my_strcpy(r.name, name, sizeof r.name);
    strnfmt(r.user, sizeof r.user, "%7u", 0u);
    my_strcpy(r.sex, "f", sizeof r.sex);
    // Race and class are stored as indexes; in the fixture's tables these two are Marshfolk and
    // Warrior.
    my_strcpy(r.race, " 1", sizeof r.race);
    my_strcpy(r.class_idx, " 0", sizeof r.class_idx);
    my_strcpy(r.level, " 20", sizeof r.level);
    my_strcpy(r.depth, "  9", sizeof r.depth);
    my_strcpy(r.max_level, " 22", sizeof r.max_level);
    my_strcpy(r.max_depth, " 12", sizeof r.max_depth);
    my_strcpy(r.cause, cause, sizeof r.cause);
    return r;
}

static int add(const score_record &r, score_record *list)
{
    return highscore_add(&r, list, MAX_HISCORES);
}

// Gives n records as raw bytes, the form in which the file holds them. This works because a record
// is text slots throughout, 128 bytes in all, with no padding between them.
static std::string bytes_of(const score_record *scores, int n)
{
    return std::string(reinterpret_cast<const char *>(scores),
                       sizeof(score_record) * static_cast<std::size_t>(n));
}

// The tests build records with entry(), put them as raw bytes into a temporary directory, call the
// score functions and look at the file, the last message or the screens. The fixture supplies the
// paths, small name tables, a known character and the hook that captures pages.
class ScoreTest : public CharacterWorld {
public:
    void SetUp() override
    {
        CharacterWorld::SetUp();
        // Points the game's directories into the temporary one, so it must come before
        // CARNVEL_DIR_APEX is used below.
        init_file_paths((dir.path() + PATH_SEP).c_str());
        fs::create_directories(CARNVEL_DIR_APEX);
        // Three races and two classes to name the entries by.
        for (const char *name : {"Human", "Marshfolk", "Stoneborn"}) {
            player_race r{};
            r.name = add_text(name);
            races_table.push_back(r);
        }
        for (const char *name : {"Warrior", "Lamplighter"}) {
            player_class c{};
            c.name = add_text(name);
            classes_table.push_back(c);
        }
        // The pointers are taken only once the tables are full, because push_back may move the
        // elements. Nothing may be added to the tables after this.
        p_info = races_table.data();
        c_info = classes_table.data();
        // These must match the sizes of the tables, as they tell which indexes have a name; a race
        // beyond them is listed as "?".
        limits.p_max = 3;
        limits.c_max = 2;
        p_ptr->sex = SEX_MALE;
        p_ptr->race = 2;
        p_ptr->class_idx = 1;
    }
    void TearDown() override
    {
        // The globals point into vectors that die with the fixture, so they are cleared before
        // that.
        p_info = nullptr;
        c_info = nullptr;
    }

    std::string apex(const char *leaf) const { return std::string("apex") + PATH_SEP + leaf; }
    bool exists(const char *leaf) const { return fs::exists(dir.file(apex(leaf))); }
    void write_list(const std::vector<score_record> &list, const char *leaf = "scores.raw")
    {
        dir.write(apex(leaf), bytes_of(list.data(), static_cast<int>(list.size())));
    }

    // The screens the list showed (in the golden files' form), taken at each wait for a key.
    std::vector<std::string> pages;
    void capture_pages()
    {
        // Only a wait for a key, with value 1, takes a picture, as the page is complete by then.
        // Several waits on an unchanged page store it once.
        tt->on_xtra = [this](int request, int value) {
            if (request != TERM_XTRA_EVENT || value != 1) return;
            std::string page = screen_image(*tt);
            if (pages.empty() || pages.back() != page) pages.push_back(page);
        };
    }
    // Keys typed one at a time, each found at a wait.
    void type(const char *keys)
    {
        for (const char *k = keys; *k; k++) {
            // The gap makes the list wait before each key, and it is at such a wait that the page
            // is captured.
            tt->gap(100);
            tt->key(static_cast<unsigned char>(*k));
        }
    }
    // The colour letters of a row of a captured page.
    static std::string colours(const std::string &page, int y)
    {
        std::size_t at = 0;
        // A screen row takes two lines of the page, its characters and then its colours, so the
        // colours of row y follow 2y + 1 newlines: 21 for row 10.
        for (int line = 0; line < 2 * y + 1; line++)
            at = page.find('\n', at) + 1;
        return page.substr(at, page.find('\n', at) - at);
    }

    temp_dir dir;
    std::vector<player_race> races_table;
    std::vector<player_class> classes_table;
};

TEST_F(ScoreTest, RecordOfTheCharacter)
{
    p_ptr->max_exp = 12345;
    p_ptr->max_depth = 7;
    p_ptr->gold = 500;
    turn = 1000;
    p_ptr->race = 2;
    // No class in the table has index 3. That does not matter here, as the record stores the
    // number and not the name.
    p_ptr->class_idx = 3;
    p_ptr->level = 10;
    p_ptr->max_level = 12;
    p_ptr->depth = 5;
    const std::time_t when = local_moment(2024, 1, 2, 12);
    score_record r;
    build_score(&r, "a kobold", &when);

    // 12345 experience and 100 for each of the 7 levels of greatest depth; the 500 gold adds
    // nothing.
    EXPECT_EQ(total_points(), 13045u);
    // The explicit lengths keep the NULs, at which a plain literal would end. Each one covers a
    // whole slot with its terminator; the name fills 16 bytes and the cause 32.
    const std::string expected =
        std::string("0.0.1 d\0", 8) + std::string("    13045\0", 10) + std::string("      500\0", 10) +
        std::string("     1000\0", 10) + std::string("@20240102\0", 10) + std::string("Tamsin") +
        std::string(10, '\0') + std::string("      0\0", 8) + std::string("m\0", 2) + std::string(" 2\0", 3) +
        std::string(" 3\0", 3) + std::string(" 10\0", 4) + std::string("  5\0", 4) + std::string(" 12\0", 4) +
        std::string("  7\0", 4) + std::string("a kobold") + std::string(24, '\0');
    ASSERT_EQ(expected.size(), 128u);
    EXPECT_EQ(bytes_of(&r, 1), expected);

    // No time: "TODAY"; a long name and cause are cut to their slots; sex 0 is "f".
    my_strcpy(op_ptr->full_name, "Bartholomew the Unready", sizeof op_ptr->full_name);
    p_ptr->sex = SEX_FEMALE;
    build_score(&r, "a very long cause of death that does not fit", nullptr);
    EXPECT_STREQ(r.date, "TODAY");
    EXPECT_STREQ(r.name, "Bartholomew the");
    EXPECT_STREQ(r.sex, "f");
    EXPECT_EQ(std::string(r.cause),
              std::string("a very long cause of death that does not fit").substr(0, 31));
}

TEST_F(ScoreTest, PlaceInTheList)
{
    // A zeroed record is an empty one, and the count below takes in only the records before it.
    score_record list[MAX_HISCORES]{};
    const score_record first = entry(500, "First");
    EXPECT_EQ(highscore_where(&first, list, MAX_HISCORES), 0) << "an empty list";
    EXPECT_EQ(add(first, list), 0);

    // An equal score goes above the old one.
    EXPECT_EQ(add(entry(500, "Second"), list), 0);
    EXPECT_STREQ(list[0].name, "Second");
    EXPECT_STREQ(list[1].name, "First");
    EXPECT_EQ(add(entry(100, "Low"), list), 2);
    EXPECT_EQ(highscore_count(list, MAX_HISCORES), 3);

    // With all 100 above it, a lower score replaces the 100th.
    for (int i = 0; i < MAX_HISCORES; i++)
        list[i] = entry(10000ul - static_cast<unsigned long>(i), "Full");
    // The list holds 10000 down to 9901. A score of 5 is below them all, yet it takes index 99 and
    // is not turned away.
    EXPECT_EQ(add(entry(5, "Lowest"), list), MAX_HISCORES - 1);
    EXPECT_STREQ(list[MAX_HISCORES - 1].name, "Lowest");
    EXPECT_EQ(highscore_count(list, MAX_HISCORES), MAX_HISCORES);
    // A new best pushes the last one off.
    EXPECT_EQ(add(entry(20000, "Best"), list), 0);
    // Every record moved down by one, so index 99 has what was at 98, 10000 - 98 = 9902, and
    // "Lowest" is gone.
    EXPECT_STREQ(list[MAX_HISCORES - 1].points, "     9902");
}

// The first rule that applies keeps the character out; a winner who quits is entered.
TEST_F(ScoreTest, EntryAndItsRefusals)
{
    // Some cases break two rules, which fixes their order: a score option is reported before the
    // debug mark, and the debug mark before the vorkel one.
    struct refusal_case {
        const char *what;
        int option; // set, or -1
        u16b noscore;
        const char *cause;
        bool winner;
        const char *message; // null: entered
    } cases[] = {
        {"a score mark", OPT_score_know, NOSCORE_DEBUG, "Quitting", false,
         "Score not registered for cheaters."},
        {"debug commands", -1, NOSCORE_DEBUG | NOSCORE_VORKEL, "Quitting", false,
         "Score not registered for wizards."},
        {"wizard mode", -1, NOSCORE_WIZARD, "a kobold", false, "Score not registered for wizards."},
        {"the automatic player", -1, NOSCORE_VORKEL, "Quitting", false, "Score not registered for vorkels."},
        {"interrupted", -1, 0, "Interrupting", false, "Score not registered due to interruption."},
        {"quit", -1, 0, "Quitting", false, "Score not registered due to quitting."},
        {"a winner who quit", -1, 0, "Quitting", true, nullptr},
        {"killed", -1, 0, "a kobold", false, nullptr},
    };
    for (const refusal_case &c : cases) {
        SCOPED_TRACE(c.what);
        // A file left by an earlier case would make a refusal look like an entry.
        fs::remove(dir.file(apex("scores.raw")));
        // Clears the 32 options from OPT_SCORE on, except the one the case names; -1 matches none
        // of them.
        for (int i = 0; i < 32; i++)
            op_ptr->opt[OPT_SCORE + i] = OPT_SCORE + i == c.option;
        p_ptr->noscore = c.noscore;
        p_ptr->total_winner = c.winner;
        my_strcpy(p_ptr->died_from, c.cause, sizeof p_ptr->died_from);
        const std::time_t when = local_moment(2024, 1, 2, 12);
        enter_score(&when);
        if (c.message) {
            EXPECT_EQ(message(), c.message);
            EXPECT_FALSE(exists("scores.raw"));
        } else {
            const std::string file = dir.read(apex("scores.raw"));
            ASSERT_EQ(file.size(), 128u);
            EXPECT_STREQ(reinterpret_cast<const score_record *>(file.data())->cause, c.cause);
        }
    }
}

TEST_F(ScoreTest, WriteUnderTheLock)
{
    const std::vector<score_record> before = {entry(900, "Old")};
    write_list(before);
    score_record list[MAX_HISCORES]{};
    list[0] = entry(1000, "New");
    list[1] = entry(900, "Old");

    // A lock left in place: nothing changes.
    dir.write(apex("scores.lok"), "");
    EXPECT_FALSE(highscore_write(list, MAX_HISCORES));
    EXPECT_EQ(message(), "Lock file in place for scorefile; not writing.");
    EXPECT_EQ(dir.read(apex("scores.raw")), bytes_of(before.data(), 1));
    EXPECT_FALSE(exists("scores.new"));
    fs::remove(dir.file(apex("scores.lok")));

    // "scores.new" cannot be made: the lock goes, the list stays.
    fs::create_directories(dir.file(apex("scores.new/in the way")));
    // A directory with something in it has the name of the new file, so it can be neither opened
    // for writing nor deleted by a plain remove.
    EXPECT_FALSE(highscore_write(list, MAX_HISCORES));
    EXPECT_EQ(message(), "Failed to open new scorefile for writing.");
    EXPECT_EQ(dir.read(apex("scores.raw")), bytes_of(before.data(), 1));
    // A lock left behind by a failed write would make every later write refuse.
    EXPECT_FALSE(exists("scores.lok"));
    fs::remove_all(dir.file(apex("scores.new")));

#ifndef _WIN32
    // The new list cannot be written whole: it is deleted, the old list and no lock stay.
    fs::create_symlink("/dev/full", dir.file(apex("scores.new")));
    EXPECT_FALSE(highscore_write(list, MAX_HISCORES));
    EXPECT_EQ(message(), "Failed to write new scorefile.");
    EXPECT_EQ(dir.read(apex("scores.raw")), bytes_of(before.data(), 1));
    // Asks about the link itself; exists() would follow it to /dev/full.
    EXPECT_FALSE(fs::is_symlink(dir.file(apex("scores.new"))));
    EXPECT_FALSE(exists("scores.lok"));
#endif

    // The whole protocol: the new list in place, the previous one kept beside it.
    EXPECT_TRUE(highscore_write(list, MAX_HISCORES));
    // Two of the 100 records are in use, so the file has 256 bytes and the empty records are left
    // out.
    EXPECT_EQ(dir.read(apex("scores.raw")), bytes_of(list, 2)) << "only the used records";
    EXPECT_EQ(dir.read(apex("scores.old")), bytes_of(before.data(), 1));
    EXPECT_FALSE(exists("scores.lok"));
    EXPECT_FALSE(exists("scores.new"));
}

TEST_F(ScoreTest, DamagedFileIsReadSafely)
{
    // 130 bytes: one whole record and two bytes of another.
    score_record damaged = entry(700, "Whole");
    std::memset(damaged.cause, 'x', sizeof damaged.cause); // no NUL in its slot
    std::memset(damaged.name, 'y', sizeof damaged.name);
    my_strcpy(damaged.race, "99", sizeof damaged.race);
    dir.write(apex("scores.raw"), bytes_of(&damaged, 1) + "12");

    score_record list[MAX_HISCORES];
    EXPECT_EQ(highscore_read(list, MAX_HISCORES), 1);
    EXPECT_EQ(highscore_count(list, MAX_HISCORES), 1);
    // Reading ends each slot with a terminator in its last byte, so 32 x's come back as 31 and 16
    // y's as 15.
    EXPECT_EQ(std::string(list[0].cause), std::string(31, 'x'));
    EXPECT_EQ(std::string(list[0].name), std::string(15, 'y'));

    tt->key(KEY_ESCAPE);
    display_scores_aux(list, 0, 10, -1);
    // Race 99 is beyond the limit of 3 and gives "?", while class 0 still has its name.
    EXPECT_EQ(row(2), "  1.      700  yyyyyyyyyyyyyyy the ? Warrior, Level 20 (Max 22)");
    EXPECT_EQ(row(3).substr(0, 63), "               Killed by " + std::string(31, 'x') + " on dun");

    // Without "scores.raw" (a write cut between its renames) the list is the old one.
    fs::rename(dir.file(apex("scores.raw")), dir.file(apex("scores.old")));
    EXPECT_EQ(highscore_read(list, MAX_HISCORES), 1);
    EXPECT_EQ(highscore_count(list, MAX_HISCORES), 1);
}

// A living character who would take place 12 of 18: the top five, then places 10 to 18
// five to a page with its own line in light green.
TEST_F(ScoreTest, PredictionOfALivingCharacter)
{
    std::vector<score_record> list;
    for (int i = 0; i < 18; i++) {
        char name[16];
        strnfmt(name, sizeof name, "Hero %d", i + 1);
        list.push_back(entry(20000ul - 1000ul * static_cast<unsigned long>(i), name));
    }
    write_list(list);
    p_ptr->max_exp = 9500; // between places 11 (10000) and 12 (9000)
    // With no depth, the score is the experience alone, 9500. Hero 11 has 10000 and Hero 12 has
    // 9000, so the character takes place 12 and the heroes below move down by one: Hero 13 to
    // place 14, and Hero 18 to 19, which is not shown.
    p_ptr->depth = p_ptr->max_depth = 0;
    capture_pages();
    type("   ");
    predict_score();

    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[0].find("  1.    20000  Hero 1 the Marshfolk Warrior"), std::string::npos);
    EXPECT_NE(pages[0].find("  5.    16000  Hero 5"), std::string::npos);
    EXPECT_EQ(pages[0].find("  6."), std::string::npos);
    // This page starts two places above the character's own, 12 - 2 = 10.
    EXPECT_NE(pages[1].find("(from position 10)"), std::string::npos);
    EXPECT_NE(pages[1].find(" 10.    11000  Hero 10"), std::string::npos);
    EXPECT_NE(pages[1].find(" 12.     9500  Tamsin the Stoneborn Lamplighter, Level 12"), std::string::npos);
    EXPECT_NE(pages[1].find("Killed by nobody (yet!) in the town   "), std::string::npos);
    EXPECT_NE(pages[1].find("(User 0, Date TODAY, Gold 1234, Turn 0)."), std::string::npos);
    EXPECT_NE(pages[1].find(" 14.     8000  Hero 13"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find(" 15."), std::string::npos);
    EXPECT_NE(pages[2].find(" 18.     4000  Hero 17"), std::string::npos) << pages[2];
    EXPECT_EQ(pages[2].find(" 19."), std::string::npos);
    EXPECT_EQ(dir.read(apex("scores.raw")), bytes_of(list.data(), 18)) << "the file is not changed";

    // Only the character's own rows are light green.
    EXPECT_EQ(colours(pages[1], 10).substr(2, 3), "GGG");
    EXPECT_EQ(colours(pages[1], 11).substr(16, 6), "GGGGGG");
    EXPECT_EQ(colours(pages[1], 12).substr(16, 5), "GGGGG");
    EXPECT_EQ(colours(pages[1], 6).substr(2, 3), "www");
}

TEST_F(ScoreTest, ListGoldens)
{
    std::vector<score_record> list = {entry(20000, "Wren"), entry(15000, "Ash", "Ripe Old Age"),
                                      entry(900, "Moss", "a cave spider")};
    // This entry ended in the town and, with the next line, at its greatest level of 22; the
    // others keep a depth of 9 and a level below their greatest.
    my_strcpy(list[1].depth, "  0", sizeof list[1].depth);
    my_strcpy(list[1].level, " 22", sizeof list[1].level);
    my_strcpy(list[2].date, "TODAY", sizeof list[2].date);
    write_list(list);
    character_generated = false;
    for (auto [w, h] : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(w, h);
        // Done for each size: a page left from the first would make the count two, and the hook
        // has to be set on the terminal now in use.
        pages.clear();
        capture_pages();
        type("\x1b");
        show_scores();
        ASSERT_EQ(pages.size(), 1u);
        char name[32];
        strnfmt(name, sizeof name, "scores_%dx%d", w, h);
        expect_golden_text(name, pages[0]);
    }
}
