// The item action table: what each command's prompt offers, what must hold first, and
// the commands run by keys.
#include "game/item_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/message_log.h"
#include "core/quark.h"
#include "core/term.h"
#include "data/effect_list.h"
#include "objects/floor.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "support/object_world.h"
#include "ui/item_prompt.h"
#include "world/grid.h"

namespace {

// Runs item commands against a small object world by scripted keys and records what the player is
// shown. Tests place objects with carry() and wear(), then call run(), which clears the recordings
// and the message log, queues the keys and calls the command. While the command waits for a key,
// the hook from SetUp() stores the top line and the full screen, which asked() and the tests then
// search. Objects, player and grid are shared globals, so a test that runs several commands
// carries the state of one into the next.
class ItemActions : public ObjectWorld {
protected:
    void SetUp() override
    {
        ObjectWorld::SetUp();
        race.skills[SKILL_DEVICE] = 200;
        p_ptr->state.skills[SKILL_DEVICE] = 200;
        cave_info[p_ptr->pos_y][p_ptr->pos_x] |= INFO_SEEN;
        quarks_init();
        p_ptr->state.stat_ind[A_STR] = 18; // strong enough to wield a sword
        // The top line and the whole screen at each read of a key.
        tt->on_xtra = [this](int request, int) {
            // The hook sees other terminal requests too; only the idle one marks a wait for a key,
            // so nothing else adds an entry.
            if (request != TERM_XTRA_IDLE) return;
            // Trailing blanks are cut here, so a prompt that ends in a space is stored without it
            // until something is typed after it.
            questions.push_back(rtrim(tt->wanted_row_text(0)));
            std::string rows;
            for (int y = 0; y < 24; y++)
                rows += rtrim(tt->wanted_row_text(y)) + "\n";
            screens.push_back(rows);
        };
    }
    // Runs a command as its key would, from a fresh turn.
    void run(void (*command)(), char key, const char *keys)
    {
        // The keys must be queued before the command is called, since it reads them while it runs.
        // Zeroing energy_use lets a test tell what this one command cost.
        p_ptr->command_cmd = key;
        p_ptr->energy_use = 0;
        // Item prompts open on the pack, so a script needs "/" to reach the worn objects first.
        p_ptr->command_wrk = USE_INVEN;
        questions.clear();
        screens.clear();
        messages_init();
        tt->keys(keys);
        command();
    }
    // The search may only match at position 0, so this is a test for a prefix, made against each
    // top line recorded since the last run().
    bool asked(const std::string &start)
    {
        for (const std::string &q : questions)
            if (q.rfind(start, 0) == 0) return true;
        return false;
    }
    // Appends at inven_cnt without merging or sorting, so the scripts can count on the letters:
    // the first object carried into an empty pack is "a", the next "b". inven_cnt must equal the
    // number of filled slots.
    void carry(object_type o) { inventory[p_ptr->inven_cnt++] = o; }
    void wear(object_type o)
    {
        // The slot follows from the object itself. Whatever lies there is overwritten while
        // equip_cnt still rises, so the slot should be empty beforehand.
        inventory[wield_slot(&o)] = o;
        p_ptr->equip_cnt++;
    }

    std::vector<std::string> questions;
    std::vector<std::string> screens;

    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        // Counts down from the greatest age to 0, so the list runs from the oldest message to the
        // newest.
        for (int age = messages_num() - 1; age >= 0; age--)
            out.emplace_back(message_str(static_cast<u16b>(age)));
        return out;
    }
};

