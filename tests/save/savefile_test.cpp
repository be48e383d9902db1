// The savefile container: block framing, the two drivers over small block tables, the
// reasons a load fails, damaged files, and the safe replacement of the previous savefile.
#include "save/savefile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/memory.h"
#include "core/strings.h"
#include "game/game_state.h"
#include "player/player.h"
#include "save/save_buffer.h"
#include "support/save_bytes.h"
#include "support/temp_dir.h"
#include "ui/inkey.h"
#include "support/test_term.h"

namespace fs = std::filesystem;

// What the test blocks write and what their readers found.
static std::string alpha_out;
static std::string alpha_in;
static std::vector<u16b> counted_in;

// Each char goes out as one unsigned byte, so a character such as '\xff' is written as 255 and can
// be compared byte for byte after the load.
static void wr_alpha()
{
    for (char c : alpha_out)
        wr_byte(static_cast<byte>(c));
}

// Takes every data byte of the block.
static int rd_alpha(u32b)
{
    alpha_in.clear();
    // The loop stops at buffer_end, the end of the data proper, so an empty block takes no byte at
    // all and the filler behind the data never reaches alpha_in.
    while (buffer_pos < buffer_end)
        alpha_in += static_cast<char>(sf_get());
    return 0;
}

static void wr_turn()
{
    wr_s32b(turn);
}

// Sets the global turn straight from the block. load() zeroes turn beforehand, so a nonzero value
// afterwards can only have come from a reader.
static int rd_turn(u32b)
{
    rd_s32b(&turn);
    return 0;
}

// A count, that many u16 values and one spare byte, read the way the game's readers read
// their lists: the loop ends as soon as a read fails.
static void wr_counted()
{
    wr_u32b(2);
    wr_u16b(700);
    wr_u16b(9);
    wr_byte(1);
}

static int rd_counted(u32b)
{
    u32b n;
    rd_u32b(&n);
    counted_in.clear();
    // A failed read is still pushed before the condition sees buffer_failed, so a bad count leaves
    // one extra entry and then ends the loop. With the data of wr_counted and a count of
    // 4000000000, the list stops at three entries: 700, 9 and the failed one.
    for (u32b i = 0; i < n && !buffer_failed; i++) {
        u16b v;
        rd_u16b(&v);
        counted_in.push_back(v);
    }
    byte spare;
    rd_byte(&spare);
    return 0;
}

// A nonzero return is how a reader rejects its block. The note comes first, so the test can see on
// the screen that this reader ran.
static int rd_refuse(u32b)
{
    note("Refused.");
    return 1;
}

// The order matters as well as the names: the save writes the rows in this order, and a file with
// the same blocks in another order fails to load. The last number of a row is the version stored
// in its block header.
static const savefile_block test_blocks[] = {
    {"alpha", rd_alpha, wr_alpha, 3},
    {"misc", rd_turn, wr_turn, 1},
    {"counted", rd_counted, wr_counted, 1},
};

// The file the test table writes for alpha_out and a turn.
static std::string expected_file(const std::string &alpha, s32b game_turn)
{
    // Spelled out by hand instead of calling wr_counted, so that a mistake in the wr_ functions
    // shows up as a difference. Any change to wr_counted has to be repeated here.
    save_bytes counted;
    counted.u32(2).u16(700).u16(9).u8(1);
    return save_bytes::file_head() + save_bytes::block("alpha", 3, alpha) +
           save_bytes::block("misc", 1, save_bytes().s32(game_turn).bytes()) +
           save_bytes::block("counted", 1, counted.bytes());
}

class SavefileTest : public testing::Test {
protected:
    // The statics and the global savefile buffer outlive a test, so they are set again for each
    // one. Tests that need another alpha_out or savefile change it after this has run.
    void SetUp() override
    {
        alpha_out = "hello";
        alpha_in.clear();
        counted_in.clear();
        path = dir.file("Hero");
        my_strcpy(savefile, path.c_str(), sizeof savefile);
    }

