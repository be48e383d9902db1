// A projection on terrain: light and darkness and what the player notices of them, stone to
// mud with what veins and rubble hide, doors and traps destroyed, revealed and made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/terrain.h"

namespace {

// Sets one grid's terrain and flags by hand, sends a projection type through project_f, and
// compares the terrain, flags, messages and return value that come back. The target grid is fixed
// once in the set-up and reused, so the looping tests rewrite its terrain, and the flags, log or
// random seed they depend on, before each call. Tests with chance in them run over a range of
// fixed seeds and check counts or permitted outcomes. The last test goes through project instead,
// to see how a whole area of grids treats occupied ones.
class ProjectFeatureTest : public LevelTest {
protected:
    ProjectFeatureTest() : LevelTest(5) {}
    void SetUp() override
    {
        LevelTest::SetUp();
        build_ascii_level({"#######", "#.....#", "#.@...#", "#.....#", "#######"});
        // The target is column 4 of the map, two right of the '@'. Its eight neighbours are floor,
        // so nothing around it takes part in the single-grid tests.
        ty = p_ptr->pos_y;
        tx = p_ptr->pos_x + 2;
    }

    // The last message caught, "" for none.
    std::string last() const
    {
        std::vector<std::string> all = caught.all();
        return all.empty() ? "" : all.back();
    }

