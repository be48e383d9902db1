// Object lookups both ways: class names, kinds by class and subclass, kind names with
// their markup, and artifact names.
#include "objects/obj_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "objects/tval.h"

namespace {

// Checks lookups from text to number and back against small tables of kinds and artifacts. Entries
// keep offsets into a name_pool, and SetUp publishes the tables, the pools and their limits
// through the globals the lookups read. A kind lookup that fails reports through plog_aux, which
// log_message catches here, so the tests can compare the message as well as the result.
std::vector<std::string> logged;
void log_message(const char *text)
{
    logged.emplace_back(text);
}

// A name pool holding the texts at the offsets it hands out.
struct name_pool {
    // The leading terminator keeps offset 0 for an empty name. The first "& Arrow~", 8 characters
    // long, goes to 1 and the next name to 10.
    std::string bytes = std::string(1, '\0');
    u32b add(const std::string &text)
    {
        u32b offset = static_cast<u32b>(bytes.size());
        bytes += text;
        bytes += '\0';
        return offset;
    }
};

class Lookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kind 0 shares class and subclass with kind 1: the lookups start at 1.
        add_kind(0, "& Arrow~", TV_ARROW, 1);
        add_kind(1, "& Arrow~", TV_ARROW, 1);
        add_kind(2, "& Long Bow~", TV_BOW, 12);
        add_kind(3, "Psalms of the Tide", TV_PRAYER_BOOK, 0);
        add_kind(4, "&Flask~ of Oil", TV_FLASK, 0);
        add_artifact(0, "'Unused'");
        add_artifact(1, "of Ash");
        add_artifact(2, "'Thorn'");
        // A limit is one past the last index: five kinds are numbered 0 to 4.
        limits.k_max = 5;
        limits.a_max = 3;
        z_info = &limits;
        k_info = kinds;
        // Both name addresses are taken after the last name is added, since a growing pool can
        // move its bytes.
        k_name = kind_names.bytes.data();
        a_info = artifacts;
        a_name = artifact_names.bytes.data();
        plog_aux = log_message;
        // The log outlives the fixture, so messages from an earlier test must go.
        logged.clear();
    }
    void add_kind(int k, const std::string &name, int tval, int sval)
    {
        kinds[k].name = kind_names.add(name);
        kinds[k].tval = static_cast<byte>(tval);
        kinds[k].sval = static_cast<byte>(sval);
    }
    void add_artifact(int a, const std::string &name) { artifacts[a].name = artifact_names.add(name); }

    maxima limits{};
    object_kind kinds[5]{};
    artifact_type artifacts[3]{};
    name_pool kind_names, artifact_names;
};

} // namespace

TEST(ClassNames, BothWays)
{
    // Class names match in full but without regard to case: "SWORD" is found, while "swords" and
    // the empty name give -1. "Prayer Book" expects the plain number 86, which also pins the value
    // of the constant.
    struct class_case {
        const char *name;
        int tval;
    } cases[] = {
        {"sword", TV_SWORD},           {"SWORD", TV_SWORD}, {"swords", -1},
        {"Soft Armor", TV_SOFT_ARMOR}, {"book", TV_BOOK},   {"prayer book", TV_PRAYER_BOOK},
        {"Prayer Book", 86},           {"gold", TV_GOLD},   {"", -1},
    };
    for (const class_case &c : cases)
        EXPECT_EQ(tval_find_idx(c.name), c.tval) << c.name;
    EXPECT_STREQ(tval_find_name(TV_DIGGER), "digger");
    EXPECT_STREQ(tval_find_name(TV_PRAYER_BOOK), "prayer book");
    // A number with no class still yields printable text, so the result can go straight into a
    // message.
    EXPECT_STREQ(tval_find_name(4), "unknown");
}

TEST_F(Lookups, KindsByClassAndSubclass)
{
    EXPECT_EQ(lookup_kind(TV_ARROW, 1), 1);
    EXPECT_EQ(lookup_kind(TV_PRAYER_BOOK, 0), 3);
    EXPECT_TRUE(logged.empty());
    // A failed lookup by numbers answers 0, unlike the lookups by name, which answer -1.
    EXPECT_EQ(lookup_kind(TV_ARROW, 9), 0);
    // Stops the test when nothing was logged, because the next line reads the first entry.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "No object (arrow,9)");

    int tval = -1, sval = -1;
    EXPECT_TRUE(lookup_reverse(2, &tval, &sval));
    EXPECT_EQ(tval, TV_BOW);
    EXPECT_EQ(sval, 12);
    // Valid indices run from 1 to k_max - 1, so 0, 5 and -1 are all refused.
    EXPECT_FALSE(lookup_reverse(0, &tval, &sval));
    EXPECT_FALSE(lookup_reverse(5, &tval, &sval)) << "k_max itself";
    EXPECT_FALSE(lookup_reverse(-1, &tval, &sval));
}

TEST_F(Lookups, KindNames)
{
    struct name_case {
        int tval;
        const char *name;
        int kind; // -1 for none
    } cases[] = {
        {TV_ARROW, "Arrow~", 1},  // the article mark and its space are skipped
        {TV_BOW, "Long Bow~", 2}, // plural marks stay
        {TV_PRAYER_BOOK, "Psalms of the Tide", 3},
        {TV_FLASK, "lask~ of Oil", 4}, // the mark and any one character after it
        {TV_ARROW, "Arrow", -1},       // markup is part of the name
        {TV_ARROW, "arrow~", -1},      // names are compared with case
        {TV_BOW, "Arrow~", -1},        // a kind of another class
        {TV_ARROW, "& Arrow~", -1},
    };
    for (const name_case &c : cases) {
        // Cleared for each case, because the check below reads entry 0 and must not find the
        // message of an earlier miss.
        logged.clear();
        EXPECT_EQ(lookup_name(c.tval, c.name), c.kind) << c.name;
        // Both lookups follow the same naming rules, so a name that finds no kind has no subclass
        // either.
        EXPECT_EQ(lookup_sval(c.tval, c.name), c.kind < 0 ? -1 : kinds[c.kind].sval) << c.name;
        if (c.kind < 0) {
            ASSERT_FALSE(logged.empty()) << c.name;
            // Both calls have run by now, so the first entry is compared and the number of entries
            // is left open. This message quotes class and name, unlike the one for numbers.
            EXPECT_EQ(logged[0],
                      "No object (\"" + std::string(tval_find_name(c.tval)) + "\",\"" + c.name + "\")");
        }
    }
}

TEST_F(Lookups, ArtifactNames)
{
    EXPECT_EQ(lookup_artifact_name("of Ash"), 1);
    EXPECT_EQ(lookup_artifact_name("'Thorn'"), 2);
    // Artifact names are compared with case and in full; the quotes around 'Thorn' belong to the
    // name.
    EXPECT_EQ(lookup_artifact_name("of ash"), -1);
    EXPECT_EQ(lookup_artifact_name("'Unused'"), -1) << "artifact 0 is never looked up";
    EXPECT_TRUE(logged.empty()) << "artifact lookups are silent";
}

TEST(LookupsUnloaded, FindNothing)
{
    int tval, sval;
    EXPECT_FALSE(lookup_reverse(1, &tval, &sval));
    EXPECT_EQ(lookup_artifact_name("of Ash"), -1);
}