    // Writes the bytes as the savefile and loads it with the table.
    bool load_bytes(const std::string &bytes, std::span<const savefile_block> blocks = test_blocks)
    {
        // Replaces whatever stands under "Hero", which is also the path SetUp put into savefile,
        // so the load that follows reads these bytes.
        dir.write("Hero", bytes);
        return load(blocks);
    }

    // Loads the savefile, answering the "-more-" behind an error message, which shows the
    // message to the terminal.
    bool load(std::span<const savefile_block> blocks = test_blocks)
    {
        // A turn left over from an earlier save or load would hide a reader that never ran, so it
        // starts from 0. A table whose readers leave it at 0 does not load, which is why the
        // reader in NumbersAndStringsReadBackAsWritten sets it itself.
        turn = 0;
        // shown_error reads the recorded calls, so those of an earlier load have to go first or an
        // old message could be taken for a new one.
        tt.clear_calls();
        tt.gap();
        tt.key(KEY_ESCAPE);
        return old_load(blocks);
    }

    // The error message the last load showed on the top row, or "" for none.
    std::string shown_error()
    {
        // The top row is rebuilt by laying each recorded text over 80 blanks in call order, so
        // later text covers earlier text at the same columns.
        std::string row(80, ' ');
        for (const std::string &call : tt.calls("text ")) {
            int x, y, n, attr, used = 0;
            // %n is not counted in sscanf's result, so 4 means all the numbers were read. It
            // stores where the text begins: for "text 0 0 5 1 Hello" used becomes 13, and the five
            // letters go to columns 0 to 4.
            if (std::sscanf(call.c_str(), "text %d %d %d %d %n", &x, &y, &n, &attr, &used) < 4 || y != 0)
                continue;
            row.replace(static_cast<std::size_t>(x), static_cast<std::size_t>(n), call.substr(used));
        }
        std::size_t at = row.find("Error (");
        if (at == std::string::npos) return "";
        // Without a " -more-" on the row, find gives npos, and the huge length that results makes
        // substr take the rest of the row.
        return rtrim(row.substr(at, row.find(" -more-") - at));
    }

    temp_dir dir;
    std::string path;
    test_term tt;
};

TEST_F(SavefileTest, BlocksAreFramedAndPadded)
{
    // The filler brings the data up to a multiple of 4: 5 bytes need 3, 2 bytes need 2, and 8 or 0
    // need none. The last case shows that bytes are summed unsigned and that the sum does not wrap
    // at a byte, as 255 + 1 gives 256.
    struct framing_case {
        const char *what;
        std::string data;
        std::size_t filler;
        u32b sum;
    } cases[] = {
        {"5 data bytes", "abcde", 3, 'a' + 'b' + 'c' + 'd' + 'e'},
        {"8 data bytes", "abcdefgh", 0, 'a' + 'b' + 'c' + 'd' + 'e' + 'f' + 'g' + 'h'},
        {"an empty block", "", 0, 0},
        {"bytes 255 and 1", std::string("\xff\x01", 2), 2, 256},
    };
    for (const framing_case &c : cases) {
        alpha_out = c.data;
        turn = 77;
        ASSERT_TRUE(old_save(test_blocks)) << c.what;
        std::string file = dir.read("Hero");
        EXPECT_EQ(file, expected_file(c.data, 77)) << c.what;
        // The first block: header, data, filler, then the next block's name.
        std::string first = file.substr(8, SAVEFILE_HEAD_SIZE + c.data.size() + c.filler + 4);
        // The block header starts with a name field of 16 bytes, here 5 letters and 11 NULs. The
        // version follows at offset 16, the data size at 20 and the sum at 24.
        EXPECT_EQ(first.substr(0, 16), std::string("alpha").append(11, '\0')) << c.what;
        // The stored size is that of the data alone, 5 for "abcde" and not 8, which is how a
        // reader can tell data from filler.
        EXPECT_EQ(first.substr(20, 4), save_bytes().u32(static_cast<u32b>(c.data.size())).bytes()) << c.what;
        EXPECT_EQ(first.substr(24, 4), save_bytes().u32(c.sum).bytes()) << c.what;
        EXPECT_EQ(first.substr(SAVEFILE_HEAD_SIZE + c.data.size(), c.filler), std::string(c.filler, 'x'))
            << c.what;
        EXPECT_EQ(first.substr(SAVEFILE_HEAD_SIZE + c.data.size() + c.filler), "misc") << c.what;

        ASSERT_TRUE(load()) << c.what;
        EXPECT_EQ(alpha_in, c.data) << c.what << ": the filler is not data";
        EXPECT_EQ(turn, 77);
        EXPECT_EQ(counted_in, (std::vector<u16b>{700, 9}));
    }
}

