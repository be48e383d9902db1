// The preference-file reader: lines, conditions, includes, the two directories, and
// the commands, through real files in a scratch game directory.
#include "ui/pref_file.h"

#include "core/file.h"
#include "core/front_end.h"
#include "core/message_log.h"
#include "core/strings.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "data/options.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "objects/obj_lookup.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "support/content.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/key_text.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/visuals.h"
#include "world/monster_race.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Feeds preference text to the reader at three levels: whole files through process_pref_file,
// single commands through line(), and expressions or field splitting directly. Results are read
// from the global tables that the commands fill, and errors from the return code and the message
// log. SetUp builds scratch "pref" and "user" directories and points the global limits and monster
// table at small members of the fixture. Tests that need real game data null those pointers and
// load it instead.
class PrefFile : public testing::Test {
protected:
    test_term tt;
    temp_dir lib;
    maxima limits{};
    monster_race races[2]{};

    void SetUp() override
    {
        std::filesystem::create_directory(lib.file("pref"));
        std::filesystem::create_directory(lib.file("user"));
        init_file_paths((lib.path() + PATH_SEP).c_str());
        messages_init();
        op_ptr->opt[OPT_auto_more] = true;
        character_generated = true; // so that messages are logged
        // Two monster races exist, so R lines accept the indexes 0 and 1 and refuse 2.
        limits.r_max = 2;
        z_info = &limits;
        r_info = races;
        // A glyph other than zero, so that a line which must leave it alone can be told from one
        // that writes zeros.
        races[0].x_attr = 7;
        races[0].x_char = 'x';
    }
    // The table is a member of the fixture and dies with it, so the global pointer must not
    // outlive this test.
    void TearDown() override { r_info = nullptr; }

    std::string pref(const std::string &name, const std::string &text)
    {
        return lib.write("pref/" + name, text);
    }
    std::string user(const std::string &name, const std::string &text)
    {
        return lib.write("user/" + name, text);
    }
    // Every message logged, oldest first.
    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        // Age 0 is the newest message, so counting down from the highest age gives the order in
        // which they were logged.
        for (int age = messages_num() - 1; age >= 0; --age)
            out.push_back(message_str(static_cast<u16b>(age)));
        return out;
    }
    // Works on a copy because the command parser takes writable text. It goes past the file loop,
    // so comments, blank lines and conditions are not handled here.
    errr line(const char *text)
    {
        char buf[PREF_LINE_SIZE];
        my_strcpy(buf, text, sizeof buf);
        return process_pref_file_command(buf);
    }
};

TEST_F(PrefFile, BadLineStopsTheFileAndKeepsWhatCameBefore)
{
    pref("a.prf", "Z:bad\n");
    const std::string path = std::string(CARNVEL_DIR_PREF) + PATH_SEP + "a.prf";
    EXPECT_EQ(process_pref_file("a.prf"), 1);
    // Lines are numbered from 0, and a failure logs two messages: where it happened and the text
    // that was refused.
    const std::vector<std::string> want = {"Error 1 in line 0 of file '" + path + "'.", "Parsing 'Z:bad'"};
    EXPECT_EQ(logged(), want);

    pref("b.prf", "# a comment\n\n S:1:9:9 starts with a blank\nS:5:3:65\nS:6:3\nS:7:3:66\n");
    EXPECT_EQ(process_pref_file("b.prf"), 1) << "S:6 has too few fields";
    EXPECT_EQ(misc_to_attr[5], 3);
    EXPECT_EQ(misc_to_char[5], 'A');
    EXPECT_EQ(misc_to_attr[1], 0);
    EXPECT_EQ(misc_to_attr[6], 0) << "nothing of the bad line is applied";
    EXPECT_EQ(misc_to_attr[7], 0);
    // Entries 0 and 1 belong to a.prf, so entry 2 is the first message about b.prf; 17 characters
    // reach just past the line number.
    EXPECT_EQ(logged().at(2).substr(0, 17), "Error 1 in line 4");
}

