// The squelch test: quality levels by feeling and knowledge, the kind marks, and the
// inscriptions that protect an object.
#include "objects/squelch.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/quark.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/object_world.h"

namespace {

using Squelch = ObjectWorld;

TEST_F(Squelch, WhatIsSquelched)
{
    quarks_init();
    // Gives the potion a flavour, so that the last case can test awareness.
    kinds[K_POTION].flavour = 1;
    struct squelch_case {
        const char *what;
        int kind;
        int level; // of the object's class
        // Needs std::function, because some of the changes capture a feeling or the fixture.
        std::function<void(object_type &)> change;
        bool squelched;
    };
    // Builds a change that marks the object as sensed with the given feeling. The inner lambda
    // takes feel by value, as it runs long after this call has returned.
    const auto sensed = [](byte feel) {
        return [feel](object_type &o) { o.ident |= IDENT_SENSED, o.pseudo = feel; };
    };
    // Feelings are tried at a level that covers them and at one that does not: average stays at
    // bad and goes at average, excellent stays at good and goes at excellent. The chest rows use
    // SQUELCH_NONE to show that an empty chest goes without any level being set.
    const squelch_case cases[] = {
        {"unsensed weapon at everything", K_SWORD, SQUELCH_ALL, [](object_type &) {}, false},
        {"sensed weapon at everything", K_SWORD, SQUELCH_ALL, sensed(INSCRIP_MAGICAL), true},
        {"artifact at everything", K_SWORD, SQUELCH_ALL,
         [](object_type &o) { o.name1 = 17, o.ident |= IDENT_KNOWN; }, false},
        {"average at bad", K_SWORD, SQUELCH_BAD, sensed(INSCRIP_AVERAGE), false},
        {"average at average", K_SWORD, SQUELCH_AVERAGE, sensed(INSCRIP_AVERAGE), true},
        {"cursed at bad", K_SWORD, SQUELCH_BAD, sensed(INSCRIP_CURSED), true},
        {"known plain at good", K_SWORD, SQUELCH_GOOD,
         [](object_type &o) { o.ident |= IDENT_KNOWN, o.to_hit = 1; }, true},
        {"excellent ego at good", K_SWORD, SQUELCH_GOOD, sensed(INSCRIP_EXCELLENT), false},
        {"excellent at excellent", K_SWORD, SQUELCH_EXCELLENT, sensed(INSCRIP_EXCELLENT), true},
        {"special at excellent", K_SWORD, SQUELCH_EXCELLENT, sensed(INSCRIP_SPECIAL), false},
        {"strange at excellent", K_SWORD, SQUELCH_EXCELLENT, sensed(INSCRIP_STRANGE), false},
        {"unsensed at excellent", K_SWORD, SQUELCH_EXCELLENT, [](object_type &) {}, false},
        {"known plain at excellent", K_SWORD, SQUELCH_EXCELLENT,
         [](object_type &o) { o.ident |= IDENT_KNOWN; }, true},
        {"at none", K_SWORD, SQUELCH_NONE, sensed(INSCRIP_TERRIBLE), false},
        {"!k protects", K_SWORD, SQUELCH_ALL,
         [](object_type &o) { o.ident |= IDENT_SENSED, o.inscription = quark_add("!k"); }, false},
        {"!* protects", K_SWORD, SQUELCH_ALL,
         [](object_type &o) { o.ident |= IDENT_SENSED, o.inscription = quark_add("@w1!*"); }, false},
        {"!d does not", K_SWORD, SQUELCH_ALL,
         [](object_type &o) { o.ident |= IDENT_SENSED, o.inscription = quark_add("!d"); }, true},
        {"an empty chest", K_CHEST, SQUELCH_NONE, [](object_type &o) { o.pval = 0; }, true},
        {"a chest with something in it", K_CHEST, SQUELCH_NONE, [](object_type &o) { o.pval = 3; }, false},
        {"squelched potion kind", K_POTION, SQUELCH_NONE,
         [this](object_type &) { kinds[K_POTION].squelch = 1; }, true},
        {"squelched but unaware flavour", K_POTION, SQUELCH_NONE,
         [this](object_type &) { kinds[K_POTION].squelch = 1, kinds[K_POTION].aware = 0; }, false},
    };
    for (const squelch_case &c : cases) {
        // The potion rows change the kind itself, so its marks are put back before each case;
        // otherwise one row would decide the next.
        kinds[K_POTION].squelch = 0;
        kinds[K_POTION].aware = 1;
        for (byte &level : squelch_level)
            level = 0;
        const int type = squelch_type_of(kinds[c.kind].tval);
        // A negative type means that the class has no quality level, and using it as an index
        // would write outside the array.
        if (type >= 0) squelch_level[type] = static_cast<byte>(c.level);
        object_type o = make(c.kind);
        // Applied after the object is made, so the potion rows pass only if the test reads the
        // kind's marks at the time of the call.
        c.change(o);
        EXPECT_EQ(squelch_item_ok(&o), c.squelched) << c.what;
    }
}

TEST_F(Squelch, HidingNeedsTheOption)
{
    // The sword is squelched from the start, and only the option changes between the two checks,
    // so it alone decides whether the sword is hidden.
    squelch_level[SQUELCH_MELEE] = SQUELCH_ALL;
    object_type o = make(K_SWORD);
    o.ident |= IDENT_SENSED;
    EXPECT_FALSE(squelch_hide_item(&o));
    op_ptr->opt[OPT_hide_squelchable] = true;
    EXPECT_TRUE(squelch_hide_item(&o));
    EXPECT_TRUE(squelch_tval(TV_PRAYER_BOOK));
    // Swords are refused here although their quality level is at its highest, so this question
    // does not depend on the levels.
    EXPECT_FALSE(squelch_tval(TV_SWORD));
}

} // namespace
