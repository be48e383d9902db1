// Healing, uncursing, restoring experience, identifying the pack and the Word of Recall.
#include "player/healing.h"

#include "data/option_numbers.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "player/player_fixture.h"

namespace {

// Calls the healing, uncursing, identifying, recall and experience routines directly and checks
// their return values, the player's fields and the messages. State sits in globals, so the table
// loops set the fields and empty the log before each call. The recall test is one long sequence in
// which every step starts from the recall state the last one left.
class Healing : public PlayerFixture {};

TEST_F(Healing, HitPointsByTable)
{
    const struct {
        int hp, max, num;
        bool healed;
        int want_hp;
        const char *said; // "" for nothing
    } cases[] = {
        {10, 12, 4, true, 12, "You feel a little better."},
        {1, 100, 14, true, 15, "You feel better."},
        {1, 100, 34, true, 35, "You feel much better."},
        {1, 100, 35, true, 36, "You feel very good."},
        {12, 12, 4, false, 12, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.num);
        messages_init();
        p_ptr->hp = static_cast<s16b>(c.hp);
        p_ptr->max_hp = static_cast<s16b>(c.max);
        // Both start from values the call must change: a nonzero fraction to be cleared, and no
        // redraw bits, so that PR_HP can come from hp_player() alone.
        p_ptr->hp_frac = 100;
        p_ptr->redraw = 0;
        EXPECT_EQ(hp_player(c.num), c.healed);
        EXPECT_EQ(p_ptr->hp, c.want_hp);
        EXPECT_EQ(p_ptr->hp_frac, c.healed && c.want_hp == c.max ? 0 : 100)
            << "the fraction goes at the maximum";
        EXPECT_EQ((p_ptr->redraw & PR_HP) != 0, c.healed);
        EXPECT_EQ(messages(), *c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    }

    // A share of what is missing, at least the minimum; nothing asked, nothing done.
    p_ptr->hp = 10;
    p_ptr->max_hp = 100;
    // Of the 90 missing, 15 in 100 is 13, so the minimum of 15 applies and 10 becomes 25. The next
    // call takes half of the 75 missing, 37 rounded down, and reaches 62.
    EXPECT_TRUE(heal_player(15, 15));
    EXPECT_EQ(p_ptr->hp, 25);
    EXPECT_TRUE(heal_player(50, 0));
    EXPECT_EQ(p_ptr->hp, 62);
    EXPECT_FALSE(heal_player(0, 0));
    EXPECT_EQ(p_ptr->hp, 62);
}

TEST_F(Healing, CursesByTable)
{
    const struct {
        u32b curse;
        bool light_removes, all_removes;
    } cases[] = {
        {TR4_LIGHT_CURSE, true, true},
        {TR4_LIGHT_CURSE | TR4_HEAVY_CURSE, false, true},
        {TR4_LIGHT_CURSE | TR4_HEAVY_CURSE | TR4_PERMA_CURSE, false, false},
    };
    for (const auto &c : cases) {
        for (bool all : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.curse << (all ? " all" : " light"));
            // The ring is put on anew for every pass. The check that IDENT_SENSED stays off after
            // a refusal needs a ring without the mark from an earlier success.
            object_type &ring = wear(INVEN_LEFT, TV_RING, 1, 1);
            ring.flags4 = c.curse;
            ring.pseudo = INSCRIP_CURSED;
            wear(INVEN_RIGHT, TV_RING, 2, 1); // uncursed: not counted
            const bool removes = all ? c.all_removes : c.light_removes;
            EXPECT_EQ(all ? remove_all_curse() : remove_curse(), removes);
            EXPECT_EQ(ring.flags4 & TR4_CURSE_MASK, removes ? 0u : c.curse);
            EXPECT_EQ(ring.pseudo, removes ? INSCRIP_NONE : INSCRIP_CURSED);
            EXPECT_EQ((ring.ident & IDENT_SENSED) != 0, removes);
        }
    }
    // The ring left from the last row has a permanent curse, so even the full removal counts none.
    EXPECT_EQ(remove_curse_aux(true), 0);
}

TEST_F(Healing, IdentifyingThePack)
{
    // Names are found by offset into one block of text. The leading null byte makes offset 0 an
    // empty name, and "Thing" starts at 1.
    std::string names = std::string(1, '\0') + "Thing";
    k_name = names.data();
    object_type &worn = wear(INVEN_BODY, TV_SOFT_ARMOR, 1, 10);
    object_type &carried = wear(0, TV_POTION, 1, 4);
    object_type &known = wear(1, TV_POTION, 2, 4);
    for (object_type *o : {&worn, &carried, &known})
        kinds[o->k_idx].name = 1;
    known.ident |= IDENT_KNOWN;
    identify_pack();
    EXPECT_TRUE(object_is_known(&worn));
    EXPECT_TRUE(object_is_known(&carried));
    EXPECT_EQ(messages().size(), 2u) << "the known one says nothing";
    // k_name points into the local string, so it must be dropped before that string is destroyed.
    k_name = nullptr;
}

TEST_F(Healing, RecallStartsAndStops)
{
    // An ironman recalls only after winning.
    op_ptr->opt[OPT_adult_ironman] = true;
    set_recall();
    EXPECT_EQ(p_ptr->word_recall, 0);
    EXPECT_EQ(messages().back(), "Nothing happens.");
    op_ptr->opt[OPT_adult_ironman] = false;

    // Short of the deepest level the recall may come back here instead.
    p_ptr->depth = 5;
    p_ptr->max_depth = 10;
    tt->keys("y");
    set_recall();
    EXPECT_EQ(p_ptr->max_depth, 5);
    EXPECT_GE(p_ptr->word_recall, 15);
    EXPECT_LT(p_ptr->word_recall, 35);
    EXPECT_EQ(messages().back(), "The air about you becomes charged...");
    // A second call while a recall is running cancels it, and no question is asked: no key is
    // scripted here.
    set_recall();
    EXPECT_EQ(p_ptr->word_recall, 0);
    EXPECT_EQ(messages().back(), "A tension leaves the air around you...");

    // A no keeps the deepest level; in the town nothing is asked.
    p_ptr->max_depth = 10;
    tt->keys("n");
    set_recall();
    EXPECT_EQ(p_ptr->max_depth, 10);
    // Cancels the recall just started, so that the call from the town starts a new one instead of
    // stopping it.
    set_recall();
    p_ptr->depth = 0;
    set_recall();
    EXPECT_GT(p_ptr->word_recall, 0);
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(Healing, RestoringDrainedExperience)
{
    p_ptr->exp_factor = 100;
    // 8 points are still within the first level, so no welcome message joins the one expected
    // below.
    p_ptr->max_exp = 8;
    p_ptr->exp = 4;
    EXPECT_TRUE(restore_level());
    EXPECT_EQ(p_ptr->exp, 8);
    EXPECT_EQ(messages(), std::vector<std::string>{"You feel your life energies returning."});
    EXPECT_FALSE(restore_level());
}

} // namespace
