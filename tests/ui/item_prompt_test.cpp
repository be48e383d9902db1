// The item prompt by scripted keys over a small world of objects: letters, tags, the
// default, the floor, confirmations, and the tester cleared on every return.
#include "ui/item_prompt.h"

#include "core/quark.h"
#include "objects/floor.h"
#include "objects/pack.h"
#include "data/option_numbers.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/object_world.h"
#include "ui/command_repeat.h"
#include "ui/item_lists.h"
#include "ui/subwindows.h"
#include "ui/window_flags.h"
#include "world/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives get_item with keys queued beforehand and checks its result, its choice and the prompts it
// drew. SetUp hooks the terminal's refresh so that row 0 is collected in seen, which asked then
// searches by prefix. Each test stocks the pack, the equipment or the floor, queues keys with
// answer, and only then calls get_item, which reads them. The tester, the command and the list
// last shown are globals shared with the prompt, so tests set them before a call and check some of
// them after it.
class ItemPrompt : public ObjectWorld {
protected:
    std::vector<std::string> seen; // row 0 after each refresh that changed it

    void SetUp() override
    {
        ObjectWorld::SetUp();
        quarks_init();
        // The hook sees other terminal requests too, so it filters for refreshes. A row equal to
        // the last one kept is dropped, so redrawing the same prompt adds nothing.
        tt->on_xtra = [this](int request, int) {
            if (request != TERM_XTRA_FRESH) return;
            const std::string row = rtrim(tt->row_text(0));
            if (seen.empty() || seen.back() != row) seen.push_back(row);
        };
    }
    // Keys pressed one at a time, each once the screen is drawn.
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            tt->gap();
            // The cast keeps a character above 127 from turning into a negative key where char is
            // signed.
            tt->key(static_cast<byte>(k));
        }
    }
    void carry(int slot, int k_idx, const char *inscription = nullptr)
    {
        inventory[slot] = make(k_idx);
        if (inscription) inventory[slot].inscription = quark_add(inscription);
    }
    bool asked(const std::string &start)
    {
        // Searching backwards from position 0 can match only at the start of the row, which makes
        // this a prefix test.
        return std::any_of(seen.begin(), seen.end(),
                           [&](const std::string &s) { return s.rfind(start, 0) == 0; });
    }
    int asked_count(const std::string &start)
    {
        return static_cast<int>(std::count_if(seen.begin(), seen.end(),
                                              [&](const std::string &s) { return s.rfind(start, 0) == 0; }));
    }
};

bool is_potion(const object_type *o)
{
    return o->tval == TV_POTION;
}

