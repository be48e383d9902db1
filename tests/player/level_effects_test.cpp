// Effects on the level at large: earthquakes, aggravation, and the lighting of rooms by a
// flood fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "player/player.h"
#include "player/level_effects.h"
#include "support/ascii_map.h"
#include "support/projection_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/sight.h"
#include "world/view.h"

namespace {

class LevelEffectsTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        vinfo_init();
        p_ptr->depth = 10;
    }

    // An open floor of 31 x 31 grids with the player in its middle.
    void open_floor()
    {
        std::vector<std::string> map(31, std::string(31, '.'));
        map[15][15] = '@';
        wipe_mon_list();
        build_ascii_level(map);
    }

    bool logged(const std::string &text)
    {
        for (const std::string &m : messages())
            if (m == text) return true;
        return false;
    }
};

TEST_F(LevelEffectsTest, EarthquakesNeverBuryThePlayer)
{
    for (u32b seed = 0; seed < 300; seed++) {
        Rand_state_init(seed);
        open_floor();
        int py = p_ptr->pos_y, px = p_ptr->pos_x;
        p_ptr->hp = 5000;
        // Centred on the player, the quake never touches the player's grid.
        earthquake(py, px, 6);
        EXPECT_EQ(p_ptr->hp, 5000) << seed;
        EXPECT_EQ(cave_feat[py][px], FEAT_FLOOR) << seed;
        // Centred nearby, wherever the player ends up stays open.
        earthquake(py + 2, px + 1, 6);
        EXPECT_FALSE(cave_info[p_ptr->pos_y][p_ptr->pos_x] & INFO_WALL) << seed;
        EXPECT_EQ(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], -1) << seed;
    }
}

TEST_F(LevelEffectsTest, EarthquakesSpareWallPassersAndBuryTheRooted)
{
    int buried = 0;
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        open_floor();
        messages_init();
        int cy = p_ptr->pos_y - 8, cx = p_ptr->pos_x;
        int ghost = put_monster(R_GHOST, cy, cx + 1);
        int eye = put_monster(R_EYE, cy + 1, cx);
        mon_list[eye].visible = true;
        earthquake(cy, cx, 3);
        EXPECT_EQ(mon_list[ghost].hp, mon_list[ghost].max_hp) << seed;
        EXPECT_EQ(cave_m_idx[cy][cx + 1], ghost) << seed;
        if (cave_m_idx[cy + 1][cx] != eye) {
            buried++;
            EXPECT_TRUE(logged("The floating eye is embedded in the rock!")) << seed;
        }
        EXPECT_EQ(check_monster_invariants(), "") << seed;
    }
    EXPECT_GT(buried, 10);
}

TEST_F(LevelEffectsTest, EarthquakeReachAndTheTown)
{
    open_floor();
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info[y][x] |= INFO_ROOM;
    }
    p_ptr->depth = 0;
    earthquake(py, px, 20);
    EXPECT_TRUE(logged("The ground shakes for a moment."));
    EXPECT_TRUE(cave_info[py][px + 12] & INFO_ROOM);

    p_ptr->depth = 10;
    earthquake(py, px, 20);
    EXPECT_FALSE(cave_info[py][px + 12] & INFO_ROOM);
    EXPECT_TRUE(cave_info[py][px + 13] & INFO_ROOM);
    EXPECT_TRUE(cave_info[py + 9][px + 9] & INFO_ROOM); // distance 13
}

TEST_F(LevelEffectsTest, AggravationWakesTheNearAndHastesTheSeen)
{
    races[R_DRAKE].speed = 195;
    const struct {
        int race, dist;
        bool in_view;
        bool woken;
        int speed;
    } cases[] = {
        {R_KOBOLD, 39, false, true, 110},
        {R_KOBOLD, 40, false, false, 110},
        {R_ORC, 5, true, true, 120},
        {R_DRAKE, 5, true, true, 199},
    };
    open_floor();
    std::vector<int> m;
    for (std::size_t i = 0; i < std::size(cases); i++) {
        int idx = put_monster(cases[i].race, ASCII_MAP_Y + 2 + static_cast<int>(i), ASCII_MAP_X + 2);
        mon_list[idx].sleep_count = 50;
        mon_list[idx].player_dist = static_cast<byte>(cases[i].dist);
        if (cases[i].in_view) cave_info[mon_list[idx].grid_y][mon_list[idx].grid_x] |= INFO_VIEW;
        m.push_back(idx);
    }
    aggravate_monsters(0);
    for (std::size_t i = 0; i < std::size(cases); i++) {
        EXPECT_EQ(mon_list[m[i]].sleep_count == 0, cases[i].woken) << i;
        EXPECT_EQ(mon_list[m[i]].speed, cases[i].speed) << i;
    }
    EXPECT_TRUE(logged("You feel a sudden stirring nearby!"));
}

TEST_F(LevelEffectsTest, RoomLightFillsTheRoomAndNoMore)
{
    build_ascii_level(
        {
            "##########",
            "#....#...#",
            "#.@..+...#",
            "#....#...#",
            "##########",
        },
        {
            "rrrrrr    ",
            "rrrrrr    ",
            "rrrrrr    ",
            "rrrrrr    ",
            "rrrrrr    ",
        });
    int witch = put_monster(R_WITCH, ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    mon_list[witch].sleep_count = 100;
    lite_room(p_ptr->pos_y, p_ptr->pos_x);
    EXPECT_EQ(
        ascii_info_rows(5, 10, INFO_GLOW),
        (std::vector<std::string>{"******....", "******....", "******....", "******....", "******...."}));
    EXPECT_EQ(mon_list[witch].sleep_count, 0);
    EXPECT_EQ(temp_n, 0);
    EXPECT_EQ(ascii_info_rows(5, 10, INFO_TEMP), std::vector<std::string>(5, ".........."));

    unlite_room(p_ptr->pos_y, p_ptr->pos_x);
    EXPECT_EQ(ascii_info_rows(5, 10, INFO_GLOW), std::vector<std::string>(5, ".........."));
}

TEST_F(LevelEffectsTest, RoomLightInACorridorLightsNothing)
{
    build_ascii_level({"#######", "#.@...#", "#######"});
    lite_room(p_ptr->pos_y, p_ptr->pos_x);
    EXPECT_EQ(ascii_info_rows(3, 7, INFO_GLOW), std::vector<std::string>(3, "......."));
}

TEST_F(LevelEffectsTest, RoomFillStopsAtItsList)
{
    std::vector<std::string> map(50, std::string(60, '.'));
    map[25][30] = '@';
    build_ascii_level(map, std::vector<std::string>(50, std::string(60, 'r')));
    lite_room(p_ptr->pos_y, p_ptr->pos_x);
    int lit = 0;
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            if (cave_info[y][x] & INFO_GLOW) lit++;
    }
    EXPECT_EQ(lit, TEMP_MAX);
}

} // namespace
