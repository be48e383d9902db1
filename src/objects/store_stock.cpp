// A store's stock: how many of a new object it makes, how its stacks merge and are
// ordered, and how stacks are added, sold off and removed.
#include <algorithm>

#include "core/check.h"
#include "core/rand.h"
#include "objects/knowledge.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/stack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "player/player_info.h"

// Adds up count draws of 0 to max - 1, so mass_roll(3, 5) gives 0 to 12, with middling sums the
// likeliest.
int mass_roll(int count, int max)
{
    CRV_CHECK(max > 1);
    int total = 0;
    for (int i = 0; i < count; i++)
        total += static_cast<int>(Rand_div(static_cast<u32b>(max)));
    return total;
}

// Sets the pile size from the value of one piece. The limits overlap, so cheap goods get both
// rolls: a potion worth 60 comes as 1 + (0 to 12) + (0 to 4), one worth 100 as 1 to 5, and one
// worth 300 alone.
void mass_produce(object_type *o)
{
    const s32b value = object_value(o, 1);
    const int tval = o->tval;
    int n = 1;
    if (tval == TV_SPIKE || tval_is_ammo(tval)) {
        // Ammunition comes in round lots: 20, 40 or 60 up to value 5, then 10 to 40 in tens, then
        // 5 to 20 in fives. Above 500 a single piece is made.
        if (value <= 5)
            n = 20 + 20 * static_cast<int>(Rand_div(3));
        else if (value <= 50)
            n = 10 + 10 * static_cast<int>(Rand_div(4));
        else if (value <= 500)
            n = 5 + 5 * static_cast<int>(Rand_div(4));
    } else if (tval_is_launcher_or_melee(tval) || (tval_is_armour(tval) && tval != TV_DRAGON_ARMOR)) {
        // Ego items and dragon armour come one at a time.
        if (!o->name2) {
            if (value <= 10) n = 1 + mass_roll(3, 5);
            if (value <= 100) n += mass_roll(3, 5);
        }
    } else if (tval == TV_LIGHT || tval == TV_FLASK || tval == TV_FOOD) {
        if (value <= 5) n = 1 + mass_roll(3, 5);
        if (value <= 20) n += mass_roll(3, 5);
    } else if (tval == TV_SCROLL || tval == TV_POTION) {
        if (value <= 60) n = 1 + mass_roll(3, 5);
        if (value <= 240) n += mass_roll(1, 5);
    } else if (tval == TV_BOOK || tval == TV_PRAYER_BOOK) {
        if (value <= 50) n = 1 + mass_roll(2, 3);
        if (value <= 500) n += mass_roll(1, 3);
    }
    o->number = static_cast<byte>(n);
    // A rod stack's pval is the sum over its rods, as store_object_absorb also keeps it: three
    // rods of a kind with pval 10 hold 30.
    if (o->tval == TV_ROD) o->pval = static_cast<s16b>(k_info[o->k_idx].pval * n);
}

static bool is_device(int tval)
{
    return tval == TV_WAND || tval == TV_STAFF || tval == TV_ROD;
}

// Whether b may be merged into a. The pval of devices is left out because store_object_absorb adds
// it up; for other goods it must match.
bool store_object_similar(const object_type *a, const object_type *b)
{
    if (a == b) return false;
    if (a->k_idx != b->k_idx) return false;
    if (!is_device(a->tval) && a->pval != b->pval) return false;
    if (a->to_hit != b->to_hit || a->to_dam != b->to_dam || a->to_ac != b->to_ac) return false;
    if (a->name1 != b->name1 || a->name2 != b->name2) return false;
    // Lights may merge with equal timeouts. Anything else must have none running, so a charging
    // rod stays a stack of its own.
    if (a->tval == TV_LIGHT) {
        if (a->timeout != b->timeout) return false;
    } else if (a->timeout || b->timeout) {
        return false;
    }
    if (a->ac != b->ac || a->dice_num != b->dice_num || a->dice_sides != b->dice_sides) return false;
    if (a->tval == TV_CHEST) return false;
    return a->flags1 == b->flags1 && a->flags2 == b->flags2 && a->flags3 == b->flags3 &&
           a->flags4 == b->flags4;
}

