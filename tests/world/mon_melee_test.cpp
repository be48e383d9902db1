// Monster melee and what monsters learn of the player's protections: the learning codes,
// the blows' severity, each effect family on a small race table, and a monster's turn
// that strikes.
#include "world/mon_melee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/monster_keywords.h"
#include "data/option_numbers.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/combat_world.h"
#include "support/message_catcher.h"
#include "world/mon_learn.h"
#include "world/mon_turn.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/grid.h"
#include "world/monster_race.h"

namespace {

// Fixture for blows struck at the player. The seed is fixed, learning is switched on, and the
// armour is 0, so that damage arrives unreduced unless a case sets armour itself.
class MonsterMelee : public CombatWorld {
protected:
    void SetUp() override
    {
        CombatWorld::SetUp();
        Rand_state_init(9);
        op_ptr->opt[OPT_adult_ai_learn] = true;
        p_ptr->state.ac = p_ptr->state.to_a = 0;
    }

    // A visible, awake monster of the race beside the player, to the east, whose race
    // strikes with the blows given.
    int striker(int race_idx, std::initializer_list<monster_blow> blows)
    {
        // The blows are written into the shared race record, so they change for every monster of
        // that race. The old ones are cleared first, and the list must not be longer than the
        // race's blow array, since the copy does not check.
        monster_race &r = races[static_cast<std::size_t>(race_idx)];
        for (monster_blow &b : r.blow)
            b = monster_blow{};
        int i = 0;
        for (const monster_blow &b : blows)
            r.blow[i++] = b;
        const int m = put_monster(race_idx, p_ptr->pos_y, p_ptr->pos_x + 1);
        // An expectation and not an assertion, because gtest's fatal assertions cannot be used in
        // a function that returns a value.
        EXPECT_GT(m, 0);
        mon_list[m].visible = 1;
        return m;
    }
};

// Each row gives the player some protection, lets a fresh monster notice it by code and compares
// the whole set of bits, so an extra bit fails as well as a missing one. LRN_MANA goes by the
// maximum of spell points: 0 of 10 teaches nothing.
TEST_F(MonsterMelee, LearningByCode)
{
    const struct {
        const char *what;
        int code, race;
        bool option;
        // The lambdas capture nothing, which lets them convert to plain function pointers; they
        // reach the player through p_ptr.
        void (*protect)();
        u32b bits;
    } cases[] = {
        {"immunity and a timed resistance, not the lasting one", LRN_ACID, R_WITCH, true,
         [] {
             p_ptr->state.im_acid = true;
             p_ptr->timed[TMD_RESIST_ACID] = 5;
         },
         SMART_IMM_ACID | SMART_TEMP_ACID},
        {"no spell points at all", LRN_MANA, R_WITCH, true, [] { p_ptr->max_sp = 0; }, SMART_NO_MANA},
        {"a caster out of points", LRN_MANA, R_WITCH, true,
         [] {
             p_ptr->max_sp = 10;
             p_ptr->sp = 0;
         },
         0},
        {"the option off", LRN_MANA, R_WITCH, false, [] { p_ptr->max_sp = 0; }, 0},
        {"a stupid race", LRN_FREE_ACT, R_EYE, true, [] { p_ptr->state.free_act = true; }, 0},
        {"free action", LRN_FREE_ACT, R_WITCH, true, [] { p_ptr->state.free_act = true; }, SMART_FREE_ACT},
        {"poison both ways", LRN_POIS, R_WITCH, true,
         [] {
             p_ptr->state.res_pois = true;
             p_ptr->timed[TMD_RESIST_POIS] = 1;
         },
         SMART_RES_POIS | SMART_TEMP_POIS},
        {"a code that tests nothing", 13, R_WITCH, true, [] { p_ptr->state.free_act = true; }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Protections and timers of the last row are wiped first, and the spell points get a value
        // above 0, before protect() sets what this row needs.
        p_ptr->state = player_state{};
        for (s16b &t : p_ptr->timed)
            t = 0;
        p_ptr->max_sp = 5;
        c.protect();
        op_ptr->opt[OPT_adult_ai_learn] = c.option;
        // The position of the row in the table gives the column, so each row has a grid and a
        // monster of its own.
        const int m = put_monster(c.race, 1, 1 + static_cast<int>(&c - cases));
        ASSERT_GT(m, 0);
        update_smart_learn(m, c.code);
        EXPECT_EQ(mon_list[m].smart, c.bits);
    }

    // A race neither smart nor stupid learns half of the time.
    op_ptr->opt[OPT_adult_ai_learn] = true;
    p_ptr->state.free_act = true;
    int learnt = 0;
    const int m = put_monster(R_KOBOLD, 3, 2);
    for (int i = 0; i < 1000; i++) {
        // What was learnt stays in the record, so it has to be cleared before each try to count
        // them separately.
        mon_list[m].smart = 0;
        update_smart_learn(m, LRN_FREE_ACT);
        learnt += mon_list[m].smart == SMART_FREE_ACT;
    }
    EXPECT_NEAR(learnt, 500, 60);
}

// A severity needs damage of at least 19/20 of the most the dice can give: for 10d10 that is 95,
// so 94 gives none. Under 20 points it also comes only by chance, as for 12 of 2d6 in about 12
// rolls of 100.
TEST_F(MonsterMelee, SeverityAtTheBoundaries)
{
    // The most common tier over many rolls, and the share of rolls with any.
    const struct {
        int dice, sides, dam, tier, percent;
    } cases[] = {
        {10, 10, 94, 0, 0},    // below 19/20 of the most
        {10, 10, 95, 6, 100},  // above 45
        {10, 10, 100, 7, 100}, // the most a blow can do adds one
        {5, 5, 25, 4, 100},    // above 18, and the most
        {3, 8, 23, 3, 100},    // above 18
        {2, 6, 12, 3, 12},     // under 20: as often as the damage in 100
        {1, 10, 10, 2, 10},
    };
    for (const auto &c : cases) {
        int counts[16] = {};
        // Tiers above 15 are counted as 15, which keeps the index inside the array.
        for (int i = 0; i < 4000; i++)
            counts[std::min(monster_critical(c.dice, c.sides, c.dam), 15)]++;
        // Starts at 1, since tier 0 means no severity and is tested through its share instead.
        int common = 1;
        for (int t = 1; t < 16; t++)
            if (counts[t] > counts[common]) common = t;
        SCOPED_TRACE(c.dam);
        if (c.percent) {
            EXPECT_EQ(common, c.tier);
        }
        for (int t = 1; t < c.tier; t++)
            EXPECT_EQ(counts[t], 0) << "never below its tier";
        // 40 x percent is the expected number out of 4000. The tolerance is a fifth of it plus 1:
        // for 12 percent, 480 give or take 97.
        EXPECT_NEAR(4000 - counts[0], 40 * c.percent, 4000 * c.percent / 100 / 5 + 1);
    }
}

TEST_F(MonsterMelee, ARaceThatNeverStrikes)
{
    const int m = striker(R_KOBOLD, {{RBM_HIT, RBE_HURT, 10, 10}});
    races[R_KOBOLD].flags0 |= RF0_NEVER_BLOW;
    EXPECT_FALSE(make_attack_normal(m));
    EXPECT_EQ(messages_num(), 0);
    EXPECT_EQ(p_ptr->hp, p_ptr->max_hp);
}

TEST_F(MonsterMelee, ArmourTakesItsShareBeforeTheCritical)
{
    // Far above the 150 that count at most, so the reduction is the greatest possible: 10 x 150 /
    // 250 is 6, and 4 get through. Four is well below 19/20 of 10, so no cut or stun may follow.
    p_ptr->state.ac = 300;
    // 10 is a blow's most, so unreduced it would cut or stun one time in ten.
    const int m = striker(R_KOBOLD, {{RBM_HIT, RBE_HURT, 10, 1}});
    for (int i = 0; i < 100; i++) {
        const int hp = p_ptr->hp;
        make_attack_normal(m);
        // Unchanged hit points are allowed because a blow can miss.
        EXPECT_TRUE(p_ptr->hp == hp || p_ptr->hp == hp - 4) << "10 less 10 x 150 / 250";
    }
    EXPECT_EQ(p_ptr->timed[TMD_CUT], 0);
    EXPECT_EQ(p_ptr->timed[TMD_STUN], 0);
}

TEST_F(MonsterMelee, ProtectionFromEvilRepelsTheLesser)
{
    p_ptr->level = 30;
    p_ptr->timed[TMD_PROTEVIL] = 100;
    const int m = striker(R_KOBOLD, {{RBM_HIT, RBE_HURT, 1, 1}, {RBM_HIT, RBE_HURT, 1, 1}});
    for (int i = 0; i < 10; i++)
        make_attack_normal(m);
    // Ten attacks of two blows make twenty chances. Some blows miss and some may get through, so
    // only more than half are required to be repelled.
    EXPECT_GT(times_logged("The kobold is repelled."), 10);
    EXPECT_TRUE(lore[R_KOBOLD].known_flags[2] & RF2_EVIL);

    // A race above the player's level is not.
    races[R_KOBOLD].level = 31;
    // Empties the log, or the messages of the first part would be counted again.
    messages_init();
    for (int i = 0; i < 10; i++)
        make_attack_normal(m);
    EXPECT_EQ(times_logged("The kobold is repelled."), 0);
}

TEST_F(MonsterMelee, AParalysedPlayerIsAlwaysHurt)
{
    p_ptr->timed[TMD_PARALYZED] = 5;
    p_ptr->state.free_act = true;
    // The blows have no dice, so any hit points lost come from the paralysis itself: one for each
    // hit on a player who is already paralysed. Free action keeps the timer at 5.
    const int m = striker(R_KOBOLD, {{RBM_TOUCH, RBE_PARALYZE, 0, 0}, {RBM_TOUCH, RBE_PARALYZE, 0, 0}});
    make_attack_normal(m);
    const int hits = times_logged("The kobold touches you.");
    EXPECT_GT(hits, 0);
    EXPECT_EQ(p_ptr->max_hp - p_ptr->hp, hits);
    EXPECT_EQ(times_logged("You are unaffected!"), hits);
    EXPECT_EQ(p_ptr->timed[TMD_PARALYZED], 5);
}

TEST_F(MonsterMelee, Thefts)
{
    // Paralysed, the player cannot guard the purse.
    p_ptr->timed[TMD_PARALYZED] = 5;
    p_ptr->gold = 1;
    const int m = striker(R_KOBOLD, {{RBM_TOUCH, RBE_EAT_GOLD, 0, 0}});
    // Repeats because a blow may miss; with a single coin the first theft empties the purse and
    // ends the loop.
    while (p_ptr->gold)
        make_attack_normal(m);
    EXPECT_EQ(times_logged("All of your coins were stolen!"), 1);
    EXPECT_EQ(times_logged("There is a puff of smoke!"), 1);
    delete_monster_idx(m);

    // Every slot a stack of two charged wands: one is stolen, with half the charges.
    for (int slot = 0; slot < INVEN_PACK; slot++) {
        // Filling the whole pack makes the outcome the same whichever slot the thief picks.
        inventory[slot] = make(CK_WAND, 2);
        inventory[slot].pval = 10;
    }
    const int thief = striker(R_ORC, {{RBM_TOUCH, RBE_EAT_ITEM, 0, 0}});
    for (int tries = 0; tries < 10 && !mon_list[thief].held_o_idx; tries++)
        make_attack_normal(thief);
    ASSERT_GT(mon_list[thief].held_o_idx, 0);
    EXPECT_EQ(o_list[mon_list[thief].held_o_idx].pval, 5);
    int left = 0;
    // Just one slot may be left with one wand and 5 charges, the other half of the stolen wand's
    // stack.
    for (int slot = 0; slot < INVEN_PACK; slot++)
        left += inventory[slot].number == 1 && inventory[slot].pval == 5;
    EXPECT_EQ(left, 1);

    // A player quick enough always guards: the item thief still flees, the gold thief
    // two times in three. (One blow in twenty misses.)
    p_ptr->timed[TMD_PARALYZED] = 0;
    p_ptr->level = 100;
    p_ptr->gold = 1000;
    messages_init();
    races[R_ORC].blow[0].effect = RBE_EAT_ITEM;
    for (int i = 0; i < 300; i++)
        make_attack_normal(thief);
    const int grabbed = times_logged("You grab hold of your backpack!");
    EXPECT_GT(grabbed, 270);
    EXPECT_EQ(times_logged("There is a puff of smoke!"), grabbed);
    messages_init();
    races[R_ORC].blow[0].effect = RBE_EAT_GOLD;
    for (int i = 0; i < 300; i++)
        make_attack_normal(thief);
    const int guarded = times_logged("You quickly protect your money pouch!");
    EXPECT_GT(guarded, 270);
    // With about 285 of 300 blows landing, some 190 puffs of smoke are expected.
    EXPECT_NEAR(times_logged("There is a puff of smoke!"), guarded * 2 / 3, 30);
    EXPECT_EQ(p_ptr->gold, 1000);
}

TEST_F(MonsterMelee, ALightThatBurnsDimsAndAnArtifactDoesNot)
{
    const int m = striker(R_KOBOLD, {{RBM_TOUCH, RBE_EAT_LITE, 0, 0}});
    inventory[INVEN_LIGHT] = make(CK_TORCH);
    inventory[INVEN_LIGHT].timeout = 300;
    // One blow only, so the result rests on the fixed seed: another draw before it could turn the
    // hit into a miss.
    make_attack_normal(m);
    EXPECT_EQ(inventory[INVEN_LIGHT].timeout, 1) << "300 less at least 251, kept at 1";
    EXPECT_EQ(times_logged("Your light dims."), 1);

    // A nonzero name1 makes the torch an artifact. The log is not emptied, so the count of 1 below
    // is still the first blow's message.
    inventory[INVEN_LIGHT].name1 = 3;
    inventory[INVEN_LIGHT].timeout = 300;
    make_attack_normal(m);
    EXPECT_EQ(inventory[INVEN_LIGHT].timeout, 300) << "its timeout is its recharge";
    EXPECT_EQ(times_logged("Your light dims."), 1);
}

TEST_F(MonsterMelee, AShatteringBlowHardEnoughShakesTheLevel)
{
    p_ptr->depth = 5;
    // One-sided dice give exactly the damage named, which puts the two rows on either side of the
    // limit: 23 is too little, 24 is enough.
    const struct {
        int dam;
        bool quake;
    } cases[] = {{23, false}, {24, true}};
    for (const auto &c : cases) {
        build_ascii_level({
            "###############",
            "#.............#",
            "#.@...........#",
            "#.............#",
            "###############",
        });
        // The last row's monster is cleared by hand, with mon_max back at 1 because record 0 is
        // not used.
        std::fill(monsters.begin(), monsters.end(), monster_type{});
        mon_max = 1;
        mon_cnt = 0;
        const int m = striker(R_KOBOLD, {{RBM_HIT, RBE_SHATTER, static_cast<byte>(c.dam), 1}});
        std::vector<int> before;
        for (int y = 1; y <= 5; y++)
            for (int x = 1; x <= 15; x++)
                before.push_back(cave_feat[y][x]);
        while (!times_logged("The kobold hits you."))
            make_attack_normal(m);
        int changed = 0, i = 0;
        // Walks the grids in the same order as the snapshot, so that i points to the earlier
        // feature of each grid.
        for (int y = 1; y <= 5; y++)
            for (int x = 1; x <= 15; x++)
                changed += cave_feat[y][x] != before[static_cast<std::size_t>(i++)];
        EXPECT_EQ(changed > 0, c.quake) << c.dam;
        messages_init();
    }
}

// Fifty dice of fifty sides do at least 50, so the first of these blows to land kills a player
// with 5 hit points. The blows after it must neither be reported nor enter the lore.
TEST_F(MonsterMelee, AKillingBlowEndsTheBlows)
{
    p_ptr->hp = 5;
    const int m = striker(R_KOBOLD, {{RBM_BITE, 0, 0, 0},
                                     {RBM_HIT, RBE_HURT, 50, 50},
                                     {RBM_HIT, RBE_HURT, 50, 50},
                                     {RBM_HIT, RBE_HURT, 50, 50}});
    EXPECT_TRUE(make_attack_normal(m));
    EXPECT_TRUE(p_ptr->is_dead);
    EXPECT_EQ(times_logged("The kobold hits you."), 1);
    EXPECT_EQ(lore[R_KOBOLD].player_deaths, 1);
    EXPECT_GT(lore[R_KOBOLD].blows_seen[1], 0);
    EXPECT_EQ(lore[R_KOBOLD].blows_seen[2], 0);
}

TEST_F(MonsterMelee, OnlyTheFirstMethodsSayTheyMiss)
{
    // Armour this high makes nearly every blow miss, so the silence of a row is a real result and
    // not a lack of misses.
    p_ptr->state.ac = 30000;
    const struct {
        int method;
        bool visible;
        const char *miss; // null: never said
    } cases[] = {
        {RBM_HIT, true, "The kobold misses you."},
        {12, true, "The kobold misses you."},
        {RBM_CRAWL, true, nullptr},
        {RBM_HIT, false, nullptr},
    };
    for (const auto &c : cases) {
        messages_init();
        const int m = striker(R_KOBOLD, {{static_cast<byte>(c.method), RBE_HURT, 1, 1}});
        mon_list[m].visible = c.visible;
        for (int i = 0; i < 20; i++)
            make_attack_normal(m);
        // Both wordings are counted, so that an unseen monster's miss cannot slip through under
        // the name "It".
        const int said = times_logged("The kobold misses you.") + times_logged("It misses you.");
        if (c.miss)
            EXPECT_GT(said, 10) << c.method;
        else
            EXPECT_EQ(said, 0) << c.method;
        // The next row puts its monster on the same grid, which has to be free.
        delete_monster_idx(m);
    }
}

// Goes through the monster's whole turn instead of calling the attack directly. Five turns allow
// for misses, and one point a hit keeps the player alive.
TEST_F(MonsterMelee, AMonsterMovingIntoThePlayerStrikes)
{
    const int m = striker(R_KOBOLD, {{RBM_HIT, RBE_HURT, 1, 1}});
    for (int i = 0; i < 5; i++)
        process_monster(m);
    EXPECT_GT(times_logged("The kobold hits you."), 0);
    EXPECT_LT(p_ptr->hp, p_ptr->max_hp);
}

} // namespace
