// Taking gold and objects from the floor: the gold message, what is taken without asking,
// the choice among several, and what is said of what stays.
#include "game/pickup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/message_log.h"
#include "core/quark.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/object_world.h"
#include "world/grid.h"

namespace {

// Fixture that puts every object on the player's own grid, which counts as seen, and gives the
// player 100 hit points. The base world has one coin kind; SetUp appends two more so that the
// wording for one, two and three kinds can be compared.
class Pickup : public ObjectWorld {
protected:
    int py = 0, px = 0;
    void SetUp() override
    {
        ObjectWorld::SetUp();
        // Two more coin kinds beside the copper.
        kinds.push_back(kinds[K_GOLD]);
        kinds.back().sval = 1;
        kinds.back().name = add_name("silver");
        kinds.push_back(kinds[K_GOLD]);
        kinds.back().sval = 2;
        kinds.back().name = add_name("garnets");
        // The pointers are taken again only after the appends, since a growing vector or string
        // may move its storage and leave the old ones dangling.
        k_info = kinds.data();
        k_name = a_name = e_name = names.data();
        limits.k_max = static_cast<u16b>(kinds.size());
        py = p_ptr->pos_y;
        px = p_ptr->pos_x;
        cave_info[py][px] |= INFO_SEEN;
        p_ptr->max_hp = p_ptr->hp = 100;
    }
    // Sval 0 is the base coin; 1 and 2 map to K_COUNT and K_COUNT + 1, the kinds SetUp appended.
    // This holds only while the base table has exactly K_COUNT kinds.
    int gold(int sval, s16b amount)
    {
        const int o = place(sval == 0 ? K_GOLD : K_COUNT + sval - 1, py, px);
        o_list[o].pval = amount;
        return o;
    }
};

// All the piles of a case are taken by one call and reported in one message. The third case lays
// them in the order 2, 0, 1 yet expects copper, silver, garnets, so the names follow the kind and
// not the order of placing.
TEST_F(Pickup, GoldNamesItsKinds)
{
    struct gold_case {
        std::vector<std::pair<int, s16b>> piles;
        const char *text;
        u16b type;
    };
    const gold_case cases[] = {
        {{{0, 100}}, "You have found 100 gold pieces worth of copper.", 80},
        {{{0, 100}, {1, 200}}, "You have found 300 gold pieces worth of copper and silver.", 81},
        {{{2, 300}, {0, 100}, {1, 200}},
         "You have found 600 gold pieces worth of copper, silver, and garnets.",
         82},
    };
    for (const gold_case &c : cases) {
        // Starting each case from nothing leaves only the last case's 300 + 100 + 200 for the
        // final check.
        p_ptr->gold = 0;
        for (const auto &[sval, amount] : c.piles)
            gold(sval, amount);
        py_pickup_gold();
        EXPECT_EQ(message(), c.text);
        EXPECT_EQ(message_type(0), c.type);
        EXPECT_TRUE(p_ptr->redraw & PR_GOLD);
        EXPECT_EQ(cave_o_idx[py][px], 0);
    }
    EXPECT_EQ(p_ptr->gold, 600);
}

TEST_F(Pickup, AutomaticPickup)
{
    object_type dagger = make(K_DAGGER);
    struct auto_case {
        const char *what;
        s16b hp;
        bool always, inven;
        const char *inscription;
        bool stack_in_pack;
        bool taken;
    };
    // The warning level is 5: half of the 100 hit points.
    const auto_case cases[] = {
        {"at the warning level", 50, true, false, "", false, true},
        {"one point below it", 49, true, false, "", false, false},
        {"an inscription =g", 100, false, false, "=g", false, true},
        {"pickup_inven with a stack to join", 100, false, true, "", true, true},
        {"pickup_inven with nothing to join", 100, false, true, "", false, false},
        {"no option, no inscription", 100, false, false, "", false, false},
    };
    op_ptr->hitpoint_warn = 5;
    quarks_init();
    for (const auto_case &c : cases) {
        SCOPED_TRACE(c.what);
        // An emptied pack keeps the stack carried in one case from giving the next one something
        // to join; the count has to be reset with it.
        pack.assign(INVEN_TOTAL, object_type{});
        p_ptr->inven_cnt = 0;
        if (c.stack_in_pack) inven_carry(&dagger);
        p_ptr->hp = c.hp;
        op_ptr->opt[OPT_pickup_always] = c.always;
        op_ptr->opt[OPT_pickup_inven] = c.inven;
        // A copy, so that an inscription does not carry over into later cases.
        object_type o = dagger;
        o.inscription = *c.inscription ? quark_add(c.inscription) : 0;
        EXPECT_EQ(auto_pickup_okay(&o), c.taken);
    }
}

// With pickup_always on, even the call with argument 0 takes objects, and its result is the number
// taken.
TEST_F(Pickup, ThreeAutomaticPickupsCountThree)
{
    op_ptr->opt[OPT_pickup_always] = true;
    for (int i = 0; i < 3; i++)
        place(i == 1 ? K_SWORD : K_DAGGER + 2 * i, py, px); // three that do not stack
    EXPECT_EQ(py_pickup(0), 3);
    EXPECT_EQ(cave_o_idx[py][px], 0);
    EXPECT_EQ(p_ptr->inven_cnt, 3);
}

TEST_F(Pickup, WhatStaysIsDescribed)
{
    place(K_DAGGER, py, px);
    EXPECT_EQ(py_pickup(0), 0);
    // Finding the text at position 0 is a test for a prefix, which leaves the rest of the
    // description open.
    EXPECT_EQ(message().rfind("You see a Dagger", 0), 0u) << message();

    p_ptr->timed[TMD_BLIND] = 10;
    py_pickup(0);
    EXPECT_EQ(message(), "You feel a Dagger.");
    p_ptr->timed[TMD_BLIND] = 0;

    // A pile of 30 (more than a grid is given by dropping) lists 24.
    for (int i = 1; i < 30; i++) {
        const s16b o = o_pop();
        o_list[o] = make(K_SWORD);
        // A different to_hit on each sword keeps the 29 distinct; with the dagger already lying
        // there the pile is 30.
        o_list[o].to_hit = static_cast<s16b>(i);
        o_list[o].y = static_cast<byte>(py);
        o_list[o].x = static_cast<byte>(px);
        // The old head must be stored as the successor before the grid is pointed at the new
        // object, or the rest of the pile is lost.
        o_list[o].next_object = cave_o_idx[py][px];
        cave_o_idx[py][px] = o;
        o_cnt++;
    }
    py_pickup(0);
    EXPECT_EQ(message(), "You see a pile of 24 items.");
}

TEST_F(Pickup, AFullPackHasNoRoom)
{
    for (int i = 0; i < INVEN_PACK; i++) {
        pack[i] = make(K_POTION);
        pack[i].pval = static_cast<s16b>(i + 1); // none of them stack
    }
    // The slots were filled directly, so the count has to be set by hand.
    p_ptr->inven_cnt = INVEN_PACK;
    place(K_DAGGER, py, px);
    EXPECT_EQ(py_pickup(1), 0);
    EXPECT_EQ(message().rfind("You have no room for a Dagger", 0), 0u) << message();
    // With a second object that does not fit, the message speaks of the floor as a whole instead
    // of naming one.
    place(K_SWORD, py, px);
    py_pickup(1);
    EXPECT_EQ(message(), "You have no room for any of the items on the floor.");
}

TEST_F(Pickup, ThePickupCommand)
{
    // One object: taken at once, with where it went.
    place(K_DAGGER, py, px);
    EXPECT_EQ(py_pickup(1), 1);
    EXPECT_EQ(message().rfind("You have a Dagger", 0), 0u) << message();
    EXPECT_NE(message().find("(a)."), std::string::npos) << message();
    EXPECT_TRUE(p_ptr->notice & PN_SQUELCH);

    // Several: chosen one after the other until the prompt is escaped.
    place(K_SWORD, py, px);
    place(K_TORCH, py, px);
    place(K_ARROW, py, px);
    // Starts at 1 because index 0 stands for no object.
    for (int o = 1; o < o_max; o++)
        o_list[o].marked = 1;
    // The list closes up after each choice, so the second "a" takes a different object. Three are
    // offered, two are taken and Escape leaves one.
    tt->keys("a");
    tt->keys("a");
    tt->keys("\x1b");
    EXPECT_EQ(py_pickup(1), 2);
    EXPECT_EQ(tt->script_left(), 0u);
    int left = 0;
    for (const object_type *o = get_first_object(py, px); o; o = get_next_object(o))
        left++;
    EXPECT_EQ(left, 1);
}

} // namespace
