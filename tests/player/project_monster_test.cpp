// A projection on a monster: damage after the distance and the race's resistances, each
// type's effect with the notes a seen monster gives and the lore it teaches, death by the
// player's hand or a monster's, and the race a polymorph draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "support/ascii_map.h"
#include "support/projection_world.h"
#include "world/feature.h"
#include "world/terrain.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_lore.h"

namespace {

// Puts a monster two columns right of the player, projects on its grid through project_m, and
// reads the result from its record, the grid's monster index, the race's lore and the log. The
// tests also read project_m_n, project_m_y and project_m_x, which count affected monsters and hold
// the grid of one, and they zero the count before a call that checks it. Tests that build their
// own level must work out the target grid again. The polymorph tests use a derived fixture, since
// drawing a new race needs the race allocation table.
class ProjectMonsterTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        Rand_state_init(11);
        ty = p_ptr->pos_y;
        tx = p_ptr->pos_x + 2;
    }

    // A monster of the race on the target grid, seen or not.
    int target(int race_idx, bool seen)
    {
        // The visible flag is written after placement, so the caller's choice replaces whatever
        // the placement decided.
        int m = put_monster(race_idx, ty, tx);
        mon_list[m].visible = seen;
        return m;
    }

    // The order of arguments differs from project_m: distance comes last here, so the usual case
    // of 0 can be left out.
    bool hit(int who, int dam, int typ, int dist = 0) { return project_m(who, dist, ty, tx, dam, typ); }

    // The last message logged, "" for none.
    std::string last_message()
    {
        const std::vector<std::string> all = messages();
        return all.empty() ? "" : all.back();
    }
};

TEST_F(ProjectMonsterTest, TypesByRace)
{
    const struct {
        const char *what;
        int race;
        u32b flags2;
        bool seen;
        int typ, dam, dist;
        // With fire 90 at distance 1, the distance leaves (90 + 1) / 2 = 45, and the immunity a
        // ninth of that, 5. The holy orb doubles 3 to 6 on an evil monster.
        int loss; // -1 when the monster dies
        const char *message;
        u32b learnt;
        bool noticed;
    } cases[] = {
        {"fire on the fire-immune", R_KOBOLD, RF2_IM_FIRE, true, GF_FIRE, 90, 1, 5,
         "The kobold resists a lot.", RF2_IM_FIRE, true},
        {"fire on the unseen fire-immune", R_KOBOLD, RF2_IM_FIRE, false, GF_FIRE, 90, 1, 5, nullptr, 0,
         false},
        {"weak light on the light-sensitive", R_KOBOLD, RF2_HURT_LITE, true, GF_LIGHT_WEAK, 100, 0, -1,
         "The kobold shrivels away in the light!", RF2_HURT_LITE, true},
        {"weak light on others", R_KOBOLD, 0, true, GF_LIGHT_WEAK, 100, 0, 0, "", 0, false},
        {"holy orb on evil", R_KOBOLD, RF2_EVIL, true, GF_HOLY_ORB, 3, 0, 6, "The kobold is hit hard.",
         RF2_EVIL, true},
        {"nether on undead", R_KOBOLD, RF2_UNDEAD, true, GF_NETHER, 8, 0, 0, "The kobold is immune.",
         RF2_UNDEAD, true},
        {"sleep", R_KOBOLD, 0, true, GF_MON_SLEEP, 50, 0, 0, "The kobold falls asleep!", 0, true},
        {"sleep on the sleepless", R_KOBOLD, RF2_NO_SLEEP, true, GF_MON_SLEEP, 50, 0, 0,
         "The kobold is unaffected!", RF2_NO_SLEEP, false},
        {"weak fear above level 11", R_WITCH, 0, true, GF_TURN_ALL, 5, 0, 0, "The hedge witch is unaffected!",
         0, false},
        {"drain life on a golem", R_GOLEM, 0, true, GF_DRAIN_LIFE, 5, 0, 0, "The clay golem is unaffected!",
         0, false},
        {"dispelling evil on the good", R_GOLEM, 0, true, GF_DISP_EVIL, 5, 0, 0, "", 0, false},
        {"no projection", R_KOBOLD, 0, true, 24, 50, 0, 0, "", 0, false},
    };
    for (const auto &c : cases) {
        // The race's flags are rewritten for each row, so one kobold race can be fire-immune, evil
        // or undead in turn. The lore is wiped too, or flags learnt in an earlier row would count
        // in this one.
        races[static_cast<std::size_t>(c.race)].flags2 = c.flags2;
        lore[static_cast<std::size_t>(c.race)] = monster_lore{};
        messages_init();
        int m = target(c.race, c.seen);
        races[static_cast<std::size_t>(c.race)].hit_points = 30;
        // A row that expects death starts from 10 hit points and the others from 30, the number
        // the loss is measured from.
        mon_list[m].hp = mon_list[m].max_hp = c.loss < 0 ? 10 : 30;
        EXPECT_EQ(hit(-1, c.dam, c.typ, c.dist), c.noticed) << c.what;
        if (c.loss < 0) {
            // After a death the emptied grid is checked instead of the monster's record, which no
            // longer stands for a living monster.
            EXPECT_EQ(cave_m_idx[ty][tx], 0) << c.what;
        } else {
            EXPECT_EQ(30 - mon_list[m].hp, c.loss) << c.what;
        }
        // A null message leaves the log unchecked, while "" demands that nothing was logged.
        if (c.message) {
            EXPECT_EQ(last_message(), c.message) << c.what;
        }
        EXPECT_EQ(lore[static_cast<std::size_t>(c.race)].known_flags[2], c.learnt) << c.what;
        // A survivor has to go, or the next row could not place its monster on the same grid.
        if (cave_m_idx[ty][tx] > 0) delete_monster_idx(cave_m_idx[ty][tx]);
    }
}

