// A whole game over the real lib, driven by keys: down to the first level, a door opened
// and a tunnel dug through a magma vein with a count, and a walk through it.
#include <gtest/gtest.h>

#include "game/game_state.h"
#include "player/player.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/terrain.h"

namespace {

TEST(DoorGame, OpenADoorAndDigThroughMagma)
{
    // A delver, born to dig. At the first prompt on level 1 the grid east of him is made a
    // closed door and the grid west a magma vein, both known to him.
    whole_game game({.seed = 25, .race = 4});
    game.keys(">");
    game.keys("o6");
    game.keys("099T4");
    game.keys(";4");
    int y = 0, x = 0;
    s32b dig_turn = 0;
    game.on_wait = [&](int wait) {
        if (wait == 1) {
            y = p_ptr->pos_y;
            x = p_ptr->pos_x;
            for (int dx : {-1, 1}) {
                if (cave_m_idx[y][x + dx] > 0) delete_monster(y, x + dx);
                cave_set_feat(y, x + dx, dx > 0 ? FEAT_CLOSED_DOOR : FEAT_MAGMA);
                cave_info[y][x + dx] |= INFO_MARK;
            }
        }
        if (wait == 3) {
            EXPECT_EQ(cave_feat[y][x + 1], FEAT_OPEN_DOOR) << "the door opened";
            dig_turn = turn;
        }
    };
    EXPECT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;
    EXPECT_EQ(p_ptr->depth, 1);
    EXPECT_EQ(cave_feat[y][x - 1], FEAT_FLOOR) << "the vein is dug through";
    EXPECT_EQ(times_logged("You have finished the tunnel."), 1);
    const int digs = times_logged("You tunnel into the magma vein.");
    EXPECT_GT(digs, 0) << "it took more than one turn, all from one command";
    EXPECT_GE(turn - dig_turn, 10 * (digs + 1)) << "a game turn of 10 ticks for each";
    EXPECT_EQ(p_ptr->command_rep, 0);
    EXPECT_EQ(p_ptr->pos_y, y);
    EXPECT_EQ(p_ptr->pos_x, x - 1) << "walked into the tunnel";
}

} // namespace
