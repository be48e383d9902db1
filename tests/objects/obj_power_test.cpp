// The power rating: golden ratings on a small fixed world, the slay cache and its log.
#include "objects/obj_power.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/file.h"
#include "objects/obj_flags.h"
#include "objects/power_fixture.h"
#include "support/temp_dir.h"

using obj_power = power_world;

// One row of the golden table: the kind to make, a change applied to the fresh object, and the
// rating expected of it. The tests rate such objects in a world whose three races have powers 10,
// 20 and 30, so a slay's worth can be worked out by hand against their total of 60. The later
// tests call the slay sum directly, set all race powers to zero, and read the rating's log to see
// when the slay breakdown is written.
struct power_case {
    const char *what;
    int kind;
    std::function<void(object_type &)> change;
    s32b power;
};

TEST_F(obj_power, GoldenRatings)
{
    // Expected values are left as sums so that each term can be seen. Swords start from 12, which
    // is 2 x (5 + 1) for 2d5, and rings from 3. Several neighbouring rows stand on either side of
    // a limit: three and four extra blows, to_ac 40 and 41, three and four immunities. Crossing it
    // adds INHIBIT_POWER, so a shifted limit fails one row of the pair.
    const power_case cases[] = {
        {"a plain 2d5 sword", KIND_SWORD, [](object_type &) {}, 12},
        {"a slay of races the world lacks", KIND_SWORD, [](object_type &o) { o.flags2 = TR2_SLAY_TROLL; },
         12},
        // SP = 10 x 3 + 20 + 30 = 80: 12 x 80 / 60 = 16, then 16 - 18 + 80 x 18 / 60.
        {"slay orc", KIND_SWORD, [](object_type &o) { o.flags2 = TR2_SLAY_ORC; }, 22},
        // The dragon is immune: SP = 30 + 20 + 90 = 140.
        {"fire brand", KIND_SWORD, [](object_type &o) { o.flags2 = TR2_BRAND_FIRE; }, 52},
        {"to-hit and to-damage", KIND_SWORD,
         [](object_type &o) {
             // The two bonuses together add 13 to the plain sword's 12.
             o.to_hit = 3;
             o.to_dam = 5;
         },
         25},
        {"a lighter sword", KIND_SWORD, [](object_type &o) { o.weight = 60; }, 14},
        // 12 x 8 / 5 + 30, and the count 9 rates 6.
        {"three extra blows", KIND_SWORD,
         [](object_type &o) {
             // In whole numbers 12 x 8 / 5 is 19, so the sum is 19 + 30 + 6 = 55.
             o.flags1 = TR1_BLOWS1;
             o.pval = 3;
         },
         55},
        {"four extra blows inhibit", KIND_SWORD,
         [](object_type &o) {
             // The dice term stays at 12 here: past the limit the blows no longer multiply it.
             o.flags1 = TR1_BLOWS1;
             o.pval = 4;
         },
         12 + INHIBIT_POWER + 16},
        {"negative blows inhibit", KIND_SWORD,
         [](object_type &o) {
             o.flags1 = TR1_BLOWS1;
             o.pval = -1;
         },
         12 + INHIBIT_POWER},
        // 49 + 18 + 18 + 24, and the count 3 + 3 + 3 + 9 = 18 rates 48.
        {"+3 STR DEX CON with blows", KIND_SWORD,
         [](object_type &o) {
             // The 49 is the sword with three extra blows before its count is rated. Here 49 + 18
             // + 18 + 24 = 109, and the count's 48 makes 157.
             o.flags1 = TR1_STR1 | TR1_DEX1 | TR1_CON1 | TR1_BLOWS1;
             o.pval = 3;
         },
         157},
        {"a plain ring", KIND_RING, [](object_type &) {}, 3},
        {"to_ac 40", KIND_RING, [](object_type &o) { o.to_ac = 40; }, 3 + 70},
        {"to_ac 41", KIND_RING, [](object_type &o) { o.to_ac = 41; }, 3 + 73 + INHIBIT_POWER},
        {"three immunities", KIND_RING,
         [](object_type &o) { o.flags3 = TR3_IM_ACID | TR3_IM_ELEC | TR3_IM_FIRE; }, 3 + 112 + 50},
        {"four immunities", KIND_RING,
         [](object_type &o) { o.flags3 = TR3_IM_ACID | TR3_IM_ELEC | TR3_IM_FIRE | TR3_IM_COLD; },
         3 + 149 + 75 + INHIBIT_POWER},
        // 2 + 3 + 4 + 5 and the full set's 5 come with the fifth sustain.
        {"five sustains", KIND_RING,
         [](object_type &o) {
             // The run 2 + 3 + 4 + 5 is 14, and the full set's 5 makes the 19.
             o.flags3 = TR3_SUST_STR | TR3_SUST_INT | TR3_SUST_WIS | TR3_SUST_DEX | TR3_SUST_CON;
         },
         3 + 32 + 19},
        {"six sustains", KIND_RING,
         [](object_type &o) {
             // The sixth sustain is worth only 1 itself, but the run goes on with 6, taking 19 to
             // 25.
             o.flags3 =
                 TR3_SUST_STR | TR3_SUST_INT | TR3_SUST_WIS | TR3_SUST_DEX | TR3_SUST_CON | TR3_SUST_CHR;
         },
         3 + 33 + 25},
        {"slow digestion and three low resists", KIND_RING,
         [](object_type &o) {
             o.flags3 = TR3_RES_ACID | TR3_RES_ELEC | TR3_RES_FIRE;
             o.flags4 = TR4_SLOW_DIGEST;
         },
         3 + 19 + 9 + 5},
        // The count 6 + 4 + 4 + 6 + 6 + 4 = 30 is above 24.
        {"six abilities at +6", KIND_RING,
         [](object_type &o) {
             o.flags1 = TR1_STR1 | TR1_INT1 | TR1_WIS1 | TR1_DEX1 | TR1_CON1 | TR1_STEALTH1;
             o.pval = 6;
         },
         3 + 192 + INHIBIT_POWER},
        {"a cursed -2 STR and DEX", KIND_RING,
         [](object_type &o) {
             // The total is -17: a rating may fall below zero and is not cut off there.
             o.flags1 = TR1_STR1 | TR1_DEX1;
             o.flags4 = TR4_LIGHT_CURSE;
             o.pval = -2;
         },
         3 - 8 - 6 - 6},
        {"speed +20", KIND_RING,
         [](object_type &o) {
             o.flags1 = TR1_SPEED1;
             o.pval = 20;
         },
         3 + 272},
        {"speed +25 rates as +20", KIND_RING,
         [](object_type &o) {
             // The rating stops growing at +20, but a higher speed does not inhibit the ring.
             o.flags1 = TR1_SPEED1;
             o.pval = 25;
         },
         3 + 272},
        {"a negative second-modifier speed", KIND_RING,
         [](object_type &o) {
             // This flag takes its amount from p2val while pval stays 0, so reading the wrong
             // field would leave the ring at 3.
             o.flags1 = TR1_SPEED2;
             o.p2val = -5;
         },
         3 - 42},
        {"the four element protections", KIND_RING,
         [](object_type &o) {
             o.flags4 = TR4_IGNORE_ACID | TR4_IGNORE_ELEC | TR4_IGNORE_FIRE | TR4_IGNORE_COLD;
         },
         3 + 4},
        // (0 + 22) x 2 / 4.
        {"a long bow", KIND_BOW, [](object_type &) {}, 11},
        {"extra might", KIND_BOW,
         [](object_type &o) {
             // One point of might turns the bow's x2 into x3: (0 + 22) x 3 / 4 = 16, rounded down.
             o.flags1 = TR1_MIGHT1;
             o.pval = 1;
         },
         16},
        {"an arrow", KIND_ARROW, [](object_type &) {}, 10 * 5 / 8},
        {"a torch", KIND_TORCH, [](object_type &) {}, 6},
        {"an activation of its kind", KIND_AMULET, [](object_type &) {}, 3 + 6},
        {"an artifact's own activation", KIND_AMULET, [](object_type &o) { o.name1 = 1; }, 3 + 11},
    };
    for (const power_case &c : cases) {
        // Each row starts from a fresh object, so no change carries over to the next.
        object_type o = make(c.kind);
        c.change(o);
        EXPECT_EQ(object_power(&o, 0, nullptr), c.power) << c.what;
    }
}

