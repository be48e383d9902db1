// The older single-stream savefile: the chain, both sums, a stream cut short, the reader's
// own differences, and a whole game read back from its older form.
#include "save/load_old.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/strings.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/game_state.h"
#include "objects/floor.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "player/player_info.h"
#include "save/savefile.h"
#include "support/ascii_map.h"
#include "support/old_stream.h"
#include "support/started_game.h"
#include "ui/inkey.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

class OlderSavefile : public StartedGame {
protected:
    void SetUp() override
    {
        StartedGame::SetUp();
        my_strcpy(savefile, dir.file("Hero").c_str(), sizeof savefile);
    }

    // A living character of the shipped race and class 0, as a loaded one would be.
    static void character()
    {
        my_strcpy(op_ptr->full_name, "Hero", sizeof op_ptr->full_name);
        p_ptr->level = p_ptr->max_level = 3;
        p_ptr->hp = p_ptr->max_hp = 20;
        p_ptr->social_class = p_ptr->social_class_birth = 40;
        my_strcpy(p_ptr->died_from, "(alive and well)", sizeof p_ptr->died_from);
        turn = 700;
        for (byte &order : p_ptr->spell_order)
            order = SPELL_ORDER_EMPTY;
        // The placeholder race is never made: the reader sees to it.
        r_info[z_info->r_max - 1].max_num = 0;
    }

    static int kind_of(int tval)
    {
        for (int k = 1; k < z_info->k_max; k++)
            if (k_info[k].tval == tval && k_info[k].name) return k;
        return 0;
    }
    static object_type make(int k_idx, int number = 1)
    {
        object_type o;
        object_prep(&o, k_idx);
        o.number = static_cast<byte>(number);
        return o;
    }

    // A level with a pile and a monster carrying an object, a pack and a history.
    static void world()
    {
        build_ascii_level({"..........", "....@.....", ".........."});
        p_ptr->depth = p_ptr->max_depth = 3;
        character_dungeon = true;
        object_type o = make(kind_of(TV_POTION), 3);
        floor_carry(2, 2, &o);
        o = make(kind_of(TV_SWORD));
        floor_carry(2, 2, &o);
        inventory[0] = make(kind_of(TV_POTION), 2);
        inventory[0].pseudo = 5;
        p_ptr->inven_cnt = 1;
        int race = 0;
        for (int r = 1; r < z_info->r_max - 1 && !race; r++)
            if (r_info[r].name && r_info[r].level == 0 && !(r_info[r].flags0 & RF0_UNIQUE)) race = r;
        ASSERT_NE(race, 0);
        ASSERT_TRUE(place_monster_aux(3, 7, race, true, false));
        object_type loot = make(kind_of(TV_POTION), 1);
        ASSERT_NE(monster_carry(cave_m_idx[3][7], &loot), 0);
        history_add_full(HISTORY_BIRTH, 0, 0, 1, 10, "Began the quest.");
    }

    // The game in the block format, as the game writes it.
    std::string saved_blocks()
    {
        EXPECT_TRUE(old_save());
        return dir.read("Hero");
    }

    // Loads the file as the savefile into a freshly started game; the problem line of the
    // reader (the note after "Loading a 3.0.14 savefile...") is kept.
    bool load_file(const std::string &bytes, bool fresh = true)
    {
        if (fresh) restart();
        dir.write("Hero", bytes);
        tt->gap();
        tt->key(KEY_ESCAPE); // the "-more-" of a failed load
        const bool loaded = old_load();
        problem = rtrim(tt->wanted_row_text(3));
        return loaded;
    }
    std::string problem;
};

