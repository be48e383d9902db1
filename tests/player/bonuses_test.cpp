// The derived state: a bare character, timed effects, burden, weapons and launchers, what
// the player knows of an item, the statistics, blows, and the reports of update_bonuses.
#include "player/bonuses.h"

#include <gtest/gtest.h>

#include <cstring>

#include "objects/obj_flags.h"
#include "objects/tval.h"
#include "player/stat_tables.h"
#include "player/stats.h"
#include "player_fixture.h"
#include "support/alloc_count.h"

namespace {

class Bonuses : public PlayerFixture {
protected:
    player_state st{};
    player_state calc(bool known_only = false)
    {
        // The result goes into the member st, which is kept between calls, and a copy is returned.
        // Rows run one after another therefore also show that calc_bonuses carries nothing over
        // from the call before.
        calc_bonuses(inven, &st, known_only);
        return st;
    }
};

TEST_F(Bonuses, BareCharacter)
{
    struct row {
        int race_stealth, class_stealth, gain, level, stealth;
    };
    // Race + class + gain per ten levels + 1, kept within 0-30.
    const row rows[] = {{2, 1, 5, 10, 9}, {2, 1, 5, 19, 13}, {40, 0, 0, 1, 30}, {-20, 0, 0, 1, 0}};
    // The first row is 2 + 1 + 5 * 10 / 10 + 1 = 9. In the second the gain 5 * 19 / 10 is rounded
    // down to 9, which gives 13. The other two would be 41 and -19 and are cut to 30 and 0.
    for (const row &r : rows) {
        race.skills[SKILL_STEALTH] = static_cast<s16b>(r.race_stealth);
        cls.skills[SKILL_STEALTH] = static_cast<s16b>(r.class_stealth);
        cls.skill_gain[SKILL_STEALTH] = static_cast<s16b>(r.gain);
        p_ptr->level = static_cast<s16b>(r.level);
        calc();
        EXPECT_EQ(st.skills[SKILL_STEALTH], r.stealth) << r.race_stealth << " at level " << r.level;
        // Each point of stealth halves the noise: 9 gives 1 << 21. The range 0-30 keeps the shift
        // inside 32 bits.
        EXPECT_EQ(st.noise, 1u << (30 - r.stealth));
        EXPECT_EQ(st.speed, 110);
        EXPECT_EQ(st.num_blows, 1);
        EXPECT_EQ(st.num_shots, 0);
        EXPECT_EQ(st.skills[SKILL_DIGGING], adj_str_dig[stat_index(10)]);
        EXPECT_EQ(st.to_h, 0) << "statistics of 10 give no combat bonus";
    }
}

TEST_F(Bonuses, TimedEffects)
{
    struct row {
        const char *what;
        int effect, value, effect2;
        int speed, to_h, to_d, to_a;
        bool afraid;
    };
    // Being fast and sprinting at once gives a single +10, not two. Stun has its step between 50
    // and 51. Stoneskin's -5 and slowness's -10 do add up, taking 110 to 95.
    const row rows[] = {
        {"fast and sprinting", TMD_FAST, 10, TMD_SPRINT, 120, 0, 0, 0, false},
        {"terror", TMD_TERROR, 10, -1, 115, -20, 0, 8, true},
        {"stun 50", TMD_STUN, 50, -1, 110, -5, -5, 0, false},
        {"stun 51", TMD_STUN, 51, -1, 110, -20, -20, 0, false},
        {"berserk", TMD_SHERO, 10, -1, 110, 24, 0, -10, false},
        {"stoneskin and slow", TMD_STONESKIN, 10, TMD_SLOW, 95, 0, 0, 40, false},
    };
    for (const row &r : rows) {
        std::memset(p_ptr->timed, 0, sizeof p_ptr->timed);
        p_ptr->timed[r.effect] = static_cast<s16b>(r.value);
        if (r.effect2 >= 0) p_ptr->timed[r.effect2] = 10;
        calc();
        EXPECT_EQ(st.speed, r.speed) << r.what;
        EXPECT_EQ(st.to_h, r.to_h) << r.what;
        EXPECT_EQ(st.known_to_h, r.to_h) << r.what;
        EXPECT_EQ(st.to_d, r.to_d) << r.what;
        EXPECT_EQ(st.to_a, r.to_a) << r.what;
        EXPECT_EQ(st.known_to_a, r.to_a) << r.what;
        EXPECT_EQ(st.afraid, r.afraid) << r.what;
    }
}

TEST_F(Bonuses, BurdenGorgingAndSearchingSlowAndSpeedStaysInRange)
{
    // Strength 10: a limit of 1200; past half of it one point per 120.
    p_ptr->total_weight = 900;
    // (900 - 600) / 120 is 2, rounded down, so 110 becomes 108.
    EXPECT_EQ(calc().speed, 108);
    p_ptr->food = 15000;
    p_ptr->searching = 1;
    EXPECT_EQ(calc().speed, 88);
    p_ptr->total_weight = 30000;
    // (30000 - 600) / 120 is 245, more than the whole speed, so the result is held at 0.
    EXPECT_EQ(calc().speed, 0);

    p_ptr->total_weight = 0;
    p_ptr->food = 0;
    p_ptr->searching = 0;
    object_type &boots = wear(INVEN_FEET, TV_BOOTS, 1, 20);
    boots.k_idx = new_kind(TV_BOOTS, 1);
    kinds[boots.k_idx].flags1 = TR1_SPEED1;
    boots.pval = 120;
    // 110 + 120 would be 230, and the top is 199. The speed flag sits on the kind and the amount
    // on the object.
    EXPECT_EQ(calc().speed, 199);
}

TEST_F(Bonuses, HeavyAndLightWeapons)
{
    // Strength 10 holds 14 lb without penalty.
    wear(INVEN_WIELD, TV_HAFTED, 1, 200);
    // Weights are in tenths of a pound, so 200 is 20 lb, 6 more than the arm holds, and two points
    // of to-hit are lost for each: -12.
    calc();
    EXPECT_TRUE(st.heavy_wield);
    EXPECT_EQ(st.num_blows, 1);
    const int strength_digging = adj_str_dig[stat_index(10)];
    EXPECT_EQ(st.skills[SKILL_DIGGING], strength_digging)
        << "no digging bonus from a weapon too heavy to swing";
    EXPECT_EQ(st.to_h, 2 * (14 - 20));

    wear(INVEN_WIELD, TV_HAFTED, 1, 100);
    calc();
    EXPECT_FALSE(st.heavy_wield);
    // 100 is 10 lb, within the limit, and a weapon that can be swung adds its weight in pounds to
    // digging.
    EXPECT_EQ(st.skills[SKILL_DIGGING], strength_digging + 10);
    EXPECT_EQ(st.to_h, 0);
}

TEST_F(Bonuses, WhatThePlayerKnowsOfArmour)
{
    struct row {
        byte ident;
        bool known_only;
        int to_a, known_to_a;
    };
    // known_only decides what goes into to_a: with it the 5 counts once the armour is fully known,
    // without it in any case. IDENT_DEFENCE is enough for the 5 to show in known_to_a, but not for
    // to_a when known_only is set.
    const row rows[] = {
        {0, true, 0, 0},           {IDENT_DEFENCE, true, 0, 5},
        {0, false, 5, 0},          {IDENT_DEFENCE, false, 5, 5},
        {IDENT_KNOWN, true, 5, 5},
    };
    for (const row &r : rows) {
        object_type &mail = wear(INVEN_BODY, TV_SOFT_ARMOR, 1, 80);
        mail.ac = 8;
        mail.to_ac = 5;
        mail.ident = r.ident;
        calc(r.known_only);
        EXPECT_EQ(st.ac, 8);
        EXPECT_EQ(st.known_ac, 8);
        EXPECT_EQ(st.to_a, r.to_a) << int(r.ident) << r.known_only;
        EXPECT_EQ(st.known_to_a, r.known_to_a) << int(r.ident) << r.known_only;
    }
}

TEST_F(Bonuses, ARingsToHitCountsButAWeaponsOwnDoesNot)
{
    object_type &ring = wear(INVEN_LEFT, TV_RING, 1, 1);
    ring.to_hit = 4;
    ring.to_dam = 3;
    object_type &sword = wear(INVEN_WIELD, TV_SWORD, 1, 60);
    sword.to_hit = 9;
    sword.to_dam = 9;
    calc();
    // The sum is 4 and not 13, because the weapon's own 9 stays out of the state.
    EXPECT_EQ(st.to_h, 4);
    EXPECT_EQ(st.to_d, 3);
    EXPECT_EQ(st.known_to_h, 0) << "not known, not seen in combat";
    ring.ident = IDENT_ATTACK;
    calc();
    EXPECT_EQ(st.known_to_h, 4);
    EXPECT_EQ(st.known_to_d, 3);
}

TEST_F(Bonuses, Launchers)
{
    struct row {
        byte sval;
        byte ammo_tval, mult;
    };
    // The last digit of the sval is the multiplier in the first eight rows: 14 gives 4 and 25
    // gives 5. The sval 7 fits no ammunition and gets no multiplier, but still has one shot.
    const row rows[] = {{2, TV_SHOT, 2},   {3, TV_SHOT, 3},   {12, TV_ARROW, 2},
                        {13, TV_ARROW, 3}, {14, TV_ARROW, 4}, {23, TV_BOLT, 3},
                        {24, TV_BOLT, 4},  {25, TV_BOLT, 5},  {7, 0, 0}};
    for (const row &r : rows) {
        wear(INVEN_BOW, TV_BOW, r.sval, 30);
        calc();
        EXPECT_EQ(st.ammo_tval, r.ammo_tval) << int(r.sval);
        EXPECT_EQ(st.ammo_mult, r.mult) << int(r.sval);
        EXPECT_EQ(st.num_shots, 1) << int(r.sval);
    }
}

TEST_F(Bonuses, ExtraShotsWithArrows)
{
    cls.flags = CF_EXTRA_SHOT;
    struct row {
        byte sval;
        int level, shots;
    };
    // Extra shots come at levels 20 and 40 and need a launcher of arrows: sval 23 shoots bolts and
    // stays at 1 even at level 40.
    const row rows[] = {{12, 19, 1}, {12, 20, 2}, {12, 40, 3}, {23, 40, 1}};
    for (const row &r : rows) {
        wear(INVEN_BOW, TV_BOW, r.sval, 30);
        p_ptr->level = static_cast<s16b>(r.level);
        calc();
        EXPECT_EQ(st.num_shots, r.shots) << int(r.sval) << " at level " << r.level;
    }
    // A launcher too heavy for the arm gets no extra shot.
    wear(INVEN_BOW, TV_BOW, 12, 400);
    // The level is still 40 from the last row, so without its weight this bow would give 3 shots.
    calc();
    EXPECT_TRUE(st.heavy_shoot);
    EXPECT_EQ(st.num_shots, 1);
}

TEST_F(Bonuses, BlessedWeaponsForPriests)
{
    cls.flags = CF_BLESS_WEAPON;
    struct row {
        byte tval;
        u32b flags4;
        bool icky;
    };
    // Swords and polearms are uncomfortable unless blessed, while hafted weapons need no blessing.
    // The penalty of 2 goes into the known values too.
    const row rows[] = {
        {TV_SWORD, 0, true}, {TV_POLEARM, 0, true}, {TV_SWORD, TR4_BLESSED, false}, {TV_HAFTED, 0, false}};
    for (const row &r : rows) {
        wear(INVEN_WIELD, r.tval, 1, 60, r.flags4);
        calc();
        EXPECT_EQ(st.icky_wield, r.icky) << int(r.tval);
        EXPECT_EQ(st.to_h, r.icky ? -2 : 0) << int(r.tval);
        EXPECT_EQ(st.known_to_d, r.icky ? -2 : 0) << int(r.tval);
    }
}

TEST_F(Bonuses, RaceAndClassAdjustmentsOnlyWithMaximize)
{
    race.stat_adj[A_STR] = 2;
    cls.stat_adj[A_STR] = 1;
    object_type &ring = wear(INVEN_RIGHT, TV_RING, 1, 1);
    kinds[ring.k_idx].flags1 = TR1_STR1;
    ring.pval = 2;
    set_stat(A_STR, 17);
    p_ptr->stat_cur[A_STR] = 16;

    calc();
    EXPECT_EQ(st.stat_add[A_STR], 2);
    EXPECT_EQ(st.stat_top[A_STR], 28); // 17, 18, 18/10
    EXPECT_EQ(st.stat_use[A_STR], 18);
    EXPECT_EQ(st.stat_ind[A_STR], 15);

    op_ptr->opt[OPT_adult_maximize] = true;
    calc();
    // Race 2, class 1 and ring 2 make the five steps: 17, 18, then 28, 38 and 48, as a step above
    // 18 adds 10. Index 15 is 18 and each further 10 adds one, so 48 is 18.
    EXPECT_EQ(st.stat_use[A_STR], 48); // five steps from 16
    EXPECT_EQ(st.stat_top[A_STR], 58);
    EXPECT_EQ(st.stat_ind[A_STR], 18);
}

TEST_F(Bonuses, BlowsFollowTheTable)
{
    struct row {
        int str, dex, weight, min_weight, mult, max_blows, power, column;
    };
    // Statistics give the stat index; power and column are the expected table cell.
    const row rows[] = {
        {118, 118, 60, 30, 5, 6, 10, 6},  // 120 * 5 / 60
        {3, 3, 60, 30, 5, 6, 0, 0},       // the weakest cell
        {118, 400, 20, 40, 5, 6, 11, 11}, // the class's least weight divides; both capped at 11
        {118, 118, 0, 0, 5, 6, 11, 6},    // a weightless weapon and no least weight: divides by 1
        {118, 118, 60, 30, -3, 6, 0, 6},  // a negative multiplier gives the first row
    };
    for (const row &r : rows) {
        set_stat(A_STR, r.str);
        set_stat(A_DEX, r.dex);
        cls.blow_min_weight = static_cast<s16b>(r.min_weight);
        cls.blow_multiplier = static_cast<s16b>(r.mult);
        cls.max_blows = static_cast<s16b>(r.max_blows);
        object_type &weapon = wear(INVEN_WIELD, TV_SWORD, 1, static_cast<s16b>(r.weight));
        calc();
        // calc_blows reads the statistics from the st that calc() has just filled, so calc() must
        // come first. In the row of weight 20 the least weight 40 divides: 120 * 5 / 40 = 15, cut
        // to 11.
        EXPECT_EQ(calc_blows(&weapon, &st), blows_table[r.power][r.column]) << r.str << "/" << r.weight;
    }
    // The class's most blows caps the table.
    cls.max_blows = 4;
    cls.blow_min_weight = 40;
    cls.blow_multiplier = 5;
    set_stat(A_STR, 118);
    set_stat(A_DEX, 400);
    object_type &weapon = wear(INVEN_WIELD, TV_SWORD, 1, 20);
    calc();
    EXPECT_EQ(calc_blows(&weapon, &st), 4);
    EXPECT_EQ(st.num_blows, 4);
}

TEST_F(Bonuses, ACandidateWeaponTakesItsBlowsFromTheScratchState)
{
    set_stat(A_STR, 10);
    set_stat(A_DEX, 88); // 18/70: the fifth column
    wear(INVEN_WIELD, TV_SWORD, 1, 100);
    calc_bonuses(inven, &p_ptr->state, false);
    EXPECT_EQ(p_ptr->state.num_blows, 1);

    object_type scratch[INVEN_TOTAL];
    std::memcpy(scratch, inven, sizeof scratch);
    object_type &candidate = scratch[INVEN_WIELD];
    candidate.k_idx = new_kind(TV_SWORD, 2);
    kinds[candidate.k_idx].flags1 = TR1_STR1;
    candidate.pval = 8; // strength 10 to 18
    // With known_only set, the strength bonus of an unknown weapon would be left out; IDENT_KNOWN
    // lets it count.
    candidate.ident = IDENT_KNOWN;
    player_state scratch_state{};
    // The candidate is tried in a copy of the whole equipment. Its strength bonus exists in
    // scratch_state alone, so blows worked out from p_ptr->state would give 1 instead of 2.
    calc_bonuses(scratch, &scratch_state, true);
    EXPECT_EQ(scratch_state.num_blows, blows_table[1][4]);
    EXPECT_EQ(scratch_state.num_blows, 2);
    EXPECT_EQ(p_ptr->state.num_blows, 1) << "the player's own state is untouched";
}

TEST_F(Bonuses, BraveryFromLevelThirty)
{
    cls.flags = CF_BRAVERY_30;
    p_ptr->level = 29;
    EXPECT_FALSE(calc().res_fear);
    p_ptr->level = 30;
    EXPECT_TRUE(calc().res_fear);
}

TEST_F(Bonuses, CalcBonusesAllocatesNothing)
{
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++)
        wear(slot, TV_RING, 1, 10);
    // The counter is read after the rings are put on, so that what wear() allocates is not
    // counted. Both modes then run with the equipment slots full.
    long before = allocation_count();
    calc();
    calc(true);
    EXPECT_EQ(allocation_count(), before);
}