TEST_F(obj_power, SlayPowerWithoutSlaysIsTheTotal)
{
    object_type sword = make(KIND_SWORD);
    // With no slays each race counts once: 10 + 20 + 30 = 60.
    EXPECT_EQ(slay_power(&sword, 0, nullptr), tot_mon_power);
    sword.flags2 = TR2_SLAY_EVIL | TR2_KILL_EVIL; // the kill replaces the slay: 40 + 20 + 30
    EXPECT_EQ(slay_power(&sword, 0, nullptr), 90);
}

TEST_F(obj_power, PowerlessRacesDivideByOne)
{
    for (monster_race &race : races)
        race.power = 0;
    // The total has to go to zero together with the races it sums. Both terms that scale with the
    // slay sum are then 0 x 12 / 1 and 0 x 18 / 1, which leaves the fixed -18.
    tot_mon_power = 0;
    object_type sword = make(KIND_SWORD);
    sword.flags2 = TR2_SLAY_ORC;
    EXPECT_EQ(object_power(&sword, 0, nullptr), 0 - 18);
}

// Rates the object with logging on and returns the text written. The file is closed before it is
// read, so that buffered lines have reached the disk.
static std::string rate_logged(const temp_dir &dir, const object_type &o)
{
    std::string path = dir.file("rating.log");
    // Both calls use the same name, so opening has to start the file afresh: the caller checks
    // that the second text lacks lines the first one had.
    file_handle *log = file_open(path.c_str(), MODE_WRITE, FTYPE_TEXT);
    EXPECT_NE(log, nullptr);
    object_power(&o, 1, log);
    EXPECT_TRUE(file_close(log));
    return dir.read("rating.log");
}

