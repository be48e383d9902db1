// The Windows program's plain rules: its paths, the command line's savefile, the colour
// tables and the key sequences of special keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/front_end.h"
#include "platform/win/display_colors.h"
#include "platform/win/key_sequence.h"
#include "platform/win/start_paths.h"

TEST(StartPaths, IniAndLibraryBesideTheProgram)
{
    char ini[64];
    char lib[64];
    ASSERT_TRUE(ini_path_for_program("D:\\GAMES\\PLAY.EXE", ini, sizeof ini));
    ASSERT_TRUE(lib_path_for_program("D:\\GAMES\\PLAY.EXE", lib, sizeof lib));
    EXPECT_STREQ(ini, "D:\\GAMES\\PLAY.INI");
    EXPECT_STREQ(lib, "D:\\GAMES\\lib\\");

    // A path that does not fit gives nothing rather than a cut name.
    char small[12];
    EXPECT_FALSE(lib_path_for_program("D:\\GAMES\\PLAY.EXE", small, sizeof small));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(ini_path_for_program("A.B", ini, sizeof ini));
}

TEST(StartPaths, SavefileOfTheCommandLine)
{
    struct line_case {
        const char *line;
        const char *want; // null: no savefile
    } cases[] = {
        {"save1 x", "save1"},
        {"\"C:\\a b\\s 1\" x", "C:\\a b\\s 1"}, // Windows quotes a path with blanks
        {" s2", "s2"},
        {"\t s3\t", "s3"},
        {"\"unclosed name", "unclosed name"},
        {"", nullptr},
        {"   ", nullptr},
        {"\"\" x", nullptr},
        {nullptr, nullptr},
    };
    for (const line_case &c : cases) {
        char out[64] = "junk";
        const bool got = save_file_from_command_line(c.line, out, sizeof out);
        EXPECT_EQ(got, c.want != nullptr) << (c.line ? c.line : "(null)");
        EXPECT_STREQ(out, c.want ? c.want : "") << (c.line ? c.line : "(null)");
    }
    char tiny[4];
    EXPECT_FALSE(save_file_from_command_line("savefile", tiny, sizeof tiny));
}

TEST(DisplayColors, BuiltFromTheColourTable)
{
    byte table[256][4] = {};
    std::memcpy(table, carnvel_default_colors, sizeof carnvel_default_colors);
    table[200][1] = 0x12;
    table[200][2] = 0x34;
    table[200][3] = 0x56;
    table[200][0] = 9;
    win_colors_build(table);
    EXPECT_EQ(win_clr[200], 0x02000000u + 0x12 + 256u * 0x34 + 65536u * 0x56);
    EXPECT_EQ(win_clr[11], 0x0200FFFFu); // yellow: red and green
    EXPECT_EQ(win_clr[6], 0x02FF4000u);
    const byte want_pal[16] = {0, 7, 3, 12, 4, 2, 1, 6, 8, 11, 5, 14, 13, 10, 9, 6};
    for (int i = 0; i < 256; ++i) {
        const byte want = i < 16 ? want_pal[i] : 0;
        EXPECT_EQ(win_pal[i], want) << i;
        EXPECT_EQ(table[i][0], want) << i;
    }
}

TEST(KeySequence, SpecialKeysBecomeTriggers)
{
    struct key_case {
        bool control, shift, alt;
        unsigned scan;
        std::string want;
    } cases[] = {
        {false, true, false, 0x47, {31, 'S', 'x', '4', '7', 13}},         // Shift+Home
        {true, false, false, 0x49, {31, 'C', 'x', '4', '9', 13}},         // Ctrl+PgUp
        {false, false, false, 0x3B, {31, 'x', '3', 'B', 13}},             // F1
        {true, true, true, 0x48, {31, 'C', 'S', 'A', 'x', '4', '8', 13}}, // all three
    };
    for (const key_case &c : cases) {
        byte seq[KEY_SEQUENCE_MAX];
        // Bits above the scan code (extended key, previous state) do not leak in.
        const unsigned long lparam = 0xC1000001ul | (c.scan << 16);
        const std::size_t n = special_key_sequence(c.control, c.shift, c.alt, lparam, seq);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(seq), n), c.want) << std::hex << c.scan;
    }
    // The list ends in 0 and holds the page, arrow and function keys, not the letters.
    std::size_t count = 0;
    while (special_key_list[count])
        ++count;
    EXPECT_EQ(count, 2u + 15u + 24u);
    EXPECT_EQ(std::memchr(special_key_list, 'A', count), nullptr);
}
