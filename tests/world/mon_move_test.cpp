// Where monsters want to go: the direction table, the distance rings, fleeing, hiding,
// surrounding and following the flow.
#include "world/mon_move.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/rand.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/monster_world.h"
#include "world/flow.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/sight.h"
#include "world/feature.h"
#include "world/terrain.h"

namespace {

using moves = std::array<int, 5>;

// A wide hall, the player at its centre (10, 20).
std::vector<std::string> hall()
{
    std::vector<std::string> rows(19, std::string(39, '.'));
    rows[9][19] = '@';
    return rows;
}
constexpr int PY = 10, PX = 20;

class MonsterMoves : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        Rand_quick = false;
        Rand_state_init(1);
        for (int opt : {OPT_adult_ai_sound, OPT_adult_ai_smell, OPT_adult_ai_packs, OPT_adult_ai_smart})
            op_ptr->opt[opt] = false;
        p_ptr->level = 1;
        p_ptr->hp = p_ptr->max_hp = 100;
    }
    // The five moves of monster m, or all zero when it wants to stay.
    moves of(int m)
    {
        moves mm{};
        if (!get_moves(m, mm.data())) mm = moves{};
        return mm;
    }
    // Every grid of the hall in the player's view but these.
    void all_in_view_but(std::initializer_list<std::pair<int, int>> hidden)
    {
        for (int y = 0; y < DUNGEON_HGT; y++)
            for (int x = 0; x < DUNGEON_WID; x++)
                cave_info[y][x] |= INFO_VIEW;
        for (auto [y, x] : hidden)
            cave_info[y][x] &= static_cast<byte>(~INFO_VIEW);
    }
};

TEST(DistanceRings, SizesDistancesAndOrder)
{
    constexpr int sizes[DIST_RINGS] = {1, 8, 12, 16, 24, 28, 32, 40, 44, 48};
    // The place of a row or column step in the rings' order: -1 to -d, then 0, then 1 to d.
    auto rank = [](int v) { return v < 0 ? -v : v == 0 ? 100 : 200 + v; };
    for (int d = 0; d < DIST_RINGS; d++) {
        ASSERT_EQ(dist_rings.size[d], sizes[d]) << d;
        for (int i = 0; i < sizes[d]; i++) {
            int dy = dist_offsets_y[d][i], dx = dist_offsets_x[d][i];
            EXPECT_EQ(distance(0, 0, dy, dx), d) << d << ": " << dy << "," << dx;
            if (i == 0) continue;
            int py = dist_offsets_y[d][i - 1], px = dist_offsets_x[d][i - 1];
            bool ordered = rank(py) < rank(dy) || (py == dy && rank(px) < rank(dx));
            EXPECT_TRUE(ordered) << d << ": " << py << "," << px << " before " << dy << "," << dx;
        }
        EXPECT_EQ(dist_offsets_y[d][sizes[d]], 0) << "each list ends with (0, 0)";
        EXPECT_EQ(dist_offsets_x[d][sizes[d]], 0);
    }
    EXPECT_EQ(dist_offsets_y[1][0], -1);
    EXPECT_EQ(dist_offsets_x[1][0], -1);
}

