// The item effects through the real routines: what each row does to the player, whether
// the item is used up and whether the player learns its kind.
#include "player/effect_do.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/rand.h"
#include "data/effect_list.h"
#include "data/quests.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/ascii_map.h"
#include "support/message_catcher.h"
#include "support/projection_world.h"
#include "support/reset.h"
#include "world/grid.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/view.h"

namespace {

// Runs item effects against a small real level and checks what a caller sees: the return value for
// used up, the flag for noticed, and the changes to player, log and monsters. In the tables,
// fresh() rebuilds the world, the row sets up its own conditions, run() applies the effect, and
// the result is compared. The state is global (p_ptr, mon_list, pack), so a row's setup has to
// come after fresh(), which would wipe it. Scripted keys on tt answer the prompts.
class EffectDo : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        vinfo_init();
        // The fixed seed makes rolled results repeat. fresh() comes through here too, so a table
        // row starts from the same seed whichever rows ran before it.
        Rand_value = 12345;
        p_ptr->depth = 10;
        p_ptr->max_depth = 10;
        init_race_alloc();
    }
    void TearDown() override
    {
        free_race_alloc();
        ProjectionWorld::TearDown();
    }

    // The whole level in the player's view, and every monster seen.
    static void all_in_view()
    {
        for (int y = 0; y < DUNGEON_HGT; y++)
            for (int x = 0; x < DUNGEON_WID; x++)
                cave_info[y][x] |= INFO_VIEW;
        // Slot 0 is skipped, and a slot with race_idx 0 holds no monster. Monsters placed later
        // stay unmarked, so call this after put_monster() or build().
        for (int i = 1; i < mon_max; i++)
            if (mon_list[i].race_idx) mon_list[i].visible = true;
    }

    // A fresh world for the next row of a table.
    void fresh()
    {
        // SetUp() sets up the race table again, so the present one is freed first. The old
        // terminal goes as well, with its script of keys.
        free_race_alloc();
        tt.reset();
        reset_shared_globals();
        SetUp();
    }

    // Runs the effect aimed east; whether it was used, and whether it was noticed.
    std::pair<bool, bool> run(int effect, bool ident = false)
    {
        // ident goes in as the flag's starting value and comes back as the effect left it, so a
        // test can tell a flag that was set from one left alone.
        bool used = effect_do(effect, &ident, false, 6, 0);
        return {used, ident};
    }

    // A dagger in the first pack slot, not yet known.
    void carry_dagger()
    {
        object_type &o = pack[0];
        o = object_type{};
        o.k_idx = MW_K_DAGGER;
        o.tval = k_info[MW_K_DAGGER].tval;
        o.sval = k_info[MW_K_DAGGER].sval;
        o.number = 1;
        p_ptr->inven_cnt = 1;
    }
};