TEST_F(ProjectMonsterTest, SleepLastsFiveHundred)
{
    int m = target(R_KOBOLD, true);
    hit(-1, 50, GF_MON_SLEEP);
    EXPECT_EQ(mon_list[m].sleep_count, 500);
}

TEST_F(ProjectMonsterTest, WallsShelterMonsters)
{
    build_ascii_level({"#####", "#@.##", "#####"});
    // The set-up's target belongs to the old level. In this map the '@' is in column 1, so the
    // target is column 3, a wall, where the ghost can still stand.
    ty = p_ptr->pos_y;
    tx = p_ptr->pos_x + 2;
    int m = put_monster(R_GHOST, ty, tx);
    ASSERT_GT(m, 0);
    project_m_n = 0;
    // The range runs over type numbers with no projection behind them as well, and none may harm
    // or count a monster in a wall.
    for (int typ = 0; typ < 64; typ++)
        EXPECT_FALSE(hit(-1, 500, typ)) << typ;
    EXPECT_EQ(mon_list[m].hp, mon_list[m].max_hp);
    EXPECT_EQ(project_m_n, 0);
}

TEST_F(ProjectMonsterTest, MonstersNeverKillAUnique)
{
    int who = source(R_KOBOLD);
    int m = target(R_GRIP, true);
    hit(who, 1000, GF_FIRE);
    ASSERT_EQ(cave_m_idx[ty][tx], m);
    // The damage far exceeds the unique's hit points, yet it stays on its grid with exactly 0, not
    // a negative number.
    EXPECT_EQ(mon_list[m].hp, 0);
    // Nor does a projection touch its own source.
    EXPECT_FALSE(project_m(who, 0, mon_list[who].grid_y, mon_list[who].grid_x, 1000, GF_FIRE));
}

TEST_F(ProjectMonsterTest, OnlyThePlayersKillsGiveExperience)
{
    // A kill must be worth something, or the check for no experience would pass whoever struck the
    // blow.
    races[R_KOBOLD].mexp = 30;
    int who = source(R_ORC);
    target(R_KOBOLD, true);
    hit(who, 1000, GF_MISSILE);
    EXPECT_EQ(cave_m_idx[ty][tx], 0);
    EXPECT_EQ(p_ptr->exp, 0);

    target(R_KOBOLD, true);
    hit(-1, 1000, GF_MISSILE);
    EXPECT_EQ(cave_m_idx[ty][tx], 0);
    EXPECT_GT(p_ptr->exp, 0);
    EXPECT_EQ(check_monster_invariants(), "");
}

TEST_F(ProjectMonsterTest, StunNeverPassesTwoHundred)
{
    int m = target(R_KOBOLD, true);
    for (int i = 0; i < 20; i++) {
        mon_list[m].hp = mon_list[m].max_hp;
        // Starting at 190 leaves room for just 10 more, so repeated draws press against the limit.
        // The lower bound below shows that a further stun does not shorten the one running.
        mon_list[m].stun_count = 190;
        hit(-1, 0, GF_SOUND);
        EXPECT_LE(mon_list[m].stun_count, 200);
        EXPECT_GE(mon_list[m].stun_count, 190);
    }
}