TEST_F(SavefileTest, NumbersAndStringsReadBackAsWritten)
{
    static constexpr auto write = [] {
        wr_s16b(-2);
        wr_u16b(0xBEEF);
        wr_s32b(-100000);
        wr_u32b(0xDEADBEEF);
        wr_string(std::string(100, 'q').c_str());
        wr_string("next");
        // The byte values repeat every 256, so the last one, for i = 2999, is 183. The reader
        // skips 2999 bytes and checks that one, which fails if any byte was lost or doubled on the
        // way.
        for (int i = 0; i < 3000; i++) // past the first steps of the growing buffer
            wr_byte(static_cast<byte>(i));
    };
    static constexpr auto read = [](u32b version) {
        EXPECT_EQ(version, 9u);
        s16b a;
        u16b b;
        s32b c;
        u32b d;
        rd_s16b(&a);
        rd_u16b(&b);
        rd_s32b(&c);
        rd_u32b(&d);
        EXPECT_EQ(a, -2);
        EXPECT_EQ(b, 0xBEEF);
        EXPECT_EQ(c, -100000);
        EXPECT_EQ(d, 0xDEADBEEFu);
        char buf[80];
        std::fill(std::begin(buf), std::end(buf), '#');
        rd_string(buf, sizeof buf);
        EXPECT_EQ(std::string(buf), std::string(79, 'q')) << "cut to max - 1 and terminated";
        rd_string(buf, sizeof buf);
        EXPECT_EQ(std::string(buf), "next") << "the rest of the long string was consumed";
        strip_bytes(2999);
        byte last;
        rd_byte(&last);
        EXPECT_EQ(last, static_cast<byte>(2999));
        // Reading exactly up to the last data byte is not a failure; only a read beyond it is.
        EXPECT_FALSE(buffer_failed);
        turn = 1;
        return 0;
    };
    // The unary plus turns the captureless lambdas into plain function pointers for the table. A
    // lambda with a capture could not be used here.
    const savefile_block one[] = {{"numbers", +read, +write, 9}};
    ASSERT_TRUE(old_save(one));
    std::string file = dir.read("Hero");
    EXPECT_EQ(file.substr(8 + 16, 4), save_bytes().u32(9).bytes());
    // The four numbers take 2 + 2 + 4 + 4 = 12 bytes, with nothing between them to align them.
    EXPECT_EQ(file.substr(8 + SAVEFILE_HEAD_SIZE, 12),
              save_bytes().s16(-2).u16(0xBEEF).s32(-100000).u32(0xDEADBEEF).bytes());
    EXPECT_TRUE(load(one));
}

