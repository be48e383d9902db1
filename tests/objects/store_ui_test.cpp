// The store screen driven by keys: buying, selling, the home, overflow and the layout.
#include "objects/store_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rand.h"
#include "core/term.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/store_world.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"

namespace {

// The tests queue a whole visit's keys in advance, let do_cmd_store run to its end, and then check
// the gold, the pack, the stock and the messages. While the visit runs, a hook in the terminal
// copies the screen at each wait for input, so prompts that are gone by the end can still be
// found. The keys must bring the visit to an end, which is why most strings close with an escape.
class StoreScreen : public StoreWorld {
public:
    void SetUp() override
    {
        // The base world comes first: the terminal, the name buffer and the limits changed below
        // belong to it.
        StoreWorld::SetUp();
        features.assign(FEAT_SHOP_LAST + 1, feature_type{});
        for (int st = 0; st < MAX_STORES; st++)
            features[FEAT_SHOP_FIRST + st].name = add_name(st == 2 ? "Weaponsmith" : "Store");
        limits.f_max = static_cast<u16b>(features.size());
        f_info = features.data();
        // The pointers are taken only after the last add_name, since a growing buffer can move.
        // All five name tables share it.
        f_name = k_name = a_name = e_name = b_name = names.data();
        Rand_value = 42;
        // Every read of input sees the screen as it stands.
        tt->on_xtra = [this](int request, int) {
            // Other requests to the terminal are not waits for input and would only add screens
            // that no player is asked to answer.
            if (request != TERM_XTRA_EVENT && request != TERM_XTRA_IDLE) return;
            std::vector<std::string> rows;
            for (int y = 0; y < 24; y++)
                rows.push_back(tt->wanted_row_text(y));
            screens.push_back(rows);
        };
    }

    // Stands the player at the entrance of the store and runs the visit on the keys.
    void visit(int st, const char *keys)
    {
        // do_cmd_store takes no argument and learns which store it is from the feature under the
        // player.
        cave_feat[p_ptr->pos_y][p_ptr->pos_x] = static_cast<byte>(FEAT_SHOP_FIRST + st);
        tt->keys(keys);
        do_cmd_store();
    }

    // Puts a stack of the kind into the store.
    object_type &stock(int st, int k_idx, int number)
    {
        object_type o = stock_object(k_idx);
        o.number = static_cast<byte>(number);
        // The home and the stores stack by different rules, so each is filled through its own
        // function.
        const int slot = st == STORE_IDX_HOME ? home_carry(&o) : store_carry(st, &o);
        EXPECT_GE(slot, 0);
        return store[st].stock[slot];
    }

