// Teleporting the player and monsters, level teleports and nexus, on levels drawn as text.
#include "player/teleport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/quests.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/object_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"

namespace {

class TeleportTest : public ObjectWorld {
protected:
    // Puts a monster of race 1 on the grid; its index.
    int add_monster(int y, int x)
    {
        // The monster and its grid must name each other: the new entry at the end of the list
        // holds the coordinates and cave_m_idx holds the index, which is how the tests check where
        // a monster went.
        int m = mon_max++;
        monsters[m] = monster_type{};
        monsters[m].race_idx = 1;
        monsters[m].grid_y = static_cast<byte>(y);
        monsters[m].grid_x = static_cast<byte>(x);
        cave_m_idx[y][x] = static_cast<s16b>(m);
        return m;
    }
};

// An open hall with every kind of grid a teleport must refuse scattered through it, and
// a vault in its middle.
static const std::vector<std::string> hall = {
    "########################################", "#......................................#",
    "#..+...'...<...>...^...;...:...%...#...#", "#......................................#",
    "#..........vvvvv.......................#", "#..........vvvvv.........@.............#",
    "#..........vvvvv.......................#", "#......................................#",
    "#..+...'...<...>...^...;...:...%...#...#", "#......................................#",
    "########################################",
};

// Builds the hall in two passes: the letter v is turned to floor for the map builder, then the
// untouched drawing tells which grids get INFO_VAULT. The flag goes on last, after the level has
// been laid out.
static void build_hall()
{
    std::vector<std::string> map = hall;
    for (std::string &row : map)
        for (char &c : row)
            if (c == 'v') c = '.';
    build_ascii_level(map);
    for (std::size_t r = 0; r < hall.size(); r++)
        for (std::size_t c = 0; c < hall[r].size(); c++)
            if (hall[r][c] == 'v') cave_info[ASCII_MAP_Y + r][ASCII_MAP_X + c] |= INFO_VAULT;
}

TEST_F(TeleportTest, ThePlayerLandsOnlyOnOpenFloorAndNotTooNear)
{
    build_hall();
    const int sy = p_ptr->pos_y;
    const int sx = p_ptr->pos_x;
    const int oy = ASCII_MAP_Y + 3;
    const int ox = ASCII_MAP_X + 30;
    // The potion lies two rows up and five columns right of the player, within reach of a teleport
    // of 10, so only the object keeps the player off its grid.
    place(K_POTION, oy, ox);
    for (u32b seed = 0; seed < 300; seed++) {
        Rand_state_init(seed);
        teleport_player(10);
        const int y = p_ptr->pos_y;
        const int x = p_ptr->pos_x;
        EXPECT_EQ(cave_feat[y][x], FEAT_FLOOR);
        EXPECT_FALSE(cave_info[y][x] & INFO_VAULT);
        EXPECT_FALSE(y == oy && x == ox);
        EXPECT_EQ(cave_m_idx[y][x], -1);
        // The hall has room enough that the first pass always finds a grid.
        const int d = distance(sy, sx, y, x);
        // A teleport of 10 lands between half of that distance and all of it.
        EXPECT_GE(d, 5) << seed;
        EXPECT_LE(d, 10) << seed;
        // Puts the player back at the start so that the next seed measures from the same grid.
        monster_swap(y, x, sy, sx);
    }
}

TEST_F(TeleportTest, NowhereToGoLeavesThePlayerInPlace)
{
    // A closed cell has no grid to offer at any distance, so the search has to give up by itself
    // for the smallest and the largest value alike.
    const struct {
        const char *what;
        int dis;
    } cases[] = {{"a short hop", 10}, {"no distance at all", 0}, {"across the level", 200}};
    build_ascii_level({"###", "#@#", "###"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        teleport_player(c.dis);
        EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 1);
        EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + 1);
        teleport_player_to(20, 100);
        EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 1);
        EXPECT_EQ(messages_num(), 0);
    }
}

TEST_F(TeleportTest, TheOnlyFreeGridFarAwayIsFound)
{
    build_ascii_level({"#####", "#@#.#", "#####"});
    // The free grid is two columns away, past the distance of 1, so the search has to widen beyond
    // what was asked.
    teleport_player(1);
    EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + 3);
}

TEST_F(TeleportTest, ToAGridWithOneFreeNeighbour)
{
    // The target holds a monster; of its neighbours only one is open floor.
    build_ascii_level({
        "#######",
        "#@#####",
        "###.###",
        "##'.>##",
        "#######",
    });
    // The monster takes the target grid itself. The door on its left and the stairs on its right
    // are not open floor, which leaves the grid above as the single answer for each seed.
    add_monster(ASCII_MAP_Y + 3, ASCII_MAP_X + 3);
    for (u32b seed = 0; seed < 20; seed++) {
        Rand_state_init(seed);
        teleport_player_to(ASCII_MAP_Y + 3, ASCII_MAP_X + 3);
        EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 2);
        EXPECT_EQ(p_ptr->pos_x, ASCII_MAP_X + 3);
        monster_swap(p_ptr->pos_y, p_ptr->pos_x, ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    }
    // A target on the level's edge draws only grids inside it.
    teleport_player_to(0, 0);
    EXPECT_EQ(p_ptr->pos_y, ASCII_MAP_Y + 2);
}

