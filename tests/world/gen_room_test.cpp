// The room builders: overlapping, cross and inner rooms, nests and pits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "core/rand.h"
#include "data/limits.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "support/level.h"
#include "world/feature.h"
#include "world/gen_room.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/terrain.h"

namespace {

// A granite level and a plan, at a depth, with the real races.
class RoomTest : public LevelTest {
protected:
    RoomTest() : LevelTest(30) {}
    static constexpr int yval = 27;
    static constexpr int xval = 60;

    // The monsters standing in the rectangle.
    int monsters_in(int y1, int x1, int y2, int x2)
    {
        int n = 0;
        for (int y = y1; y <= y2; y++) {
            for (int x = x1; x <= x2; x++)
                n += cave_m_idx[y][x] > 0;
        }
        return n;
    }
};

// The rectangles build_type2 draws, read off the same random numbers.
struct rect {
    int y1, x1, y2, x2;
};

TEST_F(RoomTest, OverlappingRoomsLeaveNoWallInside)
{
    for (u32b seed = 0; seed < 200; seed++) {
        fresh(seed);
        u16b place = Rand_place;
        u32b state[RAND_DEG];
        std::memcpy(state, Rand_state, sizeof(state));
        Rand_div(25); // the lighting roll
        auto draw = [](int n) { return static_cast<int>(Rand_div(n)); };
        rect a{yval - 1 - draw(4), xval - 1 - draw(11), yval + 1 + draw(3), xval + 1 + draw(10)};
        rect b{yval - 1 - draw(3), xval - 1 - draw(10), yval + 1 + draw(4), xval + 1 + draw(11)};
        Rand_place = place;
        std::memcpy(Rand_state, state, sizeof(state));

        build_type2(yval, xval);
        for (const rect &r : {a, b}) {
            for (int y = r.y1; y <= r.y2; y++) {
                for (int x = r.x1; x <= r.x2; x++)
                    ASSERT_EQ(cave_feat[y][x], FEAT_FLOOR) << seed;
            }
        }
        // And the union is closed by outer wall.
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++) {
                if (cave_feat[y][x] != FEAT_FLOOR) continue;
                for (int d = 0; d < 8; d++)
                    ASSERT_TRUE(cave_info[y + ddy_ddd[d]][x + ddx_ddd[d]] & INFO_ROOM);
            }
        }
    }
}

TEST_F(RoomTest, CrossRoomChamberHoldsItsObjectBehindOneSecretDoor)
{
    int chambers = 0;
    for (u32b seed = 0; seed < 400 && chambers < 5; seed++) {
        fresh(seed);
        build_type3(yval, xval);
        int walls = 0, doors = 0;
        for (int d = 0; d < 8; d++) {
            int feat = cave_feat[yval + ddy_ddd[d]][xval + ddx_ddd[d]];
            walls += feat == FEAT_GRANITE_INNER;
            doors += feat == FEAT_SECRET_DOOR;
        }
        if (doors == 0) continue;
        chambers++;
        EXPECT_EQ(walls, 7);
        EXPECT_EQ(doors, 1);
        // The door is a side's midpoint, never a corner.
        for (int d = 4; d < 8; d++)
            EXPECT_EQ(cave_feat[yval + ddy_ddd[d]][xval + ddx_ddd[d]], FEAT_GRANITE_INNER);
        EXPECT_EQ(cave_feat[yval][xval], FEAT_FLOOR);
        EXPECT_NE(cave_o_idx[yval][xval], 0);
    }
    EXPECT_EQ(chambers, 5);
}

TEST_F(RoomTest, InnerRoomMazeIsACheckerboard)
{
    int mazes = 0;
    for (u32b seed = 0; seed < 300 && mazes < 6; seed++) {
        fresh(seed);
        int y = yval;
        int x = xval + static_cast<int>(seed % 2); // both parities of the centre
        build_type4(y, x);
        // A maze walls every grid whose row and column add up odd; the other kinds leave
        // the grids either side of the centre alike.
        bool maze = true;
        for (int yy = y - 2; yy <= y + 2; yy++) {
            for (int xx = x - 9; xx <= x + 9; xx++) {
                bool odd = (yy + xx) & 1;
                if (odd != (cave_feat[yy][xx] == FEAT_GRANITE_INNER)) maze = false;
            }
        }
        if (!maze) continue;
        mazes++;
        // The centre is open ground (a trap may lie there) exactly when its sum is even.
        EXPECT_EQ(cave_feat[y][x] != FEAT_GRANITE_INNER, (y + x) % 2 == 0);
    }
    EXPECT_GE(mazes, 2);
}

