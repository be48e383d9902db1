// Saving settings into titled sections of preference files, and reading them back.
#include "ui/pref_dump.h"

#include "core/file.h"
#include "core/front_end.h"
#include "data/limits.h"
#include "data/options.h"
#include "core/memory.h"
#include "core/quark.h"
#include "objects/inscription.h"
#include "objects/object_info.h"
#include "player/player.h"
#include "support/content.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/pref_file.h"
#include "ui/window_flags.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Saves settings through prefs_save into scratch files and checks the result in two ways: by
// comparing the text, and by clearing the settings in memory and reading the file back with
// process_pref_file_aux. A section lies between a begin and an end line, each made of this
// separator and a title, and a save may replace only the section of its own title. The dump
// functions passed to prefs_save write the lines in between. The settings are globals, so the
// read-back tests must blank them before loading, or the old values would pass for loaded ones.
const std::string SEP = "#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#=#";

// Searches again one character after each match, so matches may overlap. That matters for patterns
// such as "\nY:a\n": in "\nY:a\nY:a\n" the two lines share a newline and still count as 2.
int occurrences(const std::string &text, const std::string &what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// getline drops the newline and yields nothing after a final one, so "a\n\n" gives "a" and "",
// while blank lines inside a section stay visible as empty strings.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Stands in for a real dump function: prefs_save calls it between the header and the footer, so
// its line is the eighth of the expected section.
void one_line(file_handle *f)
{
    file_put(f, "V:1:0x01:0x02:0x03:0x04\n");
}

class PrefDump : public testing::Test {
protected:
    test_term tt;
    temp_dir dir;
    // The player's own lines, which no save may change: a tab, a '%', a byte above 127
    // and a line longer than any line buffer.
    // A file's text with the line ends text mode writes on Windows read back as "\n".
    std::string text_of(const std::string &name)
    {
        std::string text = dir.read(name);
        // Removes every '\r', not just those before '\n', so a test whose own text holds a
        // carriage return must compare dir.read() instead.
        std::erase(text, '\r');
        return text;
    }
    // Each piece would show a different kind of damage: "%s %d" changes if a line is used as a
    // format string, the high bytes if they are converted, and the 1500 letters if a line is cut
    // or split.
    const std::string own = "# my settings\n\tA:%s %d\n\xC8\xE9 high\n" + std::string(1500, 'w') + "\n";
};

TEST_F(PrefDump, SavingATitleAgainReplacesItsSectionOnly)
{
    // A complete section under another title, which a save of the Colors title must leave alone.
    const std::string other = SEP + " begin Dump Macros\nA:x\n" + SEP + " end Dump Macros\n";
    const std::string path = dir.write("p.prf", own + other + "S:1:2:3\n");

    ASSERT_TRUE(prefs_save(path.c_str(), one_line, PREF_TITLE_COLORS));
    // The first save finds no Colors section and appends one; this second save has to remove that
    // one before it writes again.
    ASSERT_TRUE(prefs_save(path.c_str(), one_line, PREF_TITLE_COLORS));
    const std::string text = text_of("p.prf");

    // The 8 is the length of "S:1:2:3\n", so the prefix compared is everything that was in the
    // file before the saves.
    EXPECT_EQ(text.substr(0, own.size() + other.size() + 8), own + other + "S:1:2:3\n");
    EXPECT_EQ(occurrences(text, SEP + " begin Dump Colors"), 1);
    const std::vector<std::string> want = {
        SEP + " begin Dump Colors",
        "# *Warning!*  The lines below are an automatic dump.",
        "# Don't edit them; changes will be deleted and replaced automatically.",
        "",
        "",
        "#  Colors definitions",
        "",
        "V:1:0x01:0x02:0x03:0x04",
        "",
        "",
        "",
        "# *Warning!*  The lines above are an automatic dump.",
        "# Don't edit them; changes will be deleted and replaced automatically.",
        SEP + " end Dump Colors",
    };
    // Takes all that follows the prefix, so the comparison also fails if anything is left behind
    // the end line or if blank lines pile up from save to save.
    const std::vector<std::string> section = lines_of(text.substr(own.size() + other.size() + 8));
    EXPECT_EQ(section, want);
    // Replacing the file goes through these two neighbouring names; neither may remain after a
    // save that worked.
    EXPECT_FALSE(file_exists((path + ".new").c_str()));
    EXPECT_FALSE(file_exists((path + ".old").c_str()));
}

// Without an end line nothing tells where the section stops, and whatever follows the begin line
// may be the player's, so removal must leave it in place.
TEST_F(PrefDump, BeginWithoutEndKeepsEveryLine)
{
    const std::string broken = own + SEP + " begin Dump Colors\nV:2:1:1:1:1\n";
    const std::string path = dir.write("p.prf", broken);
    remove_old_dump(path.c_str(), PREF_TITLE_COLORS);
    // Compares the raw bytes rather than text_of(), so even a changed line ending would be
    // noticed.
    EXPECT_EQ(dir.read("p.prf"), broken);

    ASSERT_TRUE(prefs_save(path.c_str(), one_line, PREF_TITLE_COLORS));
    const std::string text = text_of("p.prf");
    EXPECT_EQ(text.substr(0, broken.size()), broken);
    // One begin line is the unfinished section, kept as it was; the other belongs to the section
    // just appended after it.
    EXPECT_EQ(occurrences(text, SEP + " begin Dump Colors"), 2);

    // A complete section before an unfinished one goes; the unfinished one stays.
    const std::string two = SEP + " begin Dump Colors\nold\n" + SEP + " end Dump Colors\nmine\n" + SEP +
                            " begin Dump Colors\ntail\n";
    dir.write("q.prf", two);
    remove_old_dump(dir.file("q.prf").c_str(), PREF_TITLE_COLORS);
    // The first three lines, begin, "old" and end, are gone; the search then meets a second begin
    // line with no end and keeps it with its tail.
    EXPECT_EQ(dir.read("q.prf"), "mine\n" + SEP + " begin Dump Colors\ntail\n");
}

// Refuses just the moves whose source ends in ".new", the step that puts the rewritten file in
// place. Other moves really happen, including one that brings the first file back. The size test
// comes first because compare() throws when its start lies beyond the string.
bool refuse_second_move(const char *from, const char *to)
{
    const std::string name = from;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0) return false;
    return file_move(from, to);
}