TEST_F(ItemActions, WhatThePromptsOffer)
{
    object_type rods = make(K_ROD); // recharge time 10
    rods.number = 3;
    object_type light = make(K_TORCH);
    inventory[INVEN_LIGHT] = make(K_TORCH);
    inventory[INVEN_LIGHT].sval = 1; // a lantern
    object_type flask{};
    flask.tval = TV_FLASK;
    // Starts as a torch, and the new sval makes it a lantern; the table below sets its oil through
    // the timeout column.
    object_type spent = light;
    spent.sval = 1;
    object_type book{}, prayers{};
    book.tval = TV_BOOK;
    prayers.tval = TV_PRAYER_BOOK;
    // The class's book type decides which realm may be browsed: with TV_BOOK the prayer book must
    // be refused.
    cls.book_tval = TV_BOOK;

    // A stack of rods shares one timeout, and each recharge time of 10, or part of one, counts as
    // a rod charging. For three rods, 15 means two are charging and one is ready, while 25 means
    // all three are charging and none can be zapped.
    const struct {
        const char *what;
        bool (*filter)(const object_type *);
        object_type o;
        int timeout;
        bool offered;
    } cases[] = {
        {"rods, two charging", obj_can_zap, rods, 15, true},
        {"rods, all charging", obj_can_zap, rods, 25, false},
        {"a staff is no rod", obj_can_zap, make(K_WAND), 0, false},
        {"a flask for the lantern", obj_can_refill, flask, 0, true},
        {"a lantern with oil", obj_can_refill, spent, 100, true},
        {"an empty lantern", obj_can_refill, spent, 0, false},
        {"a torch for a lantern", obj_can_refill, light, 100, false},
        {"a book of the class", obj_can_browse, book, 0, true},
        {"a book of the other realm", obj_can_browse, prayers, 0, false},
        {"a wand", obj_is_wand, make(K_WAND), 0, true},
        {"a potion", obj_is_potion, make(K_POTION), 0, true},
        {"a potion is no scroll", obj_is_scroll, make(K_POTION), 0, false},
    };
    object_type inscribed = make(K_ARROW);
    inscribed.inscription = quark_add("@f1");
    object_type cursed = make(K_SWORD);
    cursed.flags4 |= TR4_HEAVY_CURSE;
    // These filters are tried on objects whose timeout does not matter, so this table has no such
    // column and its objects are passed without a copy.
    const struct {
        const char *what;
        bool (*filter)(const object_type *);
        object_type o;
        bool offered;
    } pack_cases[] = {
        {"an inscribed arrow", obj_has_inscrip, inscribed, true},
        {"a plain arrow", obj_has_inscrip, make(K_ARROW), false},
        {"a sword taken off", obj_can_takeoff, make(K_SWORD), true},
        {"a cursed sword taken off", obj_can_takeoff, cursed, false},
        {"a sword worn", obj_can_wear, make(K_SWORD), true},
        {"a torch worn", obj_can_wear, make(K_TORCH), true},
        {"a potion worn", obj_can_wear, make(K_POTION), false},
    };
    for (const auto &c : cases) {
        // The table is const, so the timeout is set on a copy.
        object_type o = c.o;
        o.timeout = static_cast<s16b>(c.timeout);
        EXPECT_EQ(c.filter(&o), c.offered) << c.what;
    }
    for (const auto &c : pack_cases)
        EXPECT_EQ(c.filter(&c.o), c.offered) << c.what;

    // A rod kind without a recharge time counts a turn, and divides by nothing.
    kinds[K_ROD].time_base = 0;
    // At one turn a rod, a timeout of 3 keeps all three rods busy, and 2 leaves one ready.
    rods.timeout = 3;
    EXPECT_FALSE(obj_can_zap(&rods));
    rods.timeout = 2;
    EXPECT_TRUE(obj_can_zap(&rods));

    // Activation needs a known object at rest that activates.
    object_type sword = make(K_SWORD);
    sword.flags4 |= TR4_ACTIVATE;
    EXPECT_FALSE(obj_can_activate(&sword)) << "not known";
    sword.ident |= IDENT_KNOWN;
    EXPECT_TRUE(obj_can_activate(&sword));
    sword.timeout = 3;
    EXPECT_FALSE(obj_can_activate(&sword));
}