TEST_F(ItemPrompt, ScriptedChoices)
{
    struct prompt_case {
        const char *what;
        char command;
        int mode;
        std::string keys;
        bool chosen;
        int choice;
        int questions; // "Really try" or "Try" questions asked
    };
    // The inscriptions set up the cases below: "@d1" answers 1 only for command d, "@1" answers it
    // for other commands, "!d" twice asks two questions under d, and "!*" asks under any command.
    // The "@2" sits on the wielded dagger, so it works only where equipment is allowed.
    carry(0, K_DAGGER, "@d1");
    carry(1, K_SWORD, "@1!d!d");
    carry(2, K_POTION, "!*");
    carry(INVEN_WIELD, K_DAGGER, "@2");
    const int floor_potion = place(K_POTION, p_ptr->pos_y, p_ptr->pos_x);
    o_list[floor_potion].marked = 1;

    const int pk = GET_ITEM_PACK;
    // A pack or equipment choice comes back as its slot number, a floor choice as the negated
    // object index. Cases ending in \x1b expect the key before it to be refused with the prompt
    // still open, so Escape is needed to leave.
    const prompt_case cases[] = {
        {"a letter", 'x', pk, "b", true, 1, 0},
        {"a tag for this command", 'd', pk, "1", true, 0, 0},
        {"a tag for every command", 'w', pk, "1", true, 1, 0},
        {"a tag in a source not allowed", 'w', pk, "2\x1b", false, 0, 0},
        {"a tag in an allowed equipment", 'w', pk | GET_ITEM_EQUIP, "2", true, INVEN_WIELD, 0},
        {"!d twice, yes to both", 'd', pk, "byy", true, 1, 2},
        {"!d twice, no to the second", 'd', pk, "byn", false, 0, 2},
        {"!* asks for any command", 'q', pk, "cy", true, 2, 1},
        {"!* asks nothing when harmless", 'q', pk | GET_ITEM_HARMLESS, "c", true, 2, 0},
        {"an upper-case letter asks first", 'x', pk, "Ay", true, 0, 1},
        {"and a no ends the prompt", 'x', pk, "An", false, 0, 1},
        {"Enter with more than one", 'x', pk, "\r\x1b", false, 0, 0},
        {"the floor's one object, once shown", 'x', pk | GET_ITEM_FLOOR, "--", true, -floor_potion, 0},
        {"no floor to choose from", 'x', pk, "-\x1b", false, 0, 0},
        {"/ to the equipment and its letter", 'x', pk | GET_ITEM_EQUIP, "/a", true, INVEN_WIELD, 0},
        {"a letter of an empty slot", 'x', pk, "h\x1b", false, 0, 0},
    };
    for (const prompt_case &c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        // The command decides which tags and which "!" inscriptions apply, so it has to be set
        // before the prompt runs.
        p_ptr->command_cmd = c.command;
        // The prompt leaves the list last shown here, so without the reset a case that ended on
        // the equipment would affect the next one.
        p_ptr->command_wrk = 0;
        item_tester_tval = 0;
        answer(c.keys);
        // This value is neither a slot nor the negative of an object index in use, so a choice
        // that was not written would show up.
        int choice = -999;
        EXPECT_EQ(get_item(&choice, "Use which item? ", "You have nothing.", c.mode), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(choice, c.choice);
        }
        // Every answer key is used up, so each question the keys answer was asked.
        EXPECT_EQ(asked("Really try") || asked("Try "), c.questions > 0);
        EXPECT_EQ(tt->script_left(), 0u);
        EXPECT_EQ(item_tester_hook, nullptr);
    }

    seen.clear();
    answer("/\x1b");
    int choice = 0;
    EXPECT_FALSE(
        get_item(&choice, "Use which item? ", nullptr, GET_ITEM_PACK | GET_ITEM_EQUIP | GET_ITEM_FLOOR));
    const std::vector<std::string> want = {
        "(Inven: a-c, * to see, / for Equip, - for floor, ESC) Use which item?",
        "(Equip: a-a, * to see, / for Inven, - for floor, ESC) Use which item?",
    };
    // The pack offers a-c for its three filled slots and the equipment a-a for the wielded dagger.
    // Nothing is recorded after the second prompt, so the clearing of the row is checked
    // separately below.
    EXPECT_EQ(seen, want);
    EXPECT_EQ(rtrim(tt->wanted_row_text(0)), "") << "the prompt is cleared";
    EXPECT_EQ(p_ptr->command_wrk, USE_EQUIP) << "the list last shown is kept";
}

TEST_F(ItemPrompt, TheTesterNarrowsAndIsAlwaysCleared)
{
    carry(0, K_DAGGER);
    carry(1, K_POTION);
    carry(2, K_SWORD);

    // Enter takes the only object the tester accepts.
    item_tester_hook = is_potion;
    answer("\r");
    int choice = -1;
    EXPECT_TRUE(get_item(&choice, "Quaff which potion? ", nullptr, GET_ITEM_PACK));
    EXPECT_EQ(choice, 1);
    EXPECT_EQ(item_tester_hook, nullptr);
    // The letters follow the pack slots, not the accepted objects, so the single potion in slot 1
    // is offered as b-b.
    EXPECT_TRUE(asked("(Inven: b-b,"));

    // Nothing qualifies: the prompt ends at once with the caller's text.
    item_tester_tval = TV_WAND;
    EXPECT_FALSE(get_item(&choice, "Aim which wand? ", "You have no wand to aim.", GET_ITEM_PACK));
    EXPECT_EQ(item_tester_tval, 0);
    EXPECT_EQ(message(), "You have no wand to aim.");

    // Cancelled.
    item_tester_tval = TV_SWORD;
    answer("\x1b");
    EXPECT_FALSE(get_item(&choice, "Wield which? ", nullptr, GET_ITEM_PACK));
    EXPECT_EQ(item_tester_tval, 0);

    // A repeated command replays its choice without asking.
    answer("a");
    ASSERT_TRUE(get_item(&choice, "Wield which? ", nullptr, GET_ITEM_PACK));
    repeat_idx = 0;
    repeat_cnt = 1;
    // Index 0 with a count of 1 leaves one recorded value to replay. It names slot 2, the sword,
    // while the call before chose slot 0, so a stale choice cannot pass for the replay. No key is
    // queued for this call.
    repeat_key[0] = 2;
    EXPECT_TRUE(get_item(&choice, "Wield which? ", nullptr, GET_ITEM_PACK));
    EXPECT_EQ(choice, 2);
}