class UpdateBonuses : public PlayerFixture {};

TEST_F(UpdateBonuses, EachWeaponMessageOncePerChange)
{
    // update_bonuses() reports differences from p_ptr->state, so that must describe the character
    // without a weapon first.
    calc_bonuses(inven, &p_ptr->state, false);
    wear(INVEN_WIELD, TV_HAFTED, 1, 200);
    update_bonuses();
    update_bonuses();
    inven[INVEN_WIELD].weight = 100;
    update_bonuses();
    // The exchange happens between two updates, so the state passes straight from a light weapon
    // to a heavy one and gives one message.
    inven[INVEN_WIELD] = object_type{};
    wear(INVEN_WIELD, TV_HAFTED, 1, 200);
    update_bonuses();
    inven[INVEN_WIELD] = object_type{};
    update_bonuses();

    wear(INVEN_BOW, TV_BOW, 12, 400);
    update_bonuses();
    inven[INVEN_BOW] = object_type{};
    update_bonuses();

    cls.flags = CF_BLESS_WEAPON;
    wear(INVEN_WIELD, TV_SWORD, 1, 50);
    update_bonuses();
    inven[INVEN_WIELD].tval = TV_HAFTED;
    update_bonuses();

    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "You have trouble wielding such a heavy weapon.",
                              "You have no trouble wielding your weapon.",
                              "You have trouble wielding such a heavy weapon.",
                              "You feel relieved to put down your heavy weapon.",
                              "You have trouble wielding such a heavy bow.",
                              "You feel relieved to put down your heavy bow.",
                              "You do not feel comfortable with your weapon.",
                              "You feel comfortable with your weapon.",
                          }));

    character_xtra = true;
    wear(INVEN_WIELD, TV_HAFTED, 1, 200);
    update_bonuses();
    EXPECT_TRUE(p_ptr->state.heavy_wield);
    EXPECT_EQ(messages().size(), 8u) << "silent while a level is set up";
}