TEST_F(MonsterMoves, DirectionTableOverEveryOctant)
{
    // The monster's place relative to the player (the offset), the five moves.
    struct dir_case {
        int y, x;
        moves mm;
    } cases[] = {
        {3, -3, {9, 6, 8, 3, 7}},  {3, -2, {9, 8, 6, 7, 3}},  // v 0
        {2, -5, {6, 9, 3, 8, 2}},  {-2, -5, {6, 3, 9, 2, 8}}, // v 1, 9
        {3, 0, {8, 7, 9, 4, 6}},   {5, -2, {8, 9, 7, 6, 4}},  // v 2: straight above, and west of it
        {5, 2, {8, 7, 9, 4, 6}},                              // v 6
        {3, 2, {7, 8, 4, 9, 1}},   {2, 3, {7, 4, 8, 1, 9}},   // v 4
        {2, 5, {4, 7, 1, 8, 2}},   {-2, 5, {4, 1, 7, 2, 8}},  // v 5, 13
        {-3, -2, {3, 2, 6, 1, 9}}, {-2, -3, {3, 6, 2, 9, 1}}, // v 8
        {-5, -2, {2, 3, 1, 6, 4}}, {-5, 0, {2, 1, 3, 4, 6}},  // v 10
        {-5, 2, {2, 1, 3, 4, 6}},                             // v 14
        {-3, 2, {1, 2, 4, 3, 7}},  {-2, 3, {1, 4, 2, 7, 3}},  // v 12
    };
    for (const dir_case &c : cases) {
        MonsterWorld::SetUp();
        build_ascii_level(hall());
        s16b m = put_monster(R_KOBOLD, PY + c.y, PX + c.x);
        EXPECT_EQ(of(m), c.mm) << c.y << "," << c.x;
    }
}

TEST_F(MonsterMoves, WhoRuns)
{
    struct run_case {
        const char *what;
        int m_idx;
        int race_level;
        int dist, fear;
        int p_level, p_hp, p_mhp;
        int m_hp, m_mhp;
        bool runs;
    } cases[] = {
        {"beyond 25, afraid", 1, 0, 26, 5, 50, 100, 100, 10, 100, false},
        {"at 25, afraid", 1, 0, 25, 5, 1, 100, 100, 100, 100, true},
        {"at 5, not afraid", 1, 0, 5, 0, 50, 100, 100, 10, 100, false},
        {"at 5, afraid", 1, 0, 5, 5, 1, 100, 100, 100, 100, true},
        {"far below the player", 1, 0, 10, 0, 20, 100, 100, 100, 100, false},
        {"level 25 at player level 29", 1, 0, 10, 0, 29, 100, 100, 100, 100, true},
        {"slot 8 counts eight levels more", 8, 0, 10, 0, 29, 100, 100, 100, 100, false},
        {"slot 8 at player level 37", 8, 0, 10, 0, 37, 100, 100, 100, 100, true},
        {"as strong as the player", 1, 0, 10, 0, 25, 100, 100, 100, 100, false},
        {"weaker than the player", 1, 0, 10, 0, 25, 100, 100, 10, 100, true},
        {"the comparison wraps in 32 bits", 1, 0, 10, 0, 25, 32000, 32000, 1, 5000, false},
    };
    for (const run_case &c : cases) {
        monster_type &mon = mon_list[c.m_idx];
        mon = monster_type{};
        mon.race_idx = R_KOBOLD;
        races[R_KOBOLD].level = static_cast<byte>(c.race_level);
        mon.player_dist = static_cast<byte>(c.dist);
        mon.fear_count = static_cast<byte>(c.fear);
        mon.hp = static_cast<s16b>(c.m_hp);
        mon.max_hp = static_cast<s16b>(c.m_mhp);
        p_ptr->level = static_cast<s16b>(c.p_level);
        p_ptr->hp = static_cast<s16b>(c.p_hp);
        p_ptr->max_hp = static_cast<s16b>(c.p_mhp);
        EXPECT_EQ(mon_will_run(c.m_idx), c.runs) << c.what;
    }
}

