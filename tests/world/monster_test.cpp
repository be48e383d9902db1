// The monster list: slots, placement and deletion, compaction with everything that follows
// a moved record, carried objects, swaps and the player's grid.
#include "world/monster.h"

#include <gtest/gtest.h>

#include <string>

#include "core/rand.h"
#include "data/limits.h"
#include "game/disturb.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "support/monster_world.h"
#include "support/test_term.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/mon_update.h"
#include "world/monster_race.h"
#include "world/sight.h"
#include "world/target.h"

namespace {

// An open room with the player in the middle of its top row.
const std::vector<std::string> room = {
    "##########", "#...@....#", "#........#", "#........#", "##########",
};

// Drives the monster list through placing, deleting, swapping and compacting, and checks that the
// records pointing at each other still agree. A monster's slot number is also stored in
// cave_m_idx, in the objects it carries, in the target and in health_who, so whatever moves or
// frees a slot must update all of these. Slot 0 means no monster, and -1 in cave_m_idx marks the
// player. Most tests end with check_monster_invariants, which returns an empty string when the
// list is consistent. A second fixture repeats the basics on a plain floor through
// place_monster_aux.
class MonsterList : public MonsterWorld {
protected:
    void SetUp() override
    {
        MonsterWorld::SetUp();
        build_ascii_level(room);
        op_ptr->opt[OPT_auto_more] = true; // compaction's messages may fill the row
    }

    test_term tt;

    // Makes the monster perceived, so it can be targeted and tracked.
    static void mark(int m_idx)
    {
        // Lasting detection stands in for light and line of sight; the update then turns the mark
        // into visibility.
        mon_list[m_idx].mflag |= MFLAG_MARK;
        update_mon(m_idx, true);
    }
};

TEST_F(MonsterList, PopReusesHolesOnlyWhenFull)
{
    // Slot 0 is not handed out, so a limit of 8 leaves room for seven monsters, in slots 1 to 7.
    resize_lists(8, 8);
    for (int x = 1; x <= 7; x++)
        ASSERT_EQ(put_monster(R_KOBOLD, 3, x), x);
    EXPECT_EQ(mon_max, 8);
    delete_monster_idx(5);
    // Deleting left mon_max at 8, so the list cannot grow at its end and has to be searched for a
    // free slot.
    EXPECT_EQ(mon_pop(), 5) << "the full list hands out its hole";
    EXPECT_EQ(mon_max, 8);
    EXPECT_EQ(mon_cnt, 7);
    // A slot counts as free while its race_idx is 0. Without this line the next pop would find
    // slot 5 again instead of failing.
    mon_list[5].race_idx = R_KOBOLD; // as monster_place fills it

    EXPECT_EQ(mon_pop(), 0);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "") << "no message before a level is in play";
    character_dungeon = true;
    EXPECT_EQ(mon_pop(), 0);
    EXPECT_EQ(rtrim(tt.wanted_row_text(0)), "Too many monsters!");
    EXPECT_EQ(mon_cnt, 7) << "a failed pop counts nothing";
}

