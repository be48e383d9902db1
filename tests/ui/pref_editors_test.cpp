// The macro, keymap, visual and colour editors, by scripted keys.
#include "ui/pref_editors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/front_end.h"
#include "core/message_log.h"
#include "core/term.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/character_world.h"
#include "support/temp_dir.h"
#include "ui/keymap.h"
#include "ui/macro.h"
#include "ui/options_init.h"
#include "ui/pref_file.h"

namespace {

// Runs the macro, visual and colour menus on keys queued beforehand, then checks the tables they
// changed, the newest message and the files they wrote. The queue must hold every key a command
// will ask for, ending with the Escapes that leave each menu. Gaps between keys matter as much as
// the keys, since a macro trigger ends at the first poll that finds nothing. The action being
// edited, macro_buffer, carries over from one command and menu call to the next.
class PrefEditors : public CharacterWorld {
protected:
    temp_dir lib;

    void SetUp() override
    {
        CharacterWorld::SetUp();
        character_generated = true;
        init_cmd4_c();
        macro_init();
        init_file_paths((lib.path() + "/").c_str());
        // Dumps are written into this directory and do not create it: a path through a missing one
        // ends in "Failed".
        std::filesystem::create_directories(lib.file("user"));
        std::filesystem::create_directories(lib.file("pref"));
    }
    // Each key after a poll that finds nothing, as a player types.
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
    }
    // Keys that arrive together, as a special key sends them.
    void burst(const std::string &keys)
    {
        // One gap before the whole group and none inside it, so after the first key the rest are
        // already pending.
        tt->gap();
        for (char k : keys)
            tt->key(static_cast<byte>(k));
    }
    static std::string last_message() { return message_str(0); }
};

TEST_F(PrefEditors, ATriggerIsEveryKeyPendingAfterTheFirst)
{
    burst("\x1f"
          "S_x\r");
    // This empty poll ends the trigger; the Return before it is part of the trigger and does not
    // finish the input.
    tt->gap();
    char pat[64];
    do_cmd_macro_aux(pat, sizeof pat);
    EXPECT_STREQ(pat, "\x1f"
                      "S_x\r");

    answer("q");
    tt->gap();
    do_cmd_macro_aux(pat, sizeof pat);
    EXPECT_STREQ(pat, "q");

    // Regression: a long burst ran past the trigger's buffer.
    burst(std::string(40, 'z'));
    tt->gap();
    char small[8];
    do_cmd_macro_aux(small, sizeof small);
    // Eight bytes hold seven keys and the terminating zero, so of the 40 keys sent the first 7 are
    // kept.
    EXPECT_EQ(std::string(small), std::string(7, 'z'));
}

TEST_F(PrefEditors, MacrosCreatedFoundAndRemoved)
{
    // Create "X" as "hello", then query it back into the current action.
    answer("d");
    burst("X");
    // The gap that answer() puts before 'h' closes the trigger at "X"; sent in one burst, "Xhello"
    // would all be trigger.
    answer("hello\r");
    answer("\x1b");
    do_cmd_macros();
    ASSERT_EQ(macro_find_exact("X"), 0);
    EXPECT_STREQ(macro_act[0], "hello");
    EXPECT_EQ(last_message(), "Added a macro.");

    // Cleared so that "hello" can come back only from the query of the macro table.
    macro_buffer[0] = '\0';
    answer("c");
    burst("X");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_STREQ(macro_buffer, "hello");
    EXPECT_EQ(last_message(), "Found a macro.");

    answer("c");
    burst("Y");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(last_message(), "Found no macro.");

    // Removing one never defined still says so: the trigger now stands for itself.
    answer("e");
    burst("Q");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(last_message(), "Removed a macro.");
    EXPECT_STREQ(macro_act[macro_find_exact("Q")], "Q");
}

TEST_F(PrefEditors, AFullTableAddsNoMacro)
{
    // The table counts as full at MACRO_MAX - 1. The patterns are different numbers, so each call
    // adds an entry and the loop ends, and none of them can be taken for "X".
    for (int i = 0; macro_num < MACRO_MAX - 1; i++)
        macro_add(std::to_string(i).c_str(), "a");
    answer("d");
    burst("X");
    answer("hello\r");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(macro_find_exact("X"), -1);
    EXPECT_NE(last_message(), "Added a macro.");
}

