// A projection on the player: damage after the cap and the distance, each type's row under
// the protections that change it, what a blind player feels, and the record of a death.
#include <gtest/gtest.h>

#include "core/message_log.h"
#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "support/projection_world.h"

namespace {

// Lets a kobold's projection strike the player through project_p and reads what it did to hit
// points, timers, experience, stats and the log. The hit helper aims at the player's own grid, so
// a test gives just the damage, the type and, where it matters, the distance. Hit points are kept
// near 5000 so that a loss can be read as a difference without killing. State that a hit changes,
// such as timers or experience, is put back before the next hit where a check depends on it.
class ProjectPlayerTest : public ProjectionWorld {
protected:
    void SetUp() override
    {
        ProjectionWorld::SetUp();
        // A monster has to be the source, because project_p ignores a projection with source -1,
        // the player's own.
        who = source(R_KOBOLD);
        ASSERT_GT(who, 0);
        // Seeded after the kobold is placed, so random draws made by the placement do not shift
        // those of the tests.
        Rand_state_init(3);
    }

    bool hit(int dam, int typ, int dist = 0)
    {
        return project_p(who, dist, p_ptr->pos_y, p_ptr->pos_x, dam, typ);
    }

    // The oldest message logged, "" for none.
    std::string first_message()
    {
        const std::vector<std::string> all = messages();
        return all.empty() ? "" : all.front();
    }