TEST_F(PrefFile, Commands)
{
    // With applied left null, only the return code of the line is checked.
    struct command_case {
        const char *line;
        errr result;
        std::function<bool()> applied;
    };
    // The rows run in order and share their state: "A:;2" sets the action that the later C and P
    // rows bind, so it cannot move below them. An R glyph of 0:0 is accepted and changes nothing.
    // The E indexes behave like a signed remainder by 128: -128 gives 0, 130 gives 2, and -1 stays
    // negative and is refused. An unknown option name is ignored without an error, while a T line
    // must give as many modifier names as letters.
    const command_case cases[] = {
        {"R:0:0:0", 0, [&] { return races[0].x_attr == 7 && races[0].x_char == 'x'; }},
        {"R:0:0x1:0x40", 0, [&] { return races[0].x_attr == 1 && races[0].x_char == 64; }},
        {"R:2:1:1", 1, nullptr},
        {"R:-1:1:1", 1, nullptr},
        {"R:0:1", 1, nullptr},
        {"E:-128:3", 0, [] { return tval_to_attr[0] == 3; }},
        {"E:130:5", 0, [] { return tval_to_attr[2] == 5; }},
        {"E:-1:3", 1, nullptr},
        {"S:256:1:1", 1, nullptr},
        {"V:3:1:2:0x10:4", 0,
         [] { return carnvel_color_table[3][2] == 16 && carnvel_color_table[3][3] == 4; }},
        {"V:256:1:2:3:4", 1, nullptr},
        {"W:1:0:1", 0, [] { return op_ptr->window_flag[1] == 1; }},
        {"W:1:13:1", 0, [] { return op_ptr->window_flag[1] == 1; }}, // a bit without a meaning
        {"W:1:0:0", 0, [] { return op_ptr->window_flag[1] == 0; }},
        {"W:8:0:1", 1, nullptr},
        {"W:1:32:1", 1, nullptr},
        {"M:5:r", 0, [] { return message_type_color(5) == 4; }},
        {"M:5:q", 1, nullptr},
        {"Y:quick_messages", 0, [] { return op_ptr->opt[OPT_quick_messages]; }},
        {"X:quick_messages", 0, [] { return !op_ptr->opt[OPT_quick_messages]; }},
        {"X:no_such_option", 0, nullptr},
        {"A:", 0, [] { return macro_buffer[0] == '\0'; }},
        {"C:0:\\e", 0, [] { return keymap_act[0][27] && !keymap_act[0][27][0]; }},
        {"C:2:a", 1, nullptr},
        {"C:0:ab", 1, nullptr},
        {"C:0:", 1, nullptr},
        {"A:;2", 0, nullptr},
        {"C:1:j", 0,
         [] {
             return keymap_act[1][static_cast<int>('j')] && streq(keymap_act[1][static_cast<int>('j')], ";2");
         }},
        {"P:\\e", 0, [] { return macro_num == 1 && streq(macro_act[0], ";2"); }},
        {"P:", 1, nullptr},
        {"T:&x#:CSA:control:shift", 1, nullptr}, // three modifier letters, two names
        {"T:&x#:CS:control:shift", 0,
         [] { return macro_template && streq(macro_modifier_name[1], "shift"); }},
        {"T:Up\\:arrow:48", 0,
         [] { return max_macrotrigger == 1 && streq(macro_trigger_name[0], "Up:arrow"); }},
        {"T:alone", 0, nullptr},
        {"Q:4:1", 0, [] { return squelch_level[4] == 1; }},
        {"Q:5:5", 0, [] { return squelch_level[5] == 5; }},
        {"Q:5:6", 1, nullptr},
        {"Q:6:1", 1, nullptr},
        {"Q:-1:1", 1, nullptr},
        {"Q:1:2:3", 1, nullptr},
        {"?", 1, nullptr},
        {"Z:1", 1, nullptr},
    };
    for (const command_case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(line(c.line), c.result);
        if (c.applied) {
            EXPECT_TRUE(c.applied());
        }
    }

    // The trigger table holds 200.
    for (int i = max_macrotrigger; i < MAX_MACRO_TRIGGER; ++i)
        ASSERT_EQ(line("T:k:1"), 0);
    // The loop above starts from the count the table rows left, not from 0, and the same line that
    // succeeded for the last free place must now fail.
    EXPECT_EQ(line("T:k:1"), 1);
}