TEST_F(PrefEditors, Keymaps)
{
    // A known action to start from: a query that finds nothing must leave it, and the next prompt
    // offers it for editing.
    std::strcpy(macro_buffer, "kept");
    answer("g");
    answer("K");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(last_message(), "Found no keymap.");
    EXPECT_STREQ(macro_buffer, "kept") << "no keymap leaves the action";

    answer("h");
    answer("K");
    // The four backspaces delete the offered "kept" before "wa" is typed.
    answer("\b\b\b\bwa\r");
    answer("g");
    answer("K");
    answer("\x1b");
    do_cmd_macros();
    ASSERT_NE(keymap_act[KEYMAP_MODE_STANDARD]['K'], nullptr);
    EXPECT_STREQ(keymap_act[KEYMAP_MODE_STANDARD]['K'], "wa");
    EXPECT_STREQ(macro_buffer, "wa");

    answer("i");
    answer("K");
    answer("\x1b");
    do_cmd_macros();
    // Removal leaves a null pointer, which differs from a keymap whose action is an empty string.
    EXPECT_EQ(keymap_act[KEYMAP_MODE_STANDARD]['K'], nullptr);
    EXPECT_EQ(last_message(), "Removed a keymap.");
}

TEST_F(PrefEditors, DumpingTwiceKeepsOneSection)
{
    macro_add("X", "hello");
    for (int i = 0; i < 2; i++) {
        // Return accepts the offered file name, which is built from the character's name, Tamsin.
        answer("b\r");
        answer("\x1b");
        do_cmd_macros();
    }
    EXPECT_EQ(last_message(), "Dumped Macros");
    const std::string text = lib.read("user/Tamsin.prf");
    const auto first = text.find("begin Dump Macros");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("begin Dump Macros", first + 1), std::string::npos) << text;
    EXPECT_NE(text.find("A:hello"), std::string::npos) << text;

    // A file that cannot be written says so.
    answer("b");
    // The offered name Tamsin.prf has ten characters; a longer character name in the fixture would
    // need more backspaces here and in the loading test.
    answer("\b\b\b\b\b\b\b\b\b\b\bno/such/x.prf\r");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(last_message(), "Failed");
}

TEST_F(PrefEditors, LoadingAPrefFile)
{
    // The A line sets the current action and the P line binds it to a trigger, so their order
    // matters.
    lib.write("user/Tamsin.prf", "A:jump\nP:J\n");
    answer("a\r");
    answer("\x1b");
    do_cmd_macros();
    EXPECT_EQ(last_message(), "Loaded 'Tamsin.prf'.");
    EXPECT_GE(macro_find_exact("J"), 0);

    answer("a");
    answer("\b\b\b\b\b\b\b\b\b\bnone.prf\r");
    answer("\x1b");
    // The visuals menu loads files with the same key and offers the same name as the macro menu.
    do_cmd_visuals();
    EXPECT_EQ(last_message(), "Failed to load 'none.prf'!");
}

TEST_F(PrefEditors, ColourEditorWrapsItsIndexAndBytes)
{
    color_being_edited = 255;
    carnvel_color_table[0][0] = 0;
    carnvel_color_table[0][1] = 255;
    // 'n' steps the index from 255 to 0, then 'K' lowers the first byte from 0 to 255 and 'r'
    // raises the second from 255 to 0. One Escape leaves the editor and the other the menu.
    answer("c"
           "n"
           "K"
           "r"
           "\x1b"
           "\x1b");
    do_cmd_colors();
    EXPECT_EQ(color_being_edited, 0);
    EXPECT_EQ(carnvel_color_table[0][0], 255);
    EXPECT_EQ(carnvel_color_table[0][1], 0);
    // The terminal has to be told to react, or the changed table would not reach the screen.
    EXPECT_GE(tt->count("xtra REACT 0"), 1);

    // The index is still 0 from the call before, so one step back wraps it to 255.
    answer("c"
           "N"
           "\x1b"
           "\x1b");
    do_cmd_colors();
    EXPECT_EQ(color_being_edited, 255);
}

} // namespace