TEST_F(PrefDump, FailingMoveKeepsTheOriginal)
{
    const std::string original = own + SEP + " begin Dump Colors\nold\n" + SEP + " end Dump Colors\n";
    const std::string path = dir.write("p.prf", original);
    // pref_file_move is a global hook, so it is put back straight after the one call, before any
    // check; otherwise later tests would run with the refusing move.
    pref_file_move = refuse_second_move;
    remove_old_dump(path.c_str(), PREF_TITLE_COLORS);
    pref_file_move = file_move;
    EXPECT_EQ(dir.read("p.prf"), original);
    EXPECT_FALSE(file_exists((path + ".old").c_str()));
    EXPECT_FALSE(file_exists((path + ".new").c_str()));

    // The directories do not exist, so the file cannot be created, and prefs_save must report that
    // by returning false.
    EXPECT_FALSE(prefs_save(dir.file("no/such/dir/p.prf").c_str(), one_line, PREF_TITLE_COLORS));
}

TEST_F(PrefDump, OptionsAndWindowsOfExistingTerminalsOnly)
{
    // A second terminal in slot 2; its window is the one whose flags are expected in the dump.
    test_term window({.width = 40, .height = 10, .slot = 2, .activate = false});
    option_set_defaults();
    op_ptr->window_flag[2] = 1u << 12;
    const std::string path = dir.file("o.prf");
    ASSERT_TRUE(prefs_save(path.c_str(), option_dump, PREF_TITLE_OPTIONS));
    const std::string text = text_of("o.prf");

    for (int opt = 0; opt < OPT_MAX; ++opt) {
        const char *name = option_name(opt);
        if (!name) continue;
        // The newlines on both sides make the pattern match a whole line, so an option whose name
        // begins another option's name is not counted for it.
        const std::string y = std::string("\nY:") + name + "\n", x = std::string("\nX:") + name + "\n";
        const int lines = occurrences(text, y) + occurrences(text, x);
        // An option below OPT_CHEAT gets one line, Y if on or X if off; from OPT_CHEAT upward
        // nothing is written, so a preference file does not carry cheats along.
        EXPECT_EQ(lines, opt < OPT_CHEAT ? 1 : 0) << name;
    }
    EXPECT_EQ(occurrences(text, "\nW:"), 15) << "one per described flag of the one window";
    EXPECT_EQ(occurrences(text, "# Window 'Term-2', Flag 'Display item list'\nW:2:12:1\n"), 1);
    // Flags that are off are written too, with a 0, so that loading the file also clears a flag
    // set in the meantime.
    EXPECT_EQ(occurrences(text, "W:2:0:0\n"), 1);
    // Bit 13 has no description, and such bits get no line.
    EXPECT_EQ(occurrences(text, "W:2:13:"), 0);

    // Read back, the options and window flags come out the same.
    const player_other saved = *op_ptr;
    *op_ptr = player_other{};
    // The player's options were blanked just above, so a flag that is set after this call came
    // from the file.
    EXPECT_EQ(process_pref_file_aux(path.c_str()), 0);
    for (int opt = 0; opt < OPT_CHEAT; ++opt) {
        if (!option_name(opt)) continue;
        EXPECT_EQ(op_ptr->opt[opt], saved.opt[opt]) << opt;
    }
    EXPECT_EQ(op_ptr->window_flag[2], saved.window_flag[2]);
}