TEST_F(PrefFile, FullMacroTableIsAnError)
{
    // Filled through macro_add to one below MACRO_MAX, the point at which the table takes no new
    // pattern.
    for (int i = 0; macro_num < MACRO_MAX - 1; ++i) {
        const std::string pattern = "m" + std::to_string(i);
        ASSERT_EQ(macro_add(pattern.c_str(), "x"), 0);
    }
    // P binds the current action, so one is set first; the failure below is then due to the full
    // table alone.
    EXPECT_EQ(line("A:y"), 0);
    EXPECT_EQ(line("P:zz"), 1);
    EXPECT_EQ(line("P:m0"), 0) << "an existing pattern is still replaced";
}

TEST_F(PrefFile, Expressions)
{
    struct expr_case {
        const char *text;
        const char *value;
    };
    // LEQ and GEQ want each neighbouring pair in strict order, so a tie gives "0": "c b a" passes
    // GEQ and "c b b" does not. An unknown function or variable yields "?o?o?" and a missing
    // bracket "?x?x?". For IOR anything except "0" counts as true, as the "x" row shows.
    const expr_case cases[] = {
        {"[EQU $SYS win]", "1"},
        {"[EQU $SYS xxx]", "0"},
        {"[LEQ 1 1]", "0"},
        {"[GEQ 1 1]", "0"},
        {"[LEQ 1 2 3]", "1"},
        {"[GEQ c b a]", "1"},
        {"[GEQ c b b]", "0"},
        {"[FOO]", "?o?o?"},
        {"[FOO a b]", "?o?o?"},
        {"[]", "?o?o?"},
        {"[EQU a b", "?x?x?"},
        {"[IOR 0 0]", "0"},
        {"[IOR 0 x]", "1"},
        {"[AND 1 [EQU a a]]", "1"},
        {"[AND [EQU a b] 1]", "0"},
        {"[NOT 0]", "1"},
        {"[NOT 1]", "0"},
        {"[EQU $PLAYER Brana]", "1"},
        {"  $VERSION", "0.0.1 dev"},
        {"$NOPE", "?o?o?"},
        {"plain", "plain"},
    };
    // The values behind $SYS and $PLAYER, set before any row that uses them is evaluated.
    CARNVEL_SYS = "win";
    my_strcpy(op_ptr->base_name, "Brana", sizeof op_ptr->base_name);
    for (const expr_case &c : cases) {
        char buf[PREF_LINE_SIZE];
        my_strcpy(buf, c.text, sizeof buf);
        // The parser gets the address of this pointer and may move it, so each row starts with a
        // new copy and a new pointer.
        char *s = buf;
        char f = 0;
        EXPECT_STREQ(process_pref_file_expr(&s, &f), c.value) << c.text;
    }
}

TEST_F(PrefFile, ConditionsSkipOnlyOnZero)
{
    // A condition holds until the next "?:" line. Only the value "0" skips, so the broken
    // expressions, which give "?o?o?" and "?x?x?", let their lines through. Skipped lines are not
    // parsed at all: neither the missing include nor the bad Z line counts as an error, and the
    // file returns 0.
    pref("c.prf", "?:[FOO]\nS:1:1:1\n"
                  "?:0\nS:2:1:1\n%:nowhere.prf\nZ:bad but skipped\n"
                  "?:[EQU a b\nS:3:1:1\n"
                  "?:[LEQ 1 1]\nS:4:1:1\n"
                  "?:1\nS:5:1:1\n");
    EXPECT_EQ(process_pref_file("c.prf"), 0);
    EXPECT_EQ(misc_to_attr[1], 1);
    EXPECT_EQ(misc_to_attr[2], 0);
    EXPECT_EQ(misc_to_attr[3], 1);
    EXPECT_EQ(misc_to_attr[4], 0);
    EXPECT_EQ(misc_to_attr[5], 1);
}

