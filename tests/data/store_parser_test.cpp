// The store stock file: the tables of stores 1-5, their counts and their refusals.
#include "data/store_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/file.h"
#include "data/info_parse.h"
#include "data/limits.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "support/temp_dir.h"

namespace {

// Writes small stock files to a temporary directory, reads them with init_store_txt and examines
// the resulting store array, error codes and messages. StoreFile supplies two object kinds for the
// entries to name and releases the stores after each test. The file numbers stores from 1 while
// the array starts at 0, so S:2 fills store[1]. A file is accepted only when stores 2 to 6 of its
// numbering all have full tables, which one_entry_tables helps to provide.
std::vector<std::string> shown;
void capture(const char *text)
{
    shown.emplace_back(text);
}

// A table of one entry for each of the given stores (as the file numbers them).
std::string one_entry_tables(int first, int last)
{
    std::string text;
    // Both ends are included, so 3 to 6 gives four tables.
    for (int n = first; n <= last; n++)
        text += "S:" + std::to_string(n) + ":1\nI:1:sword:Cutlass\n";
    return text;
}

class StoreFile : public testing::Test {
protected:
    void SetUp() override
    {
        limits.k_max = 3;
        kinds[1] = object_kind{};
        kinds[1].tval = TV_SWORD;
        // Offsets into names, past the lone terminator at 0: the second name starts at 11, after
        // the nine characters of "& Cutlass" and their terminator.
        kinds[1].name = 1;
        kinds[2].tval = TV_POTION;
        kinds[2].name = 11;
        z_info = &limits;
        k_info = kinds;
        k_name = names;
        plog_aux = capture;
        shown.clear();
    }
    void TearDown() override { stores_free(); }

    // Passes the text through a real file, because init_store_txt reads from a file handle. The
    // handle is closed whether or not the parser refuses the text.
    errr read(const std::string &text)
    {
        file_handle *f = file_open(dir.write("store.txt", text).c_str(), MODE_READ, -1);
        // An ASSERT cannot be used here, as it returns without a value and this method has to
        // return one.
        EXPECT_NE(f, nullptr);
        errr err = init_store_txt(f, line);
        file_close(f);
        return err;
    }

    maxima limits{};
    object_kind kinds[3]{};
    char names[32] = "\0& Cutlass\0& Potion~ of Cure";
    char line[INFO_LINE_SIZE] = {};
    temp_dir dir;
};

} // namespace

TEST_F(StoreFile, TablesOfStoresOneToFive)
{
    ASSERT_EQ(
        read("# stock\n\nS:2:3\nI:2:sword:Cutlass\nI:1:POTION:Potion~ of Cure\n" + one_entry_tables(3, 6)),
        0);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store[1].table_size, 3);
    EXPECT_EQ(store[1].table_num, 3);
    EXPECT_EQ(store[1].table[0], 1);
    EXPECT_EQ(store[1].table[1], 1);
    EXPECT_EQ(store[1].table[2], 2);
    EXPECT_EQ(store[5].table[0], 1);
    // These stores have no table in the file, yet the loop below expects them to have stock space
    // like the others.
    for (int s : {STORE_IDX_GENERAL, STORE_IDX_BLACK_MARKET, STORE_IDX_HOME}) {
        EXPECT_EQ(store[s].table, nullptr);
        EXPECT_EQ(store[s].table_size, 0);
    }
    for (int s = 0; s < MAX_STORES; s++) {
        EXPECT_EQ(store[s].stock_size, 24);
        ASSERT_NE(store[s].stock, nullptr);
        // The last of the 24 slots must be empty too, not just the first.
        EXPECT_EQ(store[s].stock[23].k_idx, 0);
        EXPECT_EQ(store[s].stock_num, 0);
    }
}

TEST_F(StoreFile, ShortTableFailsBeforeTheNextStoreAndAtTheEnd)
{
    const std::string short_table = "S:3:5\nI:4:sword:Cutlass\n";
    // A table is checked for being full at two points, on the next S line and at the end of the
    // file, and both have to give the same error.
    for (const std::string &after : {std::string("S:4:1\nI:1:sword:Cutlass\n"), std::string()}) {
        shown.clear();
        EXPECT_EQ(read(one_entry_tables(2, 2) + short_table + after), PARSE_ERROR_TOO_FEW_ENTRIES);
        // Exactly one message, so the shortage is not reported a second time at the end.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], "Store 3 has too few entries (read 4, expected 5).");
        // The index is the store's number in the file, not its place in the array, which would be
        // 2.
        EXPECT_EQ(error_idx, 3);
    }
}

TEST_F(StoreFile, Refusals)
{
    const struct {
        const char *what;
        std::string text;
        errr code;
        // Null where the case checks the code alone.
        const char *message;
    } cases[] = {
        {"entries past the announced size", "S:2:2\nI:1:sword:Cutlass\nI:2:sword:Cutlass\n",
         PARSE_ERROR_TOO_MANY_ENTRIES, nullptr},
        // Regression: a quantity near the int limit overflowed the count and wrote past the table.
        {"quantity of the largest int", "S:2:2\nI:1:sword:Cutlass\nI:2147483647:sword:Cutlass\n",
         PARSE_ERROR_TOO_MANY_ENTRIES, nullptr},
        {"store 1", "S:1:10\n", PARSE_ERROR_GENERIC, nullptr},
        {"store 7", "S:7:10\n", PARSE_ERROR_GENERIC, nullptr},
        {"no entry count", "S:2\n", PARSE_ERROR_GENERIC, nullptr},
        // Regression: the stock code draws from the table, so none may be empty.
        {"table of no entries", "S:2:0\n", PARSE_ERROR_OUT_OF_BOUNDS, nullptr},
        {"store without a table", one_entry_tables(2, 5), PARSE_ERROR_TOO_FEW_ENTRIES,
         "Store 6 has no stock table."},
        {"version line", "V:0.1.0\n", PARSE_ERROR_UNDEFINED_DIRECTIVE, nullptr},
        {"entry before any store", "I:1:sword:Cutlass\n", PARSE_ERROR_GENERIC, nullptr},
        {"quantity not a number", "S:2:1\nI:x:sword:Cutlass\n", PARSE_ERROR_GENERIC, nullptr},
        {"no kind", "S:2:1\nI:1:sword\n", PARSE_ERROR_MISSING_COLON, nullptr},
        {"empty kind", "S:2:1\nI:1:sword:\n", PARSE_ERROR_MISSING_FIELD, nullptr},
        {"unknown class", "S:2:1\nI:1:spoon:Cutlass\n", PARSE_ERROR_UNRECOGNISED_TVAL, nullptr},
        {"kind name in other case", "S:2:1\nI:1:sword:cutlass\n", PARSE_ERROR_UNRECOGNISED_SVAL,
         "No object (\"sword\",\"cutlass\")"},
        {"no colon", "S2:1\n", PARSE_ERROR_MISSING_COLON, nullptr},
        {"line too long for the buffer", "#" + std::string(INFO_LINE_SIZE, 'x') + "\n",
         PARSE_ERROR_TOO_MANY_ENTRIES, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        EXPECT_EQ(read(c.text), c.code);
        if (c.message) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0], c.message);
        }
    }

    // An overflowing line adds nothing.
    read("S:2:2\nI:1:sword:Cutlass\nI:2:POTION:Potion~ of Cure\n");
    // One entry is in place and the second line asks for two more, which makes 3 in a table of 2.
    // The line is refused as a whole instead of filling the one free place, so the count stays 1
    // and the next entry 0.
    EXPECT_EQ(store[1].table_num, 1);
    EXPECT_EQ(store[1].table[1], 0);
}
