// Making monsters: single placement and its refusals, rolled values, groups, escorts,
// summons, far placement and breeding.
#include "world/mon_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rand.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "world/generate.h"
#include "support/monster_world.h"
#include "support/test_term.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/mon_alloc.h"
#include "world/terrain.h"

namespace {

// An open field of 40 by 18 grids with the player in a corner.
std::vector<std::string> field()
{
    // The text map's top left character is level grid (1, 1), so map[0][0] puts the player there
    // and the field covers rows 1 to 18 and columns 1 to 40.
    std::vector<std::string> map(18, std::string(40, '.'));
    map[0][0] = '@';
    return map;
}

// Each test starts from the same field, seed, depth 10 and zero rating. Tests that need another
// depth set it themselves before placing, since placement reads p_ptr->depth for its refusals,
// rating and group sizes.
class MonsterMaking : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        build_ascii_level(field());
        init_race_alloc();
        // With the quick generator off, the draws come from the state seeded on the next line, so
        // a failing roll can be repeated.
        Rand_quick = false;
        Rand_state_init(7);
        p_ptr->depth = 10;
        rating = 0;
    }
    // Pairs with init_race_alloc() in SetUp, so each test gives back its own race allocation
    // table.
    void TearDown() override { free_race_alloc(); }

    // Clears the level's monsters for the next trial.
    static void clear_monsters()
    {
        // The counts are zeroed for every race from 1 up, including any set by hand. A unique
        // whose cur_num stayed above zero would be refused in the next trial, as
        // RefusalsChangeNothing shows.
        wipe_mon_list();
        for (int r = 1; r < z_info->r_max; r++)
            r_info[r].cur_num = 0;
    }
};

// Each case gives one reason to refuse, and the checks after each call also catch a refusal that
// comes too late, after a monster was counted or the rating raised.
TEST_F(MonsterMaking, RefusalsChangeNothing)
{
    put_monster(R_KOBOLD, 5, 5);
    cave_set_feat(6, 6, FEAT_GRANITE_FILL);
    cave_set_feat(7, 7, FEAT_GLYPH);
    r_info[R_GRIP].cur_num = 1; // alive somewhere
    r_info[R_WITCH].name = 0;
    struct refusal {
        const char *what;
        int y, x, race;
    } cases[] = {
        {"row outside the level", -1, 5, R_ORC},
        {"column outside the level", 5, 198, R_ORC},
        {"wall", 6, 6, R_ORC},
        {"a monster there", 5, 5, R_ORC},
        {"the player there", 1, 1, R_ORC},
        {"glyph of warding", 7, 7, R_ORC},
        {"race 0", 8, 8, 0},
        {"race past the table", 8, 8, R_COUNT},
        {"a race without a name", 8, 8, R_WITCH},
        {"a unique already alive", 8, 8, R_GRIP},
        {"a race never above its depth", 8, 8, R_DRAKE},
    };
    // The expected count of 1 is the kobold put at (5, 5) above. The rating began at 0 in SetUp.
    for (const refusal &c : cases) {
        EXPECT_FALSE(place_monster_one(c.y, c.x, c.race, true)) << c.what;
        EXPECT_EQ(mon_cnt, 1) << c.what;
        EXPECT_EQ(rating, 0) << c.what;
    }
    // The live count goes back to 0 first, so that max_num alone must cause the refusal: a dead
    // unique does not return.
    r_info[R_GRIP].cur_num = 0;
    r_info[R_GRIP].max_num = 0; // killed
    EXPECT_FALSE(place_monster_one(8, 8, R_GRIP, true));
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterMaking, RolledValuesStayInRange)
{
    // A base speed at the top of the expected range: any upward variation would pass 199, so this
    // checks the upper bound, while the kobold checks an ordinary spread of one either way.
    r_info[R_ORC].speed = 199;
    // Many trials, because a single roll would seldom touch the ends of the ranges. All three
    // monsters are placed afresh each time on separate grids.
    for (int i = 0; i < 300; i++) {
        clear_monsters();
        ASSERT_TRUE(place_monster_one(5, 5, R_KOBOLD, true));
        const monster_type &kobold = mon_list[cave_m_idx[5][5]];
        EXPECT_GE(kobold.sleep_count, 21);
        EXPECT_LE(kobold.sleep_count, 120);
        EXPECT_GE(kobold.hp, 1);
        EXPECT_EQ(kobold.hp, kobold.max_hp);
        EXPECT_GE(kobold.speed, 109);
        EXPECT_LE(kobold.speed, 111);
        EXPECT_LT(kobold.energy, 50);

        ASSERT_TRUE(place_monster_one(6, 6, R_ORC, false));
        const monster_type &orc = mon_list[cave_m_idx[6][6]];
        EXPECT_EQ(orc.sleep_count, 0) << "awake when not asked to sleep";
        EXPECT_GE(orc.speed, 195);
        EXPECT_LE(orc.speed, 199) << "always a speed of the energy table";

        ASSERT_TRUE(place_monster_one(7, 7, R_GRIP, true));
        const monster_type &grip = mon_list[cave_m_idx[7][7]];
        // No range here: a unique gets the same hit points and speed in all 300 trials.
        EXPECT_EQ(grip.hp, 30) << "a unique has its average";
        EXPECT_EQ(grip.speed, 110);
        EXPECT_EQ(grip.sleep_count, 0) << "a race that never sleeps";
    }
}