TEST_F(MonsterMoves, FleeingStraightAwayOrToSafety)
{
    build_ascii_level(hall());
    s16b m = put_monster(R_KOBOLD, PY, PX + 8);
    mon_list[m].fear_count = 10;
    EXPECT_EQ(of(m), (moves{6, 9, 3, 8, 2})) << "straight away without the smart option";

    // With it, to the farthest grid of the first ring that has one out of view; a wall grid
    // never counts.
    build_ascii_level(hall());
    cave_set_feat(PY - 1, PX + 10, FEAT_GRANITE_SOLID);
    m = put_monster(R_KOBOLD, PY, PX + 8);
    mon_list[m].fear_count = 10;
    all_in_view_but({{PY, PX + 6}, {PY - 1, PX + 10}, {PY + 2, PX + 8}, {PY + 3, PX + 11}});
    int y = 0, x = 0;
    ASSERT_TRUE(find_safety(m, &y, &x));
    EXPECT_EQ(y, -2);
    EXPECT_EQ(x, 0) << "(PY + 2, PX + 8) is the farthest of ring 2";
    op_ptr->opt[OPT_adult_ai_smart] = true;
    EXPECT_EQ(of(m)[0], 2);

    // With the sound option the grid must carry the current flow too.
    op_ptr->opt[OPT_adult_ai_sound] = true;
    update_flow();
    cave_when[PY + 2][PX + 8] = 0;
    ASSERT_TRUE(find_safety(m, &y, &x));
    EXPECT_EQ(y, 0);
    EXPECT_EQ(x, 2) << "only (PY, PX + 6) is left in ring 2";
}

TEST_F(MonsterMoves, HidingPlaces)
{
    // The monster 8 grids east of the player, so hiding places lie at least 8 from the player.
    build_ascii_level(hall());
    const int my = PY, mx = PX + 8;
    s16b m = put_monster(R_KOBOLD, my, mx);
    put_monster(R_KOBOLD, my + 1, mx);                 // hidden, but taken
    cave_set_feat(my + 1, mx - 1, FEAT_GRANITE_SOLID); // shelters the grid below it
    cave_set_feat(my + 1, mx + 1, FEAT_GRANITE_SOLID);
    all_in_view_but({
        {my, mx - 1},     // ring 1, too near the player (7)
        {my + 1, mx},     // ring 1, a monster there
        {my - 2, mx},     // ring 2, 9 from the player
        {my + 2, mx - 1}, // ring 2, 8 from the player but out of the monster's line
        {my, mx + 2},     // ring 2, 10 from the player
    });
    int y = 0, x = 0;
    ASSERT_TRUE(find_hiding(m, &y, &x));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(x, 0);

    // Nowhere to hide within nine rings.
    all_in_view_but({});
    EXPECT_FALSE(find_hiding(m, &y, &x));
}

TEST_F(MonsterMoves, PacksSurroundThePlayer)
{
    // A hound three grids north; every neighbour of the player taken but the one asked.
    auto surround = [&](int free_dir) {
        MonsterWorld::SetUp();
        op_ptr->opt[OPT_adult_ai_packs] = true;
        build_ascii_level(hall());
        s16b hound = put_monster(R_HOUND, PY - 3, PX);
        for (int d : {1, 2, 3, 4, 6, 7, 8, 9})
            if (d != free_dir) put_monster(R_KOBOLD, PY + ddy[d], PX + ddx[d]);
        return hound;
    };
    EXPECT_EQ(of(surround(3)), (moves{2, 3, 1, 6, 4})) << "to the free south-east grid";

    // All eight taken: the last neighbour tried, the one just before the random start.
    for (u32b seed = 1; seed <= 8; seed++) {
        Rand_state_init(seed);
        const u16b place = Rand_place;
        u32b state[RAND_DEG];
        std::copy(Rand_state, Rand_state + RAND_DEG, state);
        int last = ddd[(Rand_div(8) + 7) % 8];
        s16b hound = surround(0);
        Rand_state_restore(place, state);
        moves all_taken = of(hound);
        hound = surround(last);
        Rand_state_restore(place, state);
        EXPECT_EQ(all_taken, of(hound)) << "seed " << seed << ", last tried " << last;
    }
}