// A pit at depth 60: 95 awake monsters of at most 8 races, never weaker inward.
TEST_F(RoomTest, PitRings)
{
    p_ptr->depth = 60;
    int pits = 0;
    for (u32b seed = 0; seed < 40 && pits < 5; seed++) {
        fresh(seed);
        rating = 0;
        build_type6(yval, xval);
        if (rating == 0) continue; // no race fitted the kind drawn
        pits++;
        EXPECT_GE(rating, 10) << "ten for the pit, more for monsters out of depth";
        EXPECT_EQ(get_mon_num_hook, nullptr) << "the race filter is cleared";
        EXPECT_EQ(monsters_in(yval - 2, xval - 9, yval + 2, xval + 9), 95);
        EXPECT_EQ(monsters_in(0, 0, DUNGEON_HGT - 1, DUNGEON_WID - 1), 95);
        std::set<int> races;
        auto level_at = [](int y, int x) {
            const monster_type &m = mon_list[cave_m_idx[y][x]];
            EXPECT_EQ(m.sleep_count, 0) << "pit monsters are awake";
            return static_cast<int>(r_info[m.race_idx].level);
        };
        for (int y = yval - 2; y <= yval + 2; y++) {
            for (int x = xval - 9; x <= xval + 9; x++)
                races.insert(mon_list[cave_m_idx[y][x]].race_idx);
        }
        EXPECT_LE(races.size(), 8u);
        // Outer rows, then inward along the middle rows toward the centre.
        int outer = level_at(yval - 2, xval);
        for (int y = yval - 1; y <= yval + 1; y++) {
            int last = outer;
            for (int d = 9; d >= 0; d--) {
                if (y != yval && d == 0) continue;
                int here = level_at(y, xval - d);
                EXPECT_GE(here, last);
                last = here;
            }
        }
        int centre = level_at(yval, xval);
        for (int y = yval - 2; y <= yval + 2; y++) {
            for (int x = xval - 9; x <= xval + 9; x++)
                EXPECT_LE(level_at(y, x), centre);
        }
        wipe_mon_list();
    }
    EXPECT_EQ(pits, 5);
}

// A nest or pit whose kind fits no race stays an empty room: walls, no monster, no rating.
TEST_F(RoomTest, NestOrPitWithoutRacesStaysEmpty)
{
    for (int i = 1; i < z_info->r_max; i++) {
        r_info[i].d_char = 'x';
        r_info[i].flags2 = 0;
    }
    for (int type : {5, 6}) {
        fresh(7);
        rating = 0;
        good_item_flag = false;
        if (type == 5) {
            build_type5(yval, xval);
        } else {
            build_type6(yval, xval);
        }
        EXPECT_EQ(rating, 0);
        EXPECT_FALSE(good_item_flag);
        EXPECT_EQ(get_mon_num_hook, nullptr) << "the race filter is cleared";
        EXPECT_EQ(monsters_in(0, 0, DUNGEON_HGT - 1, DUNGEON_WID - 1), 0);
        EXPECT_EQ(cave_feat[yval - 5][xval], FEAT_GRANITE_OUTER);
        EXPECT_EQ(cave_feat[yval][xval], FEAT_FLOOR);
    }
}

TEST_F(RoomTest, NestsSpecialFeelingByDepth)
{
    for (int depth : {5, 17, 41, 60}) {
        int special = 0;
        for (u32b seed = 0; seed < 30; seed++) {
            fresh(seed);
            p_ptr->depth = static_cast<s16b>(depth);
            rating = 0;
            good_item_flag = false;
            build_type5(yval, xval);
            if (!rating) continue;
            special += good_item_flag;
            EXPECT_EQ(good_item_flag, depth <= 17) << depth;
            wipe_mon_list();
        }
        EXPECT_TRUE(depth > 17 || special > 0);
    }
}

} // namespace