TEST_F(obj_power, SlayBreakdownIsLoggedOncePerCombination)
{
    temp_dir dir;
    object_type sword = make(KIND_SWORD);
    sword.flags2 = TR2_SLAY_ORC;
    // The breakdown appears only while this combination of slays is not yet cached. SetUp calls
    // init_obj_power before each test, so slays rated by other tests do not count here.
    std::string first = rate_logged(dir, sword);
    // 80 x 1000 / 60 is 1333 in whole numbers.
    EXPECT_NE(first.find("Slay multiplier for:Orc sv is: 80\n and t_m_p is: 60 \ntimes 1000 is: 1333\n"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("Adding power for dam dice, total is 12\n"), std::string::npos);
    EXPECT_NE(first.find("After ignore flags, FINAL POWER IS 22\n"), std::string::npos);

    // The second rating takes the slay sum from the cache, so the breakdown is gone but the result
    // is still 22.
    std::string second = rate_logged(dir, sword);
    EXPECT_EQ(second.find("Slay multiplier"), std::string::npos) << second;
    EXPECT_NE(second.find("FINAL POWER IS 22\n"), std::string::npos);
}

TEST_F(obj_power, BowMultiplierIsTheLastDigit)
{
    // The tens digit plays no part, so the fixture's long bow of sval 12 is also x2.
    EXPECT_EQ(bow_multiplier(2), 2);
    EXPECT_EQ(bow_multiplier(13), 3);
    EXPECT_EQ(bow_multiplier(24), 4);
}
