// The options table: names, descriptions, defaults and the setters.
#include "data/options.h"

#include "data/option_numbers.h"
#include "player/player.h"
#include "support/fatal_hooks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

TEST(Options, SlotsHaveTheirNamesAndDefaults)
{
    struct row {
        int opt;
        const char *name; // null: a slot without a name
        bool on;
    };
    // A sample of each range with some of its gaps, including the last slots 127 and 255. Slots 40
    // and 41 have no name yet default to on, so a missing name does not imply off.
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

    // Every slot but 40 starts on, so a default of off passes only if it is really written. Slot
    // 40 starts off and is expected on, which shows that slots without a name are written too.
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
    // One past the last slot gives null from both lookups, whereas option_set() throws for the
    // same number.
    EXPECT_EQ(option_name(OPT_MAX), nullptr);
    EXPECT_EQ(option_desc(OPT_MAX), nullptr);
}

// Every named slot by its number as savefiles keep it, with the name preference files
// use, its default and its text; every other slot is unnamed and off but 40 and 41.
TEST(Options, TheWholeTable)
{
    // The expected state of one named slot. The number is written out instead of using the OPT_
    // constant, so a renumbered constant makes the test fail rather than move along with it.
    struct option_row {
        int number;
        const char *name;
        bool on;
        const char *description;
    };
    // Gaps in the numbers are part of the expectation: a slot with no row here must have neither
    // name nor description. The rows must stay in rising order, because the loop below goes
    // through them only once.
    static const option_row table[] = {
        {0, "rogue_like_commands", false, "Rogue-like commands"},
        {1, "quick_messages", true, "Activate quick messages"},
        {2, "use_sound", false, "Use sound"},
        {3, "pickup_detail", true, "Be verbose when picking things up"},
        {4, "use_old_target", false, "Use old target by default"},
        {5, "pickup_always", false, "Always pickup items"},
        {6, "pickup_inven", true, "Always pickup items matching inventory"},
        {10, "show_labels", true, "Show labels in equipment listings"},
        {11, "show_lists", true, "Always show lists"},
        {14, "ring_bell", true, "Audible bell (on errors, etc)"},
        {15, "show_flavors", true, "Show flavors in object descriptions"},
        {20, "disturb_move", false, "Disturb whenever any monster moves"},
        {21, "disturb_near", true, "Disturb whenever viewable monster moves"},
        {22, "disturb_detect", true, "Disturb whenever leaving trap detected area"},
        {23, "disturb_state", true, "Disturb whenever player state changes"},
        {38, "view_perma_grids", true, "Map remembers all perma-lit grids"},
        {39, "view_torch_grids", true, "Map remembers all torch-lit grids"},
        {52, "flush_failure", true, "Flush input on various failures"},
        {53, "flush_disturb", false, "Flush input whenever disturbed"},
        {59, "hilite_player", false, "Hilite the player with the cursor"},
        {60, "view_yellow_lite", false, "Use special colors for torch lite"},
        {61, "view_bright_lite", true, "Use special colors for field of view"},
        {62, "view_granite_lite", false, "Use special colors for wall grids"},
        {63, "view_special_lite", true, "Use special colors for floor grids"},
        {64, "easy_open", false, "Open/Disarm/Close without direction"},
        {65, "easy_alter", false, "Open/Disarm doors/traps on movement"},
        {67, "show_piles", false, "Show stacks using special attr/char"},
        {68, "center_player", false, "Center map continuously"},
        {71, "auto_more", false, "Automatically clear '-more-' prompts"},
        {74, "hp_changes_color", false, "Player color indicates low hit points"},
        {75, "hide_squelchable", false, "Hide items set as squelchable"},
        {76, "squelch_worthless", false, "Automatically squelch worthless items"},
        {77, "mouse_movement", false, "Allow mouse clicks to move the player"},
        {78, "mouse_buttons", false, "Show mouse status line buttons"},
        {128, "birth_maximize", true, "Maximize effect of race/class bonuses"},
        {129, "birth_randarts", false, "Randomise the artifacts (except a very few)"},
        {130, "birth_money", false, "Start with more money instead of equipment"},
        {131, "birth_ironman", false, "Restrict the use of stairs/recall"},
        {132, "birth_no_stores", false, "Restrict the use of stores/home"},
        {133, "birth_no_artifacts", false, "Restrict creation of artifacts"},
        {134, "birth_no_stacking", false, "Don't stack objects on the floor"},
        {135, "birth_no_preserve", false, "Lose artifacts when leaving level"},
        {136, "birth_no_stairs", false, "Don't generate connected stairs"},
        {137, "birth_feelings", false, "Don't show level feelings"},
        {141, "birth_ai_sound", true, "Monsters chase current location"},
        {142, "birth_ai_smell", true, "Monsters chase recent locations"},
        {143, "birth_ai_packs", true, "Monsters act smarter in groups"},
        {144, "birth_ai_learn", false, "Monsters learn from their mistakes"},
        {145, "birth_ai_cheat", false, "Monsters exploit player's weaknesses"},
        {146, "birth_ai_smart", false, "Monsters behave more intelligently (broken)"},
        {160, "cheat_peek", false, "Cheat: Peek into object creation"},
        {161, "cheat_hear", false, "Cheat: Peek into monster creation"},
        {162, "cheat_room", false, "Cheat: Peek into dungeon creation"},
        {163, "cheat_xtra", false, "Cheat: Peek into something else"},
        {164, "cheat_know", false, "Cheat: Know complete monster info"},
        {165, "cheat_live", false, "Cheat: Allow player to avoid death"},
        {192, "adult_maximize", true, "Maximize effect of race/class bonuses"},
        {193, "adult_randarts", false, "Randomize some of the artifacts (beta)"},
        {195, "adult_ironman", false, "Restrict the use of stairs/recall"},
        {196, "adult_no_stores", false, "Restrict the use of stores/home"},
        {197, "adult_no_artifacts", false, "Restrict creation of artifacts"},
        {198, "adult_no_stacking", false, "Don't stack objects on the floor"},
        {199, "adult_no_preserve", false, "Lose artifacts when leaving level"},
        {200, "adult_no_stairs", false, "Don't generate connected stairs"},
        {205, "adult_ai_sound", true, "Adult: Monsters chase current location"},
        {206, "adult_ai_smell", true, "Adult: Monsters chase recent locations"},
        {207, "adult_ai_packs", true, "Adult: Monsters act smarter in groups"},
        {208, "adult_ai_learn", false, "Adult: Monsters learn from their mistakes"},
        {209, "adult_ai_cheat", false, "Adult: Monsters exploit players weaknesses"},
        {210, "adult_ai_smart", false, "Adult: Monsters behave more intelligently (broken)"},
        {224, "score_peek", false, "Score: Peek into object creation"},
        {225, "score_hear", false, "Score: Peek into monster creation"},
        {226, "score_room", false, "Score: Peek into dungeon creation"},
        {227, "score_xtra", false, "Score: Peek into something else"},
        {228, "score_know", false, "Score: Know complete monster info"},
        {229, "score_live", false, "Score: Allow player to avoid death"},
    };
    // Pins the number of named options, so that adding or removing one has to be done here on
    // purpose.
    ASSERT_EQ(std::size(table), 76u);

    option_set_defaults();
    // Walks the slots and the rows side by side, and next moves on only when the slot matches the
    // waiting row. After row 6, for instance, it waits at row 10 while slots 7, 8 and 9 are
    // checked as unnamed.
    std::size_t next = 0;
    for (int opt = 0; opt < OPT_MAX; opt++) {
        SCOPED_TRACE(opt);
        if (next < std::size(table) && table[next].number == opt) {
            const option_row &r = table[next++];
            EXPECT_STREQ(option_name(opt), r.name);
            EXPECT_STREQ(option_desc(opt), r.description);
            EXPECT_EQ(op_ptr->opt[opt], r.on);
        } else {
            EXPECT_EQ(option_name(opt), nullptr);
            EXPECT_EQ(option_desc(opt), nullptr);
            EXPECT_EQ(op_ptr->opt[opt], opt == 40 || opt == 41);
        }
    }
    // A row placed after a higher number is never matched, because its slot has already gone by.
    // next then stays on it and ends short of the table's size.
    EXPECT_EQ(next, std::size(table)) << "the rows are in number order";
}