    int who = 0;
};

TEST_F(ProjectPlayerTest, DamageIsCappedThenFallsWithDistance)
{
    // 2000 is cut to 1600 first. Then the distance divides with rounding: 100 at distance 2 gives
    // (100 + 2) / 3 = 34, and 1600 at distance 1 gives 1601 / 2 = 800.
    const struct {
        int dam, dist, loss;
    } cases[] = {{2000, 0, 1600}, {100, 2, 34}, {100, 0, 100}, {1600, 1, 800}};
    for (const auto &c : cases) {
        p_ptr->hp = 5000;
        EXPECT_TRUE(hit(c.dam, GF_ARROW, c.dist));
        EXPECT_EQ(5000 - p_ptr->hp, c.loss) << c.dam << " at " << c.dist;
    }
}

TEST_F(ProjectPlayerTest, RowsByProtection)
{
    struct protections {
        // Members left out of an initializer are false, so {} is a player with no protection and
        // {true, true} sets the two against poison.
        bool res_pois, timed_pois, res_light, res_blind, res_confu, res_chaos, res_nether, blind;
    };
    const struct {
        const char *what;
        int typ, dam;
        protections p;
        // A range, since some resistances divide by a random number. The bounds of the chaos row
        // fit 120 * 6 over a draw of 7 to 12: 720 / 7 = 102 and 720 / 12 = 60. Two poison
        // resistances divide twice without chance: 30 to 10, then 10 to 4.
        int loss_min, loss_max;
        bool poisoned, blinded, confused, halluc, drained;
        const char *first_message; // null for none
    } cases[] = {
        // clang-format off
        {"poison against both resistances", GF_POIS, 30, {true, true}, 4, 4, false, false, false, false, false,
         nullptr},
        {"poison unresisted", GF_POIS, 30, {}, 30, 30, true, false, false, false, false, nullptr},
        {"light blinds a seeing player", GF_LIGHT, 30, {}, 30, 30, false, true, false, false, false, nullptr},
        {"light resisted", GF_LIGHT, 60, {.res_light = true}, 20, 34, false, false, false, false, false,
         nullptr},
        {"light on a blind player", GF_LIGHT, 30, {.blind = true}, 30, 30, false, false, false, false, false,
         "You are hit by something!"},
        {"dark with blindness resisted", GF_DARK, 30, {.res_blind = true}, 30, 30, false, false, false, false,
         false, nullptr},
        {"chaos resisted only cuts the damage", GF_CHAOS, 120, {.res_chaos = true}, 60, 102, false, false,
         false, false, false, nullptr},
        {"chaos with confusion resisted", GF_CHAOS, 30, {.res_confu = true}, 30, 30, false, false, false, true,
         true, nullptr},
        {"chaos with nether resisted", GF_CHAOS, 30, {.res_nether = true}, 30, 30, false, false, true, true,
         false, nullptr},
        {"nether unresisted drains", GF_NETHER, 30, {}, 30, 30, false, false, false, false, true, nullptr},
        {"a blind player feels fire", GF_FIRE, 30, {.blind = true}, 30, 30, false, false, false, false, false,
         "You are hit by fire!"},
        {"holy orb does half", GF_HOLY_ORB, 30, {}, 15, 15, false, false, false, false, false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages_init();
        p_ptr->hp = 5000;
        // With so little experience, the check below needs no exact amount: a drain of even one
        // point falls under 5.
        p_ptr->exp = p_ptr->max_exp = 5;
        for (s16b &t : p_ptr->timed)
            t = 0;
        // Resets the whole derived state, so a resistance from an earlier row cannot protect in
        // this one. It has to come before the row's own protections are set.
        p_ptr->state = player_state{};
        p_ptr->state.res_pois = c.p.res_pois;
        p_ptr->state.res_light = c.p.res_light;
        p_ptr->state.res_blind = c.p.res_blind;
        p_ptr->state.res_confu = c.p.res_confu;
        p_ptr->state.res_chaos = c.p.res_chaos;
        p_ptr->state.res_nether = c.p.res_nether;
        if (c.p.timed_pois) p_ptr->timed[TMD_RESIST_POIS] = 10;
        if (c.p.blind) p_ptr->timed[TMD_BLIND] = 10;

        EXPECT_TRUE(hit(c.dam, c.typ));
        EXPECT_GE(5000 - p_ptr->hp, c.loss_min);
        EXPECT_LE(5000 - p_ptr->hp, c.loss_max);
        EXPECT_EQ(p_ptr->timed[TMD_POISONED] > 0, c.poisoned);
        // A player already blind must keep exactly the 10 turns given, and one not blinded must
        // have 0. For a row that blinds, the timer is compared with itself here and the bound
        // below does the checking.
        EXPECT_EQ(p_ptr->timed[TMD_BLIND], c.p.blind ? 10 : c.blinded ? p_ptr->timed[TMD_BLIND] : 0);
        if (c.blinded) {
            EXPECT_GE(p_ptr->timed[TMD_BLIND], 3);
        }
        EXPECT_EQ(p_ptr->timed[TMD_CONFUSED] > 0, c.confused);
        EXPECT_EQ(p_ptr->timed[TMD_HALLUC] > 0, c.halluc);
        EXPECT_EQ(p_ptr->exp < 5, c.drained);
        if (c.first_message) {
            ASSERT_GT(messages().size(), 0u);
            EXPECT_EQ(first_message(), c.first_message);
        }
    }
}

TEST_F(ProjectPlayerTest, PlasmaStunsForUpTo35Turns)
{
    // Both damages must give the same range of stun, up to 35 turns.
    for (int dam : {40, 41}) {
        int longest = 0;
        for (u32b seed = 0; seed < 300; seed++) {
            Rand_state_init(seed);
            p_ptr->hp = 5000;
            // Each seed starts without a stun, so the timer shows a single draw and not a sum.
            p_ptr->timed[TMD_STUN] = 0;
            hit(dam, GF_PLASMA);
            EXPECT_GE(p_ptr->timed[TMD_STUN], 1);
            EXPECT_LE(p_ptr->timed[TMD_STUN], 35);
            // The timers are s16b, so the template argument is needed to make both operands int.
            longest = std::max<int>(longest, p_ptr->timed[TMD_STUN]);
        }
        // Reaching 30 in 300 seeds shows that the upper part of the range is really drawn, which
        // the limit of 35 alone would not.
        EXPECT_GE(longest, 30) << dam;
    }
}

TEST_F(ProjectPlayerTest, GravityAlwaysSaysSo)
{
    for (u32b seed = 0; seed < 20; seed++) {
        Rand_state_init(seed);
        messages_init();
        p_ptr->timed[TMD_SLOW] = 0;
        EXPECT_TRUE(hit(10, GF_GRAVITY)) << seed;
        ASSERT_FALSE(messages().empty()) << seed;
        // The gravity message has to be the first, before those of the other effects that may
        // follow.
        EXPECT_EQ(first_message(), "Gravity warps around you.");
        EXPECT_GE(p_ptr->timed[TMD_SLOW], 4);
    }
}

TEST_F(ProjectPlayerTest, TimeLowersOnlyTheCurrentStatAndNeverBelowThree)
{
    int lowered = 0;
    for (u32b seed = 0; seed < 200; seed++) {
        Rand_state_init(seed);
        messages_init();
        for (int i = 0; i < A_MAX; i++) {
            // The current value already stands at the lowest, 3, and the maximum well above it, so
            // both a drop below 3 and a change to the maximum would show.
            p_ptr->stat_cur[i] = 3;
            p_ptr->stat_max[i] = 18;
        }
        p_ptr->exp = p_ptr->max_exp = 1000;
        p_ptr->update = 0;
        hit(10, GF_TIME);
        const std::string first = first_message();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. Any other first message must be the loss of experience, which is checked and
        // ends the pass.
        if (first.rfind("You're not as", 0) != 0) {
            EXPECT_EQ(first, "You feel life has clocked back.");
            EXPECT_EQ(p_ptr->exp, 1000 - 120);
            continue;
        }
        lowered++;
        // The bonuses are asked to be worked out again even though a stat at 3 cannot fall
        // further.
        EXPECT_TRUE(p_ptr->update & PU_BONUS);
        for (int i = 0; i < A_MAX; i++) {
            EXPECT_EQ(p_ptr->stat_cur[i], 3);
            EXPECT_EQ(p_ptr->stat_max[i], 18);
        }
    }
    EXPECT_GT(lowered, 60);
}

TEST_F(ProjectPlayerTest, HoldLifeKeepsMostOfTheLifeForce)
{
    int kept = 0;
    for (u32b seed = 0; seed < 400; seed++) {
        Rand_state_init(seed);
        // Set each time: a level lost rebuilds the derived state.
        p_ptr->state.hold_life = true;
        messages_init();
        // Put back for each seed, because a drain changes the experience and the next check
        // expects to start from 10000.
        p_ptr->exp = p_ptr->max_exp = 10000;
        hit(10, GF_NETHER);
        if (first_message() == "You keep hold of your life force!") {
            kept++;
            EXPECT_EQ(p_ptr->exp, 10000);
        } else {
            EXPECT_EQ(first_message(), "You feel your life slipping away!");
            EXPECT_EQ(p_ptr->exp, 10000 - 40);
        }
    }
    // The bounds centre on 300 of 400, so the life force is kept about three times in four. The
    // remaining hits still cost just 40 points.
    EXPECT_GT(kept, 270);
    EXPECT_LT(kept, 330);
}

TEST_F(ProjectPlayerTest, WhatTheProjectionDoesNotReach)
{
    // Disturbing the player ends searching, so this flag shows whether a projection disturbed.
    p_ptr->searching = 1;
    // The player's own projection, and a grid without the player.
    EXPECT_FALSE(project_p(-1, 0, p_ptr->pos_y, p_ptr->pos_x, 100, GF_FIRE));
    EXPECT_FALSE(project_p(who, 0, p_ptr->pos_y, p_ptr->pos_x + 1, 100, GF_FIRE));
    EXPECT_EQ(p_ptr->hp, 5000);
    EXPECT_EQ(p_ptr->searching, 1);
    // A type that does nothing to the player still disturbs, and counts as felt.
    for (int typ : {21, static_cast<int>(GF_KILL_WALL), static_cast<int>(GF_MON_SLEEP)}) {
        // Set again for each type, since the hit before it has cleared the flag.
        p_ptr->searching = 1;
        EXPECT_TRUE(hit(100, typ)) << typ;
        EXPECT_EQ(p_ptr->hp, 5000);
        EXPECT_EQ(p_ptr->searching, 0);
    }
}

TEST_F(ProjectPlayerTest, ADeathNamesTheSource)
{
    p_ptr->hp = 10;
    hit(100, GF_MISSILE);
    EXPECT_TRUE(p_ptr->is_dead);
    // The name is that of the source monster's race with its article, taken from the index passed
    // as the source.
    EXPECT_STREQ(p_ptr->died_from, "a kobold");
}

} // namespace
