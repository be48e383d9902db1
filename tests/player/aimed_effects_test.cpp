// The player's aimed effects: where balls, swarms, bolts and beams land, what the aimed
// spells reach, and the effects on every monster in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rand.h"
#include "player/aimed_effects.h"
#include "player/player.h"
#include "player/projection.h"
#include "support/ascii_map.h"
#include "support/projection_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/target.h"

namespace {

// Fires the player's effects over small drawn maps and reads the outcome from the cave and monster
// arrays. In the maps '@' is the player, 'k' a monster and 'T' a grid found again through ty and
// tx; direction 6 aims to the right and 5 at the current target. SetUp seeds the random numbers
// after the base fixture's own set-up, so that each test starts from the same sequence. Tables of
// cases build a fresh map on each pass, and a target has to be set after its map is built.
class AimedEffectsTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        Rand_state_init(7);
    }

    // The row of the player with the grids a projection lit shown as '*'.
    static std::string lit_row() { return ascii_info_rows(2, 30, INFO_GLOW)[1]; }
};

TEST_F(AimedEffectsTest, BallsAndSwarmsFindTheirCentre)
{
    // Columns count from 0 with the player in column 1, so the star in column 19 of the first case
    // marks a range of 18 grids. In the other rows the star stands where the 'k' or the 'T' was
    // drawn.
    const struct {
        const char *what;
        std::string row;
        bool swarm, at_target;
        std::string lit;
    } cases[] = {
        {"a ball flies its whole range", "#@...........................#", false, false,
         "...................*.........."},
        {"a ball stops at the first monster", "#@....k......................#", false, false,
         "......*......................."},
        {"a ball at a target flies over what stands between", "#@...k...T...................#", false, true,
         ".........*...................."},
        {"a swarm stops at the first monster", "#@...k...T...................#", true, true,
         ".....*........................"},
    };
    for (const auto &c : cases) {
        wipe_mon_list();
        build({std::string(30, '#'), c.row, std::string(30, '#')});
        // Clears the target, so that one set in an earlier case cannot steer this one.
        target_set_monster(0);
        if (c.at_target) {
            int m = put_monster(R_KOBOLD, ty, tx);
            // The monster is marked visible by hand before it becomes the target; the assertion
            // below stops the test if the game does not accept it.
            mon_list[m].visible = true;
            target_set_monster(m);
            ASSERT_TRUE(target_okay()) << c.what;
        }
        int dir = c.at_target ? 5 : 6;
        // Weak light with no damage and radius 0 lights just the grid where it bursts, which turns
        // the centre into something lit_row can show.
        if (c.swarm)
            fire_swarm(1, GF_LIGHT_WEAK, dir, 0, 0);
        else
            fire_ball(GF_LIGHT_WEAK, dir, 0, 0);
        EXPECT_EQ(lit_row(), c.lit) << c.what;
    }
}

TEST_F(AimedEffectsTest, ASwarmKeepsItsAimWhenTheTargetFalls)
{
    build({std::string(14, '#'), "#k@.....T....#", std::string(14, '#')});
    // In this map 'T' is in column 8 and the 'k' in column 1, next to the player, hence the 7.
    int behind = cave_m_idx[ty][tx - 7];
    ASSERT_GT(behind, 0);
    int m = put_monster(R_KOBOLD, ty, tx);
    mon_list[m].visible = true;
    target_set_monster(m);
    ASSERT_TRUE(target_okay());
    // The 1000 damage is meant to kill the target before all three balls are spent, so the rest
    // must fly on to its empty grid. A ball that lost its aim and burst on the player would, with
    // radius 1, reach the monster beside him.
    fire_swarm(3, GF_COLD, 5, 1000, 1);
    EXPECT_EQ(cave_m_idx[ty][tx], 0);
    EXPECT_EQ(mon_list[behind].hp, mon_list[behind].max_hp);
}

