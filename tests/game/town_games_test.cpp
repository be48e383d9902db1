// Whole games in the town by scripted keys: a step onto a store's entrance opens it, the
// stock is bought from and sold to, and the home keeps what is dropped in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/strings.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/store.h"
#include "player/player.h"
#include "support/message_catcher.h"
#include "support/whole_game.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// Moves the player onto a floor grid beside the entrance of the store; the direction of
// the step from there onto the entrance.
int beside_store(int st)
{
    for (int y = 1; y < DUNGEON_HGT - 1; y++)
        for (int x = 1; x < DUNGEON_WID - 1; x++) {
            if (cave_feat[y][x] != FEAT_SHOP_FIRST + st) continue;
            for (int dir = 1; dir <= 9; dir++) {
                const int fy = y - ddy[dir], fx = x - ddx[dir];
                if (dir == 5 || cave_feat[fy][fx] != FEAT_FLOOR || cave_m_idx[fy][fx]) continue;
                monster_swap(p_ptr->pos_y, p_ptr->pos_x, fy, fx);
                return dir;
            }
        }
    return 0;
}

// A new character stands beside the store at its first command, steps in and plays the
// keys there; then leaves with Escape and saves and quits.
void visit(whole_game &game, int st, const std::string &inside)
{
    game.key(';');
    game.on_wait = [&game, st, inside](int wait) {
        if (wait != 0) return;
        const int dir = beside_store(st);
        ASSERT_NE(dir, 0);
        game.key('0' + dir);
        game.keys(inside.c_str());
        game.key(0x1b);
        game.key('\x18');
        game.key(0x1b);
    };
}

