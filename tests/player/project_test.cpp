// The projection engine: the grids a bolt, beam or ball covers, the animation's frames and
// glyphs, and the order and reach of the handlers it calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color.h"
#include "core/front_end.h"
#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "player/timed.h"
#include "support/alloc_count.h"
#include "support/ascii_map.h"
#include "support/projection_world.h"
#include "ui/visuals.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// Checks the projection engine in two stages: project_area, which works out the covered grids, and
// project, which animates them and calls the handlers for monsters and the player. Levels are
// drawn as text and set up by build, which has to run before the source or the target ty, tx is
// used. Coverage is compared as a map of digits, while animation is counted from the calls that
// the test terminal tt records. The other tests look at the effects on the player, on monster
// tracking and on memory allocation.
class ProjectTest : public ProjectionWorld {
protected:
    // The map with each covered grid shown as its ring distance.
    static std::vector<std::string> coverage(const std::vector<std::string> &map, const projection_area &a)
    {
        std::vector<std::string> out = map;
        for (int d = 0; d <= a.rad; d++) {
            // Ring d takes the entries from ring[d] up to but not including ring[d + 1], so a
            // radius of 2 reads ring[0] to ring[3]. One digit is enough for a distance, as the
            // radius stops at 9.
            for (int i = a.ring[d]; i < a.ring[d + 1]; i++)
                out[a.grid_y[i] - ASCII_MAP_Y][a.grid_x[i] - ASCII_MAP_X] = static_cast<char>('0' + d);
        }
        return out;
    }

    // Every grid of the fixture level in the player's view.
    static void all_in_view()
    {
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++)
                cave_info[y][x] |= INFO_VIEW;
        }
    }

    // The number of waits stands for the number of frames, since the animation pauses once after
    // each.
    int delays() const { return static_cast<int>(tt->calls("xtra DELAY").size()); }
};

TEST_F(ProjectTest, CoveredGrids)
{
    const struct {
        const char *what;
        int rad, flg;
        std::vector<std::string> map, covered;
    } cases[] = {
        {"a ball aimed at a wall explodes in front of it",
         1,
         0x78,
         {"#######", "#.....#", "#@...W#", "#.....#", "#######"},
         {"#######", "#..111#", "#@.101#", "#..111#", "#######"}},
        {"a bolt goes on into the wall",
         0,
         0x48,
         {"#######", "#@...W#", "#######"},
         {"#######", "#@...0#", "#######"}},
        {"a beam covers its source and its whole path at distance 0",
         0,
         0x42,
         {"#######", "#@...T#", "#######"},
         {"#######", "#00000#", "#######"}},
        {"a monster's bolt stops at the first monster",
         0,
         0x48,
         {"########", "#S.k.T.#", "########"},
         {"########", "#S.0.T.#", "########"}},
        {"a breath passes monsters and stops at its target",
         1,
         0x70,
         {"#########", "#.......#", "#S.k..T.#", "#.......#", "#########"},
         {"#########", "#....111#", "#S.k.101#", "#....111#", "#########"}},
        {"going past a target on the start stays on the start",
         0,
         0x44,
         {"######", "#@...#", "######"},
         {"######", "#0...#", "######"}},
        {"a ball in a corridor covers what its centre sees, walls included",
         2,
         0x78,
         {"#########", "#########", "#@..T...#", "#########", "#########"},
         {"#########", "##21112##", "#@21012.#", "##21112##", "#########"}},
    };
    for (const auto &c : cases) {
        int who = build(c.map);
        projection_area area;
        project_area(&area, who, c.rad, ty, tx, c.flg);
        EXPECT_EQ(coverage(c.map, area), c.covered) << c.what;
    }
}

TEST_F(ProjectTest, PastATargetOnTheStartHasNoPath)
{
    build({"######", "#@...#", "######"});
    projection_area area;
    project_area(&area, -1, 0, ty, tx, 0x44);
    // With the target on the start there is no direction to go on in, so the path is empty and the
    // flag is dropped from the area's own copy.
    EXPECT_EQ(area.path_n, 0);
    EXPECT_FALSE(area.flg & PROJECT_PAST_TARGET);
}

TEST_F(ProjectTest, RadiusStopsAtNine)
{
    // The player stands in the middle with 15 grids on each side, so neither radius is cut short
    // by the edge of the map.
    std::vector<std::string> open(31, std::string(31, '.'));
    open[15][15] = '@';
    build(open);
    projection_area nine, twelve;
    project_area(&nine, 0, 9, p_ptr->pos_y, p_ptr->pos_x, 0xC1);
    project_area(&twelve, 0, 12, p_ptr->pos_y, p_ptr->pos_x, 0xC1);
    EXPECT_EQ(nine.grid_n, 253);
    // A radius of 12 covers the same 253 grids as one of 9, because it is lowered before the rings
    // are built.
    EXPECT_EQ(twelve.grid_n, 253);
    EXPECT_EQ(twelve.rad, PROJECT_RAD_MAX);
}

