// The debug object editor and the object creation commands, driven by scripted keys.
#include "debug/wiz_object.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_log.h"
#include "core/rand.h"
#include "core/term.h"
#include "objects/obj_flags.h"
#include "objects/obj_power.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/golden.h"
#include "support/message_catcher.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

class WizObject : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        // The full generator with a fixed seed makes every run roll the same objects.
        Rand_quick = false;
        Rand_state_init(42);
        init_obj_power(); // the cost row values the object
    }
    void TearDown() override { free_obj_power(); }
    // The objects lying under the player.
    int floor_count()
    {
        // Only the pile on the player's own grid is walked. An object that drops onto a
        // neighbouring grid is missed, which is why the test of whole classes scans o_list
        // instead.
        int n = 0;
        for (const object_type *o = get_first_object(p_ptr->pos_y, p_ptr->pos_x); o; o = get_next_object(o))
            n++;
        return n;
    }
    // This is null when the grid is empty, so the tests assert a count of one before they follow
    // the pointer.
    const object_type *floor_top() { return get_first_object(p_ptr->pos_y, p_ptr->pos_x); }
};

TEST_F(WizObject, DisplayShowsFieldsLegendsAndBits)
{
    object_type o = make(K_SWORD);
    o.pval = 3;
    o.p2val = -2;
    o.to_ac = 1;
    o.to_hit = 12;
    o.to_dam = -4;
    o.name2 = 1;
    o.ident = IDENT_KNOWN;
    o.timeout = 7;
    o.flags1 = 0x80000001u; // the first and the last bit of the first word
    // The second and third words have bits 4 and 16 set, places that differ from each other and
    // from the first word's, so a word drawn in the wrong row would change the screen.
    o.flags2 = 0x00000010u;
    o.flags3 = 0x00010000u;
    wiz_display_item(&o);
    Term_fresh();
    expect_screen(*tt, "wiz_item_80x24");
}

TEST_F(WizObject, ChooserOffersClassesThenKindsAndRefusesUnshownLetters)
{
    // Sixty-one more potions: only sixty fit the list.
    for (int i = 0; i < 61; i++) {
        object_kind k = kinds[K_POTION];
        // The subclasses run from 10 to 70, so no two of the added potions are alike.
        k.sval = static_cast<byte>(10 + i);
        kinds.push_back(k);
    }
    k_info = kinds.data();
    limits.k_max = static_cast<u16b>(kinds.size());

    struct chooser_case {
        const char *keys;
        int kind; // the index chosen, 0 for none
    };
    // The first added potion has index K_COUNT, so the 59th has K_COUNT + 58. The last two added,
    // K_COUNT + 59 and K_COUNT + 60, find no place in the list.
    const int last_shown = K_COUNT + 58; // the 60th potion: the fixture's own, then 59 more
    // The first key picks the class and the second the kind. With "ac" the class shows only the
    // dagger and the sword, so a third letter picks nothing and the result is 0.
    const chooser_case cases[] = {
        {"aa", K_DAGGER},   {"ab", K_SWORD}, {"ac", 0},
        {"t*", last_shown}, {"c\x1b", 0},    {"ca", 0}, // the hammer exists only as an artifact
        {"\x1b", 0},        {"P", 0},                   // one past the last class
        {"Oa", 0},                                      // prayer books: the fixture has none
    };
    for (const chooser_case &c : cases) {
        tt->keys(c.keys);
        EXPECT_EQ(wiz_create_itemtype(), c.kind) << c.keys;
        // An empty script shows that the chooser read each key of the case, so a 0 comes from the
        // last key and not from an earlier refusal.
        EXPECT_EQ(tt->script_left(), 0u) << c.keys;
    }

    // The potion page: sixty entries in three columns, the last labelled "*".
    tt->keys("t");
    tt->key(27);
    wiz_create_itemtype();
    Term_fresh();
    EXPECT_EQ(rtrim(tt->row_text(2)).substr(0, 3), "[a]");
    // Sixty entries in three columns make twenty to a column, on rows 2 to 21, so the last stands
    // at the foot of the third column, which starts at 60.
    EXPECT_EQ(tt->row_text(21).substr(60, 3), "[*]");
    // The class page held the prayer books' row after the coins.
    EXPECT_EQ(std::string(tvals[34].name), "Prayer Book");
    // Entry 34 is the class that O picks. P points at entry 35, whose tval of 0 closes the table.
    EXPECT_EQ(tvals[35].tval, 0);
}