TEST_F(MonsterMaking, DepthRatingNiceFlagAndCheatMessages)
{
    // The terminal must exist before the placements, as the cheat message is read back from its
    // row 0.
    test_term tt;
    op_ptr->opt[OPT_cheat_hear] = true;
    p_ptr->depth = 30;
    // Cleared first, so that finding it set afterwards proves the placement raised it.
    repair_mflag_nice = false;
    ASSERT_TRUE(place_monster_one(5, 5, R_DRAKE, false));
    EXPECT_TRUE(mon_list[cave_m_idx[5][5]].mflag & MFLAG_NICE);
    EXPECT_TRUE(repair_mflag_nice);
    EXPECT_EQ(rating, 0) << "at its depth";

    // Making the level shallower puts the next race out of depth. The rating is a running sum: the
    // witch adds 2, then the unique adds 8, which is twice 4, for a total of 10.
    p_ptr->depth = 10;
    ASSERT_TRUE(place_monster_one(6, 6, R_WITCH, false));
    EXPECT_EQ(rating, 2);
    EXPECT_NE(tt.wanted_row_text(0).find("Deep Monster (hedge witch)."), std::string::npos);
    p_ptr->depth = 1;
    ASSERT_TRUE(place_monster_one(7, 7, R_GRIP, false));
    EXPECT_EQ(rating, 2 + 8) << "a unique counts twice";
}

// The bounds fit a base roll of 1 to 13, used as it is when race level and depth agree. A race
// deeper than the level loses at least 1, giving 1 to 12 with many singles; a shallower one gains
// 1 to 12, giving 2 to 25.
TEST_F(MonsterMaking, GroupSizes)
{
    struct group_case {
        int level, depth;
        int least, most;
        int singles_at_least; // of 200 groups
    } cases[] = {
        {30, 10, 1, 12, 120},
        {10, 50, 2, 25, 0},
        {10, 10, 1, 13, 0},
    };
    for (const group_case &c : cases) {
        r_info[R_HOUND].level = static_cast<byte>(c.level);
        p_ptr->depth = static_cast<s16b>(c.depth);
        int singles = 0;
        for (int i = 0; i < 200; i++) {
            clear_monsters();
            // The group call adds companions round a leader that already stands there, so the
            // leader is placed first and counts in mon_cnt.
            ASSERT_TRUE(place_monster_one(9, 20, R_HOUND, false));
            // Set after the leader, whose own placement may raise the rating when it is out of
            // depth. An odd value shows up both an addition and a reset.
            rating = 77;
            EXPECT_TRUE(place_monster_group(9, 20, R_HOUND, false));
            EXPECT_EQ(rating, 77) << "group members never change the rating";
            EXPECT_GE(mon_cnt, c.least);
            EXPECT_LE(mon_cnt, c.most);
            singles += mon_cnt == 1;
        }
        EXPECT_GE(singles, c.singles_at_least) << "level " << c.level << " at depth " << c.depth;
        EXPECT_EQ(check_monster_invariants(), "");
    }
}

TEST_F(MonsterMaking, AWalledInGroupStaysAlone)
{
    // The only open grid besides the player's is (2, 3), and its eight neighbours are wall, so the
    // group has nowhere to spread whatever size is rolled.
    build_ascii_level({"@####", "##.##", "#####"});
    p_ptr->depth = 40;
    ASSERT_TRUE(place_monster_one(2, 3, R_HOUND, false));
    s16b before = rating;
    place_monster_group(2, 3, R_HOUND, false);
    EXPECT_EQ(mon_cnt, 1);
    EXPECT_EQ(rating, before);
}

