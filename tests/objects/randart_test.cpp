// The random-artifact set: one seed makes one set and its names again, the fixed names,
// the name pool, the class quotas, and a log that cannot be written.
#include "objects/randart.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/rand.h"
#include "data/info_load.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "objects/obj_make.h"
#include "objects/obj_power.h"
#include "objects/randart_fixture.h"
#include "player/player.h"
#include "support/content.h"
#include "support/test_term.h"

// The real data files, with a terminal for the generator's messages.
class randart_set : public ::testing::Test {
protected:
    void SetUp() override
    {
        content_load loaded = load_content({"object", "artifact", "monster"});
        ASSERT_TRUE(loaded) << loaded.where;
        init_obj_power();
        op_ptr->opt[OPT_auto_more] = true;
        init_file_paths((dir.path() + "/").c_str());
        std::filesystem::create_directory(CARNVEL_DIR_USER);
    }

    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int i = 0; i < z_info->a_max; i++)
            out.emplace_back(a_name + a_info[i].name);
        return out;
    }
    static std::vector<artifact_type> records() { return {a_info, a_info + z_info->a_max}; }

    test_term tt;
    temp_dir dir;
};

TEST_F(randart_set, OneSeedOneSetAndTheSameNamesOnReload)
{
    ASSERT_EQ(randart_missing_bases(), 0);
    std::vector<artifact_type> standard = records();
    ASSERT_EQ(do_randart(12345, true), 0);
    EXPECT_FALSE(Rand_quick);
    std::vector<std::string> built = names();
    EXPECT_EQ(built[13], "of Power (The Kaldrim)");
    EXPECT_EQ(built[34], "of Zhargul");
    EXPECT_EQ(built[111], "'Thunmar'");
    EXPECT_TRUE(artifacts_acceptable());
    for (int fixed : {13, 34, 111}) {
        artifact_type was = standard[fixed];
        was.name = a_info[fixed].name; // only the name pool is new
        EXPECT_EQ(std::memcmp(&was, &a_info[fixed], sizeof was), 0) << fixed;
    }

    // A load names the saved records again: the same names, the records untouched.
    std::vector<artifact_type> saved = records();
    ASSERT_EQ(do_randart(12345, false), 0);
    EXPECT_EQ(names(), built);
    EXPECT_EQ(std::memcmp(saved.data(), a_info, saved.size() * sizeof(artifact_type)), 0);

    std::string log = dir.read("user/randart.log");
    EXPECT_NE(log.find("ARTIFACT COMPLETED"), std::string::npos);
    EXPECT_NE(log.find("Deficit amount for boots is"), std::string::npos);
}

TEST_F(randart_set, NamePoolHoldsEveryNameInOrder)
{
    do_randart(777, false);
    int n = z_info->a_max;
    // After the empty name at offset 0, the names of 1 to n - 1 in turn.
    std::size_t at = 1;
    EXPECT_EQ(a_name[0], '\0');
    for (int i = 1; i < n; i++) {
        std::string name = a_name + at;
        EXPECT_FALSE(name.empty()) << i;
        if (a_info[i].tval) {
            EXPECT_EQ(a_info[i].name, at) << i;
        }
        at += name.size() + 1;
        if (i != 13 && i != 34 && i != 111) {
            bool quoted = name.front() == '\'' && name.back() == '\'';
            std::string word = quoted ? name.substr(1, name.size() - 2) : name.substr(3);
            EXPECT_TRUE(quoted || name.starts_with("of ")) << name;
            EXPECT_GE(word.size(), 5u) << name;
            EXPECT_LE(word.size(), 9u) << name;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(word[0]))) << name;
        }
    }
    EXPECT_EQ(a_head.name_size, at);
}

TEST_F(randart_set, ASetThatCannotMeetItsQuotasKeepsTheLastPass)
{
    // Too few records above the specials to hold every class's share.
    z_info->a_max = 40;
    free_file_paths(); // no log: a thousand passes would write a large one
    do_randart(5, true);
    EXPECT_NE(tt.wanted_row_text(0).find("The random artifacts fall short of some classes of item."),
              std::string::npos)
        << tt.wanted_row_text(0);
    EXPECT_FALSE(artifacts_acceptable());
}

static int warnings = 0;

TEST_F(randart_set, AnUnwritableLogMakesTheSameSetWithOneWarning)
{
    do_randart(99, true);
    std::vector<artifact_type> written = records();
    std::vector<std::string> written_names = names();

    content_load loaded = load_content({"object", "artifact", "monster"});
    ASSERT_TRUE(loaded) << loaded.where;
    std::filesystem::remove_all(CARNVEL_DIR_USER);
    dir.write("user", "a file where the directory should be");
    warnings = 0;
    plog_aux = [](const char *) { warnings++; };
    do_randart(99, true);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(names(), written_names);
    EXPECT_EQ(std::memcmp(written.data(), a_info, written.size() * sizeof(artifact_type)), 0);
}

using randart_quotas = randart_world;

TEST_F(randart_quotas, EveryClassNeedsItsShare)
{
    test_term tt;
    op_ptr->opt[OPT_auto_more] = true;
    limits.a_max = 70;
    std::vector<artifact_type> set(70);
    a_info = set.data();
    // Above the specials: 5 of each weapon and body armour, 4 of everything else.
    int next = ART_SPECIAL_MAX;
    auto add = [&](int tval, int n) {
        for (int i = 0; i < n; i++)
            set[next++].tval = static_cast<byte>(tval);
    };
    add(TV_SWORD, 4);
    add(TV_POLEARM, 5);
    add(TV_HAFTED, 5);
    add(TV_BOW, 4);
    add(TV_HARD_ARMOR, 3);
    add(TV_DRAGON_ARMOR, 2);
    add(TV_SHIELD, 4);
    add(TV_CLOAK, 4);
    add(TV_HELM, 2);
    add(TV_CROWN, 2);
    add(TV_GLOVES, 4);
    add(TV_BOOTS, 4);
    // What never counts: diggers, lights, jewellery, and swords among the specials.
    add(TV_DIGGER, 3);
    add(TV_LIGHT, 1);
    add(TV_AMULET, 1);
    add(TV_RING, 1);
    set[1].tval = TV_SWORD;

    EXPECT_FALSE(artifacts_acceptable());
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "Restarting generation process: not enough swords");

    set[next].tval = TV_SWORD;
    EXPECT_TRUE(artifacts_acceptable());
}