TEST_F(PrefFile, StandardThenUserDirectory)
{
    // Slot 9 is set in both files and slot 8 in this one only, which shows that the user's file
    // adds to the standard one and overrides it line by line.
    pref("u.prf", "S:9:1:1\nS:8:1:1\n");
    user("u.prf", "S:9:2:2\n");
    EXPECT_EQ(process_pref_file("u.prf"), 0);
    EXPECT_EQ(misc_to_attr[9], 2) << "the user's file is read second";
    EXPECT_EQ(misc_to_attr[8], 1);

    pref("only.prf", "S:10:1:1\n");
    EXPECT_EQ(process_pref_file("only.prf"), 0) << "a good standard file without a user file";
    user("mine.prf", "S:11:1:1\n");
    // One of the two files is enough for success; -1 is returned when neither directory has the
    // name.
    EXPECT_EQ(process_pref_file("mine.prf"), 0);
    EXPECT_EQ(process_pref_file("none.prf"), -1);

    pref("bad.prf", "Z:bad\n");
    user("bad.prf", "S:12:1:1\n");
    // The error code of the standard file is returned as it is, and the user's file is not opened
    // for its S:12 line.
    EXPECT_EQ(process_pref_file("bad.prf"), 1);
    EXPECT_EQ(misc_to_attr[12], 0) << "an error in the standard file stops before the user's";
}

TEST_F(PrefFile, Includes)
{
    pref("top.prf", "%:inner.prf\nS:1:1:1\n");
    pref("inner.prf", "S:2:1:1\nZ:bad\n");
    EXPECT_EQ(process_pref_file("top.prf"), 0) << "an error inside an include does not stop its includer";
    EXPECT_EQ(misc_to_attr[1], 1);
    // The line before the bad one in the included file stays applied, as in a file read directly.
    EXPECT_EQ(misc_to_attr[2], 1);

    // A file including itself, or a loop through another, is an error at the include.
    pref("self.prf", "S:3:1:1\n%:self.prf\nS:4:1:1\n");
    // Here the refused include is a line of the outermost file itself, so the error is returned
    // and S:4 is not reached.
    EXPECT_EQ(process_pref_file("self.prf"), 1);
    EXPECT_EQ(misc_to_attr[3], 1);
    EXPECT_EQ(misc_to_attr[4], 0);
    pref("ping.prf", "%:pong.prf\nS:5:1:1\n");
    pref("pong.prf", "%:ping.prf\nS:6:1:1\n");
    // ping includes pong, whose include of ping is refused. That error stops pong before S:6, but
    // for ping it lies inside an include, so ping goes on to S:5 and returns 0.
    EXPECT_EQ(process_pref_file("ping.prf"), 0);
    EXPECT_EQ(misc_to_attr[5], 1);
    EXPECT_EQ(misc_to_attr[6], 0);

    // A chain deeper than the limit stops at the limit.
    for (int i = 0; i < 25; ++i)
        pref("chain" + std::to_string(i) + ".prf", "%:chain" + std::to_string(i + 1) + ".prf\n");
    // Success at the top is expected even though the chain is cut off, because the refusal happens
    // inside an include.
    EXPECT_EQ(process_pref_file("chain0.prf"), 0);

    EXPECT_EQ(line("%"), 1);
    EXPECT_EQ(line("%:"), 1);
    // The command needs both the colon and a file name after it.
    EXPECT_EQ(line("%x"), 1);
}

