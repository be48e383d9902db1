// The spoiler files: the four writers over small data sets made here, the menu by scripted
// keys, and every kind, artifact and race of the shipped data written once.
#include "debug/spoilers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/player_info.h"
#include "data/paths.h"
#include "objects/flavor.h"
#include "objects/obj_flags.h"
#include "objects/obj_power.h"
#include "objects/object_info.h"
#include "objects/tval.h"
#include "support/golden.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "support/object_world.h"
#include "support/started_game.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/message_line.h"
#include "ui/text_out.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"

namespace fs = std::filesystem;

namespace {

// Points the user directory at a scratch directory for the test's lifetime.
class user_dir {
public:
    // The members are built in declaration order, so the scratch directory exists and old_ holds
    // the previous pointer before the body replaces CARNVEL_DIR_USER. The new string is a heap
    // copy owned by this object.
    user_dir() : old_(CARNVEL_DIR_USER) { CARNVEL_DIR_USER = string_make(dir.path().c_str()); }
    ~user_dir()
    {
        // Only the copy made in the constructor is freed. The previous string was never released,
        // so its pointer can go straight back. The scratch directory itself goes after this body,
        // when the members are destroyed.
        string_free(CARNVEL_DIR_USER);
        CARNVEL_DIR_USER = old_;
    }
    // A copied user_dir would run the destructor twice, and the second run would free the string
    // that the first had just put back.
    user_dir(const user_dir &) = delete;
    user_dir &operator=(const user_dir &) = delete;
    temp_dir dir;

private:
    char *old_;
};

// A newline at the very end gives no extra empty line, and empty text gives no lines at all.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class ObjectSpoilers : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        init_obj_power();
        // Equal value and level keep kind order; equal value sorts by level.
        kinds[K_DAGGER].cost = 35;
        kinds[K_DAGGER].level = 3;
        kinds[K_SWORD].cost = 35;
        kinds[K_SWORD].level = 3;
        kinds[K_ARROW].cost = 1;
        kinds[K_ARROW].level = 2;
        kinds[K_ROD].cost = 500;
        kinds[K_ROD].level = 10;
        kinds[K_POTION].cost = 75;
        kinds[K_POTION].level = 1;
        kinds[K_TORCH].cost = 1;
        kinds[K_TORCH].level = 1;
        kinds[K_CHEST].cost = 20;
        // push_back may be handed an element of its own vector, even when it has to grow. The
        // rapier keeps the sword's cost of 35 but gets level 1 against level 3 for dagger and
        // sword, which gives the level tie-break a case.
        kinds.push_back(kinds[K_SWORD]);
        kinds.back().sval = 6;
        kinds.back().level = 1;
        kinds.back().name = add_name("& Rapier~");
        // The braces set every field to zero, so the jerkin has just the values given here. It is
        // the second kind added, hence index K_COUNT + 1 in the dice test.
        kinds.push_back(object_kind{});
        kinds.back().tval = TV_SOFT_ARMOR;
        kinds.back().sval = 1;
        kinds.back().ac = 8;
        kinds.back().weight = 80;
        kinds.back().cost = 18;
        kinds.back().level = 1;
        kinds.back().name = add_name("& Quilted Jerkin~");
        for (object_kind &k : kinds)
            k.aware = 1;
        // The pointers are taken only after the last push_back and add_name, since growth can move
        // either buffer and leave an earlier pointer dangling. All three name tables share one
        // buffer.
        k_info = kinds.data();
        k_name = a_name = e_name = names.data();
        // The count has to include the two added kinds, because loops over the kinds run while the
        // index is below k_max.
        limits.k_max = static_cast<u16b>(kinds.size());
    }
    void TearDown() override { free_obj_power(); }
};

TEST_F(ObjectSpoilers, ObjectFileGroupsKindsCheapestFirst)
{
    // The directory must be redirected before the writer runs, and user must outlive the read
    // below, since the file vanishes with it.
    user_dir user;
    spoil_obj_desc("obj-desc.spo");
    EXPECT_EQ(std::string(message_str(0)), "Successfully created a spoiler file.");
    expect_golden_text("spoil_obj_desc", user.dir.read("obj-desc.spo"));
}

TEST_F(ObjectSpoilers, KindInfoGivesDiceOnlyToWeaponsAndArmourOnlyToArmour)
{
    struct info_case {
        int k_idx;
        const char *dam;
        const char *wgt;
    };
    // Weights are in tenths of a pound: the jerkin's 80 prints as 8.0. Its dam column holds the
    // base armour class, 8, where weapons and ammunition show dice; the torch and the ring leave
    // the column blank.
    const info_case cases[] = {
        {K_SWORD, "2d5", " 13.0"}, {K_ARROW, "1d9", "  0.2"}, {K_COUNT + 1, "8", "  8.0"}, // the jerkin
        {K_TORCH, "", "  3.0"},    {K_RING, "", "  0.1"},
    };
    for (const info_case &c : cases) {
        char name[80], dam[80], wgt[80];
        // Both start at -1, so a level that kind_info failed to write could not pass for a real
        // one.
        int lev = -1;
        long val = -1;
        kind_info(name, sizeof(name), dam, sizeof(dam), wgt, sizeof(wgt), &lev, &val, c.k_idx);
        EXPECT_STREQ(dam, c.dam) << c.k_idx;
        EXPECT_STREQ(wgt, c.wgt) << c.k_idx;
        EXPECT_EQ(lev, kinds[c.k_idx].level);
    }
}