TEST_F(ProjectTest, BeamWithARadiusStaysInsideItsList)
{
    std::vector<std::string> open(31, std::string(60, '.'));
    open[15][5] = '@';
    open[15][50] = 'T';
    build(open);
    projection_area area;
    // The path is 45 columns long and the rings around its end come on top, which is more than the
    // list can take. The list must be filled exactly, with the last ring index at its end and not
    // beyond.
    project_area(&area, -1, 9, ty, tx, 0x42);
    EXPECT_EQ(area.grid_n, PROJECT_GRID_MAX);
    EXPECT_EQ(area.ring[PROJECT_RAD_MAX + 1], PROJECT_GRID_MAX);
}

TEST_F(ProjectTest, ThePlayerIsHarmedOnceAndNeverByItsOwnBeam)
{
    int who = build({"##########", "#........#", "#S..@...T#", "#........#", "##########"});
    int hp = p_ptr->hp;
    // A beam with a radius crosses the player on its path and again in its rings.
    EXPECT_TRUE(project(who, 2, p_ptr->pos_y, p_ptr->pos_x + 1, 10, GF_ARROW, 0x42 | 0x04 | PROJECT_NO_DRAW));
    // Exactly 10 means that only the hit on the path counted. A second one from the ring at
    // distance 1 would add (10 + 1) / 2 = 5.
    EXPECT_EQ(hp - p_ptr->hp, 10);

    hp = p_ptr->hp;
    // A beam covers its source's grid too, yet the player takes no damage from it as the source.
    EXPECT_FALSE(project(-1, 0, ty, tx, 10, GF_ARROW, 0x42 | 0x04 | PROJECT_NO_DRAW));
    EXPECT_EQ(p_ptr->hp, hp);
}

TEST_F(ProjectTest, OneMonsterHitIsTracked)
{
    const struct {
        std::vector<std::string> map;
        bool tracked;
    } cases[] = {
        {{"#########", "#@...T..#", "#########"}, true},
        {{"#########", "#@...Tk.#", "#########"}, false},
    };
    for (const auto &c : cases) {
        build(c.map);
        // In the second map the 'k' stands next to the target, so the ball of radius 1 hits two
        // monsters and neither is tracked.
        int m = put_monster(R_KOBOLD, ty, tx);
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++)
                cave_info[y][x] |= INFO_VIEW | INFO_SEEN;
        }
        // Starts at 1, as index 0 is not a monster. Visibility is set by hand because tracking
        // depends on the player seeing the monster.
        for (int i = 1; i < mon_max; i++) {
            mon_list[i].visible = true;
            mon_list[i].player_dist = 5;
        }
        // Both fields are cleared, or a monster tracked in the first row would seem tracked in the
        // second.
        p_ptr->health_who = 0;
        p_ptr->monster_race_idx = 0;
        EXPECT_TRUE(project(-1, 1, ty, tx, 1, GF_MISSILE, 0x78 | PROJECT_NO_DRAW));
        EXPECT_EQ(p_ptr->health_who, c.tracked ? m : 0);
        EXPECT_EQ(p_ptr->monster_race_idx, c.tracked ? R_KOBOLD : 0);
    }
}

TEST_F(ProjectTest, OneFramePerSeenGridAndRing)
{
    const struct {
        const char *what;
        int rad, flg;
        bool blind, hide_far_half;
        // The first number is the steps of the path and the second the rings, the centre included:
        // a ball of radius 2 over four grids takes 4 frames and then 3 for rings 0, 1 and 2.
        int frames;
    } cases[] = {
        {"a bolt over four grids", 0, 0x48, false, false, 4 + 1},
        {"a ball of radius 2 over four grids", 2, 0x78, false, false, 4 + 3},
        {"a bolt whose far half is out of view keeps its pace", 0, 0x48, false, true, 4 + 1},
        {"blind", 2, 0x78, true, false, 0},
        {"no drawing", 2, 0x78 | PROJECT_NO_DRAW, false, false, 0},
    };
    for (const auto &c : cases) {
        build({"#########", "#.......#", "#@...T..#", "#.......#", "#########"});
        all_in_view();
        // Grids out of view still take their wait, so the bolt has five waits in both rows and
        // does not speed up when it leaves the player's sight.
        if (c.hide_far_half) {
            cave_info[p_ptr->pos_y][p_ptr->pos_x + 3] &= ~INFO_VIEW;
            cave_info[p_ptr->pos_y][p_ptr->pos_x + 4] &= ~INFO_VIEW;
        }
        p_ptr->timed[TMD_BLIND] = c.blind ? 10 : 0;
        op_ptr->delay_factor = 3;
        // Forgets what was recorded while the level was built, so the count is that of this
        // projection.
        tt->clear_calls();
        project(-1, c.rad, ty, tx, 0, GF_MISSILE, c.flg);
        EXPECT_EQ(delays(), c.frames) << c.what;
        if (c.frames) {
            EXPECT_EQ(tt->count("xtra DELAY 9"), c.frames) << c.what;
        }
    }
}

