// The base name and savefile path made from the character's name.
#include "ui/player_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/file.h"
#include "core/strings.h"
#include "data/paths.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/fatal_hooks.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "ui/message_line.h"

TEST(PlayerName, BaseNames)
{
    struct name_case {
        const char *full;
        const char *base;
    };
    const name_case cases[] = {
        {"Ann", "Ann"},     {"Mary-Jo 2", "Mary_Jo_"}, {"Abcdefghijk", "Abcdefgh"},
        {"", "PLAYER"},     {"\xe9t\xe9", "_t_"},      {"Marta of the Red Hill", "Marta_of"},
        {"!!!", "___"},     {"Zo\xc3\xab", "Zo__"}, // UTF-8: two bytes of 128 or more
        {"\xff\x80", "__"},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.full);
        my_strcpy(op_ptr->full_name, c.full, sizeof(op_ptr->full_name));
        process_player_name(false);
        EXPECT_STREQ(op_ptr->base_name, c.base);
    }
    EXPECT_STREQ(savefile, "");

    for (const char *bad : {"Tab\there", "Bob\x01", "Del\x7f"}) {
        my_strcpy(op_ptr->full_name, bad, sizeof(op_ptr->full_name));
        EXPECT_THROW(process_player_name(false), quit_called) << bad;
    }
    my_strcpy(op_ptr->full_name, "Bob\x01", sizeof(op_ptr->full_name));
    try {
        process_player_name(false);
    } catch (const quit_called &q) {
        EXPECT_STREQ(q.what(), "Illegal control char (0x01) in player name");
    }
}

TEST(PlayerName, SavefileInTheSaveDirectory)
{
    init_file_paths((std::string("carnvel") + PATH_SEP).c_str());
    my_strcpy(op_ptr->full_name, "Bo Sun", sizeof(op_ptr->full_name));
    process_player_name(true);
    EXPECT_EQ(std::string(savefile), std::string(CARNVEL_DIR_SAVE) + PATH_SEP + "Bo_Sun");
}

// Another character's savefile under the same base name is never taken over; the file
// this game already saves to is kept.
TEST(PlayerName, SavefileOfAnotherCharacterIsKept)
{
    test_term tt;
    temp_dir dir;
    init_file_paths((dir.path() + PATH_SEP).c_str());
    const std::string save_dir = CARNVEL_DIR_SAVE;
    std::filesystem::create_directories(save_dir);
    const auto saved_as = [&](const char *leaf) { return save_dir + PATH_SEP + leaf; };
    my_strcpy(op_ptr->full_name, "Bob", sizeof(op_ptr->full_name));

    process_player_name(true);
    EXPECT_EQ(std::string(savefile), saved_as("Bob")) << "no file there yet";

    // The dead Bob loaded from his savefile: the new character keeps the file.
    dir.write("save/Bob", "dead Bob");
    process_player_name(true);
    EXPECT_EQ(std::string(savefile), saved_as("Bob"));

    // A new game that did not load "Bob" takes the next free name, and says so.
    savefile[0] = '\0';
    process_player_name(true);
    EXPECT_EQ(std::string(savefile), saved_as("Bob-2"));
    EXPECT_NE(tt.wanted_row_text(0).find("saved as Bob-2"), std::string::npos) << tt.wanted_row_text(0);
    message_line_reset();

    dir.write("save/Bob-2", "another Bob");
    savefile[0] = '\0';
    process_player_name(true);
    EXPECT_EQ(std::string(savefile), saved_as("Bob-3"));
    EXPECT_EQ(dir.read("save/Bob"), "dead Bob");
    EXPECT_EQ(dir.read("save/Bob-2"), "another Bob");
}