TEST_F(ItemPrompt, SpaceShowsAndHidesTheListUnlessAlwaysShown)
{
    carry(0, K_DAGGER);
    carry(1, K_SWORD);
    std::vector<bool> listed; // row 1 holds the pack list, at each refresh
    // This replaces the hook from SetUp, so seen stays empty in this test.
    tt->on_xtra = [&](int request, int) {
        if (request == TERM_XTRA_FRESH) listed.push_back(tt->row_text(1).find("a) ") != std::string::npos);
    };

    answer("  a");
    int choice = -1;
    EXPECT_TRUE(get_item(&choice, "Wield which? ", nullptr, GET_ITEM_PACK));
    EXPECT_EQ(listed, (std::vector<bool>{false, true, false})) << "space shows it, space hides it";

    listed.clear();
    op_ptr->opt[OPT_show_lists] = true;
    answer(" a");
    EXPECT_TRUE(get_item(&choice, "Wield which? ", nullptr, GET_ITEM_PACK));
    // With the option on, the list is there from the first refresh and the space does not hide it.
    EXPECT_EQ(listed, (std::vector<bool>{true, true})) << "always shown";
    EXPECT_EQ(tt->wanted_row_text(1).find("a) "), std::string::npos) << "the screen is restored on leaving";
}

TEST_F(ItemPrompt, FloorOfTwentyFourOffersTwentyThree)
{
    // A pile longer than any prompt may show, chained by hand.
    int prev = 0;
    for (int i = 0; i < 24; ++i) {
        const int idx = o_pop();
        ASSERT_GT(idx, 0);
        o_list[idx] = make(i % 2 ? K_POTION : K_ARROW);
        o_list[idx].y = static_cast<byte>(p_ptr->pos_y);
        o_list[idx].x = static_cast<byte>(p_ptr->pos_x);
        o_list[idx].marked = 1;
        // Each new object points at the one made before it, and the first points at 0, which ends
        // the chain. The grid must therefore be given the last object made as the head.
        o_list[idx].next_object = static_cast<s16b>(prev);
        prev = idx;
    }
    cave_o_idx[p_ptr->pos_y][p_ptr->pos_x] = static_cast<s16b>(prev);

    int list[MAX_FLOOR_STACK + 1];
    EXPECT_EQ(
        scan_floor(list, MAX_FLOOR_STACK, p_ptr->pos_y, p_ptr->pos_x, SCAN_FLOOR_TESTED | SCAN_FLOOR_SEEN),
        23);

    answer("x\x1b"); // the 24th would be x
    int choice = 0;
    EXPECT_FALSE(get_item(&choice, "Get which item? ", nullptr, GET_ITEM_FLOOR));
    EXPECT_EQ(message(), "Illegal object choice (floor)!");
    EXPECT_TRUE(asked("(Floor: a-w,"));
    answer("w");
    EXPECT_TRUE(get_item(&choice, "Get which item? ", nullptr, GET_ITEM_FLOOR));
    // The letter w is the 23rd, so it stands for list[22], negated as a floor choice.
    EXPECT_EQ(choice, -list[22]);
}

TEST_F(ItemPrompt, SubwindowShowsTheOtherList)
{
    test_term window({.width = 80, .height = 24, .slot = 1, .activate = false});
    // The prompt draws on the active terminal, so the main one is made current again after the
    // window is created.
    tt->activate();
    op_ptr->window_flag[1] = PW_INVEN;
    carry(0, K_DAGGER);
    carry(INVEN_WIELD + 1, K_SWORD);

    // The prompt shows the equipment, so the pack window shows the equipment meanwhile.
    answer("\x1b");
    int choice = 0;
    // This makes the prompt open on the equipment rather than the pack.
    p_ptr->command_wrk = USE_EQUIP;
    get_item(&choice, "Take off which? ", nullptr, GET_ITEM_EQUIP);
    EXPECT_FALSE(flip_inven) << "swapped back on leaving";
    Term_activate(window.get());
    display_inven();
    EXPECT_EQ(window.wanted_row_text(0).substr(0, 3), "a) ");
    tt->activate();
}

} // namespace
