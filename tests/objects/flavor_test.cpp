// Flavours of the real data files: the same seed deals the same game, fixed flavours stay,
// mushrooms are flavoured and other food is not, and the scroll titles are all different.
#include "objects/flavor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/rand.h"
#include "data/limits.h"
#include "objects/object_info.h"
#include "support/content.h"
#include "support/fatal_hooks.h"

namespace {

// What one dealing gave: each kind's flavour and every title.
struct dealt {
    std::vector<int> flavours;
    std::vector<std::string> titles;
    // Two dealings are equal only if every kind's flavour and every title match, in order.
    bool operator==(const dealt &) const = default;
};

// Loads the data files afresh for each dealing, since flavor_init writes its choices into the kind
// table. The result holds its own copies of the titles, so it survives the next dealing
// overwriting them.
dealt deal(u32b seed)
{
    content_load loaded = load_content({"object", "flavor"});
    EXPECT_TRUE(loaded) << loaded.where;
    // Must be set before flavor_init, which deals from it.
    seed_flavor = seed;
    flavor_init();
    dealt d;
    for (int k = 0; k < z_info->k_max; k++)
        d.flavours.push_back(k_info[k].flavour);
    for (const char *t : scroll_adj)
        d.titles.emplace_back(t);
    return d;
}

// Dealing the first seed again must match, and a different seed must not. Without the last check a
// dealing that ignored its seed would pass.
TEST(Flavours, OneSeedDealsOneGame)
{
    const dealt first = deal(0x1234567);
    EXPECT_FALSE(Rand_quick) << "the quick generator is left off";
    EXPECT_EQ(deal(0x1234567), first);
    EXPECT_NE(deal(0x7654321), first);
}

TEST(Flavours, FixedFlavoursMushroomsAndTitles)
{
    deal(42);
    for (int i = 1; i < z_info->flavor_max; i++) {
        const flavor_type &f = flavor_info[i];
        // Flavours open to any kind are dealt by chance, so only those naming a particular sval
        // can be checked against a kind.
        if (f.sval == SV_FLAVOR_ANY) continue;
        for (int k = 1; k < z_info->k_max; k++) {
            if (k_info[k].tval == f.tval && k_info[k].sval == f.sval) {
                EXPECT_EQ(k_info[k].flavour, i) << "kind " << k << " keeps its fixed flavour";
            }
        }
    }
    for (int k = 1; k < z_info->k_max; k++) {
        const object_kind &kind = k_info[k];
        if (kind.tval != TV_FOOD || !kind.name) continue;
        // Svals up to 30 are the mushrooms. Other food has no flavour to learn and so is known
        // from the start.
        if (kind.sval <= 30)
            EXPECT_NE(kind.flavour, 0) << "mushroom " << k;
        else
            EXPECT_TRUE(kind.flavour == 0 && kind.aware) << "food " << k;
    }
    std::set<std::string> titles;
    for (const char *t : scroll_adj) {
        EXPECT_LE(std::strlen(t), static_cast<std::size_t>(SCROLL_TITLE_MAX)) << t;
        EXPECT_GT(std::strlen(t), 0u);
        titles.insert(t);
    }
    // The set drops duplicates, so it reaches the full size only if no two titles are equal.
    EXPECT_EQ(titles.size(), static_cast<std::size_t>(SV_SCROLL_TITLES));
}

TEST(Flavours, TooFewFlavoursEndsTheGameNamingTheClass)
{
    content_load loaded = load_content({"object", "flavor"});
    ASSERT_TRUE(loaded) << loaded.where;
    // Take every free ring flavour away.
    for (int i = 0; i < z_info->flavor_max; i++)
        if (flavor_info[i].tval == TV_RING && flavor_info[i].sval == SV_FLAVOR_ANY) flavor_info[i].tval = 0;
    try {
        flavor_init();
        // Reached only if flavor_init returns. Quitting is seen here as an exception, which leaves
        // the function at once.
        FAIL() << "dealing went on without flavours";
    } catch (const quit_called &q) {
        EXPECT_STREQ(q.what(), "Not enough flavors for tval 45.");
    }
    // The exception cuts flavor_init off before it finishes, so the generator is put back by hand
    // for the tests that follow.
    Rand_quick = false;
}

} // namespace
