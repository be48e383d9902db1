// Start-up and shut-down: the spellbook table, the history chart check, the whole start-up
// over a copy of the shipped lib (parsed, then from its caches alone), the first choice,
// and a shut-down that leaves nothing behind.
#include "data/init.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/file.h"
#include "core/formatter.h"
#include "core/message_log.h"
#include "core/quark.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/cmd_misc.h"
#include "game/command_table.h"
#include "game/game_command.h"
#include "objects/inscription.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/alloc_count.h"
#include "support/content.h"
#include "support/fatal_hooks.h"
#include "support/temp_dir.h"
#include "ui/game_event.h"
#include "ui/keymap.h"
#include "ui/pref_file.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

namespace fs = std::filesystem;

namespace {

// Spell records laid out by hand; a record left all zero is one the file never named.
class SpellBooks : public ::testing::Test {
protected:
    maxima limits{};
    // build() hands out a raw pointer into this vector, so every add() and resize() has to come
    // before it; a later one could move the records and leave s_info pointing at freed memory.
    std::vector<spell_type> spells;

    // The name is set to index + 1, so it is nonzero even for record 0, and a name of 0 marks an
    // unnamed record. Records jumped over stay zeroed: add(4, ...) straight after add(2, ...)
    // leaves record 3 unnamed.
    void add(int index, int realm, int sval, int slot)
    {
        if (static_cast<int>(spells.size()) <= index) spells.resize(index + 1);
        spells[index] =
            spell_type{static_cast<u32b>(index + 1), 0, static_cast<byte>(realm), 0, static_cast<byte>(sval),
                       static_cast<byte>(slot),      0};
    }
    // Takes s_max from the vector's size, so records appended by a bare resize() also fall in the
    // range that init_books() is given.
    void build()
    {
        limits.s_max = static_cast<u16b>(spells.size());
        z_info = &limits;
        s_info = spells.data();
        init_books();
    }
    // The records die with the fixture, so the global must not keep pointing into them.
    void TearDown() override { s_info = nullptr; }
};

TEST_F(SpellBooks, UnnamedRecordsTakeNoPlace)
{
    // Realm, book and slot are all 0 here, which is also what a zeroed record holds. If
    // init_books() placed unnamed records, 3 or 5-11 would compete with spell 0 for this very
    // place.
    add(0, 0, 0, 0);
    add(1, 0, 0, 1);
    add(2, 1, 8, 8);
    add(4, 0, 3, 2);
    spells.resize(12); // 3 and 5-11 never named
    build();
    EXPECT_EQ(spell_list[0][0][0], 0) << "an unnamed record must not take the first place";
    EXPECT_EQ(spell_list[0][0][1], 1);
    EXPECT_EQ(spell_list[1][8][8], 2);
    EXPECT_EQ(spell_list[0][3][2], 4);
    // A free place holds a negative number. The count must equal the four add() calls, which
    // catches a stray entry in a place not checked above.
    int placed = 0;
    for (auto &realm : spell_list) {
        for (auto &book : realm) {
            for (s16b place : book)
                placed += place >= 0;
        }
    }
    EXPECT_EQ(placed, 4);
}

// History lines (chart, next chart, roll) and the races' first charts.
struct chart_case {
    const char *what;
    std::vector<hist_type> lines;
    // One entry for each race; the number of entries also becomes p_max.
    std::vector<u16b> first_charts;
    const char *refusal; // null when accepted
};

// Takes its arguments in the order the cases read best, while the record stores the roll before
// the chart and the next chart.
hist_type line(int chart, int next, int roll)
{
    return hist_type{0, static_cast<byte>(roll), static_cast<byte>(chart), static_cast<byte>(next), 0};
}

TEST(HistoryCharts, RefusedWhenARollCannotEndOrTheLinksLoop)
{
    // The accepted chain reaches chart 3 from both 1 and 2, and chart 2 is itself a first chart,
    // so sharing a chart must not be taken for a loop. In the cycle case chart 1 only leads into
    // the loop of 2 and 3, and the message names 2, the first chart that comes round again.
    const chart_case cases[] = {
        {"a chain ending in 0",
         {line(1, 2, 50), line(1, 3, 100), line(2, 3, 100), line(3, 0, 100)},
         {1, 2},
         nullptr},
        {"a race without its chart", {line(1, 0, 100)}, {1, 4}, "History chart 4 has no line of roll 100."},
        {"a chart whose rolls stop short",
         {line(1, 2, 100), line(2, 0, 99)},
         {1},
         "History chart 2 has no line of roll 100."},
        {"a link to a chart no race starts at",
         {line(1, 0, 100), line(5, 6, 100)},
         {1},
         "History chart 6 has no line of roll 100."},
        {"a cycle",
         {line(1, 2, 100), line(2, 3, 100), line(3, 2, 100)},
         {1},
         "History chart 2 leads back to itself."},
        {"a chart leading to itself", {line(1, 1, 100)}, {1}, "History chart 1 leads back to itself."},
    };
    for (const chart_case &c : cases) {
        std::vector<hist_type> lines = c.lines;
        std::vector<player_race> races(c.first_charts.size());
        for (std::size_t i = 0; i < races.size(); i++)
            races[i].history_chart = c.first_charts[i];
        maxima limits{};
        limits.h_max = static_cast<u16b>(lines.size());
        limits.p_max = static_cast<u16b>(races.size());
        z_info = &limits;
        h_info = lines.data();
        p_info = races.data();
        if (c.refusal) {
            // A refusal arrives as a quit_called exception thrown through the check, so the line
            // after the call is reached only when the charts were wrongly accepted.
            try {
                check_history_charts();
                ADD_FAILURE() << c.what << ": accepted";
            } catch (const quit_called &e) {
                EXPECT_STREQ(e.what(), c.refusal) << c.what;
            }
        } else {
            EXPECT_NO_THROW(check_history_charts()) << c.what;
        }
    }
    // Both globals still point into the vectors of the last case, which are gone by now.
    h_info = nullptr;
    p_info = nullptr;
}

TEST(EgoAllocation, NoEgoOfLevelZeroIsAccepted)
{
    // Ego 0 stays zeroed and must not be entered, so three records give a table of two. The
    // entries follow the levels, 5 before 7, and a rarity of 2 gives a base_prob of 100 / 2 = 50.
    // With no ego at level 0, the lowest level has no entries.
    maxima limits{};
    ego_item_type egos[3]{};
    egos[1].level = 5;
    egos[1].rarity = 2;
    egos[2].level = 7;
    egos[2].rarity = 1;
    limits.e_max = 3;
    z_info = &limits;
    e_info = egos;
    init_ego_alloc();
    ASSERT_EQ(alloc_ego_size, 2);
    EXPECT_EQ(alloc_ego_table[0].race_idx, 1);
    EXPECT_EQ(alloc_ego_table[0].base_prob, 50);
    EXPECT_EQ(alloc_ego_table[1].race_idx, 2);
    e_info = nullptr;
}

// The answers the interface gives at the first choice, in order.
std::vector<game_command_code> script;
// Doubles as the index of the next answer and as the count of requests, so it must be reset
// whenever script is replaced.
int asked = 0;

game_command scripted_command()
{
    game_command cmd{};
    // Past the end of the script the answer is CMD_QUIT. A start-up that asks more often than
    // expected then ends with an exception instead of looping for ever.
    cmd.command = asked < static_cast<int>(script.size()) ? script[asked] : CMD_QUIT;
    asked++;
    return cmd;
}

std::vector<std::string> statuses;
int enters = 0, leaves = 0;

// Only GE_INIT_STATUS has its payload read; the other two events are merely counted. The text is
// copied into a std::string, so it can be compared after start-up has finished.
void record_event(game_event_type type, event_payload *data, void *)
{
    if (type == GE_INIT_STATUS) statuses.emplace_back(data->string.text);
    if (type == GE_ENTER_INIT) enters++;
    if (type == GE_LEAVE_INIT) leaves++;
}

// A copy of the shipped lib, with the directory paths pointing into it.
class StartUp : public ::testing::Test {
protected:
    temp_dir dir;
    std::string lib;