TEST_F(ProjectMonsterTest, TeleportCountsTheNewGrid)
{
    // The level is wide open, so the teleport has somewhere to go.
    std::vector<std::string> open(40, std::string(60, '.'));
    open[20][30] = '@';
    build_ascii_level(open);
    ty = p_ptr->pos_y;
    tx = p_ptr->pos_x + 2;
    int m = target(R_KOBOLD, true);
    project_m_n = 0;
    EXPECT_TRUE(hit(-1, 10, GF_AWAY_ALL));
    EXPECT_EQ(project_m_n, 1);
    // Row and column are packed into one number so that a change in either makes it differ. This
    // holds as long as rows stay below 256.
    EXPECT_NE(mon_list[m].grid_x * 256 + mon_list[m].grid_y, tx * 256 + ty);
    // The recorded grid is where the monster landed, not where it was hit.
    EXPECT_EQ(project_m_y, mon_list[m].grid_y);
    EXPECT_EQ(project_m_x, mon_list[m].grid_x);
}

TEST_F(ProjectMonsterTest, CloneHealsHastesAndSpawns)
{
    int m = target(R_KOBOLD, true);
    mon_list[m].hp = 1;
    EXPECT_TRUE(hit(-1, 0, GF_MON_CLONE));
    EXPECT_EQ(mon_list[m].hp, mon_list[m].max_hp);
    EXPECT_EQ(mon_list[m].speed, 120);
    // The original and its copy are both counted in the race's number.
    EXPECT_EQ(races[R_KOBOLD].cur_num, 2);
    EXPECT_EQ(last_message(), "The kobold spawns!");
}

class PolymorphTest : public ProjectMonsterTest {
protected:
    void SetUp() override
    {
        ProjectMonsterTest::SetUp();
        init_race_alloc();
    }
    void TearDown() override
    {
        // Freed before the base fixture is torn down, in the reverse order of the set-up.
        free_race_alloc();
        ProjectMonsterTest::TearDown();
    }
};

TEST_F(PolymorphTest, NewRaceNeverUniqueAndNear)
{
    p_ptr->depth = 10;
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        int r = poly_r_idx(R_ORC);
        EXPECT_FALSE(races[static_cast<std::size_t>(r)].flags0 & RF0_UNIQUE) << seed;
        // The bounds reach at most 22 levels from the old race's.
        EXPECT_LE(std::abs(races[static_cast<std::size_t>(r)].level - races[R_ORC].level), 22) << seed;
    }
    // A unique is given back unchanged, which tells the caller that there is no new race.
    EXPECT_EQ(poly_r_idx(R_GRIP), R_GRIP);
}

TEST_F(PolymorphTest, OldRaceWhenNothingFits)
{
    // A race far above everything else: no race lies within its bounds.
    races[R_WARLORD].level = 100;
    Rand_state_init(5);
    EXPECT_EQ(poly_r_idx(R_WARLORD), R_WARLORD);
}

TEST_F(PolymorphTest, AFailedPlacementLeavesTheGridEmpty)
{
    // A monster that stands on a glyph of warding: no new monster may be placed there.
    cave_set_feat(ty, tx, FEAT_GLYPH);
    p_ptr->depth = 20;
    int changed = 0;
    for (u32b seed = 0; seed < 40; seed++) {
        Rand_state_init(seed);
        int m = target(R_WARLORD, true);
        ASSERT_GT(m, 0);
        project_m_n = 0;
        hit(-1, 100, GF_MON_POLY);
        // An empty grid means that the old monster was removed and the new one was refused by the
        // glyph. The hit must still be counted once, at the target grid.
        if (cave_m_idx[ty][tx] == 0) {
            changed++;
            EXPECT_EQ(project_m_n, 1);
            EXPECT_EQ(project_m_y * 256 + project_m_x, ty * 256 + tx);
        } else {
            // The monster kept its race under this seed, so it is removed to make room for the
            // next one.
            delete_monster_idx(m);
        }
        // Index 0 means no monster. When the polymorph ends with nobody on the grid, no hit points
        // or effects may be written to that record.
        EXPECT_EQ(mon_list[0].race_idx, 0);
        EXPECT_EQ(mon_list[0].hp, 0);
        EXPECT_EQ(mon_list[0].fear_count, 0);
        EXPECT_EQ(check_monster_invariants(), "");
    }
    // At least one seed must have reached the failed placement, or the checks on it never ran.
    EXPECT_GT(changed, 0);
}

} // namespace