TEST(Options, NamesAreUniqueAndFitTheirRange)
{
    std::set<std::string> seen;
    for (int opt = 0; opt < OPT_MAX; opt++) {
        const char *name = option_name(opt);
        if (!name) continue;
        SCOPED_TRACE(name);
        // insert() reports false in its second part when the name was already there, which is how
        // a duplicate shows up.
        EXPECT_TRUE(seen.insert(name).second);
        const std::string n = name;
        // The ranges follow one another, so the first bound above opt decides. Slot 165 is past
        // OPT_BIRTH and OPT_CHEAT but below OPT_ADULT, and so must begin with "cheat_". Slots
        // below OPT_BIRTH have no prefix to check.
        const char *prefix = opt < OPT_BIRTH   ? nullptr
                             : opt < OPT_CHEAT ? "birth_"
                             : opt < OPT_ADULT ? "cheat_"
                             : opt < OPT_SCORE ? "adult_"
                                               : "score_";
        if (!prefix) continue;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(n.rfind(prefix, 0), 0u);
        // Adult options mirror the birth option and score options the cheat option 64 below.
        if (opt >= OPT_ADULT) {
            // Has to be an ASSERT, as the next line builds a std::string from this pointer and a
            // null one would be undefined behaviour.
            ASSERT_NE(option_name(opt - 64), nullptr);
            // All four prefixes are six characters long, so dropping six leaves the bare name.
            // Slot 192, adult_maximize, is compared with slot 128, birth_maximize, and both give
            // "maximize"; 224 and 160 both give "peek".
            EXPECT_EQ(std::string(option_name(opt - 64)).substr(6), n.substr(6));
        }
    }
}