TEST_F(MonsterList, PlaceKeepsCountsAndRefusesOccupiedGrids)
{
    s16b m = put_monster(R_MOUSE, 2, 2);
    ASSERT_EQ(m, 1);
    EXPECT_EQ(cave_m_idx[2][2], 1);
    // The mouse is a breeding race, so placing it also raises the count of breeders.
    EXPECT_EQ(num_repro, 1);
    EXPECT_EQ(r_info[R_MOUSE].cur_num, 1);
    EXPECT_EQ(put_monster(R_KOBOLD, 2, 2), 0) << "occupied by a monster";
    EXPECT_EQ(put_monster(R_KOBOLD, p_ptr->pos_y, p_ptr->pos_x), 0) << "occupied by the player";
    EXPECT_FALSE(shimmer_monsters);
    put_monster(R_HOUND, 3, 3);
    EXPECT_TRUE(shimmer_monsters);
    EXPECT_EQ(mon_list[m].player_dist, distance(p_ptr->pos_y, p_ptr->pos_x, 2, 2)) << "measured on placing";
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterList, DeletingATargetedTrackedCarrier)
{
    s16b m = put_monster(R_ORC, 3, 5);
    mark(m);
    s16b o1 = give_object(m, MW_K_DAGGER);
    s16b o2 = give_object(m, MW_K_POTION);
    ASSERT_TRUE(o1 && o2);
    EXPECT_EQ(mon_list[m].held_o_idx, o2) << "the newest object heads the chain";
    EXPECT_EQ(o_list[o2].next_object, o1);
    target_set_monster(m);
    ASSERT_EQ(target_get_monster(), m);
    health_track(m);
    // Cleared after health_track, so that PR_HEALTH below can come only from the deletion.
    p_ptr->redraw = 0;

    delete_monster_idx(m);
    EXPECT_EQ(target_get_monster(), 0);
    EXPECT_FALSE(target_set);
    EXPECT_EQ(p_ptr->health_who, 0);
    EXPECT_TRUE(p_ptr->redraw & PR_HEALTH);
    EXPECT_EQ(o_cnt, 0) << "carried objects go with it";
    EXPECT_EQ(o_list[o1].k_idx, 0);
    EXPECT_EQ(mon_cnt, 0);
    // The single monster held slot 1, so the end stays at 2 although nothing lives; closing the
    // gap is left to compaction.
    EXPECT_EQ(mon_max, 2) << "deleting never moves the list's end";
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterList, DeleteByGridIgnoresGridsWithoutAMonster)
{
    put_monster(R_KOBOLD, 2, 2);
    // The list takes grids just outside the 66 by 198 level on each side, the player's own grid,
    // whose -1 must not be used as a slot number, and an empty floor grid.
    for (auto [y, x] : {std::pair{-1, 2}, {2, -1}, {66, 2}, {2, 198}, {p_ptr->pos_y, p_ptr->pos_x}, {3, 3}})
        delete_monster(y, x);
    EXPECT_EQ(mon_cnt, 1);
    EXPECT_EQ(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], -1);
    delete_monster(2, 2);
    EXPECT_EQ(mon_cnt, 0);
}

TEST_F(MonsterList, CompactionClosesHolesAndEverythingFollows)
{
    for (int i = 1; i <= 5; i++)
        ASSERT_EQ(put_monster(R_KOBOLD, 3, i + 1), i);
    ASSERT_EQ(mon_max, 6);
    mark(5);
    s16b carried = give_object(5, MW_K_DAGGER);
    target_set_monster(5);
    p_ptr->health_who = 5;
    delete_monster_idx(2);
    delete_monster_idx(4);
    // Copied before compaction, since slot 5 is emptied by the move and could no longer tell where
    // its monster stood.
    const monster_type before = mon_list[5];
    const monster_type third = mon_list[3];

    // Asking for 0 removes nobody and just closes the holes. Slots 1, 3 and 5 live; the last
    // monster fills hole 4, then, being last again, hole 2. Three monsters and the unused slot 0
    // give mon_max 4.
    compact_monsters(0);
    EXPECT_EQ(mon_max, 4);
    EXPECT_EQ(mon_list[2].grid_x, before.grid_x) << "slot 5 went to 4, then to 2";
    EXPECT_EQ(mon_list[2].held_o_idx, carried);
    EXPECT_EQ(cave_m_idx[before.grid_y][before.grid_x], 2);
    // The link runs both ways, from the monster to its first object and from the object back to
    // its holder, so a move has to rewrite this side too.
    EXPECT_EQ(o_list[carried].held_by_monster, 2);
    EXPECT_EQ(target_get_monster(), 2) << "the target follows the moved monster";
    EXPECT_EQ(p_ptr->health_who, 2);
    EXPECT_EQ(mon_list[3].grid_x, third.grid_x) << "slot 3 keeps its monster";
    EXPECT_EQ(mon_list[4].race_idx, 0);
    EXPECT_EQ(mon_list[5].race_idx, 0);
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterList, CompactionPassRules)
{
    // A loose record outside the list is enough: the cases vary just the race, the distance and
    // the pass.
    monster_type mon{};
    struct pass_case {
        int race;
        int dist;
        int pass;
        bool eligible;
        int chance;
    } cases[] = {
        {R_WITCH, 200, 2, false, 90}, // level 12 above the limit 10
        {R_WITCH, 200, 3, true, 90},  // limit 15
        {R_KOBOLD, 80, 3, false, 90}, // nearer than 85
        {R_KOBOLD, 80, 4, true, 90},  // 80 is not nearer than 80
        {R_KOBOLD, 0, 20, true, 90},  // from pass 20 the distance protects nobody
        {R_KEEPER, 255, 6, true, 99}, // a unique quest monster
        {R_WARDEN, 255, 6, true, 100},   {R_WARDEN, 255, 999, true, 100},
        {R_WARDEN, 255, 1000, true, 90}, {R_GRIP, 255, 1, true, 99},
    };
    // The limits move by 5 a pass: levels up to 5 * pass qualify, and monsters nearer than 100 - 5
    // * pass are spared. Pass 3 thus allows level 15 and protects below distance 85, pass 4 below
    // 80, pass 20 below 0. The saving throw is 90 by default and 99 for a unique, while the warden
    // keeps 100 through pass 999 and falls to 90 at pass 1000.
    for (const pass_case &c : cases) {
        mon.race_idx = static_cast<s16b>(c.race);
        mon.player_dist = static_cast<byte>(c.dist);
        EXPECT_EQ(compaction_eligible(&mon, c.pass), c.eligible) << c.race << " in pass " << c.pass;
        EXPECT_EQ(compaction_saving_throw(&mon, c.pass), c.chance) << c.race << " in pass " << c.pass;
    }
}