    // Rows that expect "" follow rows that log a message, so the tests rely on messages_init
    // emptying what all() returns.
    message_catcher caught;
    int ty = 0, tx = 0;
};

// Several rows differ in a single input to show what noticing depends on. Known granite with V | M
// gives true and the wall message, while unknown granite with V alone turns to floor just the same
// but gives false and no message.
TEST_F(ProjectFeatureTest, OneGridByType)
{
    constexpr byte V = INFO_VIEW, M = INFO_MARK, G = INFO_GLOW, S = INFO_SEEN;
    const struct {
        const char *what;
        int feat;
        byte info;
        int depth;
        bool blind;
        int typ;
        int feat_after;
        byte info_after; // of INFO_GLOW and INFO_MARK
        bool noticed;
        const char *message; // the last one, "" for none
    } cases[] = {
        {"light in view", FEAT_FLOOR, V, 5, false, GF_LIGHT, FEAT_FLOOR, G, true, ""},
        {"light in view of the blind", FEAT_FLOOR, V, 5, true, GF_LIGHT_WEAK, FEAT_FLOOR, G, false, ""},
        {"light out of view", FEAT_FLOOR, 0, 5, false, GF_LIGHT, FEAT_FLOOR, G, false, ""},
        {"darkness forgets floor", FEAT_FLOOR, V | M | G, 5, false, GF_DARK, FEAT_FLOOR, 0, true, ""},
        {"darkness forgets a hidden trap", FEAT_HIDDEN_TRAP, M | G, 5, false, GF_DARK_WEAK, FEAT_HIDDEN_TRAP,
         0, false, ""},
        {"darkness keeps a door", FEAT_CLOSED_DOOR, V | M | G, 5, true, GF_DARK, FEAT_CLOSED_DOOR, M, true,
         ""},
        {"darkness keeps stairs", FEAT_DOWN_STAIR, M | G, 5, false, GF_DARK, FEAT_DOWN_STAIR, M, false, ""},
        {"darkness keeps a wall", FEAT_GRANITE_FILL, M | G, 5, false, GF_DARK, FEAT_GRANITE_FILL, M, false,
         ""},
        {"darkness in the town by day", FEAT_FLOOR, V | M | G, 0, false, GF_DARK, FEAT_FLOOR, M | G, true,
         ""},
        {"stone to mud on permanent rock", FEAT_PERM_INNER, V | M, 5, false, GF_KILL_WALL, FEAT_PERM_INNER, M,
         false, ""},
        {"stone to mud on known granite", FEAT_GRANITE_FILL, V | M, 5, false, GF_KILL_WALL, FEAT_FLOOR, 0,
         true, "The wall turns into mud!"},
        {"stone to mud on unknown granite", FEAT_GRANITE_OUTER, V, 5, false, GF_KILL_WALL, FEAT_FLOOR, 0,
         false, ""},
        {"stone to mud on a known vein", FEAT_QUARTZ, M, 5, false, GF_KILL_WALL, FEAT_FLOOR, 0, true,
         "The vein turns into mud!"},
        {"stone to mud on a door", FEAT_SECRET_DOOR, M, 5, false, GF_KILL_WALL, FEAT_FLOOR, 0, true,
         "The door turns into mud!"},
        {"stone to mud on floor", FEAT_FLOOR, V | M, 5, false, GF_KILL_WALL, FEAT_FLOOR, M, false, ""},
        {"door destruction on a locked door", FEAT_LOCKED_DOOR_FIRST + 2, V | M, 5, false, GF_KILL_DOOR,
         FEAT_FLOOR, 0, true, "There is a bright flash of light!"},
        {"door destruction on a trap out of view", FEAT_TRAP_FIRST + 1, M, 5, false, GF_KILL_DOOR, FEAT_FLOOR,
         0, false, ""},
        {"door destruction spares secret doors", FEAT_SECRET_DOOR, V | M, 5, false, GF_KILL_DOOR,
         FEAT_SECRET_DOOR, M, false, ""},
        {"trap disarming unlocks a door", FEAT_LOCKED_DOOR_FIRST, V | M, 5, false, GF_KILL_TRAP,
         FEAT_CLOSED_DOOR, M, true, "Click!"},
        {"trap disarming leaves a stuck door", FEAT_STUCK_DOOR_FIRST + 3, V | M, 5, false, GF_KILL_TRAP,
         FEAT_STUCK_DOOR_FIRST + 3, M, false, ""},
        {"trap disarming on a trap", FEAT_HIDDEN_TRAP, V | S, 5, false, GF_KILL_TRAP, FEAT_FLOOR, 0, true,
         "There is a bright flash of light!"},
        {"door creation on floor", FEAT_FLOOR, V | M, 5, false, GF_MAKE_DOOR, FEAT_CLOSED_DOOR, M, true, ""},
        {"door creation on a trap", FEAT_HIDDEN_TRAP, V, 5, false, GF_MAKE_DOOR, FEAT_HIDDEN_TRAP, 0, false,
         ""},
        {"no type of terrain", FEAT_FLOOR, V | M | G, 5, false, GF_FIRE, FEAT_FLOOR, M | G, false, ""},
    };
    for (const auto &c : cases) {
        cave_set_feat(ty, tx, c.feat);
        // The wall bit has just been set or cleared by cave_set_feat and must agree with the
        // feature, so it is kept. The other flags are replaced, which stops those of an earlier
        // row from leaking in.
        cave_info[ty][tx] = static_cast<byte>((cave_info[ty][tx] & INFO_WALL) | c.info);
        p_ptr->depth = static_cast<s16b>(c.depth);
        p_ptr->timed[TMD_BLIND] = c.blind ? 5 : 0;
        // The town row, at depth 0, needs daytime to keep its glow, so the clock is set to a
        // daytime turn.
        turn = 1000;
        messages_init();
        EXPECT_EQ(project_f(-1, 0, ty, tx, 0, c.typ), c.noticed) << c.what;
        EXPECT_EQ(cave_feat[ty][tx], c.feat_after) << c.what;
        // The mask drops the view, seen and wall bits, so info_after states just the two flags a
        // row is about: 0 means the grid is both dark and forgotten.
        EXPECT_EQ(cave_info[ty][tx] & (INFO_GLOW | INFO_MARK), c.info_after) << c.what;
        EXPECT_EQ(last(), c.message) << c.what;
    }
}

TEST_F(ProjectFeatureTest, ViewChangesAreAskedFor)
{
    cave_info[ty][tx] |= INFO_VIEW;
    p_ptr->update = 0;
    project_f(-1, 0, ty, tx, 0, GF_LIGHT);
    // Masked, because only these three requests matter here. The rubble check below compares the
    // whole field, so there a missing or an extra request fails.
    EXPECT_EQ(p_ptr->update & (PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS),
              PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS);
    cave_set_feat(ty, tx, FEAT_RUBBLE);
    // Cleared after the rubble is laid, since changing the feature may itself ask for updates.
    p_ptr->update = 0;
    project_f(-1, 0, ty, tx, 0, GF_KILL_WALL);
    EXPECT_EQ(p_ptr->update, PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW);
}

TEST_F(ProjectFeatureTest, VeinsGiveGoldAndRubbleSometimesAnObject)
{
    cave_set_feat(ty, tx, FEAT_MAGMA_HIDDEN_GOLD);
    cave_info[ty][tx] |= INFO_MARK;
    EXPECT_TRUE(project_f(-1, 0, ty, tx, 0, GF_KILL_WALL));
    EXPECT_NE(cave_o_idx[ty][tx], 0);
    // The find is the last message, so it comes after whatever is said about the vein itself.
    EXPECT_EQ(caught.all().back(), "You have found something!");

    int buried = 0;
    for (u32b seed = 0; seed < 1000; seed++) {
        Rand_state_init(seed);
        // Takes away what the previous seed left, and the gold on the first pass. Otherwise the
        // count below would see an old object and take it for a new one.
        delete_object(ty, tx);
        cave_set_feat(ty, tx, FEAT_RUBBLE);
        cave_info[ty][tx] |= INFO_SEEN;
        project_f(-1, 0, ty, tx, 0, GF_KILL_WALL);
        if (cave_o_idx[ty][tx]) buried++;
    }
    // The bounds centre on 100 of 1000 seeds, a chance of about one in ten. Fixed seeds make the
    // count the same on each run.
    EXPECT_GT(buried, 60);
    EXPECT_LT(buried, 140);
    EXPECT_EQ(caught.all().back(), "There was something buried in the rubble!");
}

TEST_F(ProjectFeatureTest, ASecretDoorIsRevealedAndUnlockedAtOnce)
{
    int clicks = 0;
    // What the secret door turns out to be is drawn at random, so many seeds are needed to meet
    // the locked, stuck and plain kinds.
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        cave_set_feat(ty, tx, FEAT_SECRET_DOOR);
        cave_info[ty][tx] |= INFO_VIEW;
        messages_init();
        EXPECT_TRUE(project_f(-1, 0, ty, tx, 0, GF_KILL_TRAP));
        int feat = cave_feat[ty][tx];
        // A click means that the door came up locked and was unlocked within the same call, so it
        // must end as a plain closed door. Without a click, a locked door left standing fails the
        // check in the other branch.
        if (last() == "Click!") {
            clicks++;
            EXPECT_EQ(feat, FEAT_CLOSED_DOOR);
        } else {
            EXPECT_TRUE(feat == FEAT_CLOSED_DOOR ||
                        (feat >= FEAT_STUCK_DOOR_FIRST && feat <= FEAT_STUCK_DOOR_LAST))
                << feat;
        }
    }
    // Without this the test could pass with the unlocking branch never run.
    EXPECT_GT(clicks, 0);
}

TEST_F(ProjectFeatureTest, DoorsAreNeverMadeUnderAnythingOrAnyone)
{
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    // An assertion that stops the test, because the grids expected to stay floor depend on the
    // monster being there.
    ASSERT_GT(put_monster(1, py - 1, px), 0);
    place_gold(py + 1, px + 1, 5);
    ASSERT_NE(cave_o_idx[py + 1][px + 1], 0);
    project(-1, 1, py, px, 0, GF_MAKE_DOOR, PROJECT_GRIDS | PROJECT_OBJECTS | PROJECT_NO_DRAW);
    for (int y = py - 1; y <= py + 1; y++) {
        for (int x = px - 1; x <= px + 1; x++) {
            // Of the nine grids in radius 1, the player's, the monster's and the gold's stay
            // floor, and the other six become doors.
            bool taken = (y == py && x == px) || (y == py - 1 && x == px) || (y == py + 1 && x == px + 1);
            EXPECT_EQ(cave_feat[y][x], taken ? FEAT_FLOOR : FEAT_CLOSED_DOOR) << y << "," << x;
        }
    }
}

} // namespace