// Merges b into a; the caller must have found them similar first. The object b is left as it was,
// so disposing of it is the caller's business.
void store_object_absorb(object_type *a, const object_type *b)
{
    const int total = a->number + b->number;
    a->number = static_cast<byte>(std::min(total, MAX_STACK_SIZE));
    if (a->tval == TV_ROD) {
        a->pval = static_cast<s16b>(a->pval + b->pval);
        a->timeout = static_cast<s16b>(a->timeout + b->timeout);
    } else if (a->tval == TV_WAND || a->tval == TV_STAFF) {
        a->pval = static_cast<s16b>(a->pval + b->pval);
    }
    object_merge_origin(a, b);
}

// True if o would find a place, by merging or in a free slot. The similarity tests must stay the
// same as those of home_carry and store_carry, or an object accepted here could be turned away
// there.
bool store_check_num(int st, const object_type *o)
{
    const store_type &s = store[st];
    if (s.stock_num < s.stock_size) return true;
    for (int i = 0; i < s.stock_num; i++) {
        const object_type *j = &s.stock[i];
        if (st == STORE_IDX_HOME ? object_similar(j, o) : store_object_similar(j, o)) return true;
    }
    return false;
}

// Opens slot at for a new stack, moving the later ones down, and fills it.
static int insert_stack(store_type &s, int at, const object_type *o)
{
    // Copies from the end backwards so that no stack is overwritten before it has moved. The
    // caller must have checked that a slot is free.
    for (int k = s.stock_num; k > at; k--)
        s.stock[k] = s.stock[k - 1];
    s.stock_num++;
    s.stock[at] = *o;
    return at;
}

// Whether the new object o goes before the stack j: higher class first, within a class
// lower subclass first, within a kind the dearer first.
static bool store_precedes(const object_type *o, s32b value, const object_type *j)
{
    if (o->tval != j->tval) return o->tval > j->tval;
    if (o->sval != j->sval) return o->sval < j->sval;
    // Equal values give false, so a newcomer goes behind the stacks it ties with.
    return value > object_value(j, 1);
}

// Returns the slot the object ended in, or -1 if it is worthless or there is no room. The caller's
// object is itself changed: its inscription and pseudo are cleared before it is stored.
int store_carry(int st, object_type *o)
{
    const s32b value = object_value(o, 1);
    if (value <= 0) return -1;
    o->inscription = 0;
    o->pseudo = 0;

    store_type &s = store[st];
    for (int slot = 0; slot < s.stock_num; slot++) {
        if (store_object_similar(&s.stock[slot], o)) {
            store_object_absorb(&s.stock[slot], o);
            return slot;
        }
    }
    if (s.stock_num >= s.stock_size) return -1;

    // The stock is kept in order by insertion alone: the new stack goes before the first one it
    // precedes, or at the end.
    int at = 0;
    while (at < s.stock_num && !store_precedes(o, value, &s.stock[at]))
        at++;
    return insert_stack(s, at, o);
}

// Whether the new object o goes before the home's stack j: the class's own books first,
// then higher classes, aware kinds before unaware ones and by subclass, known objects
// before unknown ones and the dearer first.
static bool home_precedes(const object_type *o, s32b value, const object_type *j)
{
    // Without a class there are no favoured books, and the rule for them is skipped.
    const int books = cp_ptr ? cp_ptr->book_tval : 0;
    if (books && (o->tval == books) != (j->tval == books)) return o->tval == books;
    if (o->tval != j->tval) return o->tval > j->tval;
    const bool o_aware = k_info[o->k_idx].aware;
    const bool j_aware = k_info[j->k_idx].aware;
    if (o_aware != j_aware) return o_aware;
    // Two unaware kinds of one class are not sorted by subclass; the newcomer simply goes behind.
    if (!o_aware) return false;
    if (o->sval != j->sval) return o->sval < j->sval;
    const bool o_known = object_is_known(o);
    const bool j_known = object_is_known(j);
    if (o_known != j_known) return o_known;
    if (!o_known) return false;
    return value > object_value(j, 1);
}