TEST_F(PrefDump, ObjectGlyphsReadBack)
{
    const content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    for (int k = 0; k < z_info->k_max; ++k) {
        // Attributes run from 1 to 15 and characters from 33 to 122, so none equals the 0 written
        // before reading back. Kind 16, for example, gets attribute 2 and character 49.
        k_info[k].x_attr = static_cast<byte>(1 + k % 15);
        k_info[k].x_char = static_cast<byte>(33 + k % 90);
    }
    const std::string path = dir.file("obj.prf");
    ASSERT_TRUE(prefs_save(path.c_str(), dump_objects, PREF_TITLE_OBJECTS));
    for (int k = 0; k < z_info->k_max; ++k)
        k_info[k].x_attr = k_info[k].x_char = 0;

    EXPECT_EQ(process_pref_file_aux(path.c_str()), 0);
    for (int k = 1; k < z_info->k_max; ++k) {
        // Kinds without a name are gaps in the table, and their glyphs are not expected to come
        // back.
        if (!k_info[k].name) continue;
        EXPECT_EQ(k_info[k].x_attr, 1 + k % 15) << k;
        EXPECT_EQ(k_info[k].x_char, 33 + k % 90) << k;
    }
}

TEST_F(PrefDump, MacrosAndKeymapsReadBack)
{
    ASSERT_EQ(macro_add("\x1b[A", "8"), 0);
    ASSERT_EQ(macro_add("^x:", "\x01:a\\"), 0);
    char walk[] = ";2";
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('j')] = string_make(walk);
    // A key above 127 checks that the key is handled as an unsigned value on the way out and back
    // in.
    keymap_act[KEYMAP_MODE_STANDARD][0x8A] = string_make("\x1bx");
    keymap_act[KEYMAP_MODE_ROGUE][static_cast<int>('k')] = string_make("9"); // another key set: not saved
    const std::string path = dir.file("keys.prf");
    ASSERT_TRUE(prefs_save(path.c_str(), macro_dump, PREF_TITLE_MACROS));
    // Goes into the same file as the macros under a second title, so this save must also leave the
    // first section standing.
    ASSERT_TRUE(prefs_save(path.c_str(), keymap_dump, PREF_TITLE_KEYMAPS));

    // Empties the tables before reading. The null check on the rogue 'k' at the end needs
    // keymap_act to be emptied here as well, since that entry was set above.
    macro_free();
    macro_init();
    EXPECT_EQ(process_pref_file_aux(path.c_str()), 0);
    ASSERT_EQ(macro_num, 2);
    EXPECT_STREQ(macro_pat[0], "\x1b[A");
    EXPECT_STREQ(macro_act[0], "8");
    EXPECT_STREQ(macro_pat[1], "^x:");
    // The action holds a control character, a colon and a backslash: the first and last need
    // escaping in the file, and the colon must not end the field.
    EXPECT_STREQ(macro_act[1], "\x01:a\\");
    ASSERT_NE(keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('j')], nullptr);
    EXPECT_STREQ(keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('j')], ";2");
    ASSERT_NE(keymap_act[KEYMAP_MODE_STANDARD][0x8A], nullptr);
    EXPECT_STREQ(keymap_act[KEYMAP_MODE_STANDARD][0x8A], "\x1bx");
    EXPECT_EQ(keymap_act[KEYMAP_MODE_ROGUE][static_cast<int>('k')], nullptr);
}

TEST_F(PrefDump, AutoInscriptionsReadBackWithTheOptions)
{
    const content_load loaded = load_content({"object"});
    ASSERT_TRUE(loaded) << loaded.where;
    quarks_init();
    autoinscribe_init();
    ASSERT_TRUE(add_autoinscription(2, "@q1"));
    // The colon and the "%s" must reach the file unchanged, the colon because the inscription is
    // the last field and the percent sign because the text is no format.
    ASSERT_TRUE(add_autoinscription(5, "!k:%s"));
    const std::string path = dir.file("a.prf");
    ASSERT_TRUE(prefs_save(path.c_str(), option_dump, PREF_TITLE_OPTIONS));
    EXPECT_EQ(occurrences(text_of("a.prf"), "\nB:5:!k:%s\n"), 1);

    // Starts the list afresh, so the count of 2 below comes from the file alone.
    autoinscribe_init();
    EXPECT_EQ(process_pref_file_aux(path.c_str()), 0);
    ASSERT_EQ(inscriptions_count, 2);
    EXPECT_STREQ(get_autoinscription(2), "@q1");
    EXPECT_STREQ(get_autoinscription(5), "!k:%s");

    // No line may store a kind the data files do not have.
    char none[] = "B:0:x";
    char beyond[32];
    // k_max is one past the last kind, so it is the smallest number too large, as 0 is the largest
    // too small.
    std::snprintf(beyond, sizeof beyond, "B:%d:x", z_info->k_max);
    EXPECT_EQ(process_pref_file_command(none), 1);
    EXPECT_EQ(process_pref_file_command(beyond), 1);
    EXPECT_EQ(inscriptions_count, 2);
}

} // namespace
