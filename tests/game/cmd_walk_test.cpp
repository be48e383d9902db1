// Walking with a count, into walls known and unknown, and the rest prompt's answers.
#include "game/cmd_walk.h"

#include <gtest/gtest.h>

#include "core/message_log.h"
#include "game/command_table.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

class Walk : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        cmd_init();
    }
};

TEST_F(Walk, ACountWalksThatManySteps)
{
    const int x = p_ptr->pos_x;
    tt->keys("03;6"); // a count of 3, walk, east
    p_ptr->energy_use = 0;
    process_command(false);
    EXPECT_EQ(p_ptr->command_rep, 2);
    EXPECT_EQ(p_ptr->command_arg, 0);
    EXPECT_TRUE(p_ptr->redraw & PR_STATE);
    // The turn loop repeats the command with its stored direction.
    while (p_ptr->command_rep) {
        p_ptr->command_rep--;
        process_command(true);
    }
    EXPECT_EQ(p_ptr->pos_x, x + 3);
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(Walk, IntoWalls)
{
    // A remembered wall costs nothing; an unknown one the turn.
    build_ascii_level({"#####", "#.@##", "#####"}, {".....", "...m.", "....."});
    for (s16b energy : {0, 100}) {
        tt->keys("6");
        p_ptr->command_dir = 0;
        p_ptr->energy_use = 0;
        do_cmd_walk();
        EXPECT_EQ(p_ptr->energy_use, energy);
        EXPECT_EQ(message(), energy ? "You feel a wall blocking your way." : "There is a wall in the way!");
        cave_info[p_ptr->pos_y][p_ptr->pos_x + 1] &= static_cast<byte>(~INFO_MARK);
    }
}

TEST_F(Walk, RestAnswers)
{
    struct rest_case {
        const char *what;
        s16b count;
        const char *keys;
        s16b resting;
        s16b energy;
    };
    const rest_case cases[] = {
        {"the default \"& \"", 0, "\r", REST_AS_NEEDED, 100},
        {"\"*\"", 0, "*\r", REST_COMPLETE, 100},
        {"\"!\"", 0, "!\r", REST_SOME_POINTS, 100},
        {"a number", 0, "25\r", 25, 100},
        {"\"0\"", 0, "0\r", 0, 0},
        {"an empty answer", 0, "\x08\r", 0, 0},
        {"escape", 0, "\x1b", 0, 0},
        {"a count of 15000", 15000, "", 9999, 100},
    };
    for (const rest_case &c : cases) {
        SCOPED_TRACE(c.what);
        p_ptr->resting = 0;
        p_ptr->energy_use = 0;
        p_ptr->searching = 1;
        p_ptr->command_arg = c.count;
        tt->keys(c.keys);
        do_cmd_rest();
        EXPECT_EQ(p_ptr->resting, c.resting);
        EXPECT_EQ(p_ptr->energy_use, c.energy);
        EXPECT_EQ(p_ptr->command_arg, c.energy ? 0 : c.count);
        EXPECT_EQ(p_ptr->searching, c.energy ? 0 : 1);
        EXPECT_EQ(tt->script_left(), 0u);
    }
}

} // namespace