// Like store_carry, but worthless objects are kept, nothing is cleared on the object, and merging
// follows the pack's own rules. Returns -1 if the home is full.
int home_carry(object_type *o)
{
    store_type &s = store[STORE_IDX_HOME];
    for (int slot = 0; slot < s.stock_num; slot++) {
        if (object_similar(&s.stock[slot], o)) {
            object_absorb(&s.stock[slot], o);
            return slot;
        }
    }
    if (s.stock_num >= s.stock_size) return -1;

    const s32b value = object_value(o, 1);
    int at = 0;
    while (at < s.stock_num && !home_precedes(o, value, &s.stock[at]))
        at++;
    return insert_stack(s, at, o);
}

// Changes only the count, held within a byte's 0 to 255. An emptied stack stays in its slot until
// store_item_optimize removes it.
void store_item_increase(int st, int slot, int change)
{
    object_type *o = &store[st].stock[slot];
    o->number = static_cast<byte>(std::clamp(o->number + change, 0, 255));
}

// Does nothing unless the slot holds an object whose count is 0. Once it closes the gap, the later
// slots have moved down by one, so a pointer to this slot now sees the next stack.
void store_item_optimize(int st, int slot)
{
    store_type &s = store[st];
    const object_type *o = &s.stock[slot];
    if (!o->k_idx || o->number) return;
    s.stock_num--;
    for (int k = slot; k < s.stock_num; k++)
        s.stock[k] = s.stock[k + 1];
    object_wipe(&s.stock[s.stock_num]);
}

// Removes some or all of a random stack. A single piece goes whole; for more, the branches below
// choose how many.
void store_delete_item(int st)
{
    store_type &s = store[st];
    if (!s.stock_num) return;
    const int slot = static_cast<int>(Rand_div(s.stock_num));
    object_type *o = &s.stock[slot];
    int n = o->number;
    if (n > 1) {
        if (o->tval == TV_SPIKE || (o->tval >= TV_SHOT && o->tval <= TV_BOLT)) {
            // Half the time the whole stack goes. Otherwise the odd pieces over a multiple of five
            // do: 23 loses 3 and leaves 20. An even lot mostly goes whole, but one time in four a
            // multiple of five is drawn; it can exceed the stack, and store_item_increase then
            // stops at 0.
            if (Rand_div(100) >= 50) {
                if (n % 5)
                    n %= 5;
                else if (Rand_div(100) >= 75)
                    n = 5 * static_cast<int>(Rand_div(static_cast<u32b>(n))) + 5;
            }
        } else {
            // One piece half the time, half the stack rounded up a quarter of the time (7 loses
            // 4), and otherwise all of it.
            if (Rand_div(100) < 50)
                n = 1;
            else if (Rand_div(100) < 50)
                n = (n + 1) / 2;
        }
        // The charges leave in proportion: three of five wands holding 10 take 6 and leave 4. This
        // needs the old count, so it comes before the decrease.
        if (is_device(o->tval) && n < o->number)
            o->pval = static_cast<s16b>(o->pval - o->pval * n / o->number);
    }
    // Must come before the removal, which wipes the slot or fills it with the next stack.
    if (o->name1) history_lose_artifact(o->name1);
    store_item_increase(st, slot, -n);
    store_item_optimize(st, slot);
}

// Gives the first slot with this class and subclass, or -1 if there is none.
int store_find(int st, int tval, int sval)
{
    const store_type &s = store[st];
    for (int slot = 0; slot < s.stock_num; slot++)
        if (s.stock[slot].tval == tval && s.stock[slot].sval == sval) return slot;
    return -1;
}
