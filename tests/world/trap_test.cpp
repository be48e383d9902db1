// Traps: the kinds each depth allows, and what setting one off does to the player.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/quests.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/level.h"
#include "support/test_term.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/trap.h"
#include "world/view.h"

namespace {

int trap_feat(int kind)
{
    return FEAT_TRAP_FIRST + kind;
}

// The kinds pick_trap gives at the depth over many draws.
std::set<int> kinds_picked(int depth)
{
    p_ptr->depth = static_cast<s16b>(depth);
    std::set<int> kinds;
    for (int i = 0; i < 2000; i++) {
        cave_set_feat(10, 10, FEAT_HIDDEN_TRAP);
        pick_trap(10, 10);
        kinds.insert(cave_feat[10][10] - FEAT_TRAP_FIRST);
    }
    return kinds;
}

class TrapTest : public LevelTest {
protected:
    TrapTest() : LevelTest(10) {}

    void SetUp() override
    {
        LevelTest::SetUp();
        level_floor(5, 5, 30, 60);
    }
};

TEST_F(TrapTest, PickTrapKindsByDepth)
{
    EXPECT_EQ(kinds_picked(1), (std::set<int>{TRAP_RUNE_TELEPORT, TRAP_GAS_CONFUSE}));

    std::set<int> depth2 = kinds_picked(2);
    EXPECT_FALSE(depth2.count(TRAP_RUNE_SUMMON));
    EXPECT_TRUE(kinds_picked(3).count(TRAP_RUNE_SUMMON));
    EXPECT_FALSE(kinds_picked(5).count(TRAP_DART_LOSE_STR));
    std::set<int> depth6 = kinds_picked(6);
    for (int dart : {TRAP_DART_LOSE_STR, TRAP_DART_LOSE_DEX, TRAP_DART_LOSE_CON})
        EXPECT_TRUE(depth6.count(dart));
    EXPECT_EQ(depth6.size(), static_cast<std::size_t>(TRAP_KIND_MAX));

    // No trap door where there is nowhere to fall: quest levels and the bottom.
    EXPECT_TRUE(kinds_picked(126).count(TRAP_DOOR));
    EXPECT_FALSE(kinds_picked(99).count(TRAP_DOOR));
    EXPECT_FALSE(kinds_picked(100).count(TRAP_DOOR));
    EXPECT_FALSE(kinds_picked(127).count(TRAP_DOOR));
}

// A monster can lay a trap in the town, where no kind is allowed: revealing it must end.
TEST_F(TrapTest, PickTrapInTheTownLeavesFloor)
{
    p_ptr->depth = 0;
    cave_set_feat(10, 10, FEAT_HIDDEN_TRAP);
    pick_trap(10, 10);
    EXPECT_EQ(cave_feat[10][10], FEAT_FLOOR);

    cave_set_feat(10, 11, FEAT_GLYPH);
    pick_trap(10, 11);
    EXPECT_EQ(cave_feat[10][11], FEAT_GLYPH);
}

TEST_F(TrapTest, PlaceTrapOnlyOnEmptyFloor)
{
    place_trap(10, 10);
    EXPECT_EQ(cave_feat[10][10], FEAT_HIDDEN_TRAP);
    cave_m_idx[10][11] = -1; // the player
    cave_o_idx[10][12] = 1;
    place_trap(10, 11);
    place_trap(10, 12);
    place_trap(2, 2); // granite
    place_trap(-1, 500);
    EXPECT_EQ(cave_feat[10][11], FEAT_FLOOR);
    EXPECT_EQ(cave_feat[10][12], FEAT_FLOOR);
    EXPECT_EQ(cave_feat[2][2], FEAT_GRANITE_FILL);
}

// Setting off traps, with the messages the player reads.
class HitTrapTest : public TrapTest {
protected:
    std::unique_ptr<test_term> tt;
    player_race race = {};
    player_class cls = {};
    object_type inven[INVEN_TOTAL] = {};

    void SetUp() override
    {
        TrapTest::SetUp();
        // A character of no race or class with nothing worn, for the derived state.
        rp_ptr = &race;
        cp_ptr = &cls;
        mp_ptr = &cls.magic;
        sp_ptr = &sex_info[SEX_MALE];
        cls.max_blows = 1;
        inventory = inven;
        p_ptr->level = 1;
        p_ptr->hp_table[0] = 1000; // the hit points a recalculation gives back
        vinfo_init();
        tt = std::make_unique<test_term>();
        op_ptr->opt[OPT_auto_more] = true;
        messages_init();
        character_generated = true;
        p_ptr->max_hp = p_ptr->hp = 1000;
        for (int s = 0; s < A_MAX; s++)
            p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 15;
        cave_m_idx[20][20] = -1;
        p_ptr->pos_y = 20;
        p_ptr->pos_x = 20;
    }

    // Sets off a trap of the kind under the player; returns the hit points lost.
    int hit(int kind)
    {
        cave_set_feat(20, 20, trap_feat(kind));
        int before = p_ptr->hp;
        hit_trap(20, 20);
        return before - p_ptr->hp;
    }

    void TearDown() override { inventory = nullptr; }

