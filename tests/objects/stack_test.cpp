// The stacking rules: which pairs merge, what the merged record keeps, and the sharing of
// charges and recharge time when a stack is split.
#include "objects/stack.h"

#include <gtest/gtest.h>

#include "objects/object.h"
#include "support/object_world.h"

namespace {

using Stacking = ObjectWorld;

// Each test builds fresh records with make, gives them the fields at stake and calls one stacking
// function directly. object_similar only answers whether two records may join; object_absorb then
// changes its first argument in place, and these tests call it without asking object_similar
// first. distribute_charges and reduce_charges cover the opposite direction, when part of a stack
// leaves or is used up.
TEST_F(Stacking, WhichPairsMerge)
{
    struct pair_case {
        const char *what;
        int kind;
        void (*change_a)(object_type *);
        void (*change_b)(object_type *);
        bool similar;
    };
    const auto known = [](object_type *o) { o->ident |= IDENT_KNOWN; };
    const auto none = [](object_type *) {};
    // Both records start out equal, and then each gets its own change. Counts must fit one stack:
    // 60 + 39 = 99 merges, 60 + 50 = 110 does not. Charges may differ because merging adds them,
    // while a torch's fuel may not.
    const pair_case cases[] = {
        {"known daggers", K_DAGGER, none, none, true}, // easy to know
        {"known and unknown swords", K_SWORD, known, none, false},
        {"unknown swords", K_SWORD, none, none, false},
        {"known swords", K_SWORD, known, known, true},
        {"unknown potions", K_POTION, none, none, true},
        {"torches of other fuel", K_TORCH, [](object_type *o) { o->ident |= IDENT_KNOWN, o->timeout = 10; },
         known, false},
        {"wands of other charges", K_WAND, [](object_type *o) { o->pval = 3; },
         [](object_type *o) { o->pval = 7; }, true},
        {"arrows 60 and 50", K_ARROW, [](object_type *o) { o->number = 60; },
         [](object_type *o) { o->number = 50; }, false},
        {"arrows 60 and 39", K_ARROW, [](object_type *o) { o->number = 60; },
         [](object_type *o) { o->number = 39; }, true},
        {"other inscriptions", K_POTION, [](object_type *o) { o->inscription = 1; },
         [](object_type *o) { o->inscription = 2; }, false},
        {"one inscribed", K_POTION, [](object_type *o) { o->inscription = 1; }, none, true},
        {"other feelings", K_DAGGER, [](object_type *o) { o->pseudo = 5; }, none, false},
        {"chests", K_CHEST, known, known, false},
    };
    for (const pair_case &c : cases) {
        object_type a = make(c.kind), b = make(c.kind);
        c.change_a(&a);
        c.change_b(&b);
        EXPECT_EQ(object_similar(&a, &b), c.similar) << c.what;
    }
    object_type a = make(K_DAGGER), b = make(K_ARROW);
    EXPECT_FALSE(object_similar(&a, &b)) << "other kinds";
}

TEST_F(Stacking, AbsorbAddsChargesAndCapsTheCount)
{
    object_type a = make(K_WAND), b = make(K_WAND);
    a.pval = 3;
    b.pval = 7;
    object_absorb(&a, &b);
    EXPECT_EQ(a.number, 2);
    EXPECT_EQ(a.pval, 10);

    object_type r1 = make(K_ROD), r2 = make(K_ROD);
    // The kind's pval is set after both rods are made, so the expected 12 comes from the kind and
    // not from the records: 4 for each of the 1 + 2 rods.
    kinds[K_ROD].pval = 4;
    r1.timeout = 5;
    r2.timeout = 8;
    r2.number = 2;
    object_absorb(&r1, &r2);
    EXPECT_EQ(r1.pval, 12);
    EXPECT_EQ(r1.timeout, 13);

    object_type x = make(K_ARROW), y = make(K_ARROW);
    x.number = 90;
    y.number = 20;
    y.ident = IDENT_STORE;
    // 90 + 20 = 110 goes over the limit, so the count is capped and the surplus is lost. The store
    // mark of the absorbed record passes to the one that stays.
    object_absorb(&x, &y);
    EXPECT_EQ(x.number, MAX_STACK_SIZE);
    EXPECT_TRUE(x.ident & IDENT_STORE);
}

TEST_F(Stacking, OriginsOfAMergedStack)
{
    // Race 2 of the fixture is unique.
    struct origin_case {
        // A unique race wins from either side. Otherwise a difference in origin or race gives
        // ORIGIN_MIXED, with the first record's race kept, as with races 1 and 3.
        byte origin_a, race_a, origin_b, race_b;
        byte want_origin, want_race;
    } cases[] = {
        {ORIGIN_DROP, 2, ORIGIN_DROP, 1, ORIGIN_DROP, 2},
        {ORIGIN_DROP, 1, ORIGIN_DROP, 2, ORIGIN_DROP, 2},
        {ORIGIN_DROP, 1, ORIGIN_DROP, 3, ORIGIN_MIXED, 1},
        {ORIGIN_FLOOR, 0, ORIGIN_FLOOR, 0, ORIGIN_FLOOR, 0},
        {ORIGIN_FLOOR, 0, ORIGIN_STORE, 0, ORIGIN_MIXED, 0},
    };
    for (const origin_case &c : cases) {
        object_type a = make(K_POTION), b = make(K_POTION);
        a.origin = c.origin_a;
        a.origin_race = c.race_a;
        b.origin = c.origin_b;
        b.origin_race = c.race_b;
        object_absorb(&a, &b);
        EXPECT_EQ(a.origin, c.want_origin) << int{c.race_a} << " and " << int{c.race_b};
        EXPECT_EQ(a.origin_race, c.want_race);
    }
}

TEST_F(Stacking, SplittingSharesChargesAndRecharge)
{
    object_type wands = make(K_WAND);
    wands.number = 5;
    wands.pval = 10;
    object_type dropped = wands;
    // The copy still holds all ten charges, so the call has to set both records: 10 x 3 / 5 = 6 go
    // with the three wands and 4 stay.
    distribute_charges(&wands, &dropped, 3);
    EXPECT_EQ(dropped.pval, 6);
    EXPECT_EQ(wands.pval, 4);

    object_type rods = make(K_ROD);
    rods.number = 3;
    rods.timeout = 25;
    object_type taken = rods;
    // Two rods can take no more than 20 of the 25 turns of recharge; the other 5 stay behind.
    distribute_charges(&rods, &taken, 2);
    EXPECT_EQ(taken.timeout, 20) << "at most time_base for each rod taken";
    EXPECT_EQ(rods.timeout, 5);

    object_type used = make(K_WAND);
    used.number = 4;
    used.pval = 8;
    // One wand of four takes its share along: 8 x 1 / 4 = 2, which leaves 6.
    reduce_charges(&used, 1);
    EXPECT_EQ(used.pval, 6);
    reduce_charges(&used, 4);
    EXPECT_EQ(used.pval, 6) << "using up the whole stack leaves the record to its caller";
}

} // namespace