TEST_F(EffectDo, RowsByTable)
{
    // A null setup keeps the world as fresh() made it; a null check stops at the two flags. For
    // the full cure, 35 in 100 of 500 is 175, under the minimum of 300, so 1 hit point becomes
    // 301; of 1000 it is 350, so 1 becomes 351.
    const struct {
        const char *what;
        int effect;
        std::function<void()> setup;
        bool used, noticed;
        std::function<void()> check;
    } cases[] = {
        {"no effect", 0, nullptr, false, false,
         [this] {
             EXPECT_GT(times_logged("Bad effect passed to do_effect().  Please report this bug."), 0);
         }},
        {"past the table", EF_MAX + 1, nullptr, false, false,
         [this] {
             // EF_MAX + 1 fails the range check. EF_MAX itself passes it and is turned away later
             // with a different message, as the next row shows.
             EXPECT_GT(times_logged("Bad effect passed to do_effect().  Please report this bug."), 0);
         }},
        {"the end mark", EF_MAX, nullptr, false, false,
         [this] { EXPECT_GT(times_logged("Effect not handled."), 0); }},
        {"first trap", EF_TRAP_DOOR, nullptr, false, false,
         [this] { EXPECT_GT(times_logged("Effect not handled."), 0); }},
        {"last trap", EF_TRAP_GAS_SLEEP, nullptr, false, false,
         [this] { EXPECT_GT(times_logged("Effect not handled."), 0); }},
        {"first spell-like", EF_FIRE_HAND, nullptr, true, false, [this] { EXPECT_TRUE(messages().empty()); }},
        {"last spell-like", EF_IDENTIFY_TRAP, nullptr, true, false,
         [this] { EXPECT_TRUE(messages().empty()); }},

        {"full cure at 500", EF_CURE_FULL, [this] { p_ptr->max_hp = 500, p_ptr->hp = 1; }, true, true,
         [this] { EXPECT_EQ(p_ptr->hp, 301) << "the minimum of 300"; }},
        {"full cure at 1000", EF_CURE_FULL, [this] { p_ptr->max_hp = 1000, p_ptr->hp = 1; }, true, true,
         [this] { EXPECT_EQ(p_ptr->hp, 351) << "35 in 100 of the maximum"; }},
        {"light cure, nothing to cure", EF_CURE_LIGHT, nullptr, true, false, nullptr},
        {"light cure of a cut", EF_CURE_LIGHT, [this] { set_cut(20); }, true, true,
         [this] { EXPECT_EQ(p_ptr->timed[TMD_CUT], 0); }},
        {"poison resisted", EF_POISON, [this] { p_ptr->state.res_pois = true; }, true, false,
         [this] { EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0); }},
        {"poison under a timed resistance", EF_POISON, [this] { p_ptr->timed[TMD_RESIST_POIS] = 10; }, true,
         false, [this] { EXPECT_EQ(p_ptr->timed[TMD_POISONED], 0); }},
        {"poison", EF_POISON, nullptr, true, true,
         [this] {
             EXPECT_GE(p_ptr->timed[TMD_POISONED], 12);
             EXPECT_LE(p_ptr->timed[TMD_POISONED], 24);
         }},

        {"brawn with nothing to lower", EF_BRAWN,
         [this] {
             // Starting at A_INT leaves strength at 10. With the others at 3 none can pay the
             // price, so the effect refuses and the item is kept.
             for (int s = A_INT; s < A_MAX; s++)
                 p_ptr->stat_cur[s] = p_ptr->stat_max[s] = 3;
         },
         false, false, [this] { EXPECT_EQ(p_ptr->stat_cur[A_STR], 10) << "no gain without the price"; }},
        {"brawn through sustains", EF_BRAWN,
         [this] {
             player_state &st = p_ptr->state;
             st.sust_int = st.sust_wis = st.sust_dex = st.sust_con = st.sust_chr = true;
         },
         true, true,
         [this] {
             EXPECT_EQ(p_ptr->stat_cur[A_STR], 11);
             int lowered = 0;
             // Any of the others may pay, so the loop counts those whose maximum went from 10 to
             // 9. The sustains set above do not prevent it.
             for (int s = A_INT; s < A_MAX; s++)
                 if (p_ptr->stat_max[s] == 9) lowered++;
             EXPECT_EQ(lowered, 1) << "one other statistic for good";
         }},
        {"toughness", EF_TOUGHNESS, nullptr, true, true,
         [this] {
             // Five other statistics at 10 make 50; the one point paid leaves 49, whichever of
             // them lost it.
             EXPECT_EQ(p_ptr->stat_cur[A_CON], 11);
             EXPECT_EQ(p_ptr->stat_cur[A_DEX] + p_ptr->stat_cur[A_STR] + p_ptr->stat_cur[A_INT] +
                           p_ptr->stat_cur[A_WIS] + p_ptr->stat_cur[A_CHR],
                       49);
         }},
        {"nimbleness", EF_NIMBLENESS, nullptr, true, true, [this] { EXPECT_EQ(p_ptr->stat_cur[A_DEX], 11); }},
        {"haste while hasted", EF_HASTE, [this] { p_ptr->timed[TMD_FAST] = 7; }, true, false,
         [this] { EXPECT_EQ(p_ptr->timed[TMD_FAST], 12); }},
        {"haste", EF_HASTE, nullptr, true, true,
         [this] {
             // From nothing the length varies between 22 and 40. The row before starts at 7 and
             // gains just 5, which is not noticed.
             EXPECT_GE(p_ptr->timed[TMD_FAST], 22);
             EXPECT_LE(p_ptr->timed[TMD_FAST], 40);
         }},
        {"red dragon's breath", EF_DRAGON_RED, nullptr, true, false,
         [this] { EXPECT_GT(times_logged("You breathe fire."), 0); }},
        {"multi-hued breath", EF_DRAGON_MULTIHUED, nullptr, true, false, nullptr},
        {"full mana", EF_RESTORE_MANA, [this] { p_ptr->sp = p_ptr->max_sp = 5; }, true, false, nullptr},
        {"mana", EF_RESTORE_MANA, [this] { p_ptr->max_sp = 5, p_ptr->sp_frac = 9; }, true, true,
         [this] {
             EXPECT_EQ(p_ptr->sp, 5);
             EXPECT_EQ(p_ptr->sp_frac, 0);
             EXPECT_GT(times_logged("Your feel your head clear."), 0);
         }},
        {"gain at the top", EF_GAIN_EXP, [this] { p_ptr->exp = p_ptr->max_exp = 99999999; }, true, false,
         nullptr},
        {"trap creation in the town", EF_CREATE_TRAP, [this] { p_ptr->depth = 0; }, true, false, nullptr},

        {"enchanting cancelled", EF_ENCHANT_WEAPON,
         [this] {
             // The prompt needs an item to offer before escape can cancel it. Cancelling keeps the
             // item, yet its kind is noticed.
             carry_dagger();
             tt->keys("\x1b");
         },
         false, true, nullptr},
        {"identifying cancelled", EF_IDENTIFY,
         [this] {
             carry_dagger();
             tt->keys("\x1b");
         },
         false, true, nullptr},
        {"recharging with nothing to charge", EF_RECHARGE, nullptr, false, true, nullptr},
        {"banishment cancelled", EF_BANISHMENT, [this] { tt->keys("\x1b"); }, false, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        if (c.setup) c.setup();
        // Emptied after setup, so the checks see what the effect itself logs; the spell-like rows
        // expect no message at all.
        messages_init();
        auto [used, noticed] = run(c.effect);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(noticed, c.noticed);
        if (c.check) c.check();
    }
}

