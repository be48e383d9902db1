// The debug commands' counts and their help page.
#include "debug/debug_cmd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "player/player.h"
#include "support/object_world.h"

namespace {

// The counts the commands write back, for the command's repetition to use.
class DebugCounts : public ObjectWorld {};

TEST_F(DebugCounts, DefaultsAreWrittenBackAsTheCount)
{
    struct count_case {
        const char *key;
        int count, after;
    };
    const count_case cases[] = {{"z", 0, 20}, {"z", 5, 5}, {"u", 0, 255}, {"u", -3, 255}, {"Q", 0, 0}};
    for (const count_case &c : cases) {
        p_ptr->command_arg = static_cast<s16b>(c.count);
        p_ptr->redraw = 0;
        tt->keys(c.key);
        do_cmd_debug();
        EXPECT_EQ(p_ptr->command_arg, c.after) << c.key << c.count;
        EXPECT_EQ((p_ptr->redraw & PR_MONLIST) != 0, c.key[0] == 'z') << c.key;
    }
    // Escape, space and Return do nothing.
    tt->key(27);
    tt->keys(" \r");
    for (int i = 0; i < 3; i++)
        do_cmd_debug();
    EXPECT_EQ(message(), "That is not a valid debug command."); // still the last one said
}

TEST(DebugCommands, TheHelpPageDescribesEveryKey)
{
    std::ifstream in(std::string(CARNVEL_SOURCE_LIB) + "help/debug.txt");
    ASSERT_TRUE(in);
    std::set<char> described;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 10 && line.compare(0, 5, "     ") == 0 && line[5] != ' ' &&
            line.compare(6, 4, "    ") == 0)
            described.insert(line[5]);
    for (char key : std::string("\"?abcCdefghijklmnopqstuvVwxz_"))
        EXPECT_TRUE(described.count(key)) << key;
}

} // namespace
