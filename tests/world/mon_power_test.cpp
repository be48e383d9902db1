// The start-up rating of the monster races over a small table of races made in code, and
// over the real monster file.
#include "world/mon_power.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "core/rand.h"
#include "data/info_load.h"
#include "data/limits.h"
#include "data/monster_keywords.h"
#include "support/content.h"
#include "world/monster_race.h"

namespace {

// Starts from an all-zero record, so blows, flags and spell frequencies stay empty until the
// caller sets them. Speed is fixed at 110, the pace at which maximum damage and damage rating come
// out equal. The casts check nothing: level and rarity must fit a byte, hit points and armour an
// s16b.
monster_race race_of(int level, int hp, int armour, int rarity, s32b mexp)
{
    monster_race r{};
    r.level = static_cast<byte>(level);
    r.hit_points = static_cast<s16b>(hp);
    r.armour = static_cast<s16b>(armour);
    r.speed = 110;
    r.rarity = static_cast<byte>(rarity);
    r.mexp = mexp;
    return r;
}

// Overwrites slot i whole without a range check, so i must stay below MONSTER_BLOW_MAX, and dice
// or sides above 255 would be cut to a byte.
void blow(monster_race &r, int i, int method, int effect, int dice, int sides)
{
    r.blow[i] = {static_cast<byte>(method), static_cast<byte>(effect), static_cast<byte>(dice),
                 static_cast<byte>(sides)};
}

// The five races of the rated table, in this order.
enum { TOWN, BRAWLER, DRAKE, CONJURER, BREEDER, RACE_COUNT };

// Builds a new vector on each call, since rating writes into the records: a test that rates twice
// calls this again. Two pairs share a level, BRAWLER and BREEDER at 10, DRAKE and CONJURER at 20.
std::vector<monster_race> rated_table()
{
    std::vector<monster_race> t(RACE_COUNT);

    // A loiterer of the town: one weak hit.
    t[TOWN] = race_of(0, 4, 1, 1, 0);
    blow(t[TOWN], 0, RBM_HIT, RBE_HURT, 1, 3);

    // A brawler of level 10 with four blows of four methods.
    t[BRAWLER] = race_of(10, 30, 20, 2, 30);
    blow(t[BRAWLER], 0, RBM_HIT, RBE_HURT, 2, 6);
    blow(t[BRAWLER], 1, RBM_BITE, RBE_POISON, 1, 8);
    blow(t[BRAWLER], 2, RBM_CLAW, RBE_HURT, 1, 6);
    blow(t[BRAWLER], 3, RBM_KICK, RBE_LOSE_STR, 1, 4);

    // A fast drake that breathes fire and poison and resists both.
    t[DRAKE] = race_of(20, 200, 40, 3, 400);
    t[DRAKE].speed = 120;
    t[DRAKE].freq_innate = t[DRAKE].freq_spell = 20;
    t[DRAKE].flags2 = RF2_DRAGON | RF2_IM_FIRE | RF2_IM_POIS | RF2_NO_SLEEP;
    t[DRAKE].spell_flags0 = RSF0_BR_FIRE | RSF0_BR_POIS;
    blow(t[DRAKE], 0, RBM_BITE, RBE_HURT, 2, 8);
    blow(t[DRAKE], 1, RBM_CLAW, RBE_HURT, 1, 8);

    // An unseen conjurer: a fire bolt, tricks and summons.
    t[CONJURER] = race_of(20, 90, 30, 2, 200);
    t[CONJURER].freq_spell = 25;
    t[CONJURER].flags1 = RF1_INVISIBLE | RF1_COLD_BLOOD;
    t[CONJURER].flags2 = RF2_EVIL;
    t[CONJURER].spell_flags1 = RSF1_BO_FIRE;
    t[CONJURER].spell_flags2 = RSF2_BLINK | RSF2_S_MONSTER | RSF2_S_UNDEAD | RSF2_HEAL | RSF2_TPORT;
    blow(t[CONJURER], 0, RBM_HIT, RBE_HURT, 1, 10);
    blow(t[CONJURER], 1, RBM_TOUCH, RBE_EXP_20, 0, 0);

    // A slow, erratic breeder that comes in packs.
    t[BREEDER] = race_of(10, 6, 4, 1, 3);
    t[BREEDER].speed = 100;
    t[BREEDER].flags0 = RF0_FRIENDS | RF0_RAND_50;
    t[BREEDER].flags1 = RF1_MULTIPLY;
    t[BREEDER].flags2 = RF2_ANIMAL;
    blow(t[BREEDER], 0, RBM_BITE, RBE_HURT, 1, 4);
    return t;
}

// Runs eval_r_power over the vector. The header borrows the vector's storage, so the results land
// in races itself and nothing may grow the vector during the call.
void rate(std::vector<monster_race> &races)
{
    info_header head{};
    head.records = races.data();
    head.record_count = static_cast<u16b>(races.size());
    head.record_size = sizeof(monster_race);
    EXPECT_EQ(eval_info(eval_r_power, &head), 0);
}

// The rating reads arg_rebalance as a global switch. Clearing it on both sides lets a test set it
// and fail midway without changing the ratings of the next test.
class MonPower : public ::testing::Test {
protected:
    void SetUp() override { arg_rebalance = false; }
    void TearDown() override { arg_rebalance = false; }
};

} // namespace