TEST_F(SavefileTest, ReadsPastTheDataGiveNothing)
{
    // The block holds five data bytes and three of filler. The variables start with values other
    // than the expected ones, so each 0 or empty string must have been stored by the failed read
    // itself.
    static constexpr auto read = [](u32b) {
        u32b v;
        rd_u32b(&v);
        EXPECT_EQ(v, 0x01020304u);
        byte b = 9;
        rd_byte(&b); // the fifth data byte
        EXPECT_EQ(b, 5);
        EXPECT_FALSE(buffer_failed);
        rd_byte(&b); // the first filler byte
        EXPECT_EQ(b, 0);
        EXPECT_TRUE(buffer_failed);
        // The failure stays set for the rest of the block, so a reader may go on with further
        // reads and gets zeros and empty strings.
        u16b w = 9;
        rd_u16b(&w);
        EXPECT_EQ(w, 0);
        char text[8] = "junk";
        rd_string(text, sizeof text);
        EXPECT_STREQ(text, "");
        return 0;
    };
    save_bytes data;
    data.u32(0x01020304).u8(5);
    const savefile_block one[] = {{"short", +read, nullptr, 1}};
    // The reader returns 0, yet the load fails, because the driver also counts a read past the
    // data as a failed block. The 83.97.118 in the message are the character codes of 'S', 'a' and
    // 'v', the first three bytes of the file.
    EXPECT_FALSE(load_bytes(save_bytes::file_head() + save_bytes::block("short", 1, data.bytes()), one));
    EXPECT_EQ(shown_error(), "Error (cannot read savefile) reading 83.97.118 savefile.");
}

TEST_F(SavefileTest, NotesRunFromRowTwoToTwentyThreeAndWrap)
{
    for (int i = 2; i <= 23; i++)
        note(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(rtrim(tt.row_text(2)), "line 2");
    EXPECT_EQ(rtrim(tt.row_text(23)), "line 23");
    note("again");
    EXPECT_EQ(rtrim(tt.row_text(2)), "again");
    EXPECT_EQ(rtrim(tt.row_text(3)), "line 3");
}

TEST_F(SavefileTest, LoadFailuresNameTheirReason)
{
    std::string good = expected_file("hello", 5);
    std::string misc_end = save_bytes::file_head() + save_bytes::block("alpha", 3, "hello") +
                           save_bytes::block("misc", 1, save_bytes().s32(5).bytes());
    // The first four bytes of the file are this tag and the next four tell the variant. The
    // variant case therefore keeps the tag and takes the good file from byte 8, while the cases
    // that change the tag take it from byte 4.
    std::string tag = "Save";
    struct reason_case {
        const char *what;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"7 bytes", good.substr(0, 7), "Error (Cannot read savefile) reading 0.0.0 savefile."},
        {"another magic", "Savf" + good.substr(4),
         "Error (Unreadable savefile (too old?)) reading 83.97.118 savefile."},
        {"an older version", std::string("\x03\x00\x0d\x00", 4) + good.substr(4),
         "Error (Unreadable savefile (too old?)) reading 3.0.13 savefile."},
        {"the older format", std::string("\x03\x00\x0e\x00", 4) + good.substr(4),
         "Error (Cannot parse savefile) reading 3.0.14 savefile."},
        {"another variant", tag + std::string("C66\0", 4) + good.substr(8),
         "Error (Savefile from different variant) reading 83.97.118 savefile."},
        {"the header alone", good.substr(0, 8), "Error (Broken savefile) reading 83.97.118 savefile."},
        {"cut after misc", misc_end, "Error (Broken savefile) reading 83.97.118 savefile."},
        {"turn 0", expected_file("hello", 0), "Error (Broken savefile) reading 83.97.118 savefile."},
    };
    for (const reason_case &c : cases) {
        EXPECT_FALSE(load_bytes(c.bytes)) << c.what;
        EXPECT_EQ(shown_error(), c.shown) << c.what;
    }

    fs::remove(path);
    EXPECT_FALSE(load());
    EXPECT_EQ(shown_error(), "Error (Cannot open savefile) reading 83.97.118 savefile.");
}