TEST_F(WizObject, QuantityIsClampedAndRodsKeepTheirTimeoutPerRod)
{
    struct quantity_case {
        const char *typed;
        int number;
    };
    // Zero and negative numbers are raised to 1, and text without digits counts as 0 and so also
    // becomes 1.
    const quantity_case cases[] = {{"0", 1}, {"-5", 1}, {"ab", 1}, {"99", 99}, {"7", 7}};
    for (const quantity_case &c : cases) {
        object_type o = make(K_POTION);
        o.number = 4;
        tt->keys(c.typed);
        tt->key('\r');
        wiz_quantity_item(&o, true);
        EXPECT_EQ(o.number, c.number) << c.typed;
    }

    object_type rods = make(K_ROD);
    rods.number = 5;
    rods.pval = 12;
    tt->keys("3\r");
    wiz_quantity_item(&rods, false);
    EXPECT_EQ(rods.number, 3);
    // The timeout is first divided per rod and then multiplied: 12 / 5 gives 2, and 2 * 3 gives 6.
    // Multiplying first would give 36 / 5 = 7.
    EXPECT_EQ(rods.pval, 6);

    // A cancel and an artifact change nothing; the artifact reads no key.
    tt->key(27);
    wiz_quantity_item(&rods, false);
    EXPECT_EQ(rods.number, 3);
    object_type art = make(K_HAMMER);
    art.name1 = 16;
    tt->keys("9\r");
    wiz_quantity_item(&art, false);
    EXPECT_EQ(art.number, 1);
    // The 9 and the Enter are both still waiting, so the artifact was turned away before the
    // prompt opened.
    EXPECT_EQ(tt->script_left(), 2u);
}

TEST_F(WizObject, CurseTweakResetsThenSetsTheChosenCurses)
{
    struct curse_case {
        u32b before;
        const char *answers;
        u32b after;
    };
    // The questions go from the lightest curse to the gravest, and a yes ends them. Each graver
    // curse brings the lighter ones along, so a yes to the third sets the whole mask; three times
    // no leaves just the reset.
    const curse_case cases[] = {
        {TR4_HEAVY_CURSE | TR4_LIGHT_CURSE, "nnn", 0},
        {0, "y", TR4_LIGHT_CURSE},
        {0, "ny", TR4_LIGHT_CURSE | TR4_HEAVY_CURSE},
        {TR4_LIGHT_CURSE, "nny", TR4_CURSE_MASK},
    };
    for (const curse_case &c : cases) {
        object_type o = make(K_RING);
        // TR4_EASY_KNOW is no curse. It is set in every case to show that the reset clears only
        // the curse bits.
        o.flags4 = c.before | TR4_EASY_KNOW;
        // The log is emptied for each case, so a reset message from an earlier one cannot be
        // counted here.
        messages_init();
        tt->keys(c.answers);
        wiz_tweak_curse(&o);
        EXPECT_EQ(o.flags4, c.after | TR4_EASY_KNOW) << c.answers;
        EXPECT_EQ(0 < times_logged("Resetting existing curses."), c.before != 0) << c.answers;
    }
}

TEST_F(WizObject, TweakEditsInOrderAndKeepsEditsBeforeACancel)
{
    object_type o = make(K_SWORD);
    // A bare cast of 99999 to sixteen bits would give -31073.
    tt->keys("99999\r");
    tt->key(27); // at p2val
    wiz_tweak_item(&o);
    EXPECT_EQ(o.pval, 32767); // clamped to the field, not wrapped
    EXPECT_EQ(o.p2val, 0);

    // The prompts come in a fixed order: pval, p2val, to_ac, to_hit, to_dam. Five different
    // numbers show that none lands in its neighbour's field.
    tt->keys("1\r2\r-3\r4\r5\r");
    wiz_tweak_item(&o);
    EXPECT_EQ(o.pval, 1);
    EXPECT_EQ(o.p2val, 2);
    EXPECT_EQ(o.to_ac, -3);
    EXPECT_EQ(o.to_hit, 4);
    EXPECT_EQ(o.to_dam, 5);

    o.name1 = 17;
    tt->keys("8\r");
    wiz_tweak_item(&o);
    EXPECT_EQ(o.pval, 1);
    // Both keys are left unread because an artifact is refused before the first prompt.
    EXPECT_EQ(tt->script_left(), 2u);
}