    // The lib is copied before anything can read from it, and the recorders are emptied because
    // they are globals shared by the tests.
    void SetUp() override
    {
        lib = dir.file("lib");
        content_copy_lib(lib);
        init_file_paths((lib + PATH_SEP).c_str());
        script.clear();
        asked = 0;
        statuses.clear();
        enters = leaves = 0;
        get_game_command = scripted_command;
        const game_event_type events[] = {GE_INIT_STATUS, GE_ENTER_INIT, GE_LEAVE_INIT};
        event_add_handler_set(events, 3, record_event, nullptr);
    }
    void TearDown() override
    {
        // Some tests reach this with start-up broken off by a quit, and ShutDownReleasesEverything
        // with everything already released, so cleanup_carnvel() has to bear both.
        cleanup_carnvel();
        get_game_command = nullptr;
    }

    // Every place of spell_list against the spell records: each named spell in its own
    // place, no two in one; the problems found.
    static std::vector<std::string> spell_layout_problems()
    {
        // Two passes are needed. The first asks whether each taken place agrees with its spell's
        // record; the second looks for named spells that hold no place. When two spells claim one
        // place only one number can stand there, and the second pass reports the other.
        std::vector<std::string> problems;
        std::set<int> placed;
        for (int r = 0; r < SPELL_REALMS; r++) {
            for (int b = 0; b < BOOKS_PER_REALM; b++) {
                for (int p = 0; p < SPELLS_PER_BOOK; p++) {
                    const int i = spell_list[r][b][p];
                    if (i < 0) continue;
                    const spell_type &s = s_info[i];
                    if (!s.name || s.realm != r || s.sval != b || s.book_slot != p)
                        problems.push_back("spell " + std::to_string(i) + " out of its place");
                    // Recorded even when the place was wrong, so a misplaced spell is reported
                    // once and not a second time below.
                    placed.insert(i);
                }
            }
        }
        for (int i = 0; i < z_info->s_max; i++) {
            if (s_info[i].name && !placed.count(i))
                problems.push_back(std::string(s_name + s_info[i].name) + " shares its place");
        }
        return problems;
    }
};

// Compared as a whole, so the order and the number of messages count as well as their wording.
// Both passes must give this same list, whether the data is parsed or read from caches.
const std::vector<std::string> expected_statuses = {
    "Initializing array sizes...",
    "Initializing arrays... (features)",
    "Initializing arrays... (objects)",
    "Initializing arrays... (ego-items)",
    "Initializing arrays... (monsters)",
    "Initializing arrays... (artifacts)",
    "Initializing arrays... (vaults)",
    "Initializing arrays... (histories)",
    "Initializing arrays... (races)",
    "Initializing arrays... (classes)",
    "Initializing arrays... (owners)",
    "Initializing arrays... (flavors)",
    "Initializing arrays... (spells)",
    "Initializing arrays... (spellbooks)",
    "Initializing arrays... (store stocks)",
    "Initializing arrays... (other)",
    "Initializing arrays... (alloc)",
    "Loading basic user pref file...",
    "Initialization complete",
};

TEST_F(StartUp, TheShippedLibStartsParsedAndThenFromItsCaches)
{
    // Pass 0 parses the text files and leaves caches behind. The text files are then deleted, so
    // pass 1 can succeed only by reading those caches.
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass ? "from the caches" : "parsed");
        statuses.clear();
        script = {CMD_NEW_GAME};
        asked = 0;
        ASSERT_TRUE(init_carnvel());
        EXPECT_EQ(statuses, expected_statuses);
        // Unlike statuses and asked, this counter is not reset between passes, so it should read 1
        // and then 2.
        EXPECT_EQ(leaves, pass + 1);

        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the problems themselves.
        EXPECT_EQ(spell_layout_problems(), std::vector<std::string>{});
        EXPECT_GE(spell_list[0][0][0], 0);
        ASSERT_NE(store, nullptr);
        ASSERT_NE(inventory, nullptr);
        ASSERT_NE(o_list, nullptr);
        ASSERT_NE(mon_list, nullptr);
        ASSERT_NE(l_list, nullptr);
        ASSERT_NE(cave_feat.cells, nullptr);
        EXPECT_GT(alloc_race_size, 0);
        EXPECT_GT(alloc_ego_size, 0);
        EXPECT_EQ(op_ptr->window_flag[1], 0u);
        // A null entry and one holding do_cmd_unknown are different outcomes, so one key of each
        // sort is checked.
        EXPECT_EQ(converted_list[27], nullptr);
        EXPECT_EQ(converted_list['Z'], do_cmd_unknown);
        // The basic preference file took effect and reads cleanly.
        bool mapped = false;
        for (const char *act : keymap_act[KEYMAP_MODE_STANDARD])
            mapped = mapped || act;
        EXPECT_TRUE(mapped) << "pref.prf binds the standard keys";
        EXPECT_EQ(process_pref_file("pref.prf"), 0);

