// The base name and savefile path made from the character's name.
#include "ui/player_name.h"

#include <gtest/gtest.h>

#include <string>

#include "core/file.h"
#include "core/strings.h"
#include "data/paths.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/fatal_hooks.h"

TEST(PlayerName, BaseNames)
{
    struct name_case {
        const char *full;
        const char *base;
    };
    const name_case cases[] = {
        {"Ann", "Ann"}, {"Mary-Jo 2", "Mary_Jo_"}, {"Abcdefghijk", "Abcdefgh"},
        {"", "PLAYER"}, {"\xe9t\xe9", "_t_"},
    };
    for (const name_case &c : cases) {
        SCOPED_TRACE(c.full);
        my_strcpy(op_ptr->full_name, c.full, sizeof(op_ptr->full_name));
        process_player_name(false);
        EXPECT_STREQ(op_ptr->base_name, c.base);
    }
    EXPECT_STREQ(savefile, "");

    my_strcpy(op_ptr->full_name, "Tab\there", sizeof(op_ptr->full_name));
    EXPECT_THROW(process_player_name(false), quit_called);
}

TEST(PlayerName, SavefileInTheSaveDirectory)
{
    init_file_paths((std::string("carnvel") + PATH_SEP).c_str());
    my_strcpy(op_ptr->full_name, "Bo Sun", sizeof(op_ptr->full_name));
    process_player_name(true);
    EXPECT_EQ(std::string(savefile), std::string(CARNVEL_DIR_SAVE) + PATH_SEP + "Bo_Sun");
}