// The first screen at or after from that shows the text; -1 when none does.
int screen_with(const whole_game &game, const std::string &text, int from = 0)
{
    for (int i = from; i < static_cast<int>(game.screens.size()); i++)
        if (game.screens[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

struct store_record {
    std::vector<std::string> screens;
    std::string state;
};

TEST(TownGames, BuyAndSellInTheGeneralStore)
{
    // The first row of the stock, one of it at the offered price; then one of the pack's
    // first object sold back at the price asked.
    const std::string keys = "p\r "
                             "da\r ";
    store_record first;
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        whole_game game({.seed = 5});
        visit(game, STORE_IDX_GENERAL, keys);
        long gold_at_start = -1;
        const auto check_start = game.on_wait;
        game.on_wait = [&](int wait) {
            check_start(wait);
            if (wait == 0) gold_at_start = p_ptr->gold;
        };
        ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;

        // The store's screen: its owner and name, its stock and the gold.
        const int opened = screen_with(game, "General Store (");
        ASSERT_GE(opened, 0) << "the step opened the store";
        const std::string &shop = game.screens[static_cast<std::size_t>(opened)];
        EXPECT_NE(shop.find("Store Inventory"), std::string::npos);
        EXPECT_NE(shop.find(" a) "), std::string::npos);
        char gold_line[40];
        std::snprintf(gold_line, sizeof gold_line, "Gold Remaining: %9ld", gold_at_start);
        EXPECT_NE(shop.find(gold_line), std::string::npos) << shop;
        EXPECT_NE(shop.find("Press '?' for help."), std::string::npos);

        // The purchase: the quantity, the price, and what was bought.
        const int asked = screen_with(game, "Buy how many", opened);
        ASSERT_GE(asked, 0);
        const int priced = screen_with(game, "? [ESC, any other key to accept]", asked);
        ASSERT_GE(priced, 0);
        long price = 0;
        ASSERT_EQ(std::sscanf(game.screens[static_cast<std::size_t>(priced)].c_str() +
                                  game.screens[static_cast<std::size_t>(priced)].find("Price: "),
                              "Price: %ld", &price),
                  1);
        EXPECT_GT(price, 0);
        const int bought = screen_with(game, "You bought ", priced);
        ASSERT_GE(bought, 0);
        std::snprintf(gold_line, sizeof gold_line, "Gold Remaining: %9ld", gold_at_start - price);
        EXPECT_NE(game.screens[static_cast<std::size_t>(bought)].find(gold_line), std::string::npos)
            << game.screens[static_cast<std::size_t>(bought)];

        // The sale: only what the store takes is offered, and the gold line grows by the
        // price the message names.
        const int selling = screen_with(game, "Sell which item?", bought);
        ASSERT_GE(selling, 0);
        const int sold_at = screen_with(game, "You sold ", selling);
        ASSERT_GE(sold_at, 0);
        const std::string &sold_screen = game.screens[static_cast<std::size_t>(sold_at)];
        long paid = 0;
        const std::size_t for_at = sold_screen.find(" for ", sold_screen.find("You sold "));
        ASSERT_NE(for_at, std::string::npos);
        ASSERT_EQ(std::sscanf(sold_screen.c_str() + for_at, " for %ld gold.", &paid), 1);
        EXPECT_GT(paid, 0);
        EXPECT_LT(paid, price) << "the store buys for less than it sells";
        std::snprintf(gold_line, sizeof gold_line, "Gold Remaining: %9ld", gold_at_start - price + paid);
        EXPECT_NE(sold_screen.find(gold_line), std::string::npos) << sold_screen;
        EXPECT_EQ(p_ptr->gold, gold_at_start - price + paid);
        EXPECT_EQ(times_logged("You have nothing that I want. "), 0);

        // Out of the store the map and the sidebar's gold are back.
        char au[40];
        std::snprintf(au, sizeof au, "AU %9ld", static_cast<long>(p_ptr->gold));
        const int left = screen_with(game, au, sold_at);
        ASSERT_GE(left, 0);
        EXPECT_NE(game.screens[static_cast<std::size_t>(left)].find("Town"), std::string::npos);

        if (pass == 0) {
            first = {game.screens, whole_game::state_digest()};
        } else {
            EXPECT_EQ(game.screens, first.screens);
            EXPECT_EQ(whole_game::state_digest(), first.state);
        }
    }
}

TEST(TownGames, TheHomeKeepsWhatIsDropped)
{
    // Two of the pack's third stack (the torches) dropped, one taken back; out, and in
    // again by the store key on the entrance.
    const std::string keys = "dc2\r"
                             "p\r"
                             "\x1b"
                             "_";
    store_record first;
    for (int pass = 0; pass < 2; pass++) {
        SCOPED_TRACE(pass);
        whole_game game({.seed = 5});
        visit(game, STORE_IDX_HOME, keys);
        ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;

        const int opened = screen_with(game, "Your Home");
        ASSERT_GE(opened, 0);
        EXPECT_EQ(game.screens[static_cast<std::size_t>(opened)].find("Price"), std::string::npos);
        EXPECT_EQ(game.screens[static_cast<std::size_t>(opened)].find(" a) "), std::string::npos) << "empty";
        const int dropped = screen_with(game, "You drop 2 Wooden Torches (5000 turns) (c).", opened);
        ASSERT_GE(dropped, 0);
        EXPECT_NE(game.screens[static_cast<std::size_t>(dropped)].find(" a) 2 Wooden Torches"),
                  std::string::npos)
            << game.screens[static_cast<std::size_t>(dropped)];
        const int asked = screen_with(game, "Take how many (you have 3)? (max 2)", dropped);
        ASSERT_GE(asked, 0);
        const int taken = screen_with(game, "You have 4 Wooden Torches (5000 turns) (c).", asked);
        ASSERT_GE(taken, 0);
        EXPECT_NE(game.screens[static_cast<std::size_t>(taken)].find(" a) a Wooden Torch"), std::string::npos)
            << game.screens[static_cast<std::size_t>(taken)];

        // Back on the map, then in again: the torch left is still there.
        const int outside = screen_with(game, "Town", taken);
        ASSERT_GE(outside, 0);
        const int again = screen_with(game, "Your Home", outside);
        ASSERT_GE(again, 0);
        EXPECT_NE(game.screens[static_cast<std::size_t>(again)].find(" a) a Wooden Torch"),
                  std::string::npos);
        EXPECT_EQ(store[STORE_IDX_HOME].stock_num, 1);
        EXPECT_EQ(store[STORE_IDX_HOME].stock[0].number, 1);

        if (pass == 0) {
            first = {game.screens, whole_game::state_digest()};
        } else {
            EXPECT_EQ(game.screens, first.screens);
            EXPECT_EQ(whole_game::state_digest(), first.state);
        }
    }
}

TEST(TownGames, RefusalsAndTheExamineScreen)
{
    // No gold for the first row; the magic shop wants nothing the new warrior carries; the
    // first row examined.
    whole_game game({.seed = 5});
    visit(game, 5, "pdl ");
    const auto step_in = game.on_wait;
    game.on_wait = [&](int wait) {
        step_in(wait);
        if (wait == 0) p_ptr->gold = 0;
    };
    ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
    const int poor = screen_with(game, "You do not have enough gold for this item.");
    ASSERT_GE(poor, 0);
    EXPECT_NE(game.screens[static_cast<std::size_t>(poor)].find("Gold Remaining:         0"),
              std::string::npos);
    const int unwanted = screen_with(game, "You have nothing that I want.", poor);
    ASSERT_GE(unwanted, 0);
    const int examined = screen_with(game, "[Press any key to continue]", unwanted);
    ASSERT_GE(examined, 0);
    EXPECT_EQ(game.screens[static_cast<std::size_t>(examined)].find("Store Inventory"), std::string::npos);
    EXPECT_GE(screen_with(game, "Store Inventory", examined), 0) << "the stock is back after the key";
    EXPECT_EQ(p_ptr->gold, 0);
}

} // namespace
