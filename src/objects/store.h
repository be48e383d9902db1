// The town's stores: their stock, the kind tables they draw new stock from, their prices
// and the upkeep that turns the stock over.
#pragma once

#include "core/types.h"
#include "objects/store_owner.h"

struct object_type;

// Special stores; stores 1-5 draw their stock from the store stock file's tables.
inline constexpr int STORE_IDX_GENERAL = 0;
inline constexpr int STORE_IDX_BLACK_MARKET = 6;
inline constexpr int STORE_IDX_HOME = 7;

// The stacks every store can hold.
inline constexpr int STORE_STOCK_SIZE = 24;

struct store_type {
    byte owner;     // index of the current owner among the store's owners
    byte stock_num; // stacks in stock
    s16b stock_size;
    object_type *stock; // stock_size records; those from stock_num on are wiped
    s16b table_num;     // kind indices in table
    s16b table_size;    // kind indices the store stock file announced
    s16b *table;        // kind indices to draw from, one per unit of each kind's weight
};

// The eight stores, the home last; null until the store stock file is read.
extern store_type *store;
// The store being visited; prices are asked of it.
extern s32b store_current;

// Makes the eight stores: every field zero but an empty stock of STORE_STOCK_SIZE stacks.
// Stores made before are released first.
void stores_make();
// Releases the stores, their stock and their tables.
void stores_free();

// The current owner of the store.
const owner_type *store_owner(int st);

// The price in gold of quantity objects like o in store_current: what the player pays
// when buying, or is paid when selling. At least one gold per object.
s32b price_item(const object_type *o, bool selling, int quantity);
// Whether the store takes the object from the player: its class (store_buys_class) and,
// but in the home, a value.
bool store_will_buy(int st, const object_type *o);
bool store_buys_class(int st, const object_type *o);

// The sum of count draws Rand_div(max); max must be above 1.
int mass_roll(int count, int max);
// Sets the number of a new store object by its class and value.
void mass_produce(object_type *o);
// Whether b can join the store stack a; store_object_absorb merges it.
bool store_object_similar(const object_type *a, const object_type *b);
void store_object_absorb(object_type *a, const object_type *b);
// Whether the store has room for the object, as a new stack or in an existing one.
bool store_check_num(int st, const object_type *o);
// Puts the object into the stock of a store in its place; the slot, or -1 when refused.
int store_carry(int st, object_type *o);
// Puts the object into the home in its place; the slot, or -1 when the home is full.
int home_carry(object_type *o);
// The stack's number changes by change, kept within 0-255.
void store_item_increase(int st, int slot, int change);
// Removes the stack if it is empty, closing the gap.
void store_item_optimize(int st, int slot);
// Sells off part or all of a random stack.
void store_delete_item(int st);
// The first stack of the kind, or -1.
int store_find(int st, int tval, int sval);

// Whether the black market may keep the object: an ego item or high bonuses, or a kind
// worth something that no other store stocks.
bool black_market_ok(const object_type *o);
// A random kind of the store's table; 0 when the table is empty.
int store_get_choice(int st);
// Makes one random object for the store; false after six failed tries.
bool store_create_random(int st);
// Makes a plain object of the kind for the store; its slot, or -1.
int store_create_item(int st, int tval, int sval);
// Stocks the general store's staples, refreshing their numbers.
void store_create_staples();
// Turns the store's stock over; false when restocking failed.
bool store_maint(int st);
// Gives every store an owner and, but for the home, a new stock.
void store_init();
// The store gets a different owner, when it has more than one.
void store_shuffle(int st);