TEST_F(TeleportTest, LevelTeleports)
{
    const struct {
        const char *what;
        bool ironman;
        int depth;
        bool quest;
        int want_depth_a, want_depth_b; // either, by the draw
        const char *want;
    } cases[] = {
        {"an ironman goes nowhere", true, 5, false, 5, 5, "Nothing happens."},
        {"the town goes down", false, 0, false, 1, 1, "You sink through the floor."},
        {"the deepest level goes up", false, 127, false, 126, 126, "You rise up through the ceiling."},
        {"a quest level goes up", false, 99, true, 98, 98, "You rise up through the ceiling."},
        {"elsewhere either way", false, 10, false, 9, 11, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A quest from an earlier case must not turn a later level into a quest level.
        for (quest_type &q : q_list)
            q = quest_type{};
        if (c.quest) q_list[0].level = static_cast<byte>(c.depth);
        bool up = false;
        bool down = false;
        // Forty seeds give the case with two outcomes time to show both directions, while the
        // others have to give the same depth every time.
        for (u32b seed = 0; seed < 40; seed++) {
            Rand_state_init(seed);
            op_ptr->opt[OPT_adult_ironman] = c.ironman;
            p_ptr->depth = static_cast<s16b>(c.depth);
            p_ptr->leaving = false;
            teleport_player_level();
            EXPECT_TRUE(p_ptr->depth == c.want_depth_a || p_ptr->depth == c.want_depth_b);
            EXPECT_EQ(p_ptr->leaving, !c.ironman);
            // A null want marks the case whose message depends on the direction drawn.
            if (c.want) {
                EXPECT_EQ(message(), c.want);
            }
            up |= p_ptr->depth < c.depth;
            down |= p_ptr->depth > c.depth;
        }
        if (c.want_depth_a != c.want_depth_b) {
            EXPECT_TRUE(up && down);
        }
    }
}

TEST_F(TeleportTest, MonstersLandOnAnyOpenGridButAGlyph)
{
    build_ascii_level({
        "#########",
        "#;;;;;;;#",
        "#;.'<^;.#",
        "#;;;@;;;#",
        "#;;;;;;;#",
        "#########",
    });
    const int m = add_monster(ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    // The second monster fills the floor at column 7. The grids outside columns 2 to 5 of row 2
    // are otherwise glyphs, walls or the player's own, so those four are the only places to land.
    const int other = add_monster(ASCII_MAP_Y + 2, ASCII_MAP_X + 7);
    (void)other;
    std::vector<int> landed;
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        teleport_away(m, seed % 2 ? 5 : 0);
        const int y = monsters[m].grid_y;
        const int x = monsters[m].grid_x;
        EXPECT_EQ(cave_m_idx[y][x], m);
        EXPECT_FALSE(cave_info[y][x] & INFO_WALL);
        EXPECT_NE(cave_feat[y][x], FEAT_GLYPH);
        EXPECT_EQ(y, ASCII_MAP_Y + 2);
        landed.push_back(x - ASCII_MAP_X);
    }
    // The floor, the open door, the stairs and the trap of row 2 all take it in time.
    for (int x : {2, 3, 4, 5})
        EXPECT_NE(std::find(landed.begin(), landed.end(), x), landed.end()) << x;
}

TEST_F(TeleportTest, AMonsterWithNowhereToGoStays)
{
    build_ascii_level({"#####", "#.#@#", "#####"});
    const int m = add_monster(ASCII_MAP_Y + 1, ASCII_MAP_X + 1);
    // The other open grid is the player's, so no place is left, and both the monster's position
    // and its index on the grid must stay.
    teleport_away(m, 10);
    EXPECT_EQ(monsters[m].grid_x, ASCII_MAP_X + 1);
    EXPECT_EQ(cave_m_idx[ASCII_MAP_Y + 1][ASCII_MAP_X + 1], m);
}

TEST_F(TeleportTest, NexusScrambleSwapsTwoDifferentStats)
{
    build_hall();
    int scrambles = 0;
    for (u32b seed = 0; seed < 300; seed++) {
        Rand_state_init(seed);
        messages_init();
        for (int i = 0; i < A_MAX; i++) {
            // Each number tells which statistic it came from. A current value of 13 found in
            // statistic 1 came from statistic 3, so the maximum beside it must be 23 and statistic
            // 3 must hold 11.
            p_ptr->stat_cur[i] = static_cast<s16b>(10 + i);
            p_ptr->stat_max[i] = static_cast<s16b>(20 + i);
        }
        p_ptr->depth = 5;
        monster_type source{};
        source.grid_y = static_cast<byte>(p_ptr->pos_y);
        source.grid_x = static_cast<byte>(p_ptr->pos_x + 3);
        apply_nexus(&source);
        // Nexus has other outcomes as well. Those draws are skipped, and the count after the loop
        // makes sure that enough scrambles were seen.
        if (message() != "Your body starts to scramble...") continue;
        scrambles++;
        int moved = 0;
        for (int i = 0; i < A_MAX; i++) {
            if (p_ptr->stat_cur[i] == 10 + i) {
                EXPECT_EQ(p_ptr->stat_max[i], 20 + i);
                continue;
            }
            moved++;
            const int j = p_ptr->stat_cur[i] - 10;
            EXPECT_EQ(p_ptr->stat_max[i], 20 + j);
            EXPECT_EQ(p_ptr->stat_cur[j], 10 + i);
        }
        // One swap moves exactly two; a statistic swapped with itself would leave the count at 0.
        EXPECT_EQ(moved, 2);
    }
    EXPECT_GT(scrambles, 20);
}

} // namespace