        cleanup_carnvel();
        // cleanup_carnvel() releases the directory paths too, so they must be set again before the
        // next start.
        init_file_paths((lib + PATH_SEP).c_str());
        if (pass == 0) {
            // The caches must stand for the data files on their own.
            int caches = 0;
            for (const auto &entry : fs::directory_iterator(lib + "/data"))
                caches += entry.path().extension() == ".raw";
            // The same number as the status messages from the array sizes to the spells.
            EXPECT_EQ(caches, 13);
            for (const auto &entry : fs::directory_iterator(lib + "/edit")) {
                // store.txt has to stay, since start-up ends the program without it, as
                // MissingStoreStockEndsTheProgram shows.
                if (entry.path().filename() != "store.txt") fs::remove(entry.path());
            }
        }
    }
}

TEST_F(StartUp, TheFirstChoiceAsksUntilAGameOrQuit)
{
    // Neither CMD_OPTIONS nor CMD_NULL settles the choice, so each leads to another request and
    // the third answer decides. The result tells the two kinds of game apart: false for a saved
    // one, true for a new one.
    script = {CMD_OPTIONS, CMD_NULL, CMD_LOAD_GAME};
    EXPECT_FALSE(init_carnvel()) << "a saved game";
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);

    cleanup_carnvel();
    init_file_paths((lib + PATH_SEP).c_str());
    script = {CMD_OPTIONS, CMD_NEW_GAME};
    asked = 0;
    EXPECT_TRUE(init_carnvel());
    EXPECT_EQ(asked, 2);

    cleanup_carnvel();
    init_file_paths((lib + PATH_SEP).c_str());
    script = {CMD_OPTIONS, CMD_QUIT};
    try {
        init_carnvel();
        ADD_FAILURE() << "quitting returned";
    } catch (const quit_called &e) {
        EXPECT_STREQ(e.what(), "") << "a clean quit";
    }
    // The counter runs on over all three starts. The first two each left the start-up phase; the
    // third quit by exception and adds nothing.
    EXPECT_EQ(leaves, 2);
}

