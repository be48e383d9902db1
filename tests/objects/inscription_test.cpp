// Counting commands in inscriptions.
#include "objects/inscription.h"

#include <gtest/gtest.h>

#include "core/quark.h"
#include "objects/object.h"

namespace {

// Counts every starting position at which a command text occurs in an inscription, so matches may
// share characters: "!!!" holds "!!" at 0 and at 1. One object serves each case in turn.
TEST(Inscription, CountsOverlappingOccurrences)
{
    quarks_init();
    object_type o{};
    EXPECT_EQ(check_for_inscrip(&o, "^*"), 0); // no inscription
    struct count_case {
        const char *inscription, *text;
        int want;
    } cases[] = {
        {"!!!", "!!", 2}, {"^*^d", "^d", 1}, {"^d^d", "^d", 2}, {"@r1", "^d", 0}, {"=g", "=g", 1},
    };
    for (const count_case &c : cases) {
        o.inscription = quark_add(c.inscription);
        EXPECT_EQ(check_for_inscrip(&o, c.text), c.want) << c.inscription;
    }
}

} // namespace
