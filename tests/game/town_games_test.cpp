// Whole games in the town by scripted keys: a step onto a store's entrance opens it, the
// stock is bought from and sold to, and the home keeps what is dropped in it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/game_state.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "objects/store.h"
#include "player/player.h"
#include "support/game_script.h"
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

std::string gold_line(long gold)
{
    char text[40];
    std::snprintf(text, sizeof text, "Gold Remaining: %9ld", gold);
    return text;
}

TEST(TownGames, LookedAtAndWalkedTo)
{
    // Looking goes from the player's own grid to the nearest store entrance; 'g' walks
    // there, and the step onto it opens the store. Out, and standing still on the
    // entrance opens it again.
    twice_alike({.seed = 5}, [](whole_game &game) {
        game.keys("l g");
        game.key(0x1b);
        game.key(',');
        game.key(0x1b);
        s32b start_turn = 0;
        game.on_wait = [&](int wait) {
            if (wait == 0) start_turn = turn;
        };
        ASSERT_EQ(game.play(), whole_game::SCRIPT_DONE) << game.quit_text;

        const int looked =
            screen_with(game, "You see the entrance to the General Store [g,q,p,o,+,-,<dir>, <click>]");
        ASSERT_GE(looked, 0);
        const int opened = screen_with(game, "General Store (", looked);
        EXPECT_GT(opened, looked) << "the walk ended in the store";
        const int outside = screen_with(game, "Town", opened);
        ASSERT_GT(outside, opened);
        EXPECT_GT(screen_with(game, "General Store (", outside), outside) << "',' on the entrance opened it";
        EXPECT_EQ(cave_feat[p_ptr->pos_y][p_ptr->pos_x], FEAT_SHOP_FIRST + STORE_IDX_GENERAL);
        EXPECT_GT(turn - start_turn, 10) << "a walk of more than one step";
        EXPECT_NE(game.screens.back().find("Town"), std::string::npos) << "Escape left the store";
    });
}

TEST(TownGames, BuyAndSellInTheGeneralStore)
{
    // The first row of the stock, one of it at the offered price; then one of the pack's
    // first object sold back at the price asked; on the smallest screen and a wider one.
    for (const whole_game_setup &setup :
         {whole_game_setup{.seed = 5}, whole_game_setup{.seed = 5, .width = 100, .height = 30}}) {
        SCOPED_TRACE(setup.width);
        twice_alike(setup, [](whole_game &game) {
            visit(game, STORE_IDX_GENERAL,
                  "p\r "
                  "da\r ");
            long gold_at_start = -1;
            const auto step_in = game.on_wait;
            game.on_wait = [&](int wait) {
                step_in(wait);
                if (wait == 0) gold_at_start = p_ptr->gold;
            };
            ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;

            // The store's screen: its owner and name, its stock and the gold.
            const int opened = screen_with(game, "General Store (");
            ASSERT_GE(opened, 0) << "the step opened the store";
            const std::string &shop = screen_at(game, opened);
            EXPECT_NE(shop.find("Store Inventory"), std::string::npos);
            EXPECT_NE(shop.find(" a) "), std::string::npos);
            EXPECT_NE(shop.find(gold_line(gold_at_start)), std::string::npos) << shop;
            EXPECT_NE(shop.find("Press '?' for help."), std::string::npos);

            // The purchase: the quantity, the price, and what was bought.
            const int asked = screen_with(game, "Buy how many", opened);
            ASSERT_GE(asked, 0);
            const int priced = screen_with(game, "? [ESC, any other key to accept]", asked);
            ASSERT_GE(priced, 0);
            long price = 0;
            const std::string &offer = screen_at(game, priced);
            ASSERT_EQ(std::sscanf(offer.c_str() + offer.find("Price: "), "Price: %ld", &price), 1);
            EXPECT_GT(price, 0);
            const int bought = screen_with(game, "You bought ", priced);
            ASSERT_GE(bought, 0);
            EXPECT_NE(screen_at(game, bought).find(gold_line(gold_at_start - price)), std::string::npos)
                << screen_at(game, bought);

            // The sale: the gold line grows by the price the message names.
            const int selling = screen_with(game, "Sell which item?", bought);
            ASSERT_GE(selling, 0);
            const int sold_at = screen_with(game, "You sold ", selling);
            ASSERT_GE(sold_at, 0);
            const std::string &sold = screen_at(game, sold_at);
            long paid = 0;
            const std::size_t for_at = sold.find(" for ", sold.find("You sold "));
            ASSERT_NE(for_at, std::string::npos);
            ASSERT_EQ(std::sscanf(sold.c_str() + for_at, " for %ld gold.", &paid), 1);
            EXPECT_GT(paid, 0);
            EXPECT_LT(paid, price) << "the store buys for less than it sells";
            EXPECT_NE(sold.find(gold_line(gold_at_start - price + paid)), std::string::npos) << sold;
            EXPECT_EQ(p_ptr->gold, gold_at_start - price + paid);

            // Out of the store the map and the sidebar's gold are back.
            const int left = screen_with(game, "Town", sold_at);
            ASSERT_GE(left, 0);
            EXPECT_EQ(sidebar_number(screen_at(game, left), "AU"), p_ptr->gold);
        });
    }
}