TEST_F(UpdateBonuses, ChangesRaiseTheirBits)
{
    // Intelligence is made the spell statistic, so a change in it raises the mana and spell bits,
    // while the same change in wisdom raises no update.
    cls.spell_stat = A_INT;
    struct row {
        const char *what;
        void (*change)(PlayerFixture *);
        u32b update, redraw;
    };
    const row rows[] = {
        {"constitution", [](PlayerFixture *) { p_ptr->stat_cur[A_CON] = 18; }, PU_HP, PR_STATS},
        {"intelligence", [](PlayerFixture *) { p_ptr->stat_cur[A_INT] = 18; }, PU_MANA | PU_SPELLS, PR_STATS},
        {"wisdom of a mage", [](PlayerFixture *) { p_ptr->stat_cur[A_WIS] = 18; }, 0, PR_STATS},
        {"same index", [](PlayerFixture *) { p_ptr->stat_max[A_STR] = 12; }, 0, PR_STATS},
        {"telepathy", [](PlayerFixture *) { p_ptr->timed[TMD_ESP] = 5; }, PU_MONSTERS, 0},
        {"see invisible", [](PlayerFixture *) { p_ptr->timed[TMD_SINVIS] = 5; }, PU_MONSTERS, 0},
        {"speed", [](PlayerFixture *) { p_ptr->timed[TMD_FAST] = 5; }, 0, PR_SPEED},
        {"armour", [](PlayerFixture *) { p_ptr->timed[TMD_SHIELD] = 5; }, 0, PR_ARMOR},
    };
    for (const row &r : rows) {
        for (int i = 0; i < A_MAX; i++)
            set_stat(i, 10);
        std::memset(p_ptr->timed, 0, sizeof p_ptr->timed);
        // The starting state is computed after the reset, and the bits are cleared after that; in
        // another order the reset itself could count as a change.
        calc_bonuses(inven, &p_ptr->state, false);
        p_ptr->update = p_ptr->redraw = 0;
        r.change(this);
        update_bonuses();
        EXPECT_EQ(p_ptr->update, r.update) << r.what;
        EXPECT_EQ(p_ptr->redraw, r.redraw) << r.what;
    }
}

} // namespace