TEST_F(SavefileTest, ALivingCharacterIsAliveAndWell)
{
    ASSERT_TRUE(load_bytes(expected_file("hello", 5)));
    EXPECT_STREQ(p_ptr->died_from, "(alive and well)");
    EXPECT_EQ(turn, 5);

    my_strcpy(p_ptr->died_from, "a kobold", sizeof p_ptr->died_from);
    // No block of the test table reads hp, so the -1 is still there when the load ends. It marks
    // the character as dead, and the cause of death is then kept instead of being replaced.
    p_ptr->hp = -1;
    ASSERT_TRUE(load_bytes(expected_file("hello", 5)));
    EXPECT_STREQ(p_ptr->died_from, "a kobold");
}

TEST_F(SavefileTest, BlocksWithoutReaderOrWriterFailBothDrivers)
{
    // The game's own table until every block is built.
    bool complete = true;
    for (const savefile_block &row : savefile_blocks)
        complete = complete && row.loader && row.saver;
    if (!complete) {
        EXPECT_FALSE(old_save());
        EXPECT_FALSE(fs::exists(path));
    }

    const savefile_block no_writer[] = {{"alpha", rd_alpha, wr_alpha, 1}, {"misc", rd_turn, nullptr, 1}};
    EXPECT_FALSE(old_save(no_writer));
    EXPECT_FALSE(character_saved);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".new"));

    // Saving does not need a reader, so the file is written in full. Only the load, on reaching
    // "misc", fails.
    const savefile_block no_reader[] = {{"alpha", rd_alpha, wr_alpha, 3}, {"misc", nullptr, wr_turn, 1}};
    turn = 5;
    ASSERT_TRUE(old_save(no_reader));
    EXPECT_FALSE(load(no_reader));
    EXPECT_EQ(shown_error(), "Error (cannot read savefile) reading 83.97.118 savefile.");

    save_buffer_reset(); // notes start again at row 2
    const savefile_block refusing[] = {{"alpha", rd_refuse, wr_alpha, 3}, {"misc", rd_turn, wr_turn, 1}};
    // The saved file is read into a string before load_bytes writes it back, so the same bytes are
    // loaded with the other table.
    EXPECT_FALSE(load_bytes(dir.read("Hero"), refusing));
    EXPECT_EQ(rtrim(tt.row_text(2)), "Refused.");
}

// The largest block asked of the heap while a hook is in place.
static std::size_t largest_alloc;
// The size is noted before malloc is called, so a huge request counts even when malloc refuses it.
static void *tracking_alloc(std::size_t size)
{
    largest_alloc = std::max(largest_alloc, size);
    return std::malloc(size);
}
static void tracking_free(void *block)
{
    std::free(block);
}
static void *tracking_realloc(void *block, std::size_t size)
{
    largest_alloc = std::max(largest_alloc, size);
    return std::realloc(block, size);
}