TEST_F(WizObject, RerollCapitalsActAsSmallLettersAndAcceptKeepsThePlace)
{
    // Number and origin are set to values a reroll must change; the position, the link and the
    // mark to values it must keep.
    object_type base = make(K_SWORD);
    base.number = 3;
    base.y = 2;
    base.x = 5;
    base.next_object = 9;
    base.marked = 1;
    base.origin = ORIGIN_FLOOR;

    // Each pair from the same seed makes the same object; every reroll starts from one.
    for (const char *pair : {"nN", "gg", "gG", "eE"}) {
        object_type made[2];
        for (int i = 0; i < 2; i++) {
            made[i] = base;
            // The place in the generator's table is put back along with the seed, so that both
            // runs draw the same numbers from the first.
            Rand_place = 0;
            Rand_state_init(7);
            tt->key(pair[i]);
            tt->key('a');
            wiz_reroll_item(&made[i]);
        }
        EXPECT_EQ(made[0].name2, made[1].name2) << pair;
        EXPECT_EQ(made[0].to_hit, made[1].to_hit) << pair;
        EXPECT_EQ(made[0].to_dam, made[1].to_dam) << pair;
        for (const object_type &o : made) {
            EXPECT_EQ(o.number, 1) << pair;
            EXPECT_EQ(o.origin, ORIGIN_CHEAT);
            // The rerolled object takes the old one's place on the floor. If next_object were
            // lost, the rest of the pile below it would be cut off.
            EXPECT_EQ(o.y, 2);
            EXPECT_EQ(o.x, 5);
            EXPECT_EQ(o.next_object, 9);
            EXPECT_EQ(o.marked, 1);
        }
    }

    // Escape after rerolling throws the copy away; an artifact is refused unread.
    object_type kept = base;
    tt->keys("e");
    tt->key(27);
    wiz_reroll_item(&kept);
    EXPECT_EQ(kept.number, 3);
    EXPECT_EQ(kept.origin, ORIGIN_FLOOR);
    kept.name1 = 17;
    tt->keys("a");
    wiz_reroll_item(&kept);
    // The a is still unread, so the refusal did not even wait for a command.
    EXPECT_EQ(tt->script_left(), 1u);
}

TEST_F(WizObject, RollComparisonClassifiesByEveryModifier)
{
    object_type measured = make(K_SWORD);
    measured.pval = 2;
    measured.to_hit = 5;
    measured.to_dam = 5;
    struct compare_case {
        int pval, p2val, to_ac, to_hit, to_dam;
        int k_idx;
        wiz_roll_result result;
    };
    // Against 2, 5, 5, the row 3, 5, 6 is better as nothing falls, while 3, 4, 5 has one rise and
    // one fall and is neither. The last row differs only in p2val and to_ac, so a comparison that
    // left those out would call it a match. Another kind is told apart even when all numbers
    // agree.
    const compare_case cases[] = {
        {2, 0, 0, 5, 5, K_SWORD, ROLL_MATCH},       {3, 0, 0, 5, 6, K_SWORD, ROLL_BETTER},
        {2, 0, 0, 4, 5, K_SWORD, ROLL_WORSE},       {3, 0, 0, 4, 5, K_SWORD, ROLL_OTHER},
        {2, 0, 0, 5, 5, K_DAGGER, ROLL_OTHER_KIND}, {2, 1, -1, 5, 5, K_SWORD, ROLL_OTHER},
    };
    for (const compare_case &c : cases) {
        object_type rolled = make(c.k_idx);
        rolled.pval = static_cast<s16b>(c.pval);
        rolled.p2val = static_cast<s16b>(c.p2val);
        rolled.to_ac = static_cast<s16b>(c.to_ac);
        rolled.to_hit = static_cast<s16b>(c.to_hit);
        rolled.to_dam = static_cast<s16b>(c.to_dam);
        EXPECT_EQ(wiz_compare_roll(&rolled, &measured), c.result) << c.pval << " " << c.to_hit;
    }
}

TEST_F(WizObject, StatisticsStopAtAKeyAndStillReportTheCounters)
{
    object_type o = make(K_HAMMER);
    o.name1 = 16;
    // The artifact counts as made before the rolls, and the same count is expected afterwards,
    // however many copies the rolls created.
    artifacts[16].cur_num = 1;
    tt->key('g');
    tt->gap(3);   // three polls find nothing, the fourth finds the key
    tt->key('x'); // stops the rolls; what was typed after it is dropped
    tt->key('g');
    // The second g goes with the keys dropped after the x. The gap holds the Escape back from
    // that, so it is still there to leave the menu.
    tt->gap();
    tt->key(27); // leaves the statistics
    wiz_statistics(&o, 5);
    EXPECT_TRUE(0 < times_logged("Creating a lot of good items. Base level = 0."));
    EXPECT_TRUE(0 < times_logged("Rolls: 3, Matches: 0, Better: 0, Worse: 0, Other: 0"));
    EXPECT_EQ(artifacts[16].cur_num, 1);
    EXPECT_EQ(tt->script_left(), 0u);
}

