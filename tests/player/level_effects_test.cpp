// Effects on the level at large: earthquakes, aggravation, and the lighting of rooms by a
// flood fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "objects/floor.h"
#include "player/timed.h"
#include "player/player.h"
#include "player/level_effects.h"
#include "support/ascii_map.h"
#include "support/message_catcher.h"
#include "support/projection_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/sight.h"
#include "world/view.h"

namespace {

// Runs the spells that act on a whole level against small maps drawn in text. A test builds its
// map, places monsters or objects, sets by hand the fields the effect reads, such as distance,
// view and sleep, calls the effect, and then reads the global grid arrays, the monster list and
// the message log. SetUp starts at depth 10, because at depth 0 an earthquake or a destruction is
// expected to do no more than log a message. The tests that loop over seeds reseed the generator
// and rebuild the level each round, so a round can be repeated from its seed.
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
        // Some tests call this many times, so the last round's monsters go before the grids are
        // drawn again.
        wipe_mon_list();
        build_ascii_level(map);
    }

    // A potion on the floor of the grid, an artifact when name1 is given.
    void give_floor_object(int y, int x, int name1)
    {
        object_type o{};
        o.k_idx = MW_K_POTION;
        o.tval = k_info[MW_K_POTION].tval;
        o.sval = k_info[MW_K_POTION].sval;
        o.number = 1;
        o.name1 = static_cast<byte>(name1);
        // Index 0 means no object, so a result above 0 shows that the drop worked. A failed ASSERT
        // leaves only this helper; the calling test runs on.
        ASSERT_GT(floor_carry(y, x, &o), 0);
    }
};

TEST_F(LevelEffectsTest, EarthquakesNeverBuryThePlayer)
{
    for (u32b seed = 0; seed < 300; seed++) {
        Rand_state_init(seed);
        open_floor();
        int py = p_ptr->pos_y, px = p_ptr->pos_x;
        // High enough that the second quake, which may hurt the player, cannot kill; set again
        // each round so that the exact check below holds.
        p_ptr->hp = 5000;
        // Centred on the player, the quake never touches the player's grid.
        earthquake(py, px, 6);
        EXPECT_EQ(p_ptr->hp, 5000) << seed;
        EXPECT_EQ(cave_feat[py][px], FEAT_FLOOR) << seed;
        // Centred nearby, wherever the player ends up stays open.
        earthquake(py + 2, px + 1, 6);
        EXPECT_FALSE(cave_info[p_ptr->pos_y][p_ptr->pos_x] & INFO_WALL) << seed;
        // The player's own grid holds -1 in cave_m_idx, so this shows that a player thrown aside
        // was moved in the grid array as well as in pos_y and pos_x.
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
        // The centre lies 8 rows above the player and the radius is 3, so the quake touches the
        // two monsters but not the player.
        int cy = p_ptr->pos_y - 8, cx = p_ptr->pos_x;
        int ghost = put_monster(R_GHOST, cy, cx + 1);
        int eye = put_monster(R_EYE, cy + 1, cx);
        mon_list[eye].visible = true;
        earthquake(cy, cx, 3);
        EXPECT_EQ(mon_list[ghost].hp, mon_list[ghost].max_hp) << seed;
        EXPECT_EQ(cave_m_idx[cy][cx + 1], ghost) << seed;
        // The eye missing from its own grid counts as a burial.
        if (cave_m_idx[cy + 1][cx] != eye) {
            buried++;
            EXPECT_GT(times_logged("The floating eye is embedded in the rock!"), 0) << seed;
        }
        EXPECT_EQ(check_monster_invariants(), "") << seed;
    }
    // The message is checked only when a burial happens, so without this minimum the loop could
    // pass having tested nothing.
    EXPECT_GT(buried, 10);
}

TEST_F(LevelEffectsTest, EarthquakeReachAndTheTown)
{
    open_floor();
    int py = p_ptr->pos_y, px = p_ptr->pos_x;
    // The quake clears the room flag from the grids it reaches. With the flag set everywhere, the
    // grids that lost it show the reach.
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info[y][x] |= INFO_ROOM;
    }
    p_ptr->depth = 0;
    earthquake(py, px, 20);
    EXPECT_GT(times_logged("The ground shakes for a moment."), 0);
    EXPECT_TRUE(cave_info[py][px + 12] & INFO_ROOM);

    p_ptr->depth = 10;
    // Asked for a radius of 20, the quake stops at 12: column px + 12 loses its flag and px + 13
    // keeps it. The diagonal grid is 9 away on each axis, yet counts as 13 and so is spared.
    earthquake(py, px, 20);
    EXPECT_FALSE(cave_info[py][px + 12] & INFO_ROOM);
    EXPECT_TRUE(cave_info[py][px + 13] & INFO_ROOM);
    EXPECT_TRUE(cave_info[py + 9][px + 9] & INFO_ROOM); // distance 13
}