TEST_F(AimedEffectsTest, BoltsHitOneBeamsHitAll)
{
    const struct {
        const char *what;
        bool (*cast)();
        bool first_hit, second_hit;
    } cases[] = {
        {"bolt", [] { return fire_bolt(GF_MISSILE, 6, 5); }, true, false},
        {"beam", [] { return fire_beam(GF_MISSILE, 6, 5); }, true, true},
        {"teleport", [] { return teleport_monster(6); }, true, true},
        {"sleep", [] { return sleep_monster(6); }, true, false},
    };
    for (const auto &c : cases) {
        wipe_mon_list();
        // Open floor all round gives the teleported monsters room to land away from where they
        // stood.
        std::vector<std::string> map(30, std::string(60, '.'));
        map[15][5] = '@';
        map[15][8] = 'k';
        map[15][11] = 'k';
        build(map);
        int py = p_ptr->pos_y, px = p_ptr->pos_x;
        int first = cave_m_idx[py][px + 3], second = cave_m_idx[py][px + 6];
        c.cast();
        // One test serves all four effects: lost hit points for the bolt and beam, a changed grid
        // for the teleport, a sleep count for the sleep spell.
        auto touched = [](int m, int y, int x) {
            const monster_type *mon = &mon_list[m];
            return mon->hp < mon->max_hp || mon->grid_y != y || mon->grid_x != x || mon->sleep_count > 0;
        };
        EXPECT_EQ(touched(first, py, px + 3), c.first_hit) << c.what;
        EXPECT_EQ(touched(second, py, px + 6), c.second_hit) << c.what;
    }
}

TEST_F(AimedEffectsTest, StoneToMudOpensTheFirstWall)
{
    // In the first row only the nearer wall opens and the one behind it stays. In the second a
    // permanent wall ends the spell and does not change.
    const struct {
        std::string row, after;
    } cases[] = {
        {"#@..#..#...#", "#@.....#...#"},
        {"#@..X..#...#", "#@..X..#...#"},
    };
    for (const auto &c : cases) {
        build({std::string(12, 'X'), c.row, std::string(12, 'X')});
        wall_to_mud(6);
        std::string row;
        // Draws the row again from the features: permanent walls show as 'X', and whatever else is
        // not floor as '#'.
        for (int x = 0; x < 12; x++) {
            int feat = cave_feat[ASCII_MAP_Y + 1][ASCII_MAP_X + x];
            row += p_ptr->pos_x == ASCII_MAP_X + x ? '@'
                   : feat == FEAT_FLOOR            ? '.'
                   : feat_is_permanent(feat)       ? 'X'
                                                   : '#';
        }
        EXPECT_EQ(row, c.after);
    }
}

TEST_F(AimedEffectsTest, EffectsOnEveryMonsterInView)
{
    build({"##########", "#@.k..#k.#", "#..k..#..#", "##########"});
    // Asked before the room is marked as in view, so no monster is reached and the answer is
    // false.
    EXPECT_FALSE(dispel_monsters(5));
    // The player sees the room, not past its wall.
    for (int y = ASCII_MAP_Y; y < ASCII_MAP_Y + 4; y++) {
        // Covers columns 0 to 5, up to but not including the inner wall in column 6; the monster
        // in column 7 stays out of view.
        for (int x = ASCII_MAP_X; x < ASCII_MAP_X + 6; x++)
            cave_info[y][x] |= INFO_VIEW;
    }
    // All three monsters are made visible, so that only the view flag of their grids decides who
    // is hurt. Index 0 is skipped, as it stands for no monster.
    for (int i = 1; i < mon_max; i++)
        mon_list[i].visible = true;
    EXPECT_TRUE(dispel_monsters(5));
    int hurt = 0;
    for (int i = 1; i < mon_max; i++) {
        if (mon_list[i].hp < mon_list[i].max_hp) hurt++;
        EXPECT_EQ(mon_list[i].hp < mon_list[i].max_hp, mon_list[i].grid_x < ASCII_MAP_X + 6) << i;
    }
    // The exact count makes sure the loop above really met the two monsters of the room.
    EXPECT_EQ(hurt, 2);
}

} // namespace