    // Whether any message since the test began reads exactly the text.
    bool said(const std::string &text)
    {
        for (u16b age = 0; age < messages_num(); age++) {
            if (text == message_str(age)) return true;
        }
        return false;
    }
};

TEST_F(HitTrapTest, FeatherFallAndTrapDoors)
{
    struct {
        int kind;
        bool feather;
        const char *text;
        int min_loss, max_loss;
        bool falls;
    } cases[] = {
        {TRAP_DOOR, true, "You float gently down to the next level.", 0, 0, true},
        {TRAP_DOOR, false, "You fall through a trap door!", 2, 16, true},
        {TRAP_PIT, true, "You float gently to the bottom of the pit.", 0, 0, false},
        {TRAP_PIT, false, "You fall into a pit!", 2, 12, false},
        {TRAP_PIT_SPIKES, true, "You carefully avoid touching the spikes.", 0, 0, false},
        {TRAP_PIT_POISON, true, "You carefully avoid touching the spikes.", 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        messages_init();
        p_ptr->depth = 10;
        p_ptr->leaving = false;
        p_ptr->state.feather = c.feather;
        int loss = hit(c.kind);
        EXPECT_GE(loss, c.min_loss);
        EXPECT_LE(loss, c.max_loss);
        EXPECT_TRUE(said(c.text));
        EXPECT_EQ(p_ptr->depth, c.falls ? 11 : 10);
        EXPECT_EQ(p_ptr->leaving, c.falls);
        EXPECT_EQ(p_ptr->timed[TMD_CUT], 0) << "a floating player is never cut";
        EXPECT_EQ(cave_feat[20][20], trap_feat(c.kind)) << "the trap stays";
    }
}

// The poisoned pit: without impalement 2d6 and no poison; impaled, twice that, and four
// times with poison unless the player resists.
TEST_F(HitTrapTest, PoisonedPit)
{
    bool seen_plain = false, seen_resisted = false, seen_poisoned = false;
    for (int round = 0; round < 200; round++) {
        bool resist = round % 2;
        messages_init();
        p_ptr->hp = 1000;
        p_ptr->timed[TMD_CUT] = p_ptr->timed[TMD_POISONED] = 0;
        p_ptr->timed[TMD_RESIST_POIS] = resist ? 100 : 0;
        int loss = hit(TRAP_PIT_POISON);
        if (!said("You are impaled on poisonous spikes!")) {
            seen_plain = true;
            EXPECT_GE(loss, 2);
            EXPECT_LE(loss, 12);
            EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);
            EXPECT_EQ(p_ptr->timed[TMD_CUT], 0);
        } else if (resist) {
            seen_resisted = true;
            EXPECT_TRUE(said("The poison does not affect you!"));
            EXPECT_EQ(loss % 2, 0);
            EXPECT_GE(loss, 4);
            EXPECT_LE(loss, 24);
            EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);
            EXPECT_GT(p_ptr->timed[TMD_CUT], 0);
        } else {
            seen_poisoned = true;
            EXPECT_EQ(loss % 4, 0);
            EXPECT_GE(loss, 8);
            EXPECT_LE(loss, 48);
            EXPECT_GE(p_ptr->timed[TMD_POISONED], 1);
            EXPECT_LE(p_ptr->timed[TMD_POISONED], loss);
        }
    }
    EXPECT_TRUE(seen_plain && seen_resisted && seen_poisoned);
}

TEST_F(HitTrapTest, RunesAndGases)
{
    // The summoning rune is the one trap that removes itself.
    cave_info[20][20] |= INFO_MARK;
    hit(TRAP_RUNE_SUMMON);
    EXPECT_EQ(cave_feat[20][20], FEAT_FLOOR);
    EXPECT_FALSE(cave_info[20][20] & INFO_MARK);
    EXPECT_TRUE(said("You are enveloped in a cloud of smoke!"));

    hit(TRAP_RUNE_TELEPORT);
    EXPECT_TRUE(p_ptr->pos_y != 20 || p_ptr->pos_x != 20);
    EXPECT_EQ(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], -1);
    EXPECT_EQ(cave_m_idx[20][20], 0);
    EXPECT_EQ(cave_feat[20][20], trap_feat(TRAP_RUNE_TELEPORT));
    cave_m_idx[p_ptr->pos_y][p_ptr->pos_x] = 0;
    cave_m_idx[20][20] = -1;
    p_ptr->pos_y = p_ptr->pos_x = 20;

    struct {
        int kind;
        int timed;
        bool *resist;
    } gases[] = {
        {TRAP_GAS_BLIND, TMD_BLIND, &p_ptr->state.res_blind},
        {TRAP_GAS_CONFUSE, TMD_CONFUSED, &p_ptr->state.res_confu},
        {TRAP_GAS_POISON, TMD_POISONED, &p_ptr->state.res_pois},
        {TRAP_GAS_SLEEP, TMD_PARALYZED, &p_ptr->state.free_act},
    };
    for (const auto &g : gases) {
        SCOPED_TRACE(g.kind);
        *g.resist = true;
        EXPECT_EQ(hit(g.kind), 0);
        EXPECT_EQ(p_ptr->timed[g.timed], 0);
        *g.resist = false;
        hit(g.kind);
        EXPECT_GT(p_ptr->timed[g.timed], 0);
    }
    // A timed poison resistance keeps the gas out too.
    p_ptr->timed[TMD_POISONED] = 0;
    p_ptr->timed[TMD_RESIST_POIS] = 10;
    hit(TRAP_GAS_POISON);
    EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0);
}

TEST_F(HitTrapTest, DartsAndAnythingElse)
{
    // Armour no dart gets past: every dart misses, but for the flat 5%.
    p_ptr->state.ac = 10000;
    int hits = 0;
    for (int i = 0; i < 400; i++)
        hits += hit(TRAP_DART_LOSE_STR) > 0;
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 50);
    EXPECT_LT(p_ptr->stat_cur[A_STR], 15);
    EXPECT_EQ(p_ptr->stat_cur[A_DEX], 15);

    // A grid without a known trap does nothing.
    int hp = p_ptr->hp;
    cave_set_feat(20, 20, FEAT_HIDDEN_TRAP);
    hit_trap(20, 20);
    EXPECT_EQ(p_ptr->hp, hp);
    EXPECT_EQ(cave_feat[20][20], FEAT_HIDDEN_TRAP);
}

} // namespace