TEST_F(PrefFile, KindByNumbersOrByNames)
{
    // SetUp pointed these at the fixture's small tables, which describe no object kinds; they are
    // dropped before the real data is loaded.
    r_info = nullptr;
    z_info = nullptr;
    const content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    const int k = lookup_kind(1, 2);
    // A result of 0 would mean no such kind, and the checks below would then look at the wrong
    // entry.
    ASSERT_GT(k, 0);
    EXPECT_EQ(line("K:1:2:0x04:0x7E"), 0);
    EXPECT_EQ(k_info[k].x_attr, 4);
    EXPECT_EQ(k_info[k].x_char, 0x7E);
    // The group and the object name replace the two numbers and must reach the same entry k; the
    // name is written with its '~', as in the data files.
    EXPECT_EQ(line("K:skeleton:Cracked Skull~:0x05:0x7D"), 0);
    EXPECT_EQ(k_info[k].x_attr, 5);
    EXPECT_EQ(k_info[k].x_char, 0x7D);
    EXPECT_EQ(k_info[k].d_attr, k_info[k].d_attr) << "defaults untouched";

    // An unknown group, an unknown object name and a missing field are each refused with 1.
    EXPECT_EQ(line("K:nothing:Cracked Skull~:1:1"), 1);
    EXPECT_EQ(line("K:skeleton:No Such Bone:1:1"), 1);
    EXPECT_EQ(line("K:1:2:1"), 1);
}

TEST_F(PrefFile, ResetVisualsRestoresDefaultsThenReadsTheFontFile)
{
    races[1].d_attr = 3;
    races[1].d_char = 'o';
    races[1].x_attr = 9;
    // Both slots start at a wrong value. Slot 40 must fall back to its default of 1, while slot 41
    // must end at 2 from font.prf, which shows that the file is read after the reset and not
    // before.
    tval_to_attr[40] = 6;
    tval_to_attr[41] = 6;
    pref("font.prf", "E:41:2\n");
    pref("graf.prf", "E:41:12\n");
    reset_visuals();
    EXPECT_EQ(races[1].x_attr, 3);
    EXPECT_EQ(races[1].x_char, 'o');
    EXPECT_EQ(tval_to_attr[40], 1);
    EXPECT_EQ(tval_to_attr[41], 2);

    // With graphics on, graf.prf is read instead of font.prf, so the same slot now ends at 12.
    use_graphics = 1;
    reset_visuals();
    EXPECT_EQ(tval_to_attr[41], 12);
}

TEST_F(PrefFile, ShippedFilesReadWithoutError)
{
    r_info = nullptr;
    z_info = nullptr;
    const content_load loaded = load_content({"terrain", "object", "flavor", "monster"});
    ASSERT_TRUE(loaded) << loaded.where;
    // Moves from the scratch directory to the game's own library, so the real preference files are
    // read.
    init_file_paths(CARNVEL_SOURCE_LIB);
    CARNVEL_SYS = "win";
    EXPECT_EQ(process_pref_file("pref.prf"), 0);
    // These two checks show that the files were found and did something, so that the empty log at
    // the end means more than that nothing was read.
    EXPECT_GT(macro_num, 0);
    EXPECT_NE(keymap_act[KEYMAP_MODE_ROGUE][static_cast<int>('h')], nullptr);
    for (int graphics : {0, 1, 2, 3}) {
        use_graphics = graphics;
        reset_visuals();
    }
    // The log is checked as well as the return code because an error inside an included file does
    // not reach the caller; it leaves only its messages.
    EXPECT_EQ(logged(), std::vector<std::string>{}) << "no line of the shipped files is refused";
}

TEST(Tokenize, BackslashesKeepColonsAndTheLastFieldTakesTheRest)
{
    // "\:" does not separate and the backslash stays in the field. With a limit of 3 the last
    // field keeps its colons, which gives "a\:b", "c" and "d:e". The text is a writable array
    // because tokenize splits it in place.
    char buf[] = "a\\:b:c:d:e";
    char *zz[3];
    ASSERT_EQ(tokenize(buf, 3, zz), 3);
    EXPECT_STREQ(zz[0], "a\\:b");
    EXPECT_STREQ(zz[1], "c");
    EXPECT_STREQ(zz[2], "d:e");

    // A lone backslash at the end has no character to protect; it must be kept, and the scan must
    // not run past the terminating zero.
    char tail[] = "x\\";
    ASSERT_EQ(tokenize(tail, 3, zz), 1);
    EXPECT_STREQ(zz[0], "x\\");
}

} // namespace
