// The auto-inscription table and its application to objects of aware kinds.
#include <gtest/gtest.h>

#include <string>

#include "core/quark.h"
#include "objects/inscription.h"
#include "objects/object.h"
#include "support/object_world.h"

namespace {

// Starts each test with an empty table, on which the row counts below rely. The texts are applied
// to objects as quarks, so the quark store is set up before the table.
class AutoInscription : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        quarks_init();
        autoinscribe_init();
    }
};

TEST_F(AutoInscription, TheTableKeepsOneRowPerKindInOrder)
{
    ASSERT_TRUE(add_autoinscription(K_POTION, "@q1"));
    ASSERT_TRUE(add_autoinscription(K_POTION, "@q2"));
    EXPECT_EQ(inscriptions_count, 1) << "a second text replaces the first";
    EXPECT_STREQ(get_autoinscription(K_POTION), "@q2");
    // Kind 0 is refused and takes no row.
    EXPECT_FALSE(add_autoinscription(0, "x"));

    ASSERT_TRUE(add_autoinscription(K_WAND, "@a1"));
    ASSERT_TRUE(add_autoinscription(K_ROD, "@z1"));
    EXPECT_TRUE(remove_autoinscription(K_POTION));
    EXPECT_FALSE(remove_autoinscription(K_POTION));
    ASSERT_EQ(inscriptions_count, 2);
    // Removing the first row closes the gap: the wand moves from row 1 to 0 and the rod from 2 to
    // 1, their order kept.
    EXPECT_EQ(inscriptions[0].k_idx, K_WAND);
    EXPECT_EQ(inscriptions[1].k_idx, K_ROD);
    // Removal by an empty text still reports success, unlike a refused kind.
    EXPECT_TRUE(add_autoinscription(K_ROD, ""));
    EXPECT_EQ(get_autoinscription_index(K_ROD), -1) << "an empty text removes the row";
}

TEST_F(AutoInscription, AFullTableRefusesNewKindsButStillReplaces)
{
    // Kinds 1 to the maximum each take a row, so the next number up is the first kind without one.
    for (int k = 1; inscriptions_count < AUTOINSCRIPTIONS_MAX; k++)
        ASSERT_TRUE(add_autoinscription(k, "x"));
    EXPECT_FALSE(add_autoinscription(AUTOINSCRIPTIONS_MAX + 1, "@m1"));
    EXPECT_EQ(message(), "This inscription (@m1) cannot be added because the inscription array is full!");
    // Kind 5 already has its row from the loop, so the new text needs no space and the count stays
    // at the maximum.
    EXPECT_TRUE(add_autoinscription(5, "@r5"));
    EXPECT_STREQ(get_autoinscription(5), "@r5");
    EXPECT_EQ(inscriptions_count, AUTOINSCRIPTIONS_MAX);
}

TEST_F(AutoInscription, OnlyAwareKindsAreInscribed)
{
    add_autoinscription(K_POTION, "@q1");
    object_type o = make(K_POTION);
    // Awareness belongs to the kind, not the object, so changing it here affects the object
    // already made.
    kinds[K_POTION].aware = 0;
    EXPECT_FALSE(apply_autoinscription(&o));
    EXPECT_EQ(o.inscription, 0u);
    kinds[K_POTION].aware = 1;
    EXPECT_TRUE(apply_autoinscription(&o));
    // The object stores a quark number, which has to be turned back into text for comparison.
    EXPECT_STREQ(quark_str(static_cast<quark_t>(o.inscription)), "@q1");
    EXPECT_EQ(message(), "You autoinscribe a Potion.");
    const std::string before = message();
    EXPECT_FALSE(apply_autoinscription(&o)) << "already inscribed so";
}

} // namespace
