// The options table: names, descriptions, defaults and the setters.
#include "data/options.h"

#include "data/option_numbers.h"
#include "player/player.h"
#include "support/fatal_hooks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Options, SlotsHaveTheirNamesAndDefaults)
{
    struct row {
        int opt;
        const char *name; // null: a slot without a name
        bool on;
    };
    const row rows[] = {
        {OPT_rogue_like_commands, "rogue_like_commands", false},
        {OPT_quick_messages, "quick_messages", true},
        {OPT_pickup_inven, "pickup_inven", true},
        {7, nullptr, false},
        {40, nullptr, true},
        {41, nullptr, true},
        {42, nullptr, false},
        {66, nullptr, false},
        {OPT_mouse_buttons, "mouse_buttons", false},
        {127, nullptr, false},
        {OPT_birth_maximize, "birth_maximize", true},
        {OPT_birth_ai_packs, "birth_ai_packs", true},
        {138, nullptr, false},
        {OPT_cheat_live, "cheat_live", false},
        {OPT_adult_maximize, "adult_maximize", true},
        {OPT_adult_randarts, "adult_randarts", false},
        {194, nullptr, false},
        {OPT_adult_ai_sound, "adult_ai_sound", true},
        {OPT_score_peek, "score_peek", false},
        {255, nullptr, false},
    };

    for (int opt = 0; opt < OPT_MAX; opt++)
        op_ptr->opt[opt] = !(opt == 40);
    option_set_defaults();
    for (const row &r : rows) {
        SCOPED_TRACE(r.opt);
        if (r.name) {
            EXPECT_STREQ(option_name(r.opt), r.name);
            EXPECT_NE(option_desc(r.opt), nullptr);
        } else {
            EXPECT_EQ(option_name(r.opt), nullptr);
            EXPECT_EQ(option_desc(r.opt), nullptr);
        }
        EXPECT_EQ(op_ptr->opt[r.opt], r.on);
    }
    EXPECT_EQ(option_name(OPT_MAX), nullptr);
    EXPECT_EQ(option_desc(OPT_MAX), nullptr);
}

TEST(Options, NamesAreUniqueAndFitTheirRange)
{
    std::set<std::string> seen;
    for (int opt = 0; opt < OPT_MAX; opt++) {
        const char *name = option_name(opt);
        if (!name) continue;
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.insert(name).second);
        const std::string n = name;
        const char *prefix = opt < OPT_BIRTH   ? nullptr
                             : opt < OPT_CHEAT ? "birth_"
                             : opt < OPT_ADULT ? "cheat_"
                             : opt < OPT_SCORE ? "adult_"
                                               : "score_";
        if (!prefix) continue;
        EXPECT_EQ(n.rfind(prefix, 0), 0u);
        // Adult options mirror the birth option and score options the cheat option 64 below.
        if (opt >= OPT_ADULT) {
            ASSERT_NE(option_name(opt - 64), nullptr);
            EXPECT_EQ(std::string(option_name(opt - 64)).substr(6), n.substr(6));
        }
    }
}

TEST(Options, AdultTextsAreSharedExceptTheirOwn)
{
    for (int opt = OPT_ADULT; opt < OPT_SCORE; opt++) {
        if (!option_name(opt)) continue;
        SCOPED_TRACE(option_name(opt));
        const bool own =
            opt == OPT_adult_randarts || (opt >= OPT_adult_ai_sound && opt <= OPT_adult_ai_smart);
        EXPECT_EQ(std::string(option_desc(opt)) == option_desc(opt - 64), !own);
    }
    EXPECT_STREQ(option_desc(OPT_adult_ai_cheat), "Adult: Monsters exploit players weaknesses");
}

TEST(Options, SetChangesOneSlotAndRejectsBadNumbers)
{
    option_set_defaults();
    option_set(OPT_auto_more, true);
    option_set(OPT_quick_messages, false);
    EXPECT_TRUE(op_ptr->opt[OPT_auto_more]);
    EXPECT_FALSE(op_ptr->opt[OPT_quick_messages]);
    EXPECT_TRUE(op_ptr->opt[OPT_ring_bell]);
    EXPECT_THROW(option_set(OPT_MAX, true), check_failed_error);
    EXPECT_THROW(option_set(-1, true), check_failed_error);
}