TEST_F(SavefileTest, DamagedFilesFailWithoutReadingOutside)
{
    // The damaged files are all cut, patched or put together from this one, so the offsets below
    // hold only for "hello" and the test table. A longer alpha text would move misc_at and
    // counted_at.
    const std::string good = expected_file("hello", 5);
    const std::size_t alpha_at = 8;                                  // the first block
    const std::size_t misc_at = alpha_at + SAVEFILE_HEAD_SIZE + 8;   // "hello" and 3 filler
    const std::size_t counted_at = misc_at + SAVEFILE_HEAD_SIZE + 4; // one s32
    // Writes over as many bytes as it is given, without moving the rest, so every other offset
    // stays valid. "omega" has the length of "alpha" and leaves the NULs behind the name in place.
    auto with = [&](std::size_t at, const std::string &bytes) {
        std::string out = good;
        out.replace(at, bytes.size(), bytes);
        return out;
    };
    auto u32 = [](u32b v) { return save_bytes().u32(v).bytes(); };
    const std::string alpha_block = good.substr(alpha_at, misc_at - alpha_at);
    const std::string misc_block = good.substr(misc_at, counted_at - misc_at);
    const std::string counted_block = good.substr(counted_at);
    // The block is framed anew, with a sum that fits the changed count, so the load gets past the
    // checksum and the failure has to come from reading the list.
    auto counted_with = [&](u32b count) {
        save_bytes data;
        data.u32(count).u16(700).u16(9).u8(1);
        return save_bytes::file_head() + alpha_block + misc_block +
               save_bytes::block("counted", 1, data.bytes());
    };
    // Sizes 0xFFFFFFFF and 0xFFFFFFFD are there for the rounding to 4: in 32 bits, 0xFFFFFFFD + 3
    // wraps to 0, so a size check made after such a sum would let them through. A count of 3 fails
    // because only the spare byte is left for the third value, which needs two.
    struct damage_case {
        const char *what;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"a block header cut at 10 bytes", good.substr(0, misc_at + 10), "cannot read savefile"},
        {"byte 15 of a name not NUL", with(alpha_at + 15, "z"), "cannot read savefile"},
        {"an unknown name", with(alpha_at, "omega"), "cannot read savefile"},
        {"a size past the file's end", with(counted_at + 20, u32(1000)), "cannot read savefile"},
        {"size 0xFFFFFFFF", with(alpha_at + 20, u32(0xFFFFFFFF)), "cannot read savefile"},
        {"size 0xFFFFFFFD", with(alpha_at + 20, u32(0xFFFFFFFD)), "cannot read savefile"},
        {"a flipped data byte", with(alpha_at + SAVEFILE_HEAD_SIZE + 1, "E"), "cannot read savefile"},
        {"a block repeated", save_bytes::file_head() + alpha_block + alpha_block + misc_block + counted_block,
         "cannot read savefile"},
        {"blocks out of order", save_bytes::file_head() + misc_block + alpha_block + counted_block,
         "cannot read savefile"},
        {"a block missing", save_bytes::file_head() + alpha_block + counted_block, "Broken savefile"},
        {"a count of 4 billion", counted_with(4000000000u), "cannot read savefile"},
        {"a count one past the values", counted_with(3), "cannot read savefile"},
        {"a file cut at a block's end", good.substr(0, counted_at), "Broken savefile"},
    };
    for (const damage_case &c : cases) {
        largest_alloc = 0;
        ASSERT_TRUE(mem_set_hooks(tracking_alloc, tracking_free, tracking_realloc));
        bool loaded = load_bytes(c.bytes);
        // The hooks come off as soon as the load is over, so largest_alloc covers load_bytes and
        // nothing that the checks below do.
        ralloc_aux = nullptr;
        rnfree_aux = nullptr;
        realloc_aux = nullptr;
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_EQ(shown_error(), "Error (" + c.reason + ") reading 83.97.118 savefile.") << c.what;
        EXPECT_LE(largest_alloc, 4096u) << c.what;
        // The vector grows through operator new, which the hooks do not see, so its length is
        // checked separately.
        EXPECT_LE(counted_in.size(), 3u) << c.what;
    }
    EXPECT_TRUE(load_bytes(good)) << "the undamaged file loads";
}

TEST_F(SavefileTest, ABadSumIsNamed)
{
    std::string bad = expected_file("hello", 5);
    // Flipping the lowest bit turns 'h' into 'i', which raises the sum of the data by 1 while the
    // stored sum stays as it was.
    bad[8 + SAVEFILE_HEAD_SIZE] ^= 1;
    EXPECT_FALSE(load_bytes(bad));
    EXPECT_EQ(rtrim(tt.row_text(2)), "Bad checksum in block alpha.");
}