TEST_F(StartUp, MissingStoreStockEndsTheProgram)
{
    // Only this text file is taken away, so the quit comes part of the way through start-up and
    // the fixture then has to clean up a half-built state.
    fs::remove(lib + "/edit/store.txt");
    try {
        init_carnvel();
        ADD_FAILURE() << "started without store.txt";
    } catch (const quit_called &e) {
        EXPECT_STREQ(e.what(), "Cannot open 'store.txt' file.");
    }
}

TEST_F(StartUp, ShutDownReleasesEverything)
{
    event_remove_all_handlers();
    cleanup_carnvel(); // the fixture's paths, so that every block is counted
    // Installed only after the fixture's handlers and paths are gone, so that blocks taken before
    // counting began are not released under it.
    install_counting_mem_hooks();
    init_file_paths((lib + PATH_SEP).c_str());
    script = {CMD_NEW_GAME};
    ASSERT_TRUE(init_carnvel());
    // Shows that the hooks really count; without this the zero below would also hold if nothing
    // had been recorded.
    EXPECT_GT(live_mem_blocks(), 0u);
    cleanup_carnvel();
    EXPECT_EQ(live_mem_blocks(), 0u);

    // The list copies the pointer values as it is built, so it must come after cleanup_carnvel().
    const std::vector<std::pair<const char *, const void *>> pointers = {
        {"z_info", z_info},
        {"k_info", k_info},
        {"r_info", r_info},
        {"s_info", s_info},
        {"h_info", h_info},
        {"store", store},
        {"inventory", inventory},
        {"o_list", o_list},
        {"mon_list", mon_list},
        {"l_list", l_list},
        {"cave_info", cave_info.cells},
        {"cave_info2", cave_info2.cells},
        {"cave_feat", cave_feat.cells},
        {"cave_o_idx", cave_o_idx.cells},
        {"cave_m_idx", cave_m_idx.cells},
        {"cave_cost", cave_cost.cells},
        {"cave_when", cave_when.cells},
        {"view_g", view_g},
        {"temp_g", temp_g},
        {"obj_alloc", obj_alloc},
        {"obj_total", obj_total},
        {"alloc_race_table", alloc_race_table},
        {"alloc_ego_table", alloc_ego_table},
        {"inscriptions", inscriptions},
        {"CARNVEL_DIR", CARNVEL_DIR},
        {"CARNVEL_DIR_EDIT", CARNVEL_DIR_EDIT},
        {"CARNVEL_DIR_XTRA_ICON", CARNVEL_DIR_XTRA_ICON},
    };
    for (const auto &[name, p] : pointers)
        EXPECT_EQ(p, nullptr) << name;
}

} // namespace