TEST_F(ItemActions, PrerequisitesByTable)
{
    const struct {
        const char *what;
        bool (*prereq)();
        // A std::function rather than a plain pointer, because the case without books captures
        // this to reach the fixture's class record.
        std::function<void()> setup;
        const char *said; // null: it goes on
    } cases[] = {
        {"reading", obj_read_pre, [] {}, nullptr},
        {"reading blind", obj_read_pre, [] { p_ptr->timed[TMD_BLIND] = 5; }, "You can't see anything."},
        {"reading in the dark", obj_read_pre,
         [] { cave_info[p_ptr->pos_y][p_ptr->pos_x] &= static_cast<u16b>(~INFO_SEEN); },
         "You have no light to read by."},
        {"reading confused", obj_read_pre, [] { p_ptr->timed[TMD_CONFUSED] = 5; },
         "You are too confused to read!"},
        {"reading forgetful", obj_read_pre, [] { p_ptr->timed[TMD_AMNESIA] = 5; },
         "You can't remember how to read!"},
        {"casting without books", obj_cast_pre, [this] { cls.book_tval = 0; },
         "You cannot pray or produce magics."},
        {"casting blind", obj_cast_pre, [] { p_ptr->timed[TMD_BLIND] = 5; }, "You cannot see!"},
        {"casting confused", obj_cast_pre, [] { p_ptr->timed[TMD_CONFUSED] = 5; }, "You are too confused!"},
        {"studying with nothing to learn", obj_study_pre, [] {}, "You cannot learn any new spells!"},
        {"studying", obj_study_pre, [] { p_ptr->new_spells = 1; }, nullptr},
        {"refuelling without a light", obj_refill_pre, [] { inventory[INVEN_LIGHT] = object_type{}; },
         "You are not wielding a light."},
        {"refuelling a Miner's Lamp", obj_refill_pre, [] { inventory[INVEN_LIGHT].sval = 2; },
         "Your light cannot be refilled."},
        {"refuelling an artifact lantern", obj_refill_pre,
         [] {
             inventory[INVEN_LIGHT].sval = 1;
             inventory[INVEN_LIGHT].name1 = 1;
         },
         "Your light cannot be refilled."},
        {"refuelling a torch", obj_refill_pre, [] {}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a setup may change is put back before each case, so no case depends on the
        // ones before it. The setup has to come after these resets, or they would undo it.
        for (s16b &t : p_ptr->timed)
            t = 0;
        p_ptr->new_spells = 0;
        cls.book_tval = TV_BOOK;
        cave_info[p_ptr->pos_y][p_ptr->pos_x] |= INFO_SEEN;
        // A plain torch is the default light and one that can be refuelled, so the last case needs
        // no setup of its own.
        inventory[INVEN_LIGHT] = make(K_TORCH);
        c.setup();
        messages_init();
        EXPECT_EQ(c.prereq(), c.said == nullptr);
        // The whole log is compared: a refusal must give exactly its one message, and a
        // prerequisite that holds must say nothing.
        EXPECT_EQ(messages(), c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    }
}

TEST_F(ItemActions, CommandsByKeys)
{
    object_kind k{};
    k.tval = TV_POTION;
    k.sval = 50;
    k.effect = EF_CURE_POISON;
    int potion = add_kind(k, "Neutralize Poison");
    inventory[0] = make(potion);
    // Two potions, so that the slot is still filled after one is drunk and its count can be
    // checked.
    inventory[0].number = 2;
    p_ptr->inven_cnt = 1;

    // Escape at the prompt costs nothing.
    tt->keys("\x1b");
    do_cmd_quaff_potion();
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[0].number, 2);

    tt->keys("a");
    do_cmd_quaff_potion();
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(inventory[0].number, 1);

    // Nothing to offer: the row's own words.
    p_ptr->energy_use = 0;
    messages_init();
    // No keys are queued: with no wand carried, the command must end before it reads any.
    do_cmd_aim_wand();
    EXPECT_EQ(messages(), std::vector<std::string>{"You have no wand to aim."});
    EXPECT_EQ(p_ptr->energy_use, 0);
}

TEST_F(ItemActions, DroppingPartOfAStack)
{
    object_type arrows = make(K_ARROW);
    arrows.number = 10;
    carry(arrows);
    // "a" picks the arrows, "2" and Enter answer the quantity prompt, so 8 of the 10 stay in the
    // pack.
    run(do_cmd_drop, 'd', "a2\r");
    // Dropping costs half a turn, against the 100 of a full one.
    EXPECT_EQ(p_ptr->energy_use, 50);
    EXPECT_EQ(inventory[0].number, 8);
    const s16b pile = cave_o_idx[p_ptr->pos_y][p_ptr->pos_x];
    // Index 0 means that no object lies on the grid, so the test stops here rather than look up
    // o_list with it.
    ASSERT_NE(pile, 0);
    EXPECT_EQ(o_list[pile].number, 2);

    // A worn curse stays on; a carried one does not stop the drop.
    object_type cursed = make(K_SWORD);
    cursed.flags4 |= TR4_LIGHT_CURSE;
    wear(cursed);
    // "/" turns the prompt to the equipment, where the sword is "a".
    run(do_cmd_drop, 'd', "/a");
    EXPECT_EQ(message(), "Hmmm, it seems to be cursed.");
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_SWORD);
}