TEST_F(MonsterMaking, EscortsAreKinNoDeeperAndNeverUnique)
{
    p_ptr->depth = 20;
    int escorts = 0;
    // Reseeding per trial ties each outcome to one seed instead of to all the trials before it.
    for (int seed = 0; seed < 60; seed++) {
        Rand_state_init(static_cast<u32b>(seed));
        clear_monsters();
        ASSERT_TRUE(place_monster_aux(9, 20, R_CAPTAIN, true, true));
        for (int i = 1; i < mon_max; i++) {
            const monster_type &mon = mon_list[i];
            // Skips empty slots, whose race is 0, and the captain on the grid where it was placed;
            // what remains came as escort.
            if (!mon.race_idx || (mon.grid_y == 9 && mon.grid_x == 20)) continue;
            escorts++;
            const monster_race &race = r_info[mon.race_idx];
            EXPECT_EQ(race.d_char, 'o');
            EXPECT_LE(race.level, 20);
            EXPECT_FALSE(race.flags0 & RF0_UNIQUE);
            EXPECT_NE(mon.race_idx, R_CAPTAIN);
        }
        // A filter left in place would go on restricting every later race draw, not just the
        // escorts.
        EXPECT_EQ(get_mon_num_hook, nullptr) << "the filter is removed after each draw";
    }
    // More than one escort per captain on average over the 60 trials.
    EXPECT_GT(escorts, 60) << "orc soldiers come with their friends";

    clear_monsters();
    ASSERT_TRUE(place_monster_aux(9, 20, R_CAPTAIN, true, false));
    EXPECT_EQ(mon_cnt, 1) << "no escorts without groups";
}

TEST_F(MonsterMaking, SummonKinds)
{
    const int r = R_KOBOLD;
    struct summon_case {
        int kind;
        char glyph;
        u32b flags0, flags2;
        bool accepted;
    } cases[] = {
        {SUMMON_ANY, 'k', RF0_UNIQUE, 0, true},
        {SUMMON_ANIMAL, 'k', 0, RF2_ANIMAL, true},
        {SUMMON_ANIMAL, 'k', RF0_UNIQUE, RF2_ANIMAL, false},
        {SUMMON_SPIDER, 'S', 0, 0, true},
        {SUMMON_SPIDER, 'S', RF0_UNIQUE, 0, false},
        {SUMMON_HOUND, 'C', 0, 0, true},
        {SUMMON_HOUND, 'Z', 0, 0, true},
        {SUMMON_HOUND, 'z', 0, 0, false},
        {SUMMON_HYDRA, 'M', 0, 0, true},
        {SUMMON_ANGEL, 'A', 0, 0, true},
        {SUMMON_DEMON, 'u', 0, RF2_DEMON, true},
        {SUMMON_UNDEAD, 'z', 0, RF2_UNDEAD, true},
        {SUMMON_UNDEAD, 'z', RF0_UNIQUE, RF2_UNDEAD, false},
        {SUMMON_DRAGON, 'd', 0, RF2_DRAGON, true},
        {SUMMON_HI_DEMON, 'U', RF0_UNIQUE, 0, true},
        {SUMMON_HI_UNDEAD, 'L', 0, 0, true},
        {SUMMON_HI_UNDEAD, 'V', RF0_UNIQUE, 0, true},
        {SUMMON_HI_UNDEAD, 'W', 0, 0, true},
        {SUMMON_HI_DRAGON, 'D', RF0_UNIQUE, 0, true},
        {SUMMON_WRAITH, 'W', RF0_UNIQUE, 0, true},
        {SUMMON_WRAITH, 'W', 0, 0, false},
        {SUMMON_UNIQUE, 'k', RF0_UNIQUE, 0, true},
        {SUMMON_UNIQUE, 'k', 0, 0, false},
        {SUMMON_KIN, 'o', 0, 0, true},
        {SUMMON_KIN, 'o', RF0_UNIQUE, 0, false},
        {SUMMON_KIN, 'k', 0, 0, false},
    };
    summon_kin_type = 'o';
    // One race is rewritten for each case. Its display glyph stays 'x', which no case uses, so
    // acceptance can only come from d_char, the flags and the kind.
    for (const summon_case &c : cases) {
        r_info[r].d_char = static_cast<byte>(c.glyph);
        r_info[r].x_char = 'x';
        r_info[r].flags0 = c.flags0;
        r_info[r].flags2 = c.flags2;
        summon_specific_type = c.kind;
        EXPECT_EQ(summon_specific_okay(r), c.accepted) << "kind " << c.kind << " glyph " << c.glyph;
    }

    // The glyph tested is the race's own, never the one the player chose to display.
    r_info[r].flags0 = 0;
    // The two glyphs disagree on purpose: testing x_char would accept the race as kin of 'o',
    // testing d_char refuses it.
    r_info[r].d_char = 'k';
    r_info[r].x_char = 'o';
    summon_specific_type = SUMMON_KIN;
    EXPECT_FALSE(summon_specific_okay(r));

    // Kinds without a row accept nothing, whatever the race.
    r_info[r].flags2 = RF2_ANIMAL | RF2_DEMON | RF2_UNDEAD | RF2_DRAGON;
    for (int kind : {1, 2, 5, 10, 19, 22, 25, 29, 30, 34, 40}) {
        for (char glyph : {'S', 'C', 'M', 'A', 'U', 'L', 'W', 'D', 'o'}) {
            r_info[r].d_char = static_cast<byte>(glyph);
            summon_specific_type = kind;
            EXPECT_FALSE(summon_specific_okay(r)) << "kind " << kind;
        }
    }
}