TEST_F(MonPower, DamcalcReadsTheDiceByMode)
{
    // For 3d6 the maximum is 3 x 6 = 18, the dice count 3 and the average 3 x (6 + 1) / 2 = 10.5,
    // cut to 10. A mode it does not know, such as 4 or -1, yields 0.
    const struct {
        int mode, expect;
    } cases[] = {{DAMCALC_MAX, 18}, {DAMCALC_DICE, 3}, {DAMCALC_AVERAGE, 10}, {4, 0}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(damcalc(3, 6, c.mode), c.expect) << "mode " << c.mode;
    // One-sided dice make even a random roll exact. The 3d6 rolls after it are held only to their
    // bounds, so no seed is needed.
    EXPECT_EQ(damcalc(4, 1, DAMCALC_ROLL), 4);
    for (int i = 0; i < 50; i++) {
        int roll = damcalc(3, 6, DAMCALC_ROLL);
        EXPECT_TRUE(roll >= 3 && roll <= 18) << roll;
    }
}

TEST_F(MonPower, BlowEffectsAddWhatTheyDoBesidesHurting)
{
    // Effect 0 and RBE_HURT hand the 20 damage back unchanged. RBE_POISON adds 17 and RBE_SHATTER
    // 300, and the other rows add 5, 10, 20, 30 or 40.
    const struct {
        int effect;
        std::int64_t expect; // for 20 damage at level 12
    } cases[] = {
        {0, 20},
        {RBE_HURT, 20},
        {RBE_POISON, 37},
        {RBE_UN_BONUS, 50},
        {RBE_UN_POWER, 50},
        {RBE_LOSE_CON, 50},
        {RBE_EAT_GOLD, 25},
        {RBE_EAT_LITE, 25},
        {RBE_LOSE_CHR, 25},
        {RBE_EXP_20, 25},
        {RBE_ACID, 40},
        {RBE_CONFUSE, 40},
        {RBE_LOSE_DEX, 40},
        {RBE_HALLU, 40},
        {RBE_ELEC, 30},
        {RBE_TERRIFY, 30},
        {RBE_EXP_80, 30},
        {RBE_PARALYZE, 60},
        {RBE_LOSE_ALL, 60},
        {RBE_SHATTER, 320},
    };
    for (const auto &c : cases)
        EXPECT_EQ(eval_blow_effect(c.effect, 20, 12), c.expect) << r_info_blow_effect[c.effect];
}

TEST_F(MonPower, TheRatedTableGivesItsFigures)
{
    // Rows follow the race enum. rating_alone is what eval_max_dam leaves in damage_rating; power
    // and rating come from the pass over the whole table. Speed separates max_dam from the rating:
    // the drake at 120 doubles 183 to 366, and the breeder at 100 gets 6, about half its melee of
    // 13.
    const struct {
        const char *what;
        std::int64_t max_dam, hp;
        s16b rating_alone, power, rating;
    } expect[RACE_COUNT] = {
        {"town", 6, 4, 6, 1, 6},
        // Melee 12 + 28 + 8 + 32 = 80, 10 x 80 / 7 + 240 = 354, x 75 / 100 = 265.
        {"brawler", 265, 32, 265, 84, 265},
        // Fire breath 66 / 3 -> 22 + 10 = 32, at 20 % 64; melee 33 at speed 120 -> 183, twice
        // the damage per game turn.
        {"drake", 366, 264, 183, 36, 183},
        {"conjurer", 100, 156, 100, 5, 100},
        // A breeder's rating is its melee 13 x 5 / 5, doubled for the pack.
        {"breeder", 6, 12, 26, 9, 26},
    };

    std::vector<monster_race> races = rated_table();
    for (int i = 0; i < RACE_COUNT; i++) {
        // eval_max_dam writes damage_rating into the race it is given, so it works on a copy. The
        // table then reaches rate() unrated, and the second loop proves that the full pass sets
        // the rating itself.
        monster_race r = races[static_cast<std::size_t>(i)];
        EXPECT_EQ(eval_max_dam(&r), expect[i].max_dam) << expect[i].what;
        EXPECT_EQ(r.damage_rating, expect[i].rating_alone) << expect[i].what;
        EXPECT_EQ(eval_hp_adjust(&r), expect[i].hp) << expect[i].what;
    }

    rate(races);
    for (int i = 0; i < RACE_COUNT; i++) {
        EXPECT_EQ(races[static_cast<std::size_t>(i)].power, expect[i].power) << expect[i].what;
        EXPECT_EQ(races[static_cast<std::size_t>(i)].damage_rating, expect[i].rating) << expect[i].what;
    }
}

TEST_F(MonPower, RebalancingRewritesLevelExperienceAndRarity)
{
    // Read each row against rated_table: the brawler goes from level 10, rarity 2 and 30
    // experience to 25, 1 and 21, the breeder from 10, 1 and 3 to 4, 10 and 1. Power moves too:
    // the brawler has 1 here but 84 without rebalancing.
    const struct {
        int level, rarity, power;
        s32b mexp;
    } expect[RACE_COUNT] = {
        {0, 1, 1, 0}, {25, 1, 1, 21}, {24, 4, 13, 160}, {13, 4, 17, 50}, {4, 10, 250, 1},
    };
    std::vector<monster_race> races = rated_table();
    arg_rebalance = true;
    rate(races);
    for (int i = 0; i < RACE_COUNT; i++) {
        const monster_race &r = races[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(r.level, expect[i].level);
        EXPECT_EQ(r.rarity, expect[i].rarity);
        EXPECT_EQ(r.power, expect[i].power);
        EXPECT_EQ(r.mexp, expect[i].mexp);
    }
}

TEST_F(MonPower, RulesOfTheRating)
{
    // A level-0 race ends with no experience, rebalanced or not.
    for (bool rebalance : {false, true}) {
        std::vector<monster_race> races = rated_table();
        // The table gives this race no experience, so without a value here the zero below would
        // prove nothing.
        races[TOWN].mexp = 7;
        arg_rebalance = rebalance;
        rate(races);
        EXPECT_EQ(races[TOWN].mexp, 0) << rebalance;
        EXPECT_EQ(races[TOWN].level, 0) << rebalance;
    }
    // The loop ends with rebalancing on, and TearDown comes only after the last block. Left on, it
    // would break the final block, which expects levels and rarities to stay.
    arg_rebalance = false;

    // A race never generated by depth is rated but leaves the averages of its level alone.
    {
        std::vector<monster_race> plain = rated_table();
        rate(plain);
        std::vector<monster_race> with = rated_table();
        monster_race hidden = with[BRAWLER];
        hidden.rarity = 0;
        // At 3000 hit points against the brawler's 30, the copy could pull the averages of level
        // 10 far off if it were counted, and the powers of BRAWLER and BREEDER with them.
        hidden.hit_points = 3000;
        // Appending keeps the first five indices the same in both tables, so the loop compares
        // like with like.
        with.push_back(hidden);
        rate(with);
        for (int i = 0; i < RACE_COUNT; i++)
            EXPECT_EQ(with[static_cast<std::size_t>(i)].power, plain[static_cast<std::size_t>(i)].power) << i;
        EXPECT_GT(with.back().power, plain[BRAWLER].power);
    }

    // Without rebalancing only the power, the damage rating and level-0 experience change.
    {
        std::vector<monster_race> races = rated_table();
        races[TOWN].mexp = 9;
        const std::vector<monster_race> before = races;
        rate(races);
        for (int i = 0; i < RACE_COUNT; i++) {
            // Puts the permitted fields back to their old values and compares the whole record, so
            // a change to any other field shows up. Experience is restored at level 0 only; a
            // change to it elsewhere still fails.
            monster_race r = races[static_cast<std::size_t>(i)];
            r.power = before[static_cast<std::size_t>(i)].power;
            r.damage_rating = before[static_cast<std::size_t>(i)].damage_rating;
            if (r.level == 0) r.mexp = before[static_cast<std::size_t>(i)].mexp;
            EXPECT_EQ(std::memcmp(&r, &before[static_cast<std::size_t>(i)], sizeof r), 0) << i;
        }
    }
}

TEST_F(MonPower, TheStrongestRaceRatesWithoutWrapping)
{
    for (bool rebalance : {false, true}) {
        SCOPED_TRACE(rebalance);
        arg_rebalance = rebalance;
        std::vector<monster_race> races = rated_table();
        // Hit points and armour sit at the top of s16b. One 255d255 blow reaches 255 x 255 =
        // 65025, already past 32767, so damage summed in 16 bits would wrap.
        monster_race giant = race_of(100, 32767, 32767, 1, 1000);
        giant.speed = 199;
        giant.freq_spell = 100;
        giant.flags0 = RF0_UNIQUE;
        giant.flags1 = RF1_INVISIBLE | RF1_EMPTY_MIND | RF1_REGENERATE | RF1_PASS_WALL;
        giant.flags2 = RF2_IM_ACID | RF2_IM_FIRE | RF2_IM_COLD | RF2_IM_ELEC | RF2_IM_POIS | RF2_NO_SLEEP |
                       RF2_NO_FEAR | RF2_NO_CONF | RF2_NO_STUN | RF2_RES_NETH;
        giant.spell_flags0 = 0x07FFFF00u; // every breath
        giant.spell_flags2 = RSF2_HASTE | RSF2_HEAL | RSF2_TPORT | RSF2_S_UNIQUE;
        for (int i = 0; i < MONSTER_BLOW_MAX; i++)
            blow(giant, i, RBM_CLAW, RBE_SHATTER, 255, 255);
        // A breeder as fast and as tough, whose power is multiplied again by its speed.
        monster_race swarm = giant;
        // Assignment drops RF0_UNIQUE, while the next line only adds to flags1 and keeps the rest.
        swarm.flags0 = RF0_FRIENDS;
        swarm.flags1 |= RF1_MULTIPLY;
        races.push_back(giant);
        races.push_back(swarm);

        // The rating stops at 32767, the most an s16b holds, while the adjusted hit points are
        // returned in a wider type and may pass it.
        monster_race probe = giant;
        EXPECT_GT(eval_max_dam(&probe), 0);
        EXPECT_EQ(probe.damage_rating, 32767);
        EXPECT_GT(eval_hp_adjust(&probe), 32767);

        rate(races);
        for (const monster_race &r : races) {
            EXPECT_GE(r.power, 1);
            EXPECT_GE(r.damage_rating, 0);
            // Level 0 is left out because its experience is cleared to 0. With rebalancing on, the
            // level read here is the new one.
            if (r.level) {
                EXPECT_GE(r.mexp, 1);
            }
        }
        EXPECT_EQ(races[RACE_COUNT].damage_rating, 32767);
        EXPECT_EQ(races[RACE_COUNT + 1].damage_rating, 32767);
    }
}

// A race of the slowest speeds that breeds may rate no damage at all: its figure is
// multiplied by a fifth of an energy below 5.
TEST_F(MonPower, ASlowBreederMayRateNoDamage)
{
    monster_race crawler = race_of(5, 3, 0, 1, 1);
    crawler.speed = 60;
    crawler.flags1 = RF1_MULTIPLY;
    blow(crawler, 0, RBM_CRAWL, RBE_HURT, 1, 1);
    // The returned damage stays at 1 although the rating falls to 0: in whole numbers an energy
    // below 5 divided by 5 is 0, which wipes out the single point of a 1d1 blow. A rating of zero
    // is thus a legal value.
    EXPECT_EQ(eval_max_dam(&crawler), 1);
    EXPECT_EQ(crawler.damage_rating, 0);
}

// There is no call to rate() here: loading the monster file must itself leave the powers filled
// in.
TEST(MonPowerContent, EveryRealRaceIsRated)
{
    content_load loaded = load_content({"monster"});
    // Stops on a failed load, because the checks below read the tables that the load fills.
    ASSERT_TRUE(loaded) << loaded.where;
    EXPECT_GT(tot_mon_power, 0);
    for (int i = 0; i < z_info->r_max; i++)
        EXPECT_GE(r_info[i].power, 1) << r_name + r_info[i].name;
}