TEST_F(ItemActions, WieldingAndTakingOff)
{
    object_type sword = make(K_SWORD);
    // The guard is written twice on purpose: each copy must ask its own question.
    sword.inscription = quark_add("!t!t");
    wear(sword);
    carry(make(K_DAGGER));

    // Each "!t" of the worn sword asks before the dagger takes its place; one no ends it.
    run(do_cmd_wield, 'w', "ayn");
    EXPECT_TRUE(asked("Really take off a Long Sword"));
    // An empty script shows that both questions were asked; had the "y" settled it, the "n" would
    // be left over.
    EXPECT_EQ(tt->script_left(), 0u);
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_SWORD);

    run(do_cmd_wield, 'w', "ayy");
    EXPECT_EQ(tt->script_left(), 0u);
    EXPECT_EQ(p_ptr->energy_use, 100);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_DAGGER);
    // The sword comes back into slot 0, which the dagger has just left.
    EXPECT_EQ(inventory[0].k_idx, K_SWORD);

    // Taking off is half a turn, and "!t" only guards a replacement.
    run(do_cmd_takeoff, 't', "a");
    EXPECT_EQ(p_ptr->energy_use, 50);
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, 0);
    EXPECT_EQ(p_ptr->equip_cnt, 0);

    // A cursed weapon in the hand: it is named, and the turn is not spent.
    for (object_type &o : pack)
        o = object_type{};
    // The counts go back to 0 together with the slots, because carry() appends at inven_cnt and
    // the dagger must land in slot "a" for the next script.
    p_ptr->inven_cnt = p_ptr->equip_cnt = 0;
    object_type cursed = make(K_SWORD);
    cursed.flags4 |= TR4_PERMA_CURSE;
    carry(make(K_DAGGER));
    wear(cursed);
    run(do_cmd_wield, 'w', "a");
    EXPECT_EQ(message(), "The Long Sword you are attacking monsters with appears to be cursed.");
    EXPECT_EQ(p_ptr->energy_use, 0);
    EXPECT_EQ(inventory[0].k_idx, K_DAGGER);
    // The cursed sword is the only thing worn and the filter rejects it, so no prompt opens and
    // the script can be empty.
    run(do_cmd_takeoff, 't', "");
    EXPECT_EQ(message(), "You are not wearing anything you can take off.");
}