// Probing writes its own result over the flag, so a caller that passes true can get false back. A
// light cure that finds nothing to cure does not touch it.
TEST_F(EffectDo, ProbingAloneClearsTheFlag)
{
    auto [used, noticed] = run(EF_PROBING, true);
    EXPECT_TRUE(used);
    EXPECT_FALSE(noticed) << "nothing to probe";

    put_monster(R_KOBOLD, p_ptr->pos_y, p_ptr->pos_x + 2);
    all_in_view();
    std::tie(used, noticed) = run(EF_PROBING);
    EXPECT_TRUE(noticed);

    // Any other row leaves a flag set by the caller alone.
    std::tie(used, noticed) = run(EF_CURE_LIGHT, true);
    // Started from false, this cure reports false, as the table above shows; the true here is the
    // caller's own.
    EXPECT_TRUE(noticed);
}

// The target lies two levels below max_depth, not below the present depth, and stops at 127 or at
// a quest level: 125 gives 127, 126 also gives 127, and 98 with a quest at 99 gives 99. If that is
// no deeper than max_depth, the item is used up and nothing else changes.
TEST_F(EffectDo, DeepDescentByTable)
{
    const struct {
        const char *what;
        int depth, max_depth, quest, recall;
        bool noticed;
        int want_max, want_depth, want_recall; // want_recall -1: a recall started
        bool leaving;
    } cases[] = {
        {"two levels down", 5, 125, 0, 0, true, 127, 127, 0, true},
        {"the bottom", 5, 127, 0, 0, false, 127, 5, 0, false},
        {"one short of the bottom", 5, 126, 0, 0, true, 127, 127, 0, true},
        {"on a quest level", 5, 99, 99, 0, false, 99, 5, 0, false},
        {"a quest below", 5, 98, 99, 0, true, 99, 99, 0, true},
        {"in the town", 0, 10, 0, 0, true, 12, 0, -1, false},
        {"in the town, recalling", 0, 10, 0, 20, true, 12, 0, 20, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        q_list[0].level = static_cast<byte>(c.quest);
        p_ptr->depth = static_cast<s16b>(c.depth);
        p_ptr->max_depth = static_cast<s16b>(c.max_depth);
        p_ptr->word_recall = static_cast<s16b>(c.recall);
        p_ptr->leaving = false;
        messages_init();
        auto [used, noticed] = run(EF_DEEP_DESCENT);
        EXPECT_TRUE(used);
        EXPECT_EQ(noticed, c.noticed);
        EXPECT_EQ(p_ptr->max_depth, c.want_max);
        EXPECT_EQ(p_ptr->depth, c.want_depth);
        EXPECT_EQ(p_ptr->leaving, c.leaving);
        if (c.want_recall < 0) {
            EXPECT_GT(p_ptr->word_recall, 0);
        } else {
            EXPECT_EQ(p_ptr->word_recall, c.want_recall) << "a running recall is not cancelled";
        }
        // Each way down has its own message, and comparing for equality also checks that it is
        // absent in the other rows.
        EXPECT_EQ(times_logged("The lower reaches of the dungeon beckon.") > 0, c.depth == 0 && c.noticed);
        EXPECT_EQ(times_logged("You sink through the floor...") > 0, c.leaving);
    }
}

TEST_F(EffectDo, SummonsOneToThree)
{
    // The ghost is the fixture's one undead race, and comes alone.
    std::vector<std::string> field(21, std::string(41, '.'));
    // The player stands in the middle of a bare room, so lack of floor does not cut a group short.
    field[10][20] = '@';
    p_ptr->depth = 30;
    int counts[4] = {};
    const int runs = 900;
    for (int i = 0; i < runs; i++) {
        wipe_mon_list();
        build_ascii_level(field);
        bool noticed = false;
        ASSERT_TRUE(effect_do(EF_SUMMON_UNDEAD, &noticed, false, 0, 0));
        // This has to stop the test on failure, because mon_cnt is the index into counts, which
        // ends at 3.
        ASSERT_TRUE(mon_cnt >= 1 && mon_cnt <= 3) << mon_cnt;
        EXPECT_TRUE(noticed);
        counts[mon_cnt]++;
    }
    // The shares 3/9, 4/9 and 2/9 make 300, 400 and 200 of the 900 runs. The standard deviation is
    // at most about 15, so 45 allows roughly three of them.
    EXPECT_NEAR(counts[1], runs / 3, 45);
    EXPECT_NEAR(counts[2], runs * 4 / 9, 45);
    EXPECT_NEAR(counts[3], runs * 2 / 9, 45);
}

// The die is passed in, so an outcome can be picked without rolling. The return value tells
// whether anything was noticed.
TEST_F(EffectDo, Wonder)
{
    // Drain life is what the highest plain outcomes report: nothing in the way, nothing seen.
    for (int die = 96; die <= 100; die++)
        EXPECT_FALSE(effect_wonder(6, die, 0)) << die;
    put_monster(R_KOBOLD, p_ptr->pos_y, p_ptr->pos_x + 2);
    all_in_view();
    EXPECT_TRUE(effect_wonder(6, 100, 0));

    // Past 100 the surge of power is always seen, even when the outcome shows nothing.
    p_ptr->depth = 0;
    // The log is emptied so that the surge message has to come from the call with 101, the lowest
    // die past 100.
    messages_init();
    EXPECT_TRUE(effect_wonder(6, 101, 0));
    EXPECT_GT(times_logged("You feel a surge of power!"), 0);

    // The strongest outcome does all four things: the kobold dispelled and the player healed.
    p_ptr->depth = 10;
    // The new level puts the kobold three grids east of the player, and its view has to be marked
    // afresh.
    build({"#########", "#.......#", "#.@..k..#", "#.......#", "#########"});
    all_in_view();
    p_ptr->hp = 100;
    EXPECT_TRUE(effect_wonder(6, 110, 0));
    EXPECT_EQ(p_ptr->hp, 400);
    EXPECT_EQ(mon_cnt, 0) << "150 points of dispelling kill the kobold";
}

} // namespace
