// The file layer on real temporary files: line input rules, block input and output,
// paths, file ages and the directory listing.
#include "core/file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/dir_list.h"
#include "support/fatal_hooks.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// Every line file_getl gives for the bytes, with a buffer of the given size.
static std::vector<std::string> read_lines(const temp_dir &dir, const std::string &bytes, std::size_t size)
{
    // The bytes go to a real file, so the line rules are tested through file_open and file_getl
    // together.
    std::string path = dir.write("lines.txt", bytes);
    file_handle *f = file_open(path.c_str(), MODE_READ, -1);
    EXPECT_NE(f, nullptr);
    std::vector<std::string> lines;
    // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used in one that returns a
    // value, so a failed open has to leave here.
    if (!f) return lines;
    // Filled with 'x' so that the check after the loop means something: for an empty file, buf[0]
    // becomes '\0' only if file_getl writes it.
    std::vector<char> buf(size, 'x');
    while (file_getl(f, buf.data(), size))
        lines.emplace_back(buf.data());
    EXPECT_EQ(buf[0], '\0') << "the buffer is terminated at the end too";
    EXPECT_TRUE(file_close(f));
    return lines;
}

// Runs a table of inputs through read_lines. Tabs fill up to the next multiple of four: "abc" gets
// one space and "abcd" gets four.
TEST(FileGetl, LineRules)
{
    using lines = std::vector<std::string>;
    // The size counts the terminator, so 8 leaves room for seven characters. With "abcde" a tab
    // would reach column 8, so the line ends before it and "x" starts the next. A line of exactly
    // seven characters is returned before its line end is read, which then gives an empty line of
    // its own. The literal with bytes outside 32-126 is split because a hex escape would otherwise
    // take in the letter after it.
    struct getl_case {
        const char *what;
        std::string bytes;
        std::size_t size;
        lines want;
    } cases[] = {
        {"LF, CR LF and lone CR", "a\r\nb\rc\n", 1024, {"a", "b", "c"}},
        {"several CRs count as one", "a\r\r\rb\n", 1024, {"a", "b"}},
        {"empty lines", "\n\nx\n", 1024, {"", "", "x"}},
        {"last line without an end", "one\ntwo", 1024, {"one", "two"}},
        {"CR at the very end", "one\r", 1024, {"one"}},
        {"tab after three characters", "abc\tx\n", 1024, {"abc x"}},
        {"tab after four characters", "abcd\tx\n", 1024, {"abcd    x"}},
        {"tab at the start", "\tx\n", 1024, {"    x"}},
        {"tab that would reach the buffer's end", "abcde\tx\n", 8, {"abcde", "x"}},
        {"bytes outside 32-126",
         std::string("a\x7f"
                     "b\xc8"
                     "c\x01\n",
                     7),
         1024,
         {"a?b?c?"}},
        {"long line split to the buffer",
         std::string(20, 'z') + "\n",
         8,
         {std::string(7, 'z'), std::string(7, 'z'), std::string(6, 'z')}},
        {"line of exactly size - 1", "abcdefg\nh\n", 8, {"abcdefg", "", "h"}},
        {"empty file", "", 1024, {}},
    };
    for (const getl_case &c : cases) {
        // A fresh directory for each case, removed before the next one.
        temp_dir dir;
        EXPECT_EQ(read_lines(dir, c.bytes, c.size), c.want) << c.what;
    }
}

TEST(FileGetl, TinyBufferIsRefused)
{
    temp_dir dir;
    std::string path = dir.write("x.txt", "abc\n");
    file_handle *f = file_open(path.c_str(), MODE_READ, -1);
    ASSERT_NE(f, nullptr);
    char buf[1];
    // One byte has room for the terminator alone, so no line could ever make progress. The failed
    // check arrives as an exception, and the handle is still open afterwards.
    EXPECT_THROW(file_getl(f, buf, 1), check_failed_error);
    file_close(f);
}

TEST(FileOpen, ModesAndMissingFiles)
{
    temp_dir dir;
    std::string path = dir.file("out.txt");
    // Modes 3 and -1 are refused without creating the file; otherwise the read of a missing file
    // below would succeed.
    EXPECT_EQ(file_open(path.c_str(), 3, FTYPE_TEXT), nullptr);
    EXPECT_EQ(file_open(path.c_str(), -1, FTYPE_TEXT), nullptr);
    EXPECT_EQ(file_open(path.c_str(), MODE_READ, -1), nullptr) << "reading needs an existing file";
    // Regression: a directory opened for reading as an empty file on POSIX systems only.
    EXPECT_EQ(file_open(dir.path().c_str(), MODE_READ, -1), nullptr);

    file_handle *f = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->path, path.c_str());
    EXPECT_TRUE(file_put(f, "first "));
    EXPECT_TRUE(file_putf(f, "%d-%s", 42, "x"));
    EXPECT_EQ(dir.read("out.txt"), "first 42-x") << "writes reach the file before it is closed";
    EXPECT_TRUE(file_close(f));

    // Append keeps the ten characters already there and adds to their end.
    f = file_open(path.c_str(), MODE_APPEND, FTYPE_TEXT);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(file_writec(f, '!'));
    EXPECT_TRUE(file_close(f));
    EXPECT_EQ(dir.read("out.txt"), "first 42-x!");

    // Nothing is written this time: opening in write mode is enough to empty the file.
    f = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(file_close(f));
    EXPECT_EQ(dir.read("out.txt"), "") << "write mode truncates";
}