TEST_F(ItemActions, InscribingAndExamining)
{
    carry(make(K_ARROW));
    run(do_cmd_inscribe, '{', "a!*\r");
    // 0 stands for no inscription, so this must hold before the text is looked up.
    ASSERT_NE(inventory[0].inscription, 0);
    EXPECT_STREQ(quark_str(inventory[0].inscription), "!*");
    // The space after the colon matches only once a character has been typed, since recorded lines
    // lose their trailing blanks.
    EXPECT_TRUE(asked("Inscription: "));
    EXPECT_EQ(p_ptr->energy_use, 0);

    // "!*" asks nothing for examining, which is harmless, but it guards the drop.
    run(do_cmd_observe, 'I', "a ");
    EXPECT_FALSE(asked("Really try"));
    EXPECT_NE(screens.back().find("This item does not seem to possess any special abilities."),
              std::string::npos);
    EXPECT_NE(screens.back().find("[Press any key to continue]"), std::string::npos);
    // "n" turns down the "!*" question, so the arrow stays and no energy is spent.
    run(do_cmd_drop, 'd', "an");
    EXPECT_TRUE(asked("Really try an Arrow"));
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_EQ(p_ptr->energy_use, 0);

    run(do_cmd_uninscribe, '}', "ay"); // not harmless either
    EXPECT_EQ(inventory[0].inscription, 0);
    EXPECT_EQ(message(), "Inscription removed.");
    run(do_cmd_uninscribe, '}', "");
    EXPECT_EQ(message(), "You have nothing to un-inscribe.");

    // Accepting an empty inscription leaves none, so the arrow stacks with plain ones.
    inventory[0].inscription = quark_add("old");
    // The prompt starts from the old text; three backspaces clear the three letters of "old"
    // before Enter accepts what is left.
    run(do_cmd_inscribe, '{', "a\b\b\b\r");
    EXPECT_EQ(inventory[0].inscription, 0);
}

TEST_F(ItemActions, EscapeAtAnyPromptCostsNothing)
{
    object_type sword = make(K_SWORD);
    // Both guards sit on one sword: "!t" asks when the dagger would replace it, "!*" when it is
    // taken off.
    sword.inscription = quark_add("!t!*");
    wear(sword);
    object_type arrows = make(K_ARROW);
    arrows.number = 10;
    carry(arrows);
    carry(make(K_DAGGER));
    // Each script ends with Escape at the prompt its row names, and the keys before it only lead
    // there. The arrows are "a" and the dagger "b" in the pack, and the sword is "a" among the
    // worn objects.
    const struct {
        const char *what;
        void (*command)();
        char key;
        const char *keys;
    } cases[] = {
        {"the item prompt of uninscribe", do_cmd_uninscribe, '}', "\x1b"},
        {"the item prompt of inscribe", do_cmd_inscribe, '{', "\x1b"},
        {"the inscription", do_cmd_inscribe, '{', "/a\x1b"},
        {"the item prompt of examine", do_cmd_observe, 'I', "\x1b"},
        {"the item prompt of take off", do_cmd_takeoff, 't', "\x1b"},
        {"the \"!*\" question of take off", do_cmd_takeoff, 't', "a\x1b"},
        {"the item prompt of wield", do_cmd_wield, 'w', "\x1b"},
        {"the \"!t\" question of wield", do_cmd_wield, 'w', "b\x1b"},
        {"the item prompt of drop", do_cmd_drop, 'd', "\x1b"},
        {"the quantity of drop", do_cmd_drop, 'd', "a\x1b"},
    };
    // The objects are not set up again between cases. Each command must leave them as they were,
    // so a change made by one case would also show in those after it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        run(c.command, c.key, c.keys);
        EXPECT_EQ(p_ptr->energy_use, 0);
        // Nothing left over means that the command did read the Escape, and did not end at an
        // earlier prompt.
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_SWORD);
        // Covers the case that opens this inscription for editing: Escape must keep the old text,
        // not clear it.
        EXPECT_STREQ(quark_str(inventory[INVEN_WIELD].inscription), "!t!*");
        EXPECT_EQ(inventory[0].number, 10);
        EXPECT_EQ(inventory[1].k_idx, K_DAGGER);
    }
}

} // namespace