TEST_F(MonsterMoves, AmbushNeedsCoverAndAHealthyPlayer)
{
    // In a corridor the player has cover: a healthy player is waited for in the alcove.
    op_ptr->opt[OPT_adult_ai_packs] = true;
    build_ascii_level({
        "###########",
        "@..........",
        "#######.###",
        "#######.###",
    });
    s16b hound = put_monster(R_HOUND, 2, 8);
    all_in_view_but({{3, 8}, {4, 8}});
    EXPECT_EQ(of(hound)[0], 2) << "down into the alcove";
    p_ptr->hp = 40;
    EXPECT_EQ(of(hound)[0], 4) << "a hurt player is charged";
}

TEST_F(MonsterMoves, FollowingTheFlow)
{
    // The monster is behind a wall from the player; the flow leads it round the east end.
    const std::vector<std::string> map = {
        "@....",
        "####.",
        ".....",
    };
    build_ascii_level(map);
    op_ptr->opt[OPT_adult_ai_sound] = true;
    update_flow();
    s16b m = put_monster(R_KOBOLD, 3, 1);
    int y = PY, x = PX;
    ASSERT_TRUE(get_moves_aux(m, &y, &x));
    EXPECT_EQ(y, 1);
    EXPECT_EQ(x, 1 + 16) << "the player's grid plus 16 steps east, the way of least cost";
    EXPECT_EQ(of(m)[0], 6);
    op_ptr->opt[OPT_adult_ai_sound] = false;
    EXPECT_EQ(of(m)[0], 8) << "without the flow, straight at the wall";
    op_ptr->opt[OPT_adult_ai_sound] = true;

    struct flow_case {
        const char *what;
        int stamp_back; // how much older the monster's stamp is; -1 for none at all
        bool smell, in_view, pass_wall;
        int vision;
        bool follows;
    } cases[] = {
        {"the current flow", 0, false, false, false, 20, true},
        {"an old stamp without smell", 1, false, false, false, 20, false},
        {"an old stamp with smell", 1, true, false, false, 20, true},
        {"no stamp, even with smell", -1, true, false, false, 20, false},
        {"in view", 0, false, true, false, 20, false},
        {"through walls", 0, false, false, true, 20, false},
        {"beyond its vision", 0, false, false, false, 7, false},
    };
    for (const flow_case &c : cases) {
        MonsterWorld::SetUp();
        build_ascii_level(map);
        op_ptr->opt[OPT_adult_ai_sound] = true;
        op_ptr->opt[OPT_adult_ai_smell] = c.smell;
        update_flow();
        update_flow(); // a second flood, so that an older stamp is not none
        races[R_KOBOLD].vision = static_cast<byte>(c.vision);
        if (c.pass_wall) races[R_KOBOLD].flags1 |= RF1_PASS_WALL;
        m = put_monster(R_KOBOLD, 3, 1);
        if (c.stamp_back < 0) cave_when[3][1] = 0;
        if (c.stamp_back > 0) cave_when[3][1] = static_cast<byte>(cave_when[3][1] - c.stamp_back);
        if (c.in_view) cave_info[3][1] |= INFO_VIEW;
        EXPECT_EQ(get_moves_aux(m, &y, &x), c.follows) << c.what << " (cost " << int{cave_cost[3][1]} << ")";
    }
}

TEST_F(MonsterMoves, AFlowTargetOnTheMonsterMeansStay)
{
    // The flow reaches the monster from the south only: its target, 16 steps south of the
    // player, is its own grid.
    std::vector<std::string> map = {"@.."};
    for (int i = 0; i < 15; i++)
        map.emplace_back("##.");
    for (int i = 0; i < 3; i++)
        map.emplace_back(".#.");
    map.emplace_back("...");
    build_ascii_level(map);
    op_ptr->opt[OPT_adult_ai_sound] = true;
    update_flow();
    races[R_KOBOLD].vision = 30;
    s16b m = put_monster(R_KOBOLD, 17, 1);
    int mm[5] = {};
    EXPECT_FALSE(get_moves(m, mm));
}

} // namespace