TEST(TownGames, TheHomeKeepsWhatIsDropped)
{
    // Two of the pack's third stack (the torches) dropped, one taken back; out, and in
    // again by the store key on the entrance.
    twice_alike({.seed = 5}, [](whole_game &game) {
        visit(game, STORE_IDX_HOME,
              "dc2\r"
              "p\r"
              "\x1b"
              "_");
        ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;

        const int opened = screen_with(game, "Your Home");
        ASSERT_GE(opened, 0);
        EXPECT_EQ(screen_at(game, opened).find("Price"), std::string::npos);
        EXPECT_EQ(screen_at(game, opened).find(" a) "), std::string::npos) << "empty";
        const int dropped = screen_with(game, "You drop 2 Wooden Torches (5000 turns) (c).", opened);
        ASSERT_GE(dropped, 0);
        EXPECT_NE(screen_at(game, dropped).find(" a) 2 Wooden Torches"), std::string::npos)
            << screen_at(game, dropped);
        const int asked = screen_with(game, "Take how many (you have 3)? (max 2)", dropped);
        ASSERT_GE(asked, 0);
        // The message names the pack's stack the torch joined.
        const int taken = screen_with(game, "You have 4 Wooden Torches (5000 turns) (c).", asked);
        ASSERT_GE(taken, 0);
        EXPECT_NE(screen_at(game, taken).find(" a) a Wooden Torch"), std::string::npos)
            << screen_at(game, taken);

        // Back on the map, then in again: the torch left is still there.
        const int outside = screen_with(game, "Town", taken);
        ASSERT_GE(outside, 0);
        const int again = screen_with(game, "Your Home", outside);
        ASSERT_GE(again, 0);
        EXPECT_NE(screen_at(game, again).find(" a) a Wooden Torch"), std::string::npos);
        EXPECT_EQ(store[STORE_IDX_HOME].stock_num, 1);
        EXPECT_EQ(store[STORE_IDX_HOME].stock[0].number, 1);
    });
}

TEST(TownGames, PackCommandsInAStoreSayWhatTheyDid)
{
    // The shield taken off and worn again without leaving the store: each says so, and
    // the message stays up until the next key.
    twice_alike({.seed = 5}, [](whole_game &game) {
        // The shield comes off into the pack's fourth slot, 'd'.
        visit(game, STORE_IDX_GENERAL, "tiwd");
        ASSERT_EQ(game.play(), whole_game::GAME_ENDED) << game.quit_text;
        const int off = screen_with(game, "You were wearing a Wicker Shield [2,+0] (d).");
        ASSERT_GE(off, 0) << "the take-off message is shown";
        EXPECT_NE(screen_at(game, off).find("Store Inventory"), std::string::npos);
        const int on = screen_with(game, "You are wearing a Wicker Shield [2,+0] (i).", off);
        ASSERT_GE(on, 0) << "and the wield's";
        EXPECT_NE(screen_at(game, on).find("Store Inventory"), std::string::npos);
        EXPECT_EQ(inventory[INVEN_ARM].tval, TV_SHIELD);
    });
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
    EXPECT_NE(screen_at(game, poor).find(gold_line(0)), std::string::npos);
    const int unwanted = screen_with(game, "You have nothing that I want.", poor);
    ASSERT_GE(unwanted, 0);
    const int examined = screen_with(game, "[Press any key to continue]", unwanted);
    ASSERT_GE(examined, 0);
    EXPECT_EQ(screen_at(game, examined).find("Store Inventory"), std::string::npos);
    EXPECT_GE(screen_with(game, "Store Inventory", examined), 0) << "the stock is back after the key";
    EXPECT_EQ(p_ptr->gold, 0);
}

} // namespace