TEST(Options, AdultTextsAreSharedExceptTheirOwn)
{
    for (int opt = OPT_ADULT; opt < OPT_SCORE; opt++) {
        // Unnamed slots such as 194 have no description, and a null one must not reach the
        // std::string below.
        if (!option_name(opt)) continue;
        SCOPED_TRACE(option_name(opt));
        // The adult options whose wording differs from their birth partner: the random artifacts
        // one, 193 against 129, and the monster behaviour group, 205 to 210 against 141 to 146.
        const bool own =
            opt == OPT_adult_randarts || (opt >= OPT_adult_ai_sound && opt <= OPT_adult_ai_smart);
        // Works in both directions: a shared text must be equal and an own text must differ, so an
        // option that moves from one group to the other is noticed. The std::string on the left
        // makes this compare characters and not addresses.
        EXPECT_EQ(std::string(option_desc(opt)) == option_desc(opt - 64), !own);
    }
    EXPECT_STREQ(option_desc(OPT_adult_ai_cheat), "Adult: Monsters exploit players weaknesses");
}

TEST(Options, SetChangesOneSlotAndRejectsBadNumbers)
{
    // A known start is needed, since op_ptr is shared and earlier tests leave their settings in
    // it.
    option_set_defaults();
    // Both options are set against their defaults, auto_more from off to on and quick_messages
    // from on to off, so a setter that did nothing would fail. ring_bell is on by default and
    // stands for the slots that must not change.
    option_set(OPT_auto_more, true);
    option_set(OPT_quick_messages, false);
    EXPECT_TRUE(op_ptr->opt[OPT_auto_more]);
    EXPECT_FALSE(op_ptr->opt[OPT_quick_messages]);
    EXPECT_TRUE(op_ptr->opt[OPT_ring_bell]);
    // The nearest bad number on either side of the range, 0 to OPT_MAX - 1. Both must fail the
    // check rather than write outside the array.
    EXPECT_THROW(option_set(OPT_MAX, true), check_failed_error);
    EXPECT_THROW(option_set(-1, true), check_failed_error);
}