TEST_F(MonsterList, CompactionAskingTooMuchEnds)
{
    for (int i = 0; i < 10; i++)
        put_monster(R_KOBOLD, 2 + i / 8, 1 + i % 8);
    // Far more than the list holds, so the passes must stop once nobody is left instead of waiting
    // for a hundred removals. The end then returns to 1, just past slot 0.
    compact_monsters(100);
    EXPECT_EQ(mon_cnt, 0);
    EXPECT_EQ(mon_max, 1);
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(MonsterList, SwapsAndThePlayersGrid)
{
    s16b m = put_monster(R_KOBOLD, 3, 3);
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    // Cleared so that PU_DISTANCE can come only from the swap: when the player moves, stored
    // distances are out of date.
    p_ptr->update = 0;
    monster_swap(py, px, 3, 2);
    EXPECT_EQ(p_ptr->pos_y, 3);
    EXPECT_EQ(p_ptr->pos_x, 2);
    EXPECT_EQ(cave_m_idx[py][px], 0);
    EXPECT_EQ(cave_m_idx[3][2], -1);
    EXPECT_TRUE(p_ptr->update & PU_DISTANCE);

    // Here both grids are occupied. The monster takes column 2 and the player column 3, and
    // neither index may overwrite the other.
    monster_swap(3, 2, 3, 3);
    EXPECT_EQ(cave_m_idx[3][2], m);
    EXPECT_EQ(mon_list[m].grid_x, 2);
    EXPECT_EQ(p_ptr->pos_x, 3);
    EXPECT_EQ(check_monster_invariants(), "");

    // A refusal must leave both the player's position and the monster's grid as they were.
    EXPECT_FALSE(player_place(3, 2)) << "a monster stands there";
    EXPECT_EQ(p_ptr->pos_x, 3);
    EXPECT_EQ(cave_m_idx[3][2], m);
}

TEST_F(MonsterList, SeededRandomOperationsKeepTheInvariants)
{
    // A small list, so that 600 steps can run into a full list and reused holes.
    resize_lists(24, 24);
    Rand_quick = false;
    // A fixed seed on the full generator repeats the same steps, so the step number in a failure
    // message can be reproduced.
    Rand_state_init(99);
    const int kinds_of_race[] = {R_KOBOLD, R_MOUSE, R_ORC, R_HOUND, R_GHOST};
    for (int step = 0; step < 600; step++) {
        int y = 2 + static_cast<int>(Rand_div(3));
        int x = 1 + static_cast<int>(Rand_div(8));
        switch (Rand_div(10)) {
        case 0:
        case 1:
        case 2: put_monster(kinds_of_race[Rand_div(5)], y, x); break;
        case 3:
            // The test for > 0 skips both empty grids (0) and the player's grid (-1).
            if (cave_m_idx[y][x] > 0) give_object(cave_m_idx[y][x], 1 + static_cast<int>(Rand_div(2)));
            break;
        case 4:
        case 5: delete_monster(y, x); break;
        case 6:
            // The two grids are drawn independently, so a swap may involve the player, an empty
            // grid or the same grid twice.
            monster_swap(y, x, 2 + static_cast<int>(Rand_div(3)), 1 + static_cast<int>(Rand_div(8)));
            break;
        case 7: compact_monsters(static_cast<int>(Rand_div(4))); break;
        case 8:
            if (Rand_div(20) == 0) {
                // Both lists go together: an object left behind would name a holder that no longer
                // exists.
                wipe_o_list();
                wipe_mon_list();
            }
            break;
        default:
            // A living monster means mon_max is at least 2, so Rand_div gets at least 1. The index
            // runs from 1 to mon_max - 1 and may fall on a slot that is already free.
            if (mon_cnt) delete_monster_idx(1 + static_cast<int>(Rand_div(static_cast<u32b>(mon_max - 1))));
            break;
        }
        // Checked after every step and fatal, so the run stops at the operation that broke the
        // list.
        ASSERT_EQ(check_monster_invariants(), "") << "after step " << step;
    }
}

class MonsterListTest : public LevelTest {
protected:
    MonsterListTest() : LevelTest(5) {}

    void SetUp() override
    {
        LevelTest::SetUp();
        // Grids outside this floor stay granite; the refusal test relies on that for (5, 5).
        level_floor(10, 10, 20, 40);
    }
};

TEST_F(MonsterListTest, DeleteTakesWhatItCarries)
{
    ASSERT_TRUE(place_monster_aux(12, 12, 1, false, false));
    int m = cave_m_idx[12][12];
    // Two objects carried, chained from the monster.
    for (int i = 1; i <= 2; i++) {
        // The chain is written by hand: the monster points to object 1, object 1 to object 2, and
        // 0 ends it. A nonzero k_idx marks an object as live.
        o_list[i].k_idx = 1;
        o_list[i].held_by_monster = static_cast<s16b>(m);
        o_list[i].next_object = static_cast<s16b>(i == 1 ? 2 : 0);
    }
    // The end is one past the last used slot, hence 3 for two objects. The lists must be
    // consistent before the deletion walks them.
    o_max = 3;
    o_cnt = 2;
    mon_list[m].held_o_idx = 1;
    p_ptr->health_who = static_cast<s16b>(m);

    int before = r_info[1].cur_num;
    delete_monster(12, 12);
    EXPECT_EQ(cave_m_idx[12][12], 0);
    EXPECT_EQ(mon_list[m].race_idx, 0);
    EXPECT_EQ(mon_cnt, 0);
    EXPECT_EQ(r_info[1].cur_num, before - 1);
    EXPECT_EQ(o_cnt, 0);
    EXPECT_EQ(o_list[1].k_idx, 0);
    EXPECT_EQ(o_list[2].k_idx, 0);
    EXPECT_EQ(p_ptr->health_who, 0);
}

TEST_F(MonsterListTest, GridsWithoutAMonsterAreLeftAlone)
{
    ASSERT_TRUE(player_place(15, 15));
    EXPECT_EQ(cave_m_idx[15][15], -1);
    delete_monster(15, 15);
    delete_monster(-1, 5);
    // This grid lies beyond both the last row and the last column.
    delete_monster(70, 250);
    EXPECT_EQ(cave_m_idx[15][15], -1);

    ASSERT_TRUE(place_monster_aux(16, 16, 1, false, false));
    EXPECT_FALSE(player_place(16, 16));
    EXPECT_FALSE(place_monster_aux(16, 16, 1, false, false)) << "one monster a grid";
    EXPECT_FALSE(place_monster_aux(5, 5, 1, false, false)) << "not in granite";
    EXPECT_EQ(p_ptr->pos_y, 15);
}

// A full list hands out the first free slot, and none when every slot lives.
TEST_F(MonsterListTest, FullListReusesFreeSlots)
{
    // With slot 0 unused, a limit of 4 allows three monsters. The fourth is refused until the one
    // at column 11, in slot 2, is deleted; the next placement then gets slot 2 and the list's end
    // stays at 4.
    z_info->m_max = 4;
    for (int x = 10; x < 13; x++)
        ASSERT_TRUE(place_monster_aux(10, x, 1, false, false));
    EXPECT_FALSE(place_monster_aux(10, 13, 1, false, false));
    delete_monster(10, 11);
    ASSERT_TRUE(place_monster_aux(10, 14, 1, false, false));
    EXPECT_EQ(cave_m_idx[10][14], 2);
    EXPECT_EQ(mon_max, 4);
    EXPECT_EQ(mon_cnt, 3);
}

} // namespace