TEST_F(SavefileTest, ReplacementKeepsAWholeFileUnderTheName)
{
    // No previous file: written under the name, nothing left beside it.
    turn = 5;
    ASSERT_TRUE(old_save(test_blocks));
    EXPECT_TRUE(character_saved);
    EXPECT_EQ(dir.read("Hero"), expected_file("hello", 5));
    EXPECT_FALSE(fs::exists(path + ".new"));
    EXPECT_FALSE(fs::exists(path + ".old"));

    // A previous file is replaced.
    alpha_out = "second";
    ASSERT_TRUE(old_save(test_blocks));
    EXPECT_EQ(dir.read("Hero"), expected_file("second", 5));
    EXPECT_FALSE(fs::exists(path + ".new"));
    EXPECT_FALSE(fs::exists(path + ".old"));

    // ".new" a directory that cannot be removed: the save fails and the file stays.
    const std::string before = dir.read("Hero");
    // With a file inside, the directory cannot be removed by a plain remove, so the name the new
    // savefile needs stays taken.
    fs::create_directory(path + ".new");
    dir.write("Hero.new/inside", "x");
    character_saved = false;
    EXPECT_FALSE(old_save(test_blocks));
    EXPECT_FALSE(character_saved);
    EXPECT_EQ(dir.read("Hero"), before);
    // Cleared away before the next part, which checks that its own failed save leaves no ".new"
    // behind.
    fs::remove_all(path + ".new");

    // A writer that fails part-way: nothing replaced, nothing left.
    const savefile_block failing[] = {{"alpha", rd_alpha, wr_alpha, 3}, {"misc", rd_turn, nullptr, 1}};
    EXPECT_FALSE(old_save(failing));
    EXPECT_FALSE(character_saved);
    EXPECT_EQ(dir.read("Hero"), before);
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(SavefileTest, AnEmptyNameIsNotSavedAndTouchesNoFile)
{
    // From a working directory that holds someone's ".new": the empty name's ".new" would
    // be that file, deleted and written over.
    temp_dir work;
    work.write(".new", "keep");
    const fs::path was = fs::current_path();
    fs::current_path(work.path());
    savefile[0] = '\0';
    character_saved = false;
    const bool saved = old_save(test_blocks);
    std::vector<std::string> names;
    for (const fs::directory_entry &e : fs::directory_iterator(fs::current_path()))
        names.push_back(e.path().filename().string());
    // The names are collected while the temporary directory is current, and the old directory is
    // restored before the first check. An ASSERT between the two changes of directory would return
    // early and leave the later tests in a directory that is then removed.
    fs::current_path(was);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(character_saved);
    EXPECT_EQ(names, std::vector<std::string>{".new"});
    EXPECT_EQ(work.read(".new"), "keep");
}

TEST_F(SavefileTest, ANameTooLongForItsNewFileIsNotSaved)
{
    // A savefile path of 1023 characters: cut to the buffer, its ".new" would be the
    // savefile itself, deleted before the new one is written.
    fs::path deep = dir.path();
    // Each step adds 151 characters, separator included, so the loop ends 50 to 200 short of the
    // buffer size. What is left fits in one file name: with 900 characters of directories the name
    // gets 1024 - 2 - 900 = 122, and 900 + 1 + 122 is 1023.
    while (deep.string().size() < sizeof savefile - 200)
        deep /= std::string(150, 'd');
    std::error_code ec;
    fs::create_directories(deep, ec);
    if (ec) GTEST_SKIP() << "this system refuses paths this long";
    std::string long_name = (deep / std::string(sizeof savefile - 2 - deep.string().size(), 'n')).string();
    ASSERT_EQ(long_name.size(), sizeof savefile - 1);
    {
        // The inner scope closes the stream, so "previous" is on disk before the save is tried.
        std::ofstream out(long_name, std::ios::binary);
        out << "previous";
    }
    my_strcpy(savefile, long_name.c_str(), sizeof savefile);
    EXPECT_FALSE(old_save(test_blocks));
    EXPECT_FALSE(character_saved);
    std::ifstream in(long_name, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "previous");
}