TEST_F(ObjectSpoilers, ArtifactFileDescribesEachByGroupAndPutsTheSinkBack)
{
    user_dir user;
    // Artifacts 16 and 17 get unlike levels, rarities and costs, so a value printed under the
    // wrong artifact shows up in the golden text.
    artifacts[16].level = 40;
    artifacts[16].rarity = 12;
    artifacts[16].cost = 60000;
    artifacts[17].level = 5;
    artifacts[17].rarity = 3;
    artifacts[17].weight = 130;
    artifacts[17].cost = 900;
    // 33 is an arbitrary mark: the writer needs its own wrap while it works, and finding 33 again
    // afterwards proves that it restored the caller's value rather than a fixed default.
    text_out_wrap = 33;
    spoil_artifact("artifact.spo");
    EXPECT_EQ(std::string(message_str(0)), "Successfully created a spoiler file.");
    EXPECT_EQ(text_out_hook, text_out_to_screen);
    EXPECT_EQ(text_out_file, nullptr);
    EXPECT_EQ(text_out_wrap, 33);
    // The mark is cleared so that the odd wrap does not leak into whatever runs next in this
    // process.
    text_out_wrap = 0;
    expect_golden_text("spoil_artifact", user.dir.read("artifact.spo"));
}

TEST_F(ObjectSpoilers, MenuWritesRingsAndRestoresTheScreen)
{
    user_dir user;
    // This line is drawn and flushed before the menu opens, so it is part of the screen that the
    // menu has to bring back.
    prt("the map", 5, 0);
    Term_fresh();
    // Two object files are written, then x is refused. Without the gap, the 2 would be dropped
    // along with the refused key and artifact.spo would never be made.
    tt->keys("11x");
    tt->gap(); // the bell drops what was typed ahead
    tt->keys("2");
    tt->key(27);
    do_cmd_spoilers();
    Term_fresh();
    EXPECT_EQ(rtrim(tt->row_text(5)), "the map");
    EXPECT_TRUE(0 < times_logged("Illegal command for spoilers!"));
    EXPECT_TRUE(fs::exists(user.dir.file("obj-desc.spo")));
    EXPECT_TRUE(fs::exists(user.dir.file("artifact.spo")));
    // The second "1" wrote the file again from the start.
    expect_golden_text("spoil_obj_desc", user.dir.read("obj-desc.spo"));
    EXPECT_EQ(text_out_hook, text_out_to_screen);
}

TEST_F(ObjectSpoilers, AFileThatCannotBeMadeIsSaidAndTheMenuStays)
{
    user_dir user;
    // Opening a directory for writing fails whatever the user's rights are, so this holds even
    // when the tests run as root.
    fs::create_directory(user.dir.file("obj-desc.spo")); // a directory where the file should be
    tt->keys("1");
    tt->key(27);
    do_cmd_spoilers();
    EXPECT_TRUE(0 < times_logged("Cannot create spoiler file."));
    EXPECT_FALSE(0 < times_logged("Successfully created a spoiler file."));
    EXPECT_EQ(tt->script_left(), 0u); // the Escape reached the menu again
}

class MonsterSpoilers : public MonsterWorld {
protected:
    std::unique_ptr<test_term> tt;
    void SetUp() override
    {
        MonsterWorld::SetUp();
        tt = std::make_unique<test_term>();
        messages_init();
        character_generated = true;
        // A slow race, and a name too long for the brief table.
        races[R_GOLEM].speed = 100;
        // The files print speed relative to 110: this race reads +0, and the golem at 100 reads
        // -10.
        races[R_KOBOLD].speed = 110;
        const std::string long_name = "Wandering Keeper of the Long-Forgotten Gatehouse"; // 48 characters
        // A name is stored as its offset in the shared buffer, so the offset is taken before the
        // text is appended.
        races[R_WARDEN].name = static_cast<u32b>(names.size());
        names += long_name;
        // The terminator is added by hand because the one std::string keeps lies outside its
        // contents, and the next append would overwrite it. r_name is then set again, as appending
        // may have moved the buffer.
        names.push_back('\0');
        r_name = names.data();
    }
};

TEST_F(MonsterSpoilers, BriefTableSortsByLevelAndCutsLongNames)
{
    user_dir user;
    spoil_mon_desc("mon-desc.spo");
    EXPECT_EQ(std::string(message_str(0)), "Successfully created a spoiler file.");
    expect_golden_text("spoil_mon_desc", user.dir.read("mon-desc.spo"));
}