TEST(FileOpen, PutfWritesAtMost1023Characters)
{
    temp_dir dir;
    std::string path = dir.file("long.txt");
    file_handle *f = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
    ASSERT_NE(f, nullptr);
    std::string text(1500, 'q');
    // The text is cut to 1023 characters, yet the call still reports success.
    EXPECT_TRUE(file_putf(f, "%s", text.c_str()));
    file_close(f);
    EXPECT_EQ(dir.read("long.txt"), std::string(1023, 'q'));
}

TEST(FileBlocks, ReadAndWriteAcrossChunks)
{
    temp_dir dir;
    // 40000 bytes are two blocks of 16384 and a remainder of 7232, so both full and short chunks
    // occur.
    std::string data(40000, '\0');
    // i * 7 alone repeats every 256 bytes, which would make all blocks of 16384 look alike. The
    // slow i / 300 term makes them differ, so a chunk that is lost, doubled or swapped shows up.
    // All byte values occur, zero and the line ends among them.
    for (std::size_t i = 0; i < data.size(); i++)
        data[i] = static_cast<char>(i * 7 + i / 300);
    std::string path = dir.file("block.raw");

    file_handle *f = file_open(path.c_str(), MODE_WRITE, FTYPE_RAW);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(file_write(f, data.data(), data.size()));
    // An empty write succeeds and adds nothing, as the comparison after it shows.
    EXPECT_TRUE(file_write(f, data.data(), 0));
    EXPECT_TRUE(file_close(f));
    EXPECT_EQ(dir.read("block.raw"), data);

    std::vector<char> buf(50000);
    f = file_open(path.c_str(), MODE_READ, -1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(file_read(f, buf.data(), 40000), 40000);
    EXPECT_EQ(std::string(buf.data(), 40000), data);
    // The end of the file gives a count of 0, not an error.
    EXPECT_EQ(file_read(f, buf.data(), 100), 0) << "nothing left";

    // A request larger than the file stops at the short chunk.
    ASSERT_TRUE(file_seek(f, 0));
    EXPECT_EQ(file_read(f, buf.data(), 50000), 40000);
    // Two bytes remain after offset 39998, so a request for 32768 returns 2.
    ASSERT_TRUE(file_seek(f, 39998));
    EXPECT_EQ(file_read(f, buf.data(), 16384 * 2), 2);

    ASSERT_TRUE(file_seek(f, 5));
    byte b = 0;
    EXPECT_TRUE(file_readc(f, &b));
    EXPECT_EQ(b, static_cast<byte>(data[5]));
    // Seeking to the very end is allowed; it is the read from there that fails.
    ASSERT_TRUE(file_seek(f, 40000));
    EXPECT_FALSE(file_readc(f, &b));
    EXPECT_TRUE(file_close(f));
}

TEST(Paths, PathBuild)
{
    const std::string sep = PATH_SEP;
    // Kept in a variable of its own because the table stores its c_str().
    std::string rooted = sep + "abs";
    // An empty or null part adds no separator, and a leaf that starts with one replaces the base.
    // The result is the uncut length: "lib" and "news.txt" need 3 + 1 + 8 = 12, though a buffer of
    // 7 holds just six characters and the terminator. A whole of 0 means that nothing was cut and
    // the length is that of want.
    struct build_case {
        const char *base;
        const char *leaf;
        std::size_t size;
        std::string want;
        std::size_t whole = 0; // the uncut length, when the path is cut
    } cases[] = {
        {"lib", "news.txt", 64, "lib" + sep + "news.txt"},
        {"lib", "", 64, "lib"},
        {"lib", nullptr, 64, "lib"},
        {"", "", 64, ""},
        {nullptr, nullptr, 64, ""},
        {"", "news.txt", 64, "news.txt"},
        {nullptr, "news.txt", 64, "news.txt"},
        {"lib", rooted.c_str(), 64, rooted},
        {"lib", "news.txt", 7, "lib" + sep + "ne", 12}, // cut and terminated
        {"library", "x", 4, "lib", 9},
        {"library", "", 4, "lib", 7},
        {nullptr, "library", 4, "lib", 7},
    };
    for (const build_case &c : cases) {
        char buf[64];
        // With 'x' everywhere, a missing terminator cannot pass for a short result.
        std::fill(std::begin(buf), std::end(buf), 'x');
        std::size_t len = path_build(buf, c.size, c.base, c.leaf);
        EXPECT_EQ(std::string(buf), c.want)
            << (c.base ? c.base : "(null)") << " + " << (c.leaf ? c.leaf : "(null)");
        // The whole path's length, so a caller can tell a cut path from a whole one.
        EXPECT_EQ(len, c.whole ? c.whole : c.want.size());
    }
}

TEST(Paths, ExistsNewerDeleteMove)
{
    temp_dir dir;
    std::string a = dir.write("a.txt", "a");
    std::string b = dir.write("b.txt", "b");
    std::string missing = dir.file("missing.txt");

    // The times are set by hand, so the outcome does not hang on how finely the file system
    // records them.
    auto now = fs::last_write_time(a);
    fs::last_write_time(b, now);
    EXPECT_TRUE(file_newer(a.c_str(), b.c_str())) << "equal times count as newer";
    fs::last_write_time(b, now + std::chrono::hours(1));
    EXPECT_FALSE(file_newer(a.c_str(), b.c_str()));
    EXPECT_TRUE(file_newer(b.c_str(), a.c_str()));
    // A file that exists is newer than a missing one, and a missing one is not newer than a file
    // that exists.
    EXPECT_TRUE(file_newer(a.c_str(), missing.c_str()));
    EXPECT_FALSE(file_newer(missing.c_str(), a.c_str()));

    EXPECT_TRUE(file_exists(a.c_str()));
    EXPECT_TRUE(file_exists(dir.path().c_str()));
    EXPECT_FALSE(file_exists(missing.c_str()));

    std::string moved = dir.file("moved.txt");
    EXPECT_TRUE(file_move(a.c_str(), moved.c_str()));
    EXPECT_FALSE(file_exists(a.c_str()));
    EXPECT_EQ(dir.read("moved.txt"), "a");
    // The name a.txt is free after the move above, so it is the missing source that makes this
    // fail.
    EXPECT_FALSE(file_move(missing.c_str(), a.c_str()));

    EXPECT_TRUE(file_delete(moved.c_str()));
    EXPECT_FALSE(file_exists(moved.c_str()));
    // Deleting a name that is already gone reports failure.
    EXPECT_FALSE(file_delete(moved.c_str()));
}

TEST(Paths, ReplaceIsOneStep)
{
    temp_dir dir;
    std::string target = dir.write("game", "old");
    std::string fresh = dir.write("game.new", "new");
    EXPECT_TRUE(file_replace(fresh.c_str(), target.c_str())) << "over an existing file";
    EXPECT_EQ(dir.read("game"), "new");
    EXPECT_FALSE(file_exists(fresh.c_str()));

    std::string other = dir.write("other.new", "other");
    EXPECT_TRUE(file_replace(other.c_str(), dir.file("absent").c_str())) << "where no file was";
    EXPECT_EQ(dir.read("absent"), "other");

    // With no source the call has to fail before it touches the target.
    EXPECT_FALSE(file_replace(dir.file("no-such").c_str(), target.c_str()));
    EXPECT_EQ(dir.read("game"), "new") << "a failed replacement keeps the old file";
}

TEST(FileBlocks, SyncReachesTheFile)
{
    temp_dir dir;
    std::string path = dir.file("synced");
    file_handle *f = file_open(path.c_str(), MODE_WRITE, FTYPE_SAVE);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(file_write(f, "abc", 3));
    EXPECT_TRUE(file_sync(f));
    // Read back while the handle is still open, so the bytes cannot have come from the close.
    EXPECT_EQ(dir.read("synced"), "abc");
    EXPECT_TRUE(file_close(f));

    f = file_open(path.c_str(), MODE_READ, -1);
    ASSERT_NE(f, nullptr);
    std::uint64_t left = 0;
    // The count runs from the read position, not from the start: 3 at first, and 2 after one byte
    // is read.
    ASSERT_TRUE(file_bytes_left(f, &left));
    EXPECT_EQ(left, 3u);
    char b;
    ASSERT_EQ(file_read(f, &b, 1), 1);
    ASSERT_TRUE(file_bytes_left(f, &left));
    EXPECT_EQ(left, 2u);
    EXPECT_TRUE(file_close(f));
}

// Regression: names of 1024 characters or more were cut, so a write to ".../save.bak"
// made ".../save" (a cut name is another file).
TEST(Paths, NamesTooLongAreRefusedNotCut)
{
    temp_dir dir;
    // Nested directories keep each part of the name short enough for the file system.
    std::string deep = dir.path();
    // Each turn adds 101 characters, so the loop ends with between 800 and 900 unless the
    // temporary directory's own name is longer.
    while (deep.size() < 800)
        deep += PATH_SEP + std::string(100, 'd');
    // The error code form does not throw. A failure is kept in made and ends the test later, after
    // the checks that need no such directory.
    std::error_code made;
    fs::create_directories(deep, made);
    std::string cut = deep + PATH_SEP;
    // Pads with 's' to 1019 characters and adds "save", which makes 1023; the last part of the
    // name is then 122 to 222 characters long.
    cut += std::string(1023 - 4 - cut.size(), 's') + "save"; // exactly 1023 characters
    ASSERT_EQ(cut.size(), 1023u);
    // 1027 characters long, so cutting it to 1023 would give exactly the name in cut.
    const std::string whole = cut + ".bak";

    EXPECT_EQ(file_open(whole.c_str(), MODE_WRITE, FTYPE_SAVE), nullptr);
    EXPECT_EQ(file_open(whole.c_str(), MODE_APPEND, FTYPE_TEXT), nullptr);
    EXPECT_FALSE(file_exists(cut.c_str())) << "nothing was written under the cut name";
    EXPECT_FALSE(file_delete(whole.c_str()));
    EXPECT_FALSE(file_move(whole.c_str(), dir.file("moved").c_str()));
    // A refused replacement must also leave its source in place, as the read below checks.
    dir.write("fresh", "new");
    EXPECT_FALSE(file_replace(dir.file("fresh").c_str(), whole.c_str()));
    EXPECT_FALSE(file_exists(cut.c_str()));
    EXPECT_EQ(dir.read("fresh"), "new");

    // Where the system takes such long names, the 1023-character name itself still works,
    // and neither a delete nor a move reaches it through a longer name.
    if (made) return;
    file_handle *f = file_open(cut.c_str(), MODE_WRITE, FTYPE_SAVE);
    // A system that does not take names this long has nothing more to test.
    if (!f) return;
    EXPECT_TRUE(file_close(f));
    if (!file_exists(cut.c_str())) return; // Wine opens such a name but cannot find it again
    // The file cut now exists, so a delete or a move that shortened the longer name would hit it.
    EXPECT_FALSE(file_delete(whole.c_str()));
    EXPECT_FALSE(file_move(whole.c_str(), dir.file("moved").c_str()));
    // Here the long name is the destination: the source must not vanish when the move is refused.
    EXPECT_FALSE(file_move(cut.c_str(), whole.c_str()));
    EXPECT_FALSE(file_replace(cut.c_str(), whole.c_str()));
    EXPECT_TRUE(file_exists(cut.c_str()));
    EXPECT_TRUE(file_delete(cut.c_str()));
}

TEST(DirList, ListsPlainFilesOnly)
{
    temp_dir dir;
    dir.write("one.prf", "1");
    dir.write("two.txt", "2");
    fs::create_directory(dir.file("sub"));
    // The listing does not go down into directories, so neither "sub" nor this file may appear.
    dir.write("sub/hidden.txt", "3");

    dir_listing *d = my_dopen(dir.path().c_str());
    ASSERT_NE(d, nullptr);
    std::vector<std::string> names;
    char buf[64];
    while (my_dread(d, buf, sizeof buf))
        names.emplace_back(buf);
    // Reading on after the end keeps returning false.
    EXPECT_FALSE(my_dread(d, buf, sizeof buf));
    my_dclose(d);
    // The order of a directory listing is up to the file system.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"one.prf", "two.txt"}));

    d = my_dopen(dir.path().c_str());
    ASSERT_NE(d, nullptr);
    // Room for three characters and the terminator. Both files have names of seven characters, so
    // it does not matter which comes first.
    char small[4];
    ASSERT_TRUE(my_dread(d, small, sizeof small));
    EXPECT_EQ(std::string(small).size(), 3u) << "names are cut to the buffer";
    my_dclose(d);

    EXPECT_EQ(my_dopen(dir.file("no-such-dir").c_str()), nullptr);
    EXPECT_EQ(my_dopen(dir.file("one.prf").c_str()), nullptr) << "a plain file is no directory";
    // Regression: on Windows an empty name listed the current directory.
    EXPECT_EQ(my_dopen(""), nullptr);
}

TEST(ByteOrder, FlipsReverseOnLittleEndian)
{
    // The expected values differ with the machine, but the bytes in memory do not: flipped, 0x1234
    // is stored as 12 34 on either kind. That makes the flipped form fit for files shared between
    // machines.
    if (is_bigendian()) {
        EXPECT_EQ(flip_u16b(0x1234), 0x1234);
        EXPECT_EQ(flip_u32b(0x12345678u), 0x12345678u);
    } else {
        EXPECT_EQ(flip_u16b(0x1234), 0x3412);
        EXPECT_EQ(flip_u32b(0x12345678u), 0x78563412u);
    }
}