// A value stream of a dead character: every section from the game's own writers.
TEST_F(OlderSavefile, ChainAndSums)
{
    character();
    p_ptr->is_dead = true;
    const std::vector<save_section> sections = sections_of(saved_blocks());
    ASSERT_EQ(sections.size(), 20u);
    const std::string dead = old_stream_of(sections);

    ASSERT_TRUE(load_file(dead));
    EXPECT_TRUE(p_ptr->is_dead);
    EXPECT_FALSE(character_dungeon);
    EXPECT_STREQ(op_ptr->full_name, "Hero");

    // After 20 ignored zero bytes, the generator section: two bytes dropped, then its place
    // stored as 0x10, 0x30, which reads as 0x10, 0x20: a place of 0x2010.
    std::string values = std::string(20, '\0') + std::string(2, '\0');
    unsigned char prev = 0;
    std::string stored = std::string("\x03\x00\x0e\x00", 4) + chain_bytes(values, prev) + "\x10\x30";
    prev = 0x30;
    stored += chain_bytes(std::string(300, '\0'), prev);
    EXPECT_FALSE(load_file(stored));
    EXPECT_EQ(problem, "Invalid generator place (8208).");

    struct damage_case {
        const char *what;
        std::string bytes;
        std::vector<std::string> problems; // any of them
    };
    std::string flipped = dead;
    flipped[200] = static_cast<char>(flipped[200] ^ 0x04);
    std::string second_sum = dead;
    second_sum.back() = static_cast<char>(second_sum.back() ^ 0x01);
    const damage_case cases[] = {
        {"a stored byte changed", flipped, {"Invalid checksum", "Invalid encoded checksum"}},
        {"the second sum wrong", second_sum, {"Invalid encoded checksum"}},
        {"the second sum cut", dead.substr(0, dead.size() - 2), {"The savefile ends before its checksums."}},
        {"no sums", dead.substr(0, dead.size() - 8), {"The savefile ends before its checksums."}},
        {"the version and a few bytes", dead.substr(0, 10), {"The savefile ends before its first section."}},
    };
    for (const damage_case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(load_file(c.bytes));
        bool known = false;
        for (const std::string &p : c.problems)
            known |= problem == p;
        EXPECT_TRUE(known) << problem;
    }
    ASSERT_TRUE(load_file(dead + "trailing bytes are never read"));
}

// Cut anywhere, the stream fails without a read outside what the file held (each load
// over what the one before left, which is as good a start for that).
TEST_F(OlderSavefile, EveryCutFails)
{
    character();
    p_ptr->is_dead = true;
    const std::string dead = old_stream_of(sections_of(saved_blocks()));
    tt->check_on_fresh = false; // hundreds of loads: the screen is not what is tested here
    RecordProperty("bytes", static_cast<int>(dead.size()));
    for (std::size_t cut = 0; cut + 1 < dead.size(); cut += 10) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(load_file(dead.substr(0, cut), false));
    }
}

TEST_F(OlderSavefile, CountsAndSizesThatCannotBe)
{
    character();
    p_ptr->is_dead = true;
    std::vector<save_section> sections = sections_of(saved_blocks());
    // A history of four billion entries: the stream runs out at once.
    sections.back().payload = std::string("\x00\x00\x00\xf0", 4);
    EXPECT_FALSE(load_file(old_stream_of(sections)));
    EXPECT_EQ(problem, "The savefile ends inside section history.");

    // A file above the bound is refused before it is read.
    restart();
    dir.write("Hero", std::string("\x03\x00\x0e\x00", 4));
    std::filesystem::resize_file(dir.file("Hero"), old_format::MAX_SIZE + 1);
    tt->gap();
    tt->key(KEY_ESCAPE);
    EXPECT_FALSE(old_load());
    EXPECT_EQ(rtrim(tt->wanted_row_text(3)), "The savefile is too large.");

    // A race past the table.
    character();
    p_ptr->is_dead = true;
    p_ptr->race = static_cast<byte>(z_info->p_max);
    const int races = z_info->p_max;
    EXPECT_FALSE(load_file(old_stream_of(sections_of(saved_blocks()))));
    EXPECT_EQ(problem, "Invalid player race (" + std::to_string(races) + ").");
}

// The strongest check: a living game with a level, objects and monsters, saved as blocks,
// turned into its older form, read back and saved again, gives the same bytes.
TEST_F(OlderSavefile, AWholeGameReadsBackToTheSameBlocks)
{
    character();
    world();
    op_ptr->opt[OPT_adult_randarts] = true;
    inventory[0].pseudo = 105; // stored raised by 100, as the older format may hold it
    const std::string blocks = saved_blocks();
    inventory[0].pseudo = 5;
    const std::string expected = saved_blocks();

    ASSERT_TRUE(load_file(old_stream_of(sections_of(blocks)))) << problem;
    EXPECT_EQ(inventory[0].pseudo, 5);
    EXPECT_EQ(p_ptr->social_class_birth, 40) << "from the social class, as the first layout has none";
    EXPECT_EQ(r_info[z_info->r_max - 1].max_num, 0);
    EXPECT_TRUE(character_dungeon);
    EXPECT_EQ(mon_cnt, 1);
    EXPECT_EQ(saved_blocks(), expected);
}

} // namespace
