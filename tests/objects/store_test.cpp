// The stores' stock: prices, what each store takes, stacking and order, the staples and
// the upkeep of the stock.
#include "objects/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/obj_make.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "player/player_info.h"
#include "support/fatal_hooks.h"
#include "support/store_world.h"

namespace {

using Store = StoreWorld;

// Objects from stock_object or make go through pricing, acceptance, stocking and upkeep, and the
// results are read from the return values and from the global store array. The tests set up their
// conditions by writing straight into shared tables such as kinds, egos and b_info, so an object's
// worth often depends on a cost set just before. store_carry and home_carry return the slot used,
// or -1 when the object is refused. Where chance plays a part, the tests either fix the seed or
// check bounds that hold for each draw.
TEST_F(Store, PricesFollowValueCharismaAndTheStore)
{
    // The price covers the whole quantity: 143 x 3 = 429. The purse limits each object and not the
    // sum, so two at 40 bring 80. A quarter of 1 gold would round to nothing, yet each object
    // still brings 1, while a worthless one stays at 0. Three times 2000000000 does not fit an
    // s32b and stops at INT32_MAX.
    struct price_case {
        const char *what;
        int charisma;
        int st;
        bool selling;
        s32b cost;
        int quantity;
        s32b max_cost;
        s32b price;
    } cases[] = {
        {"fair charisma buys at the value", 24, 1, false, 100, 1, 5000, 100},
        {"fair charisma sells at the value", 24, 1, true, 100, 1, 5000, 100},
        {"great charisma still buys at the value", 37, 1, false, 100, 1, 5000, 100},
        {"great charisma still sells at the value", 37, 1, true, 100, 1, 5000, 100},
        {"poor charisma pays 143%", 0, 1, false, 100, 1, 5000, 143},
        {"poor charisma is paid 57%", 0, 1, true, 100, 1, 5000, 57},
        {"a purchase of three", 0, 1, false, 100, 3, 5000, 429},
        {"the black market asks three times", 24, STORE_IDX_BLACK_MARKET, false, 100, 1, 5000, 300},
        {"the black market pays a quarter", 24, STORE_IDX_BLACK_MARKET, true, 100, 1, 5000, 25},
        {"a sale within the purse per object", 24, 1, true, 100, 2, 40, 80},
        {"at least one gold per object", 24, STORE_IDX_BLACK_MARKET, true, 1, 3, 5000, 3},
        {"nothing for the worthless", 24, 1, false, 0, 1, 5000, 0},
        {"a fortune never wraps", 24, STORE_IDX_BLACK_MARKET, false, 2000000000, 1, 5000, INT32_MAX},
    };
    for (const price_case &c : cases) {
        kinds[K_POTION].cost = c.cost;
        p_ptr->state.stat_ind[A_CHR] = static_cast<s16b>(c.charisma);
        // price_item has no store parameter; it goes by store_current, so this must be set before
        // the call.
        store_current = c.st;
        // Owners lie in b_info in blocks of b_max for each store, so the purse must be written to
        // the entry of the store's present owner.
        b_info[c.st * z_info->b_max + store[c.st].owner].max_cost = c.max_cost;
        object_type o = stock_object(K_POTION);
        EXPECT_EQ(price_item(&o, c.selling, c.quantity), c.price) << c.what;
    }
}

TEST_F(Store, DevicesArePricedByTheWholeStack)
{
    object_type wands = stock_object(K_WAND);
    wands.number = 2;
    wands.pval = 20;
    // 200 each, and the twenty charges add 200 x 20 / 20, priced once for the stack.
    EXPECT_EQ(price_item(&wands, false, 2), 600);
    // One wand costs half of the stack's 600. Pricing it alone with all twenty charges would give
    // 200 + 200 = 400 instead.
    EXPECT_EQ(price_item(&wands, false, 1), 300);
}

TEST_F(Store, EachStoreTakesItsOwnClasses)
{
    // The two blessed spears carry the same flag and differ in what is known of them. The temple
    // takes only the one whose blessing is known.
    object_type blessed = stock_object(k_polearm);
    blessed.flags4 |= TR4_BLESSED;
    object_type blessed_unknown = make(k_polearm);
    blessed_unknown.flags4 |= TR4_BLESSED;
    const object_type plain_spear = stock_object(k_polearm);
    object_type food = stock_object(k_ration);
    object_type other_food = food;
    // Only the sval differs from the ration, which shows that the general store looks beyond the
    // class.
    other_food.sval = 34;
    // The cost belongs to the kind, so zeroing it makes this potion worthless while K_POTION keeps
    // its price for the row that is accepted.
    kinds[k_first_potion].cost = 0;
    const object_type worthless = stock_object(k_first_potion);

    struct take_case {
        const char *what;
        int st;
        object_type o;
        bool takes;
    } cases[] = {
        {"rations at the general store", 0, food, true},
        {"other food not", 0, other_food, false},
        {"spikes at the general store", 0, stock_object(k_spike), true},
        {"boots at the armoury", 1, stock_object(k_boots), true},
        {"cloaks not at the armoury", 1, stock_object(k_cloak), false},
        {"spears at the weaponsmith", 2, plain_spear, true},
        {"a known blessed spear at the temple", 3, blessed, true},
        {"an unknown blessed spear not", 3, blessed_unknown, false},
        {"a plain spear not", 3, plain_spear, false},
        {"prayer books at the temple", 3, stock_object(k_prayer_book), true},
        {"magic books at the temple", 3, stock_object(k_magic_book), true},
        {"potions at the alchemist", 4, stock_object(K_POTION), true},
        {"worthless potions not", 4, worthless, false},
        {"wands at the magic shop", 5, stock_object(K_WAND), true},
        {"magic books at the magic shop", 5, stock_object(k_magic_book), true},
        {"prayer books not", 5, stock_object(k_prayer_book), false},
        {"anything worth gold at the black market", 6, stock_object(k_boots), true},
        {"the home takes even the worthless", STORE_IDX_HOME, worthless, true},
    };
    for (const take_case &c : cases)
        EXPECT_EQ(store_will_buy(c.st, &c.o), c.takes) << c.what;
}

TEST_F(Store, WandsOfDifferentChargesStackAndAddThem)
{
    object_type a = stock_object(K_WAND);
    object_type b = stock_object(K_WAND);
    a.pval = 3;
    b.pval = 7;
    EXPECT_EQ(store_carry(1, &a), 0);
    // Slot 0 again means that the second wand joined the first instead of taking a slot of its
    // own.
    EXPECT_EQ(store_carry(1, &b), 0);
    EXPECT_EQ(store[1].stock_num, 1);
    EXPECT_EQ(store[1].stock[0].number, 2);
    EXPECT_EQ(store[1].stock[0].pval, 10);
}

TEST_F(Store, StockIsOrderedByClassSubclassAndValue)
{
    object_type cheap = stock_object(K_SWORD);
    object_type dear = stock_object(K_SWORD);
    dear.to_hit = 5;
    object_type potion = stock_object(K_POTION);
    object_type dagger = stock_object(K_DAGGER);
    object_type arrows = stock_object(K_ARROW);
    // The objects go in out of order, so the order checked below has to come from store_carry
    // itself.
    for (object_type *o : {&cheap, &potion, &arrows, &dear, &dagger})
        ASSERT_GE(store_carry(2, o), 0);
    const int order[] = {K_POTION, K_DAGGER, K_SWORD, K_SWORD, K_ARROW};
    ASSERT_EQ(store[2].stock_num, 5);
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(store[2].stock[i].k_idx, order[i]) << i;
    EXPECT_EQ(store[2].stock[2].to_hit, 5); // the dearer sword first
    EXPECT_EQ(store[2].stock[0].inscription, 0u);

    // The potion already in stock is not affected. The new one is refused even though a stack of
    // its kind is there to join.
    kinds[K_POTION].cost = 0;
    object_type worthless = stock_object(K_POTION);
    EXPECT_EQ(store_carry(2, &worthless), -1);
}

TEST_F(Store, TheHomeStacksByPackRulesAndHoldsTwentyFourStacks)
{
    // Unknown swords stay apart in the home as in the pack; a store would stack them.
    object_type a = make(K_SWORD);
    object_type b = make(K_SWORD);
    // The store's own rule would merge these two swords, so the separate slots below show that
    // home_carry uses a different one.
    EXPECT_TRUE(store_object_similar(&a, &b));
    EXPECT_EQ(home_carry(&a), 0);
    EXPECT_EQ(home_carry(&b), 1);
    object_type potion = make(K_POTION);
    EXPECT_EQ(home_carry(&potion), 0); // a higher class first
    // The same record is carried a second time and counts as another potion: it merges, and the
    // stack grows to 2.
    EXPECT_EQ(home_carry(&potion), 0);
    EXPECT_EQ(store[STORE_IDX_HOME].stock[0].number, 2);

    // Each sword gets a different to_dam, 1, 2, 3 and so on, so none of them merge and each pass
    // adds one stack until the home is full.
    for (int i = 0; store[STORE_IDX_HOME].stock_num < STORE_STOCK_SIZE; i++) {
        object_type o = stock_object(K_SWORD);
        o.to_dam = static_cast<s16b>(i + 1);
        ASSERT_GE(home_carry(&o), 0);
    }
    object_type extra = stock_object(K_DAGGER);
    // The check and the carrying must agree: a full home has no room for a new stack, but it can
    // still take an object that merges.
    EXPECT_FALSE(store_check_num(STORE_IDX_HOME, &extra));
    EXPECT_EQ(home_carry(&extra), -1);
    EXPECT_TRUE(store_check_num(STORE_IDX_HOME, &potion)); // it joins its stack
    EXPECT_EQ(home_carry(&potion), 0);
}

TEST_F(Store, StoreLightsComeFuelled)
{
    const int torch = store_create_item(0, TV_LIGHT, 0);
    const int lantern = store_create_item(0, TV_LIGHT, 1);
    ASSERT_GE(torch, 0);
    ASSERT_GE(lantern, 0);
    // The slots returned above may be out of date, since adding a second object can shift the
    // first. The lights are therefore looked up again by class and sval.
    EXPECT_EQ(store[0].stock[store_find(0, TV_LIGHT, 0)].timeout, 5000);
    EXPECT_EQ(store[0].stock[store_find(0, TV_LIGHT, 1)].timeout, 7500);
    // No light of sval 9 exists in this world, so nothing is stocked and the caller gets -1 along
    // with the message.
    EXPECT_EQ(store_create_item(0, TV_LIGHT, 9), -1);
    EXPECT_EQ(message(), "No object in store_create_item().");
}

TEST_F(Store, TheStaplesRefillTheGeneralStore)
{
    Rand_value = 7;
    store_maint(STORE_IDX_GENERAL);
    ASSERT_EQ(store[0].stock_num, 12);
    // Ammunition is always brought up to a full 99, unlike the digger below, which comes singly.
    for (int tval : {TV_SHOT, TV_ARROW, TV_BOLT})
        EXPECT_EQ(store[0].stock[store_find(0, tval, 1)].number, 99) << tval;
    EXPECT_EQ(store[0].stock[store_find(0, TV_DIGGER, 4)].number, 1);

    // Bought down, the staples come back; nothing is lost to upkeep.
    for (int slot = 0; slot < 12; slot++)
        store[0].stock[slot].number = 1;
    store_maint(STORE_IDX_GENERAL);
    EXPECT_EQ(store[0].stock_num, 12);
    EXPECT_EQ(store[0].stock[store_find(0, TV_ARROW, 1)].number, 99);
    EXPECT_GT(store[0].stock[store_find(0, TV_FOOD, 35)].number, 1);
}

TEST_F(Store, TheBlackMarketSellsNothingStockedElsewhere)
{
    object_type elsewhere = stock_object(K_POTION);
    // A potion in store 4 is what bars a plain potion of the same kind from the black market. The
    // ego and the one with a bonus to hit pass in spite of it.
    ASSERT_GE(store_carry(4, &elsewhere), 0);
    object_type ego = stock_object(K_POTION);
    egos[1].cost = 100;
    ego.name2 = 1;
    object_type sharp = stock_object(K_POTION);
    sharp.to_hit = 2;
    object_type plain = stock_object(K_POTION);
    object_type only_here = stock_object(K_WAND);
    // No other store stocks this kind, so the refusal below comes from its low value of 9 alone.
    kinds[k_first_potion].cost = 9;
    object_type cheap = stock_object(k_first_potion);

    EXPECT_TRUE(black_market_ok(&ego));
    EXPECT_TRUE(black_market_ok(&sharp));
    EXPECT_FALSE(black_market_ok(&plain));
    EXPECT_TRUE(black_market_ok(&only_here));
    EXPECT_FALSE(black_market_ok(&cheap));

    // Upkeep takes the plain potion away and keeps the others; with nothing to draw from
    // the restock fails.
    for (const object_type *o : {&plain, &ego, &only_here}) {
        // store_carry takes a pointer to a record it may change, so the loop hands it a copy and
        // leaves the originals alone.
        object_type copy = *o;
        ASSERT_GE(store_carry(STORE_IDX_BLACK_MARKET, &copy), 0);
    }
    ASSERT_EQ(store[STORE_IDX_BLACK_MARKET].stock_num, 3);
    init_obj_alloc();
    // The failed draw ends the restocking and makes store_maint return false, but the removal
    // before it has already taken effect.
    EXPECT_FALSE(store_maint(STORE_IDX_BLACK_MARKET));
    EXPECT_EQ(message(), "Invalid object index in store_create_random()!");
    const store_type &bm = store[STORE_IDX_BLACK_MARKET];
    ASSERT_EQ(bm.stock_num, 2);
    // A set leaves the slot order out of the comparison. The ego potion is entered as -1, because
    // by kind alone it could not be told from the plain potion that had to go.
    std::set<int> kept;
    for (int i = 0; i < bm.stock_num; i++)
        kept.insert(bm.stock[i].name2 ? -1 : bm.stock[i].k_idx);
    EXPECT_EQ(kept, (std::set<int>{-1, K_WAND}));
}

TEST_F(Store, MaintenanceOfANearlyFullStoreSucceeds)
{
    stock_table_with_potions(4);
    for (u32b seed = 1; seed <= 20; seed++) {
        Rand_value = seed;
        store[4].stock_num = 0;
        for (int i = 0; i < STORE_STOCK_SIZE - 1; i++) {
            // Each potion is of a different kind, so none merge and exactly one slot is left free
            // when the upkeep starts.
            object_type o = stock_object(k_first_potion + i);
            ASSERT_GE(store_carry(4, &o), 0);
        }
        // The upkeep makes new objects, and making objects for a store must not change the level's
        // rating. The value 17 only has to come back unaltered.
        const s16b before = rating = 17;
        EXPECT_TRUE(store_maint(4)) << "seed " << seed;
        EXPECT_EQ(rating, before);
        EXPECT_GE(store[4].stock_num, 12);
        EXPECT_LE(store[4].stock_num, STORE_STOCK_SIZE);
    }
}

TEST_F(Store, ANewGameStocksEveryStoreButTheHome)
{
    // Only stores 1 and 4 get a table of potions here, and only they and the general store have
    // their stock counted below.
    stock_table_with_potions(1);
    stock_table_with_potions(4);
    init_obj_alloc();
    Rand_value = 99;
    store_init();
    EXPECT_EQ(store[0].stock_num, 12);
    EXPECT_GE(store[1].stock_num, 12);
    EXPECT_GE(store[4].stock_num, 12);
    EXPECT_EQ(store[STORE_IDX_HOME].stock_num, 0);
    for (int st = 0; st < MAX_STORES; st++) {
        // The owner is used as an index into the store's block of b_max owners, so it has to stay
        // below that number.
        EXPECT_LT(store[st].owner, z_info->b_max);
        for (int i = 0; i < store[st].stock_num; i++) {
            EXPECT_TRUE(store[st].stock[i].ident & IDENT_STORE);
            EXPECT_EQ(store[st].stock[i].origin, ORIGIN_STORE);
        }
    }
}

TEST_F(Store, MassProductionByClassAndValue)
{
    // Every number a draw may give lies from lo to hi on the step, and the draws reach
    // above the middle of that range. The sword kind stands in for each class, unknown so
    // that its value is the kind's cost.
    struct mass_case {
        const char *what;
        int tval;
        s32b value;
        int lo, hi, step;
        // Rows that leave this out are for ordinary objects; the ego sword sets it to 1 and must
        // come alone, although its value of 10 is cheap.
        byte ego = 0;
    } cases[] = {
        {"cheap spikes by twenties", TV_SPIKE, 5, 20, 60, 20},
        {"arrows by tens", TV_ARROW, 50, 10, 40, 10},
        {"bolts by fives", TV_BOLT, 500, 5, 20, 5},
        {"dear shots alone", TV_SHOT, 501, 1, 1, 1},
        {"cheap bows in two rolls", TV_BOW, 10, 1, 25, 1},
        {"swords in one roll", TV_SWORD, 100, 1, 13, 1},
        {"dear diggers alone", TV_DIGGER, 101, 1, 1, 1},
        {"an ego sword alone", TV_SWORD, 10, 1, 1, 1, 1},
        {"cheap boots in two rolls", TV_BOOTS, 10, 1, 25, 1},
        {"hard armour in two rolls", TV_HARD_ARMOR, 10, 1, 25, 1},
        {"dragon armour alone", TV_DRAGON_ARMOR, 10, 1, 1, 1},
        {"cheap lights in two rolls", TV_LIGHT, 5, 1, 25, 1},
        {"flasks in one roll", TV_FLASK, 20, 1, 13, 1},
        {"dear food alone", TV_FOOD, 21, 1, 1, 1},
        {"cheap scrolls", TV_SCROLL, 60, 1, 17, 1},
        {"potions in the small roll", TV_POTION, 240, 1, 5, 1},
        {"dear potions alone", TV_POTION, 241, 1, 1, 1},
        {"cheap magic books", TV_BOOK, 50, 1, 7, 1},
        {"prayer books in the small roll", TV_PRAYER_BOOK, 500, 1, 3, 1},
        {"rings alone", TV_RING, 1, 1, 1, 1},
    };
    // With Rand_quick off and the state seeded, all the draws below form one sequence that repeats
    // on each run.
    Rand_quick = false;
    Rand_state_init(7);
    for (const mass_case &c : cases) {
        SCOPED_TRACE(c.what);
        // The kind has to be changed before make is called, since the object is built from it.
        kinds[K_SWORD].tval = static_cast<byte>(c.tval);
        kinds[K_SWORD].cost = c.value;
        object_type o = make(K_SWORD);
        o.name2 = c.ego;
        // The number drawn depends on the value, and some rows sit right on a limit, such as
        // potions at 240 and 241. If the object were worth anything else, the row would test the
        // wrong bracket.
        ASSERT_EQ(object_value(&o, 1), c.value);
        int highest = 0;
        for (int draw = 0; draw < 300; draw++) {
            // Each call sets the number afresh and does not add to the last one, so one object
            // serves for all 300 draws.
            mass_produce(&o);
            ASSERT_GE(o.number, c.lo);
            ASSERT_LE(o.number, c.hi);
            // For spikes from 20 by twenties, 40 passes because (40 - 20) % 20 is 0, while 30
            // would fail.
            ASSERT_EQ((o.number - c.lo) % c.step, 0) << o.number;
            highest = std::max<int>(highest, o.number);
        }
        // Doubling avoids a fractional middle: for 1 to 13 the highest draw must be at least 8, as
        // 16 > 14. A range of one number is left out, since 2 > 2 could never hold.
        if (c.hi > c.lo) {
            EXPECT_GT(2 * highest, c.lo + c.hi);
        }
    }
}

TEST_F(Store, SellOffAndOwnersAndEmptyTables)
{
    // An empty table gives no kind rather than reading past it.
    EXPECT_EQ(store_get_choice(2), 0);
    // The failed check arrives as an exception, so the test can expect it and carry on.
    EXPECT_THROW(mass_roll(3, 1), check_failed_error);

    for (int i = 0; i < 50; i++) {
        // The owner is read anew in each round, because a shuffle must give someone other than the
        // present owner and not merely a random one.
        const byte owner = store[3].owner;
        store_shuffle(3);
        EXPECT_NE(store[3].owner, owner);
    }
    const byte home_owner = store[STORE_IDX_HOME].owner;
    store_shuffle(STORE_IDX_HOME);
    EXPECT_EQ(store[STORE_IDX_HOME].owner, home_owner);

    // Selling off keeps a device stack's charges in proportion.
    Rand_value = 3;
    for (int i = 0; i < 40; i++) {
        // Each round starts from an empty store, so the wands are its only stack and the one that
        // gets sold off.
        store[5].stock_num = 0;
        object_type wands = stock_object(K_WAND);
        wands.number = 4;
        wands.pval = 40;
        store_carry(5, &wands);
        store_delete_item(5);
        // Slot 0 is looked at even when the stock is empty. If some wands remain, each keeps 40 /
        // 4 = 10 charges, so two hold 20; if all are gone, the slot must have been wiped.
        const object_type &left = store[5].stock[0];
        if (store[5].stock_num)
            EXPECT_EQ(left.pval, left.number * 10);
        else
            EXPECT_EQ(left.k_idx, 0);
    }
}

} // namespace