    // Whether any screen seen while waiting had the text on the row.
    bool seen(int row, const std::string &text) const
    {
        // The screens of earlier visits count too, so a test that asks about one visit alone must
        // clear them first.
        for (const auto &screen : screens)
            if (screen[static_cast<std::size_t>(row)].find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<feature_type> features;
    std::vector<std::vector<std::string>> screens;
};

TEST_F(StoreScreen, TheQuantityOfferFollowsTheGold)
{
    stock(4, K_POTION, 5);
    // Gold for exactly one: no question of how many, only of the price.
    p_ptr->gold = 100;
    // "p" buys, "y" accepts the price of 100, and the escape leaves the store.
    visit(4, "py\x1b");
    EXPECT_EQ(p_ptr->gold, 0);
    EXPECT_EQ(inventory[0].k_idx, K_POTION);
    EXPECT_EQ(inventory[0].number, 1);
    EXPECT_EQ(store[4].stock[0].number, 4);
    EXPECT_TRUE(seen(0, "Buy a Potion? [ESC, any other key to accept]"));

    // Gold for the stack and one more: the whole stack is offered.
    p_ptr->gold = 500;
    screens.clear();
    // 500 gold would pay for five, but the offer stops at the four in stock. The first escape
    // drops the purchase and the second leaves.
    visit(4, "p\x1b\x1b");
    EXPECT_TRUE(seen(0, "Buy how many (you have 1)? (max 4) ")) << screens.size();
    EXPECT_EQ(p_ptr->gold, 500);
}

TEST_F(StoreScreen, SellingIdentifiesWhatStaysInThePack)
{
    kinds[K_POTION].aware = 0;
    object_type potions = make(K_POTION);
    potions.number = 3;
    inven_carry(&potions);
    // The keys sell item "a", give the number 1 with a return, accept, and leave.
    visit(4, "sa1\ry\x1b");
    EXPECT_TRUE(kinds[K_POTION].aware);
    // Only one potion was sold, yet the two left in the pack must become known along with it.
    EXPECT_EQ(inventory[0].number, 2);
    EXPECT_TRUE(object_is_known(&inventory[0]));
    ASSERT_EQ(store[4].stock_num, 1);
    EXPECT_EQ(store[4].stock[0].number, 1);
    EXPECT_TRUE(object_is_known(&store[4].stock[0]));
    EXPECT_EQ(p_ptr->gold, 1000 + 20); // the guess an unaware potion is sold for
}

TEST_F(StoreScreen, OnlyAWornCurseIsRefused)
{
    // Known cursed objects are worthless: only unknown ones are offered.
    object_type worn = make(K_SWORD);
    worn.flags4 |= TR4_LIGHT_CURSE;
    // The sword is put straight into the wield slot, so the count of worn objects has to be raised
    // by hand.
    inventory[INVEN_WIELD] = worn;
    p_ptr->equip_cnt = 1;
    object_type carried = make(K_SWORD); // cursed, but not known to be
    carried.flags4 |= TR4_LIGHT_CURSE;
    inven_carry(&carried);

    // The "/" turns from the pack to the worn objects. The refusal comes before any price is
    // offered, so no "y" is needed.
    visit(2, "s/a\x1b");
    EXPECT_EQ(message(), "Hmmm, it seems to be cursed.");
    EXPECT_EQ(inventory[INVEN_WIELD].k_idx, K_SWORD);

    // Sold at the price of a sword, it shows its curse: worthless, it never joins the stock.
    const s32b gold = p_ptr->gold;
    visit(2, "say\x1b");
    EXPECT_EQ(inventory[0].k_idx, 0);
    EXPECT_GT(p_ptr->gold, gold);
    EXPECT_EQ(store[2].stock_num, 0);
}

TEST_F(StoreScreen, BuyingTheLastStackRestocks)
{
    // Buying the only stack empties the store, and the restocking needs a table to draw from.
    stock_table_with_potions(4);
    stock(4, K_POTION, 1);
    visit(4, "py\x1b");
    EXPECT_EQ(inventory[0].k_idx, K_POTION);
    EXPECT_GE(store[4].stock_num, 12);
    const std::string said = message(0) + "|" + message(1);
    // Either message will do, since chance decides whether the owner retires or brings out new
    // stock.
    EXPECT_TRUE(said.find("new stock") != std::string::npos || said.find("retires") != std::string::npos)
        << said;
}

TEST_F(StoreScreen, TheHomeShowsNoPricesAndItsWeightsFurtherRight)
{
    stock(2, K_DAGGER, 1);
    stock(STORE_IDX_HOME, K_DAGGER, 1);
    visit(2, "\x1b");
    ASSERT_FALSE(screens.empty());
    // This is a copy, because the next visit adds to screens and may move its rows.
    const std::vector<std::string> store_screen = screens.back();
    visit(STORE_IDX_HOME, "\x1b");
    const std::vector<std::string> home_screen = screens.back();
    const std::string in_store = store_screen[4];
    const std::string at_home = home_screen[4];
    EXPECT_EQ(in_store.substr(56, 8), "  1.2 lb");
    EXPECT_EQ(in_store.substr(66, 13), "       55    ");
    // The same weight stands ten columns further right than in the store, in 66 instead of 56.
    EXPECT_EQ(at_home.substr(66, 8), "  1.2 lb");
    // No digit may follow the weight, which shows that the price column is empty.
    EXPECT_EQ(at_home.find_first_of("0123456789", 67 + 8), std::string::npos) << at_home;
    EXPECT_EQ(home_screen[1].substr(1, 9), "Your Home");
    EXPECT_EQ(store_screen[1].substr(60, 18), "Weaponsmith (5000)");
}

TEST_F(StoreScreen, AnOverflowingPackEndsAStoreVisitAndDropsIntoTheHome)
{
    // The overflow slot is filled directly, as if the pack had just grown one stack too many.
    inventory[INVEN_PACK] = stock_object(K_DAGGER);
    // No escape is needed: the overflow itself ends the visit after the first command. The home
    // only moves the object into its stock, so the visit below has to be left by key.
    visit(2, "?");
    EXPECT_EQ(message(), "Your pack is so full that you flee the store...");
    EXPECT_EQ(p_ptr->energy_use, 100);

    visit(STORE_IDX_HOME, "?\x1b");
    EXPECT_EQ(inventory[INVEN_PACK].k_idx, 0);
    ASSERT_EQ(store[STORE_IDX_HOME].stock_num, 1);
    EXPECT_EQ(store[STORE_IDX_HOME].stock[0].k_idx, K_DAGGER);
}

TEST_F(StoreScreen, ALongStockPagesAndItsLettersChooseRows)
{
    for (int i = 0; i < STORE_STOCK_SIZE; i++)
        stock(4, k_first_potion + i, 1);
    // "z", the fourteenth letter, moves to the fourteenth row; "p" buys it.
    visit(4, "zpy\x1b");
    EXPECT_TRUE(seen(20, "   -more-")); // the last row of the list's area
    // Rows count from zero, so the fourteenth is the first potion plus 13.
    EXPECT_EQ(inventory[0].k_idx, k_first_potion + 13);
    EXPECT_EQ(store[4].stock_num, STORE_STOCK_SIZE - 1);
}

TEST_F(StoreScreen, ThePackCountsWhatWouldStackWithTheOffer)
{
    const auto known = [this](int k_idx) {
        object_type o = make(k_idx);
        o.ident |= IDENT_KNOWN;
        return o;
    };
    struct count_case {
        const char *what;
        object_type offer;
        object_type carried;
        bool counted;
    } cases[] = {
        {"known swords", known(K_SWORD), known(K_SWORD), true},
        {"an unknown sword", known(K_SWORD), make(K_SWORD), false},
        {"an unknown ring beside an unknown one", make(K_RING), make(K_RING), false},
        {"unknown bolts", make(k_bolt), make(k_bolt), true},
        {"a known bolt beside an unknown one", known(k_bolt), make(k_bolt), false},
        {"unknown potions", make(K_POTION), make(K_POTION), true},
        {"unknown flasks", make(k_flask), make(k_flask), false},
        {"known flasks", known(k_flask), known(k_flask), true},
        {"chests", known(K_CHEST), known(K_CHEST), false},
    };
    // The same offers against a carried object that differs in one thing.
    struct change_case {
        const char *what;
        object_type offer;
        void (*change)(object_type &);
        bool counted;
    } changes[] = {
        {"a sword's bonus", known(K_SWORD), [](object_type &o) { o.to_hit = 1; }, false},
        {"a bolt's bonus", make(k_bolt), [](object_type &o) { o.to_dam = 1; }, false},
        {"a lantern's fuel", known(k_lantern), [](object_type &o) { o.timeout = 7; }, false},
        {"a ring's bonus", known(K_RING), [](object_type &o) { o.pval = 3; }, false},
        {"a flask's bonus", known(k_flask), [](object_type &o) { o.to_hit = 1; }, true},
        {"a potion's bonus", make(K_POTION), [](object_type &o) { o.to_hit = 1; }, true},
        {"a potion's feeling", make(K_POTION), [](object_type &o) { o.pseudo = 1; }, false},
        {"a potion's flags", make(K_POTION), [](object_type &o) { o.flags3 = 1; }, false},
    };
    // The carried object is passed by value, so setting its number to 3 leaves the table alone. A
    // match gives 3, the size of the pack's stack, and anything else gives 0.
    const auto count = [](const object_type &offer, object_type carried) {
        carried.number = 3;
        inventory[5] = carried;
        const int n = find_inven(&offer);
        // The slot is emptied again, or this object could be counted in the next case.
        inventory[5] = object_type{};
        return n;
    };
    for (const count_case &c : cases)
        EXPECT_EQ(count(c.offer, c.carried), c.counted ? 3 : 0) << c.what;
    for (const change_case &c : changes) {
        // Starting from a copy of the offer makes the one change the only possible reason for a
        // different count.
        object_type carried = c.offer;
        c.change(carried);
        EXPECT_EQ(count(c.offer, carried), c.counted ? 3 : 0) << c.what;
    }
}

TEST_F(StoreScreen, NoStoreHereAndLockedDoors)
{
    // This calls the command directly, since visit would first put a store entrance under the
    // player.
    do_cmd_store();
    EXPECT_EQ(message(), "You see no store here.");
    op_ptr->opt[OPT_adult_no_stores] = true;
    // There are no keys at all, as a locked store turns the player away before reading any.
    visit(1, "");
    EXPECT_EQ(message(), "The doors are locked.");
}

} // namespace