TEST_F(WizObject, EditorAcceptsIntoThePackOrIgnoresEverything)
{
    object_type potions = make(K_POTION);
    potions.number = 2;
    inven_carry(&potions);
    // The weight is noted after the potions are carried, so the checks below see only what the
    // editor changes.
    const s32b weight = p_ptr->total_weight;

    // Escape after changing the quantity: nothing changes.
    tt->keys("aq9\r");
    tt->key(27);
    do_cmd_wiz_play();
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_EQ(p_ptr->total_weight, weight);
    EXPECT_EQ(message(), "Changes ignored.");

    // The closing a accepts the copy. Going from 2 potions to 9 adds seven times the weight of
    // one.
    tt->keys("aq9\ra");
    do_cmd_wiz_play();
    EXPECT_EQ(inventory[0].number, 9);
    EXPECT_EQ(p_ptr->total_weight, weight + 7 * kinds[K_POTION].weight);
    EXPECT_EQ(message(), "Changes accepted.");
    EXPECT_TRUE(p_ptr->update & PU_BONUS);
    EXPECT_TRUE(p_ptr->notice & PN_COMBINE);
}

TEST_F(WizObject, CreationDropsCheatObjectsAtTheFeet)
{
    // The keys are the chooser's: class a, then its second kind, the sword.
    tt->keys("ab");
    wiz_create_item();
    ASSERT_EQ(floor_count(), 1);
    EXPECT_EQ(floor_top()->k_idx, K_SWORD);
    EXPECT_EQ(floor_top()->origin, ORIGIN_CHEAT);
    EXPECT_EQ(message(), "Allocated.");

    // Escape on the kind page makes nothing, so the count stays at the one sword from before.
    tt->keys("a");
    tt->key(27);
    wiz_create_item();
    EXPECT_EQ(floor_count(), 1);
}

TEST_F(WizObject, ArtifactCreationRefusesBadIndicesAndRemakesExistingOnes)
{
    // Index 5 lies inside the table, so a range check alone would let it through; a_max is one
    // past the last valid index.
    for (int a_idx : {0, 5, static_cast<int>(limits.a_max), 300, -1})
        wiz_create_artifact(a_idx);
    EXPECT_EQ(floor_count(), 0);

    artifacts[16].cur_num = 1; // already made: made again
    artifacts[16].flags4 = TR4_HEAVY_CURSE | TR4_LIGHT_CURSE | TR4_EASY_KNOW;
    wiz_create_artifact(16);
    ASSERT_EQ(floor_count(), 1);
    const object_type *o = floor_top();
    EXPECT_EQ(o->name1, 16);
    EXPECT_EQ(o->dice_num, 9);
    EXPECT_EQ(o->weight, 200);
    EXPECT_EQ(o->flags4 & TR4_CURSE_MASK, TR4_HEAVY_CURSE | TR4_LIGHT_CURSE);
    EXPECT_EQ(o->origin, ORIGIN_CHEAT);
    // Making the artifact again leaves the count at 1 rather than raising it to 2.
    EXPECT_EQ(artifacts[16].cur_num, 1);
}

TEST_F(WizObject, TestKindMakesEveryKindOfAClass)
{
    // Emptying the log first makes messages_num count the messages of this call alone.
    messages_init();
    wiz_test_kind(0);
    EXPECT_EQ(floor_count(), 0);
    EXPECT_EQ(messages_num(), 256); // one per subclass, then "Done."
    EXPECT_EQ(message(), "Done.");

    // A second coin kind with its own subclass gives the class two members. The table and name
    // pointers are set again below, as both buffers may have moved.
    kinds.push_back(kinds[K_GOLD]);
    kinds.back().sval = 1;
    kinds.back().name = add_name("silver");
    k_info = kinds.data();
    k_name = names.data();
    limits.k_max = static_cast<u16b>(kinds.size());
    wiz_test_kind(TV_GOLD);
    // drop_near spreads the coins over the grids nearby.
    int coins = 0;
    // Slot 0 is not used, and a slot whose k_idx is 0 holds no object.
    for (int i = 1; i < o_max; i++) {
        const object_type *o = &o_list[i];
        if (!o->k_idx) continue;
        coins++;
        EXPECT_EQ(o->tval, TV_GOLD);
        EXPECT_GT(o->pval, 0);
        EXPECT_EQ(o->origin, ORIGIN_CHEAT);
    }
    EXPECT_EQ(coins, 2);
}

} // namespace