TEST_F(MonsterSpoilers, FullFileHoldsEachRaceWithItsRecall)
{
    user_dir user;
    spoil_mon_info("mon-info.spo");
    EXPECT_EQ(std::string(message_str(0)), "Successfully created a spoiler file.");
    EXPECT_EQ(text_out_hook, text_out_to_screen);
    const std::string text = user.dir.read("mon-info.spo");
    // The two blanks and the bracket right after the name show that the full file does not cut it
    // as the brief table does.
    EXPECT_NE(text.find("[Q] Wandering Keeper of the Long-Forgotten Gatehouse  ("), std::string::npos);
    EXPECT_NE(text.find("Spd:-10  "), std::string::npos);
    EXPECT_NE(text.find("Spd:+0  "), std::string::npos);
    expect_golden_text("spoil_mon_info", text);
}

// Every kind, artifact and race of the shipped data, once.
class ShippedSpoilers : public StartedGame {};

TEST_F(ShippedSpoilers, EveryKindArtifactAndRaceIsWrittenOnce)
{
    fs::create_directories(CARNVEL_DIR_USER);
    // With this option on, a full message line does not stop for a key; this test scripts none.
    op_ptr->opt[OPT_auto_more] = true;
    // What an object is worth depends on who looks at it: a character of the first race and class.
    rp_ptr = &p_info[0];
    cp_ptr = &c_info[0];
    // The magic record is part of the class record, so this must follow the choice of class.
    mp_ptr = &cp_ptr->magic;
    flavor_init(); // as a new character's birth does, so the flavoured kinds are named
    spoil_obj_desc("obj-desc.spo");
    spoil_artifact("artifact.spo");
    spoil_mon_desc("mon-desc.spo");
    spoil_mon_info("mon-info.spo");
    // A file that cannot be opened reads as an empty string, so a missing spoiler shows up below
    // as wrong counts.
    const auto read = [](const char *name) {
        std::ifstream in(fs::path(CARNVEL_DIR_USER) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };

    // Object lines are the kind lines: two blanks, then the name.
    std::map<std::string, int> kind_lines;
    for (const std::string &line : lines_of(read("obj-desc.spo")))
        if (line.size() > 2 && line.compare(0, 2, "  ") == 0) kind_lines[line]++;
    // The classes of the object groups: all but coins and the spell placeholders.
    const std::set<int> grouped = {16, 17, 18, 19, 23, 22, 21, 20, 36, 37, 38, 35, 34, 32, 33, 31, 30,
                                   40, 45, 70, 75, 80, 66, 65, 55, 85, 86, 7,  5,  39, 77, 3,  2,  1};
    int expected = 0;
    // The same filter as the writer's is worked out from the data: index 0, nameless entries and
    // kinds that exist only as artifacts are not expected in the file.
    for (int k = 1; k < z_info->k_max; k++) {
        const object_kind &kind = k_info[k];
        if (kind.name && !(kind.flags4 & TR4_INSTA_ART) && grouped.count(kind.tval)) expected++;
    }
    int written = 0;
    for (const auto &[line, count] : kind_lines) {
        EXPECT_EQ(count, 1) << line;
        written += count;
    }
    EXPECT_EQ(written, expected);
    int prayer_books = 0;
    for (int k = 1; k < z_info->k_max; k++)
        if (k_info[k].tval == TV_PRAYER_BOOK) prayer_books++;
    // Without this check the totals above would agree just as well if the data held no prayer
    // books.
    EXPECT_GT(prayer_books, 0);

    const std::string artifacts = read("artifact.spo");
    int named = 0;
    for (int a = 1; a < z_info->a_max; a++)
        if (a_info[a].name) named++;
    int described = 0;
    // The newline ties the match to the start of a line, so the word inside running text is not
    // counted. Stepping at by one keeps the same match from being found again.
    for (std::size_t at = 0; (at = artifacts.find("\nLevel ", at)) != std::string::npos; at++)
        described++;
    EXPECT_EQ(described, named);

    const std::string info = read("mon-info.spo");
    int brief = 0;
    // rfind with position 0 can match only at the start of the line, so headings and rules are
    // passed over.
    for (const std::string &line : lines_of(read("mon-desc.spo")))
        if (line.rfind("The ", 0) == 0 || line.rfind("[U] ", 0) == 0 || line.rfind("[Q] ", 0) == 0) brief++;
    int races = 0;
    // Entry 0 and the last entry, r_max - 1, are both left out of the expected count.
    for (int r = 1; r < z_info->r_max - 1; r++) {
        if (!r_info[r].name) continue;
        races++;
        // The two blanks close the number, so race 1 does not match the heading of race 12.
        const std::string num = "=== Num:" + std::to_string(r) + "  ";
        const std::size_t first = info.find(num);
        EXPECT_NE(first, std::string::npos) << r;
        // If the race is missing, first is npos and first + 1 wraps to 0; the search then starts
        // over, finds nothing, and only the check above fails.
        EXPECT_EQ(info.find(num, first + 1), std::string::npos) << r;
    }
    EXPECT_EQ(brief, races);
}

} // namespace