TEST_F(LevelEffectsTest, AggravationWakesTheNearAndHastesTheSeen)
{
    // Close enough to the limit that haste brings this monster to 199 and no further.
    races[R_DRAKE].speed = 195;
    // The two kobolds mark the edge of waking: at 39 the sleeper wakes, at 40 it sleeps on. Being
    // woken is not enough for haste, since the kobold at 39 is out of view and keeps its speed.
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
        // Set by hand, so it need not match where the monster stands; the monsters are only a row
        // apart.
        mon_list[idx].player_dist = static_cast<byte>(cases[i].dist);
        if (cases[i].in_view) cave_info[mon_list[idx].grid_y][mon_list[idx].grid_x] |= INFO_VIEW;
        m.push_back(idx);
    }
    aggravate_monsters(0);
    for (std::size_t i = 0; i < std::size(cases); i++) {
        EXPECT_EQ(mon_list[m[i]].sleep_count == 0, cases[i].woken) << i;
        EXPECT_EQ(mon_list[m[i]].speed, cases[i].speed) << i;
    }
    EXPECT_GT(times_logged("You feel a sudden stirring nearby!"), 0);
}

TEST_F(LevelEffectsTest, RoomLightFillsTheRoomAndNoMore)
{
    // The second drawing marks the room as columns 0 to 5, with its walls and the door in column
    // 5. The floor beyond the door is unmarked and must stay dark.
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
    // The fill works through the shared temp list and its INFO_TEMP marks. Both must be empty
    // afterwards, or the next user of the list would find grids that it never added.
    EXPECT_EQ(temp_n, 0);
    EXPECT_EQ(ascii_info_rows(5, 10, INFO_TEMP), std::vector<std::string>(5, ".........."));

    unlite_room(p_ptr->pos_y, p_ptr->pos_x);
    EXPECT_EQ(ascii_info_rows(5, 10, INFO_GLOW), std::vector<std::string>(5, ".........."));
}

TEST_F(LevelEffectsTest, RoomLightInACorridorLightsNothing)
{
    // With no second drawing no grid belongs to a room, so even the player's own grid stays dark.
    build_ascii_level({"#######", "#.@...#", "#######"});
    lite_room(p_ptr->pos_y, p_ptr->pos_x);
    EXPECT_EQ(ascii_info_rows(3, 7, INFO_GLOW), std::vector<std::string>(3, "......."));
}

