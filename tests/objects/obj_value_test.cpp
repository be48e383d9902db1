// Object values: what the player knows is what is paid for, and the pricing log never
// stops a valuation.
#include "objects/obj_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>

#include "core/fatal.h"
#include "data/paths.h"
#include "objects/obj_flags.h"
#include "objects/power_fixture.h"
#include "support/temp_dir.h"

using obj_value = power_world;

// One row of the value table: a stack of number objects, how many of them to value, a change to
// the object or its kind, and the price expected for all those valued. The first test prices such
// rows directly, covering what the player knows, curses, ratings, charges and the largest value.
// The other two check the log written on the way: that wearables are recorded in it, and that a
// log which cannot be opened costs one warning and alters no price.
struct value_case {
    const char *what;
    int kind;
    int number; // in the stack
    int count;  // valued
    std::function<void(object_type &, object_kind &)> change;
    s32b value;
};

TEST_F(obj_value, Values)
{
    // A ring of rating p costs (2 x p + 1) x p, so rating 10 gives 21 x 10 = 210. At rating 0 or
    // below a ring is worth nothing, while arrows and torches keep a floor of 1 each, so five
    // arrows fetch 5.
    const value_case cases[] = {
        {"an unaware potion", KIND_POTION, 3, 3,
         [](object_type &o, object_kind &k) {
             // Both must be cleared: with the kind still known, as in the next row, each potion is
             // worth its full 100.
             o.ident = 0;
             k.aware = 0;
         },
         3 * 20},
        {"an aware potion", KIND_POTION, 3, 3, [](object_type &o, object_kind &) { o.ident = 0; }, 3 * 100},
        {"an unknown sword sensed cursed", KIND_SWORD, 1, 1,
         [](object_type &o, object_kind &) {
             // Sensing reveals the curse and the price drops to 0. The next row has the same curse
             // unsensed, and the sword keeps its kind's 300.
             o.ident = IDENT_SENSED;
             o.flags4 = TR4_LIGHT_CURSE;
         },
         0},
        {"an unknown sword, unsensed", KIND_SWORD, 1, 1,
         [](object_type &o, object_kind &) {
             o.ident = 0;
             o.flags4 = TR4_LIGHT_CURSE;
         },
         300},
        {"a known cursed ring", KIND_RING, 1, 1,
         [](object_type &o, object_kind &) { o.flags4 = TR4_HEAVY_CURSE; }, 0},
        {"a ring of power 10", KIND_RING, 1, 1, [](object_type &o, object_kind &) { o.to_ac = 7; }, 210},
        {"40 arrows of power 10", KIND_ARROW, 40, 40, [](object_type &o, object_kind &) { o.to_hit = 4; },
         400},
        {"a ring of power 0", KIND_RING, 1, 1, [](object_type &o, object_kind &) { o.to_ac = -3; }, 0},
        {"a ring of negative power", KIND_RING, 1, 1, [](object_type &o, object_kind &) { o.to_ac = -9; }, 0},
        {"arrows of power 0", KIND_ARROW, 5, 5, [](object_type &o, object_kind &) { o.to_hit = -6; }, 5},
        {"a torch of negative power", KIND_TORCH, 1, 1, [](object_type &o, object_kind &) { o.to_hit = -10; },
         1},
        // 20 charges over 3 wands: the two valued hold 6 and a remainder, 7.
        {"3 wands of 10 charges valued for 2", KIND_WAND, 3, 2,
         [](object_type &o, object_kind &) { o.pval = 10; }, 2 * 100 + 100 * 7 / 20},
        {"an artifact takes its own cost", KIND_POTION, 1, 1,
         [](object_type &o, object_kind &) { o.name1 = 1; }, 5000},
        {"an ego item of cost 0 is worthless", KIND_POTION, 1, 1,
         [](object_type &o, object_kind &) { o.name2 = 1; }, 0},
        {"a kind of cost 0 is worthless", KIND_POTION, 1, 1,
         [](object_type &, object_kind &k) { k.cost = 0; }, 0},
        // 20076 squared and doubled stays below 2^31.
        {"an inhibited ring", KIND_RING, 1, 1, [](object_type &o, object_kind &) { o.to_ac = 41; },
         (2 * 20076 + 1) * 20076},
        {"twice inhibited, held at the largest value", KIND_RING, 1, 2,
         [](object_type &o, object_kind &) {
             // Each limit crossed adds 20000, so the rating passes 40000 and twice its square
             // passes 3200 million. That is above 2^31 - 1, so the sum must not be worked out in
             // 32 bits.
             o.to_ac = 41;
             o.flags3 = TR3_IM_ACID | TR3_IM_ELEC | TR3_IM_FIRE | TR3_IM_COLD;
         },
         INT32_MAX},
    };
    for (const value_case &c : cases) {
        // A row may alter the shared kind, so it is put back after the check. Otherwise a potion
        // kind made unaware or free would spoil the later potion rows.
        object_kind saved = kinds[c.kind];
        object_type o = make(c.kind, c.number);
        // The change comes after make, so the object has its kind's usual fields and the valuation
        // sees the altered kind.
        c.change(o, kinds[c.kind]);
        EXPECT_EQ(object_value(&o, c.count), c.value) << c.what;
        kinds[c.kind] = saved;
    }
}

TEST_F(obj_value, PricingLogRecordsEachWearable)
{
    temp_dir dir;
    init_file_paths((dir.path() + "/").c_str());
    // CARNVEL_DIR_USER is set by the call above, so the directory can be created only after it.
    std::filesystem::create_directory(CARNVEL_DIR_USER);
    object_type ring = make(KIND_RING);
    ring.to_ac = 7;
    EXPECT_EQ(object_value(&ring, 1), 210);
    // Valuing the same ring twice should leave two equal blocks in the log.
    EXPECT_EQ(object_value(&ring, 1), 210);
    object_type potion = make(KIND_POTION);
    EXPECT_EQ(object_value(&potion, 1), 100);

    // A text file: Windows ends its lines with CR LF.
    std::string log = dir.read("user/pricing.log");
    std::erase(log, '\r');
    std::string one = "object is RingJewellery - adding base power\n";
    ASSERT_EQ(log.compare(0, one.size(), one), 0) << log;
    std::string end = "FINAL POWER IS 10\na is 2 and b is 1\nvalue is 210\n";
    std::size_t first = log.find(end);
    ASSERT_NE(first, std::string::npos) << log;
    // With two equal blocks, the last ending lies exactly half the file beyond the first one.
    EXPECT_EQ(log.rfind(end), log.size() / 2 + first) << "the second valuation is appended";
    EXPECT_EQ(log.find("Potion"), std::string::npos) << "only wearables are logged";
}

// The hook is a plain function pointer, so its lambda can capture nothing and counts here instead.
static int warnings = 0;

TEST_F(obj_value, UnwritableLogWarnsOnceAndValuesGoOn)
{
    temp_dir dir;
    // With a plain file of that name in the way, nothing can be opened beneath it, so the log
    // fails each time.
    dir.write("user", "a file where the directory should be");
    init_file_paths((dir.path() + "/").c_str());
    warnings = 0;
    plog_aux = [](const char *) { warnings++; };

    object_type ring = make(KIND_RING);
    ring.to_ac = 7;
    EXPECT_EQ(object_value(&ring, 1), 210);
    // The price is still multiplied by the count, 2 x 210, although the log failed again. Two
    // failures give one warning.
    EXPECT_EQ(object_value(&ring, 2), 420);
    EXPECT_EQ(warnings, 1);
}