TEST_F(MonsterMaking, SummonsNeedAFreeGrid)
{
    // The single open grid besides the player's is (4, 4), and the witch fills it.
    build_ascii_level({"@#####", "######", "######", "###.##", "######", "######"});
    put_monster(R_WITCH, 4, 4); // the summoner, walled in
    // A marker value: summon_specific() must give up before it stores the kind it was asked for.
    summon_specific_type = 99;
    EXPECT_FALSE(summon_specific(4, 4, 10, SUMMON_ANY));
    EXPECT_EQ(summon_specific_type, 99) << "no race was drawn";
    EXPECT_EQ(mon_cnt, 1);

    clear_monsters();
    build_ascii_level(field());
    summon_kin_type = 'o';
    // Nobody stands at (9, 20), so every monster found in the list afterwards was summoned,
    // companions included.
    ASSERT_TRUE(summon_specific(9, 20, 10, SUMMON_KIN));
    for (int i = 1; i < mon_max; i++) {
        if (!mon_list[i].race_idx) continue;
        EXPECT_EQ(r_info[mon_list[i].race_idx].d_char, 'o');
        EXPECT_EQ(mon_list[i].sleep_count, 0) << "summoned monsters are awake";
        EXPECT_LE(distance(9, 20, mon_list[i].grid_y, mon_list[i].grid_x), 12) << "near the summoner";
    }
}

TEST_F(MonsterMaking, FarPlacementGivesUp)
{
    test_term tt;
    op_ptr->opt[OPT_cheat_xtra] = true;
    // No grid can be 1000 away from the player, so the search must end by itself with a warning
    // instead of looping for ever.
    EXPECT_FALSE(alloc_monster(1000, true, 10));
    EXPECT_EQ(mon_cnt, 0);
    EXPECT_NE(tt.wanted_row_text(0).find("Warning! Could not allocate a new monster."), std::string::npos);

    // Slot 1 holds the first monster placed, because the list was empty. Its companions may land
    // nearer than 10, so only slot 1 is measured.
    ASSERT_TRUE(alloc_monster(10, true, 10));
    EXPECT_GT(distance(1, 1, mon_list[1].grid_y, mon_list[1].grid_x), 10) << "the first, not its group";
}

TEST_F(MonsterMaking, Breeding)
{
    s16b m = put_monster(R_MOUSE, 9, 20);
    ASSERT_TRUE(multiply_monster(m));
    EXPECT_EQ(mon_cnt, 2);
    // Parent and child both count as breeders.
    EXPECT_EQ(num_repro, 2);
    for (int i = 1; i < mon_max; i++) {
        if (i == m || !mon_list[i].race_idx) continue;
        EXPECT_EQ(mon_list[i].race_idx, R_MOUSE);
        EXPECT_LE(distance(9, 20, mon_list[i].grid_y, mon_list[i].grid_x), 1);
    }

    clear_monsters();
    // The mouse stands on the only open grid within one step of itself, so the child has no place
    // to go.
    build_ascii_level({"@####", "##.##", "#####"});
    m = put_monster(R_MOUSE, 2, 3);
    EXPECT_FALSE(multiply_monster(m)) << "every pick is taken";
    EXPECT_EQ(mon_cnt, 1);
}

// Levels made from the real monster file bring their packs along.
TEST(MonsterPacks, GeneratedLevelsHoldGroups)
{
    content_load loaded = level_setup(15);
    ASSERT_TRUE(loaded) << loaded.where;
    Rand_quick = false;
    int packed = 0;
    for (u32b seed = 1; seed <= 10; seed++) {
        Rand_state_init(seed);
        generate_cave();
        for (int i = 1; i < mon_max; i++) {
            const monster_type &mon = mon_list[i];
            // Only races flagged as coming with friends are looked at.
            if (!mon.race_idx || !(r_info[mon.race_idx].flags0 & RF0_FRIENDS)) continue;
            for (int d = 0; d < 8; d++) {
                int m = cave_m_idx[mon.grid_y + ddy_ddd[d]][mon.grid_x + ddx_ddd[d]];
                // Above 0 means a monster: an empty grid holds 0 and the player's grid a negative
                // number, neither of which may index mon_list.
                if (m > 0 && mon_list[m].race_idx == mon.race_idx) {
                    packed++;
                    // One neighbour of the same race is enough, so each monster counts at most
                    // once; two hounds side by side add 2.
                    break;
                }
            }
        }
    }
    // The total over ten seeds is tested, not each level, since a single level may hold no pack at
    // all.
    EXPECT_GT(packed, 10) << "members of a pack stand beside each other";
}

} // namespace