TEST_F(LevelEffectsTest, RoomFillStopsAtItsList)
{
    // 50 x 60 makes 3000 room grids, so the list fills before the room does, and the fill must end
    // there with exactly TEMP_MAX grids lit.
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

TEST_F(LevelEffectsTest, BanishmentOfASymbol)
{
    // A symbol that matches nothing still counts as a use and returns true; only the escape key
    // returns false.
    const struct {
        const char *keys;
        bool result;
        int kobolds_left;
    } cases[] = {
        {"k", true, 0},
        {"z", true, 3},
        {"\x1b", false, 3},
    };
    for (const auto &c : cases) {
        open_floor();
        for (int i = 0; i < 3; i++)
            put_monster(R_KOBOLD, ASCII_MAP_Y + 1, ASCII_MAP_X + 1 + i);
        int grip = put_monster(R_GRIP, ASCII_MAP_Y + 2, ASCII_MAP_X + 1);
        // Grip now shares the kobolds' symbol, so a banishment of 'k' would take him too if
        // uniques were not spared.
        races[R_GRIP].d_char = 'k';
        p_ptr->hp = 5000;
        tt->keys(c.keys);
        EXPECT_EQ(banishment(), c.result) << c.keys;
        EXPECT_EQ(races[R_KOBOLD].cur_num, c.kobolds_left) << c.keys;
        EXPECT_EQ(cave_m_idx[ASCII_MAP_Y + 2][ASCII_MAP_X + 1], grip) << c.keys;
        // Each banished monster costs 1 to 4 hit points: three kobolds cost 3 to 12. With none
        // banished both bounds are 0, so the cost must be exactly 0.
        int cost = 5000 - p_ptr->hp;
        int banished = 3 - c.kobolds_left;
        EXPECT_GE(cost, banished) << c.keys;
        EXPECT_LE(cost, 4 * banished) << c.keys;
    }
}

TEST_F(LevelEffectsTest, MassBanishmentSparesUniquesAndTheFar)
{
    open_floor();
    int near = put_monster(R_KOBOLD, ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    int far = put_monster(R_KOBOLD, ASCII_MAP_Y + 1, ASCII_MAP_X + 2);
    int grip = put_monster(R_GRIP, ASCII_MAP_Y + 1, ASCII_MAP_X + 3);
    // 20 is the last distance within reach and 21 the first beyond it. Grip at 3 is well inside,
    // so only being unique saves him.
    mon_list[near].player_dist = 20;
    mon_list[far].player_dist = 21;
    mon_list[grip].player_dist = 3;
    EXPECT_TRUE(mass_banishment());
    // Race 0 marks the slot of a monster that has been removed.
    EXPECT_EQ(mon_list[near].race_idx, 0);
    EXPECT_EQ(mon_list[far].race_idx, R_KOBOLD);
    EXPECT_EQ(mon_list[grip].race_idx, R_GRIP);
    // Nothing left within reach: no cost, nothing done.
    int hp = p_ptr->hp;
    EXPECT_FALSE(mass_banishment());
    EXPECT_EQ(p_ptr->hp, hp);
}

TEST_F(LevelEffectsTest, ProbingNamesTheSeenInView)
{
    open_floor();
    int seen = put_monster(R_KOBOLD, ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    put_monster(R_WITCH, ASCII_MAP_Y + 1, ASCII_MAP_X + 2);
    int away = put_monster(R_ORC, ASCII_MAP_Y + 1, ASCII_MAP_X + 3);
    // Probing needs a monster both visible and in view. The kobold is both, the witch is in view
    // but unseen, and the orc is seen but out of view.
    mon_list[seen].visible = mon_list[away].visible = true;
    cave_info[ASCII_MAP_Y + 1][ASCII_MAP_X + 1] |= INFO_VIEW;
    cave_info[ASCII_MAP_Y + 1][ASCII_MAP_X + 2] |= INFO_VIEW;
    messages_init();
    EXPECT_TRUE(probing());
    EXPECT_EQ(messages(),
              (std::vector<std::string>{"Probing...", "The kobold has 12 hit points.", "That's all."}));
    EXPECT_EQ(lore[R_KOBOLD].known_flags[2], races[R_KOBOLD].flags2);
    EXPECT_EQ(lore[R_WITCH].known_flags[2], 0u);
    EXPECT_EQ(lore[R_ORC].known_flags[2], 0u);

    mon_list[seen].visible = false;
    EXPECT_FALSE(probing());
}

TEST_F(LevelEffectsTest, DestructionSparesTheCentreThePlayerAndWhatLasts)
{
    for (u32b seed = 0; seed < 20; seed++) {
        Rand_state_init(seed);
        build({
            "###########",
            "#.........#",
            "#.@..T..>.#",
            "#.....X...#",
            "#.........#",
            "###########",
        });
        int py = p_ptr->pos_y, px = p_ptr->pos_x;
        // The '@' is in column 2, so px + 3 is the T in column 5, px + 6 the stair in column 8,
        // and px + 4 one row down the X.
        int cy = py, cx = px + 3;
        int m = put_monster(R_KOBOLD, cy, cx);
        give_floor_object(cy, cx, 0);
        give_floor_object(py + 2, px + 1, 7);
        // Cleared each round, so the 11 to 20 turns checked below come from this blast alone and
        // not from the one before. Odd seeds resist light and must stay at 0.
        p_ptr->timed[TMD_BLIND] = 0;
        p_ptr->state.res_light = seed % 2;
        destroy_area(cy, cx, 15, true);
        EXPECT_EQ(cave_m_idx[cy][cx], m);
        EXPECT_NE(cave_o_idx[cy][cx], 0);
        EXPECT_EQ(cave_feat[py][px], FEAT_FLOOR);
        EXPECT_EQ(cave_m_idx[py][px], -1);
        EXPECT_EQ(cave_feat[py][px + 6], FEAT_DOWN_STAIR);
        EXPECT_EQ(cave_feat[py + 1][px + 4], FEAT_PERM_SOLID);
        ASSERT_NE(cave_o_idx[py + 2][px + 1], 0);
        EXPECT_EQ(cave_feat[py + 2][px + 1], FEAT_FLOOR);
        // The fixture has no artifact records to return it to.
        o_list[cave_o_idx[py + 2][px + 1]].name1 = 0;
        if (seed % 2) {
            EXPECT_EQ(p_ptr->timed[TMD_BLIND], 0);
        } else {
            EXPECT_GE(p_ptr->timed[TMD_BLIND], 11);
            EXPECT_LE(p_ptr->timed[TMD_BLIND], 20);
        }
        EXPECT_EQ(check_monster_invariants(), "");
    }

    p_ptr->depth = 0;
    messages_init();
    int before = cave_feat[p_ptr->pos_y][p_ptr->pos_x + 1];
    destroy_area(p_ptr->pos_y, p_ptr->pos_x, 15, true);
    EXPECT_EQ(messages(), std::vector<std::string>{"The ground shakes for a moment."});
    EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x + 1], before);
}

} // namespace