TEST_F(ProjectTest, NoFramesWithNothingInView)
{
    build({"#########", "#@...T..#", "#########"});
    tt->clear_calls();
    project(-1, 1, ty, tx, 0, GF_MISSILE, 0x78);
    EXPECT_EQ(delays(), 0);
}

TEST_F(ProjectTest, GlyphByDirection)
{
    // Gives each visual a pair that reveals its index, so a wrong index in bolt_pict shows up in
    // the result.
    for (int i = 0; i < MISC_VISUAL_MAX; i++) {
        misc_to_attr[i] = static_cast<byte>(i ^ 0x80);
        misc_to_char[i] = static_cast<char>(i);
    }
    // The expected picture has the attribute in the high byte and the character in the low one.
    // The turn is added to the character alone, so a tile keeps its row and changes its column
    // with the direction.
    auto pict = [](int index, int turn) {
        return static_cast<u16b>((index ^ 0x80) << 8 | ((index + turn) & 0xFF));
    };
    const struct {
        // Text mode picks a base by direction and adds the colour, tile mode adds the type to its
        // base. A step of one down and two across is no straight direction, so it gets the same
        // picture as no movement.
        int dy, dx, text_base, tile_base, turn;
    } cases[] = {
        {0, 0, 0x30, 0x00, 0},   {1, 0, 0x40, 0x40, 0},  {-1, 0, 0x40, 0x40, 0}, {0, 1, 0x50, 0x40, 1},
        {0, -1, 0x50, 0x40, 1},  {-1, 1, 0x60, 0x40, 2}, {1, -1, 0x60, 0x40, 2}, {1, 1, 0x70, 0x40, 3},
        {-1, -1, 0x70, 0x40, 3}, {1, 2, 0x30, 0x00, 0},
    };
    for (const auto &c : cases) {
        use_graphics = 0;
        EXPECT_EQ(bolt_pict(5, 5, 5 + c.dy, 5 + c.dx, GF_FIRE), pict(c.text_base + COLOR_RED, 0))
            << c.dy << "," << c.dx;
        use_graphics = 3;
        EXPECT_EQ(bolt_pict(5, 5, 5 + c.dy, 5 + c.dx, GF_FIRE), pict(c.tile_base + GF_FIRE, c.turn))
            << c.dy << "," << c.dx;
    }
    use_graphics = 3;
    // Type 70 lies outside the known projections, so it falls back to visual 0 and to white
    // instead of reading past a table.
    EXPECT_EQ(bolt_pict(5, 5, 5, 5, 70), pict(0, 0));
    use_graphics = 0;
    EXPECT_EQ(spell_color(70), COLOR_WHITE);
    EXPECT_EQ(spell_color(GF_NEXUS), COLOR_L_RED);
}

TEST_F(ProjectTest, AllocatesNothing)
{
    build({"#########", "#.k.k...#", "#@..T..k#", "#..k....#", "#########"});
    // Monsters out of sight take the projection without a message to log.
    install_counting_mem_hooks();
    // Counted after the level is built and the hooks are in place, so that just the three
    // projections below, a bolt, a beam and a ball, are measured.
    long before = allocation_count();
    project(-1, 0, ty, tx, 5, GF_MON_HASTE, 0x48 | 0x04 | PROJECT_NO_DRAW);
    project(-1, 0, ty, tx, 5, GF_MON_HASTE, 0x42 | 0x04 | PROJECT_NO_DRAW);
    project(-1, 3, ty, tx, 5, GF_MON_HASTE, 0x78 | PROJECT_NO_DRAW);
    EXPECT_EQ(allocation_count(), before);
    // More than one monster must have been affected, because a projection that reached nobody
    // would allocate nothing either.
    EXPECT_GT(project_m_n, 1);
}

} // namespace
