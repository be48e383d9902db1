// The store screen: the stock as a scrolling menu with weights and prices, the owner and
// the player's gold, the help line, and the trading dialogues.
#include "objects/store_ui.h"

#include <cstring>

#include "core/color.h"
#include "core/formatter.h"
#include "core/rand.h"
#include "core/strings.h"
#include "core/term.h"
#include "core/types.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "game/cmd_item.h"
#include "game/item_actions.h"
#include "game/spell_commands.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_info.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/stack.h"
#include "objects/store.h"
#include "objects/tval.h"
#include "player/history.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/update.h"
#include "ui/game_event.h"
#include "ui/char_screen.h"
#include "ui/inkey.h"
#include "ui/item_prompt.h"
#include "ui/knowledge.h"
#include "ui/menu.h"
#include "ui/message_browser.h"
#include "ui/message_line.h"
#include "ui/options_menu.h"
#include "ui/prompt.h"
#include "ui/screen_dump.h"
#include "ui/subwindows.h"
#include "ui/text_out.h"
#include "ui/visuals.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"
#include "world/view.h"

namespace {

// What the next redraw of the screen must do.
enum : u16b {
    STORE_FLAG_GOLD = 0x1,         // the gold line
    STORE_FLAG_FRAME = 0x2,        // the frame and the help or hint line
    STORE_FLAG_HELP = 0x4,         // the key help is shown
    STORE_FLAG_KEEP_MESSAGE = 0x8, // the top line survives the next menu event
};

// Places on the screen, recomputed from the terminal's size.
enum : int {
    STORE_SPOT_PRICE,
    STORE_SPOT_OWNER,
    STORE_SPOT_HEADER,
    STORE_SPOT_ITEMS_START,
    STORE_SPOT_ITEMS_END,
    STORE_SPOT_MORE,
    STORE_SPOT_HELP_CLEAR,
    STORE_SPOT_HELP_PROMPT,
    STORE_SPOT_GOLD,
    STORE_SPOT_WEIGHT,
    // Sizes scr_places_x and scr_places_y, so it has to stay last.
    STORE_SPOT_MAX,
};

// The shopkeepers' sounds and the message types that carry them.
constexpr u16b MSG_STORE_WORTHLESS = 17;
constexpr u16b MSG_STORE_BAD = 18;
constexpr u16b MSG_STORE_GOOD = 19;
constexpr u16b MSG_STORE_GREAT = 20;
constexpr u16b MSG_STORE_ACCEPT = 84;

// Keeps the low five bits, as a terminal does for Ctrl: 'D' (0x44) becomes 0x04. Being constexpr,
// it can serve in case labels and key tables.
constexpr char ctrl_key(char c)
{
    return static_cast<char>(c & 0x1F);
}

// The widest screen the layout uses.
constexpr int STORE_WIDTH_MAX = 104;

// Shared by the whole screen. Commands set bits, store_redraw clears the gold and frame bits once
// drawn, and the visit's loop clears the message bit. The help bit lasts until '?' is pressed
// again or a new visit starts.
u16b store_flags = 0;
// Filled by store_display_recalc, which must run before anything is drawn. A spot may have only a
// column or only a row; the other entry is then not set.
int scr_places_x[STORE_SPOT_MAX];
int scr_places_y[STORE_SPOT_MAX];
region items_region;

// Indexed by prt_welcome's level band, 0 to 9, so ten entries are needed. Band 0 is never printed.
// The first three greetings use only the owner's name, the later ones the player's as well.
constexpr const char *comment_welcome[] = {
    nullptr,
    "%s nods to you.",
    "%s says hello.",
    "%s: \"See anything you like, adventurer?\"",
    "%s: \"How may I help you, %s?\"",
    "%s: \"Welcome back, %s.\"",
    "%s: \"A pleasure to see you again, %s.\"",
    "%s: \"How may I be of assistance, good %s?\"",
    "%s: \"You do honour to my humble store, noble %s.\"",
    "%s: \"I and my family are entirely at your service, glorious %s.\"",
};

constexpr const char *comment_worthless[] = {
    "Arrgghh!",
    "You bastard!",
    "You hear someone sobbing...",
    "The shopkeeper howls in agony!",
    "The shopkeeper wails in anguish!",
    "The shopkeeper beats his head against the counter.",
};

constexpr const char *comment_bad[] = {
    "Damn!",
    "You fiend!",
    "The shopkeeper curses at you.",
    "The shopkeeper glares at you.",
};

constexpr const char *comment_accept[] = {
    "Okay.", "Fine.", "Accepted!", "Agreed!", "Done!", "Taken!",
};

constexpr const char *comment_good[] = {
    "Cool!",
    "You've made my day!",
    "The shopkeeper sniggers.",
    "The shopkeeper giggles.",
    "The shopkeeper laughs loudly.",
};

constexpr const char *comment_great[] = {
    "Yipee!",
    "I think I'll retire!",
    "The shopkeeper jumps for joy.",
    "The shopkeeper smiles gleefully.",
    "Wow.  I'm going to name my new villa in your honour.",
};

// The array's length is deduced, so a remark can be added to a list without touching a count. It
// needs a real array, not a pointer.
template <std::size_t N> const char *any_of(const char *const (&texts)[N])
{
    return texts[Rand_div(N)];
}

bool in_home()
{
    return store_current == STORE_IDX_HOME;
}

store_type &current_store()
{
    return store[store_current];
}

// Turns the terminal's size into positions. It depends on the help bit and on which store is open,
// so it must run again after either changes and before store_redraw. On an 80 by 24 screen prices
// start at column 66 and the -more- row is 21, or 18 with help shown.
void store_display_recalc()
{
    int wid = 0;
    int hgt = 0;
    Term_get_size(&wid, &hgt);
    if (wid > STORE_WIDTH_MAX) wid = STORE_WIDTH_MAX;
    text_out_wrap = wid - 2;

    scr_places_x[STORE_SPOT_PRICE] = wid - 14;
    scr_places_x[STORE_SPOT_OWNER] = wid - 2;
    scr_places_x[STORE_SPOT_GOLD] = wid - 26;
    // The home shows no prices, so its weights move right into the price column.
    scr_places_x[STORE_SPOT_WEIGHT] = in_home() ? wid - 14 : wid - 24;

    scr_places_y[STORE_SPOT_OWNER] = 1;
    scr_places_y[STORE_SPOT_HEADER] = 3;
    scr_places_y[STORE_SPOT_ITEMS_START] = 4;
    if (store_flags & STORE_FLAG_HELP) {
        scr_places_y[STORE_SPOT_ITEMS_END] = hgt - 7;
        scr_places_y[STORE_SPOT_MORE] = hgt - 6;
        scr_places_y[STORE_SPOT_HELP_CLEAR] = hgt - 4;
        scr_places_y[STORE_SPOT_HELP_PROMPT] = hgt - 3;
        scr_places_y[STORE_SPOT_GOLD] = hgt - 5;
    } else {
        scr_places_y[STORE_SPOT_ITEMS_END] = hgt - 4;
        scr_places_y[STORE_SPOT_MORE] = hgt - 3;
        scr_places_y[STORE_SPOT_HELP_CLEAR] = hgt - 3;
        scr_places_y[STORE_SPOT_HELP_PROMPT] = hgt - 2;
        scr_places_y[STORE_SPOT_GOLD] = hgt - 2;
    }
}

// Draws one menu row; slot is an index into the current store's stock. Prices are worked out
// afresh for each drawing, so they follow the player's present charisma and gold.
void store_display_entry(const menu_type *, int slot, bool is_cursor, int row, int col, int)
{
    const object_type *o = &current_store().stock[slot];
    char text[80];
    object_desc(text, sizeof text, o, true, ODESC_COMBAT | ODESC_EXTRA | ODESC_NO_INSCRIPTION);
    // The mask keeps the index within 0 to 127 whatever the class number is.
    c_put_str(tval_to_attr[o->tval & 0x7F], text, row, col);

    byte colour = curs_attrs[1][is_cursor];
    // Weights are in tenths of a pound: 125 prints as 12.5 lb.
    strnfmt(text, sizeof text, "%3d.%d lb", o->weight / 10, o->weight % 10);
    c_put_str(colour, text, row, scr_places_x[STORE_SPOT_WEIGHT]);

    if (in_home()) return;
    const s32b price = price_item(o, false, 1);
    // A price above the player's gold switches to the other colour row; the cursor picks the shade
    // within either row.
    if (price > p_ptr->gold) colour = curs_attrs[0][is_cursor];
    // The charges belong to the stack as a whole, so the price of one wand or staff out of several
    // is only an average. The four trailing blanks of the other format keep the figures aligned.
    const bool average = (o->tval == TV_WAND || o->tval == TV_STAFF) && o->number > 1;
    strnfmt(text, sizeof text, average ? "%9ld avg" : "%9ld    ", static_cast<long>(price));
    c_put_str(colour, text, row, scr_places_x[STORE_SPOT_PRICE]);
}

// Clears the whole terminal, the gold line included, so the gold bit has to be set along with the
// frame bit if that line is to come back.
void store_display_frame()
{
    Term_clear();
    const int owner_row = scr_places_y[STORE_SPOT_OWNER];
    const int header_row = scr_places_y[STORE_SPOT_HEADER];
    if (in_home()) {
        put_str("Your Home", owner_row, 1);
        put_str("Home Inventory", header_row, 1);
        put_str("Weight", header_row, scr_places_x[STORE_SPOT_WEIGHT] + 2);
        return;
    }
    const owner_type *owner = store_owner(store_current);
    put_str(b_name + owner->owner_name, owner_row, 1);
    char text[80];
    const feature_type *shop = &f_info[FEAT_SHOP_FIRST + store_current];
    strnfmt(text, sizeof text, "%s (%ld)", f_name + shop->name, static_cast<long>(owner->max_cost));
    // Subtracting the length aligns the shop's name and the owner's limit to the right.
    put_str(text, owner_row, scr_places_x[STORE_SPOT_OWNER] - static_cast<int>(std::strlen(text)));
    put_str("Store Inventory", header_row, 1);
    put_str("Weight", header_row, scr_places_x[STORE_SPOT_WEIGHT] + 2);
    put_str("Price", header_row, scr_places_x[STORE_SPOT_PRICE] + 4);
}

void store_display_help()
{
    const int help_row = scr_places_y[STORE_SPOT_HELP_PROMPT];
    clear_from(scr_places_y[STORE_SPOT_HELP_CLEAR]);
    // The hook and the indent are globals shared with other users of text_out. They are set before
    // the first word, and the indent is put back to 0 at the end.
    text_out_hook = text_out_to_screen;
    text_out_indent = 1;
    Term_gotoxy(1, help_row);
    text_out("Use the ");
    text_out_c(COLOR_L_GREEN, "movement keys");
    text_out(" to navigate, or ");
    text_out_c(COLOR_L_GREEN, "Space");
    text_out(" to advance to the next page. '");
    text_out_c(COLOR_L_GREEN, op_ptr->opt[OPT_rogue_like_commands] ? "x" : "l");
    text_out("' examines and '");
    text_out_c(COLOR_L_GREEN, "p");
    text_out(in_home() ? "' picks up" : "' purchases");
    text_out(" the selected item. '");
    text_out_c(COLOR_L_GREEN, "d");
    text_out(in_home() ? "' drops" : "' sells");
    text_out(" an item from your inventory. ");
    text_out_c(COLOR_L_GREEN, "ESC");
    text_out(" exits the building.");
    text_out_indent = 0;
}

// Draws only what the flags ask for. The frame goes first because it clears the screen and would
// wipe a gold line drawn before it.
void store_redraw()
{
    if (store_flags & STORE_FLAG_FRAME) {
        store_display_frame();
        if (store_flags & STORE_FLAG_HELP)
            store_display_help();
        else
            prt("Press '?' for help.", scr_places_y[STORE_SPOT_HELP_PROMPT], 1);
        store_flags &= static_cast<u16b>(~STORE_FLAG_FRAME);
    }
    if (store_flags & STORE_FLAG_GOLD) {
        char text[40];
        strnfmt(text, sizeof text, "Gold Remaining: %9ld", static_cast<long>(p_ptr->gold));
        prt(text, scr_places_y[STORE_SPOT_GOLD], scr_places_x[STORE_SPOT_GOLD]);
        store_flags &= static_cast<u16b>(~STORE_FLAG_GOLD);
    }
}

// Greets the player on the top line, or stays silent: a quarter of the time, and at levels 1 to 5.
// The band is (level - 1) / 5, capped at 9, so level 23 gives greeting 4.
void prt_welcome(const owner_type *owner)
{
    int j = (p_ptr->level - 1) / 5;
    if (j > 9) j = 9;
    if (!Rand_div(4) || j <= 0) return;

    // The owner calls himself by his first name.
    char short_name[32];
    my_strcpy(short_name, b_name + owner->owner_name, sizeof short_name);
    if (char *space = std::strchr(short_name, ' ')) *space = '\0';

    const char *player_name;
    // In odd bands the class title is used half the time. Failing that, an even chance decides
    // between the player's name and "sir" or "lady".
    if ((j & 1) && Rand_div(2))
        player_name = c_text + cp_ptr->titles[(p_ptr->level - 1) / 5];
    else if (Rand_div(2))
        player_name = op_ptr->full_name;
    else
        player_name = p_ptr->sex == SEX_MALE ? "sir" : "lady";

    char text[160];
    // Both names are passed whatever the greeting; a format with a single %s ignores the second.
    strnfmt(text, sizeof text, comment_welcome[j], short_name, player_name);
    prt(text, 0, 0);
}

// The owner's reaction once the object is identified: price is what was paid, guess what it seemed
// worth, value what it is worth. With a guess of 100 and 80 paid, a value of 50 is bad, 250 good
// and 400 great. Where no case fits, nothing is said.
void purchase_analyze(s32b price, s32b value, s32b guess)
{
    if (value <= 0 && price > value)
        message(MSG_STORE_WORTHLESS, 0, any_of(comment_worthless));
    else if (value < guess && price > value)
        message(MSG_STORE_BAD, 0, any_of(comment_bad));
    else if (value > guess && value < 4 * guess && price < value)
        message(MSG_STORE_GOOD, 0, any_of(comment_good));
    else if (value > guess && price < value)
        message(MSG_STORE_GREAT, 0, any_of(comment_great));
}

// Shows the prompt on the top line and waits: false for Escape, "N" or "n".
bool store_get_check(const char *prompt)
{
    prt(prompt, 0, 0);
    const char key = inkey();
    prt("", 0, 0);
    return key != KEY_ESCAPE && key != 'N' && key != 'n';
}

// Shows the price and asks whether to buy or sell at it.
bool confirm_price(const char *verb, const char *name, s32b price)
{
    // The price line covers the owner's row, so the screen is saved here and restored whatever the
    // answer.
    screen_save();
    char text[200];
    strnfmt(text, sizeof text, "Price: %ld", static_cast<long>(price));
    prt(text, 1, 0);
    strnfmt(text, sizeof text, "%s %s? [ESC, any other key to accept]", verb, name);
    const bool agreed = store_get_check(text);
    screen_load();
    return agreed;
}

// The item prompt's hook receives only an object, so this supplies the current store.
bool store_will_buy_tester(const object_type *o)
{
    return store_will_buy(store_current, o);
}

void signal_pack_changed()
{
    event_signal(GE_INVENTORY);
    event_signal(GE_EQUIPMENT);
}

// Called when a purchase takes the last stack. One time in 25 the owner is replaced as well, and
// the frame must then be redrawn because it shows the owner's name and limit.
void restock_emptied_store()
{
    if (!Rand_div(25)) {
        msg_print("The shopkeeper retires.");
        store_shuffle(store_current);
        store_flags |= STORE_FLAG_FRAME;
    } else {
        msg_print("The shopkeeper brings out some new stock.");
    }
    // Ten rounds of maintenance refill the shelves; a failed round is reported and the rest still
    // run.
    for (int i = 0; i < 10; i++)
        if (!store_maint(store_current)) msg_print("Store maintenance failed!");
}

// Buys from a store or takes from the home, and returns true only if something changed hands. The
// work is done on a copy, and every refusal comes before the gold, the pack or the stock is
// touched.
bool store_purchase(int slot)
{
    // The visit's loop passes -1 when no row is selected.
    if (slot < 0) return false;
    store_type &st = current_store();
    object_type *o = &st.stock[slot];
    msg_flag = false;
    prt("", 0, 0);

    int most = o->number;
    if (!in_home()) {
        const s32b one = price_item(o, false, 1);
        if (p_ptr->gold < one) {
            msg_print("You do not have enough gold for this item.");
            store_flags |= STORE_FLAG_KEEP_MESSAGE;
            return false;
        }
        // With 100 gold and a price of 30 the limit is 3. A price of 0 would divide by zero, so
        // such goods are limited only by the stack.
        most = one > 0 ? p_ptr->gold / one : o->number;
        if (most > o->number) most = o->number;
        // Device prices do not grow with the count: one more may still be affordable.
        if (most < o->number && price_item(o, false, most + 1) <= p_ptr->gold) most++;
    }

    char have[40] = "";
    // The count already held is shown only for a kind the player is aware of.
    if (k_info[o->k_idx].aware) {
        const int count = find_inven(o);
        if (count > 0) strnfmt(have, sizeof have, " (you have %d)", count);
    }
    char prompt[80];
    strnfmt(prompt, sizeof prompt, "%s how many%s? (max %d) ", in_home() ? "Take" : "Buy", have, most);
    const int amount = get_quantity(prompt, most);
    if (amount <= 0) return false;

    object_type bought = *o;
    bought.number = static_cast<byte>(amount);
    // The copy still has the whole stack's charges. The share of the pieces left behind is taken
    // out first, because the price and the description are made from the copy.
    reduce_charges(&bought, o->number - amount);
    // Tested before any payment, so a full pack costs nothing.
    if (!inven_carry_okay(&bought)) {
        msg_print("You cannot carry that many items.");
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        return false;
    }
    char name[80];
    object_desc(name, sizeof name, &bought, true, ODESC_COMBAT | ODESC_EXTRA);

    if (in_home()) {
        // Taking from the home needs no price or confirmation; the charges are split between the
        // two stacks directly.
        distribute_charges(o, &bought, amount);
        const int carried = inven_carry(&bought);
        // The stack it joined, as the store's purchase and a pickup name it.
        object_desc(name, sizeof name, &inventory[carried], true, ODESC_COMBAT | ODESC_EXTRA);
        msg_format("You have %s (%c).", name, index_to_label(carried));
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        handle_stuff();
    } else {
        const s32b price = price_item(&bought, false, amount);
        // Last chance to withdraw: nothing has been paid or moved yet.
        if (!confirm_price("Buy", name, price)) return false;

        p_ptr->gold -= price;
        store_flags |= STORE_FLAG_GOLD;
        // The name in the "You bought" message was made before this, so it shows the object as it
        // was on offer. The later "You have" message describes the pack's stack afresh.
        object_aware(&bought);
        p_ptr->notice |= PN_COMBINE | PN_REORDER;
        // Cleared on the copy before it is carried, so the store's mark does not enter the pack.
        bought.ident &= static_cast<byte>(~IDENT_STORE);
        if (!Rand_div(3)) message(MSG_STORE_ACCEPT, 0, any_of(comment_accept));
        msg_format("You bought %s for %ld gold.", name, static_cast<long>(price));
        bought.inscription = 0;
        const int carried = inven_carry(&bought);
        object_desc(name, sizeof name, &inventory[carried], true, ODESC_COMBAT | ODESC_EXTRA);
        msg_format("You have %s (%c).", name, index_to_label(carried));
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        // The shelf keeps the charges the buyer did not get: 10 less 4 leaves 6.
        if (o->tval == TV_ROD || o->tval == TV_WAND || o->tval == TV_STAFF)
            o->pval = static_cast<s16b>(o->pval - bought.pval);
        handle_stuff();
    }

    // Comes after the last use of o, since removing an emptied stack moves the next one into its
    // slot.
    store_item_increase(store_current, slot, -amount);
    store_item_optimize(store_current, slot);
    if (!in_home() && !st.stock_num) restock_emptied_store();
    signal_pack_changed();
    return true;
}

// Sells to a store or drops into the home. The object can come from the pack, the equipment or the
// floor. Everything that can refuse is asked first; then the original is reduced and a copy goes
// into the stock.
void store_sell()
{
    msg_flag = false;
    prt("", 0, 0);
    const char *prompt = "Drop which item? ";
    // Only a store filters the choice; the home sets no tester.
    if (!in_home()) {
        item_tester_hook = store_will_buy_tester;
        prompt = "Sell which item? ";
    }
    p_ptr->command_wrk = USE_INVEN;
    p_ptr->command_cmd = 'd';
    int item = 0;
    if (!get_item(&item, prompt, "You have nothing that I want. ",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR)) {
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        return;
    }
    object_type *held = item_object(item);
    // A cursed object cannot be taken off, so it is refused while worn. The same object carried in
    // the pack passes.
    if (item >= INVEN_WIELD && (held->flags4 & TR4_CURSE_MASK)) {
        msg_print("Hmmm, it seems to be cursed.");
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        return;
    }
    const int amount = get_quantity(nullptr, held->number);
    if (amount <= 0) return;

    object_type sold = *held;
    sold.number = static_cast<byte>(amount);
    // Gives the copy its share of the charges for the price: two of five wands holding 10 get 4.
    // The held stack is not changed yet, so the player can still cancel.
    if (sold.tval == TV_ROD || sold.tval == TV_WAND || sold.tval == TV_STAFF)
        sold.pval = static_cast<s16b>(held->pval * amount / held->number);
    char name[120];
    object_desc(name, sizeof name, &sold, true, ODESC_COMBAT | ODESC_EXTRA);

    // Needs the copy rather than the held stack, and comes before the price is offered.
    if (!store_check_num(store_current, &sold)) {
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        msg_print(in_home() ? "Your home is full." : "I have not the room in my store to keep it.");
        return;
    }

    // A floor object leaves the floor; anything else leaves its pack or equipment slot.
    const auto take_away = [item, amount]() {
        // Item numbers from 0 up are pack and equipment slots; negative ones are floor objects,
        // and the sign is flipped to get their index.
        if (item >= 0) {
            inven_item_increase(item, -amount);
            inven_item_optimize(item);
        } else {
            floor_item_increase(-item, -amount);
            floor_item_optimize(-item);
        }
    };
    // A floor object has no slot letter and is shown with a dash.
    const char label = item >= 0 ? index_to_label(item) : '-';

    if (in_home()) {
        // Must run while the held stack still has its old count, that is, before take_away.
        distribute_charges(held, &sold, amount);
        msg_format("You drop %s (%c).", name, label);
        store_flags |= STORE_FLAG_KEEP_MESSAGE;
        take_away();
        handle_stuff();
        home_carry(&sold);
        signal_pack_changed();
        return;
    }

    // Priced before the object is identified, so the offer rests on what the player knows of it.
    const s32b price = price_item(&sold, true, amount);
    if (!confirm_price("Sell", name, price)) return;

    p_ptr->gold += price;
    store_flags |= STORE_FLAG_GOLD;
    // Selling teaches what the object is, the part kept as much as the part sold.
    object_aware(held);
    object_known(held);
    if (held->name1) history_add_artifact(held->name1, true);
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;

    // The copy predates the identification, so its value is what the object seemed worth. That
    // guess has to be taken before the next lines overwrite the copy with the identified object.
    sold.ident |= IDENT_STORE;
    const s32b guess = object_value(&sold, sold.number);
    sold = *held;
    sold.number = static_cast<byte>(amount);
    // The fresh copy carries the whole stack's charges again, so they are split once more, this
    // time on the held stack too.
    distribute_charges(held, &sold, amount);
    const s32b value = object_value(&sold, sold.number);
    // Described anew, so the message names the object as it turned out to be.
    object_desc(name, sizeof name, &sold, true, ODESC_COMBAT | ODESC_EXTRA);
    msg_format("You sold %s (%c) for %ld gold.", name, label, static_cast<long>(price));
    store_flags |= STORE_FLAG_KEEP_MESSAGE;
    purchase_analyze(price, value, guess);
    p_ptr->notice |= PN_SQUELCH;
    // Everything that reads held comes before this, because the slot may be emptied or refilled
    // here.
    take_away();
    handle_stuff();
    // If the true value turns out to be 0 or less, store_carry refuses the object: the player
    // keeps the gold and the object is gone.
    store_carry(store_current, &sold);
    signal_pack_changed();
}

// Ignores -1, which the visit's loop passes when no row is selected.
void store_examine(int slot)
{
    if (slot < 0) return;
    const object_type *o = &current_store().stock[slot];
    object_info_screen(o, !in_home());
    // A book of the player's own magic then opens at its spells.
    if (obj_can_browse(o)) do_cmd_browse_aux(o);
}

// The overflow slot holds an object that did not fit: the home takes it, a store cannot.
bool store_overflow()
{
    // Returns true if the player has to leave. In a store that is the only outcome; at home it
    // happens only when the object neither merges nor finds a free slot.
    object_type *o = &inventory[INVEN_PACK];
    if (!in_home()) {
        msg_print("Your pack is so full that you flee the store...");
        return true;
    }
    if (!store_check_num(STORE_IDX_HOME, o)) {
        msg_print("Your pack is so full that you flee your home...");
        return true;
    }
    msg_print("Your pack overflows!");
    store_flags |= STORE_FLAG_KEEP_MESSAGE;
    // Copied before the slot is emptied; the copy is what goes into the home.
    object_type dropped = *o;
    char name[80];
    object_desc(name, sizeof name, &dropped, true, ODESC_COMBAT | ODESC_EXTRA);
    msg_format("You drop %s (%c).", name, index_to_label(INVEN_PACK));
    // Counts are bytes, so 255 takes away a stack of any size.
    inven_item_increase(INVEN_PACK, -255);
    inven_item_describe(INVEN_PACK);
    inven_item_optimize(INVEN_PACK);
    handle_stuff();
    home_carry(&dropped);
    return false;
}

// Shows the pack or the equipment, and swaps to the other list for as long as '/', 'e' or 'i' is
// the key that closed it. Each of the three simply toggles, whichever list is showing.
void show_lists(byte key)
{
    bool equipment = key == 'e';
    for (;;) {
        p_ptr->command_new = 0;
        if (equipment)
            do_cmd_equip();
        else
            do_cmd_inven();
        equipment = !equipment;
        const s16b next = p_ptr->command_new;
        if (next != '/' && next != 'e' && next != 'i') break;
    }
    const s16b next = p_ptr->command_new;
    // A pending drop, sell or observe key stays in command_new to be acted on; any other leftover
    // is dropped.
    if (next != 'd' && next != 's' && next != 'I') p_ptr->command_new = 0;
}

// Runs one key, either as the menu's callback with the selected row or straight from the visit's
// loop with slot -1. The cases cover both key sets; the tables below decide which keys reach it
// from the loop.
bool store_process_command(byte key, void *, int slot)
{
    bool pack_changed = false;
    switch (key) {
    case ctrl_key('D'):
    case 'k':
        do_cmd_destroy();
        pack_changed = true;
        break;
    case ctrl_key('E'): toggle_inven_equip(); break;
    case ctrl_key('P'): do_cmd_messages(); break;
    case '|':
    case '~': do_cmd_knowledge(); break;
    case ctrl_key('R'):
        Term_clear();
        store_flags |= STORE_FLAG_GOLD | STORE_FLAG_FRAME;
        break;
    case '?':
        // Showing or hiding the help also moves the rows, so the frame and the gold are redrawn
        // once the loop has recomputed the places.
        store_flags ^= STORE_FLAG_HELP;
        store_flags |= STORE_FLAG_GOLD | STORE_FLAG_FRAME;
        break;
    case 'C': do_cmd_change_name(); break;
    case 'I': do_cmd_observe(); break;
    case 'P':
    case 'b': do_cmd_browse(); break;
    case ')': do_cmd_save_screen(); break;
    case '=':
        do_cmd_options();
        pack_changed = true;
        break;
    case 'T':
    case 't':
        do_cmd_takeoff();
        pack_changed = true;
        break;
    case 'd':
    case 's': store_sell(); break;
    case 'e':
    case 'i': show_lists(key); break;
    case 'g':
    case 'p': store_purchase(slot); break;
    case 'l':
    case 'x': store_examine(slot); break;
    case 'w':
        do_cmd_wield();
        pack_changed = true;
        break;
    case '{':
        do_cmd_inscribe();
        pack_changed = true;
        break;
    case '}':
        do_cmd_uninscribe();
        pack_changed = true;
        break;
    default: break;
    }
    // The trading commands are not counted here, as they signal the change themselves when a trade
    // goes through.
    if (pack_changed) signal_pack_changed();
    // What a pack command said ("You were wearing ...") stays up until the next key, as
    // the trading messages do; the visit's loop clears msg_flag before each command.
    if (msg_flag) store_flags |= STORE_FLAG_KEEP_MESSAGE;
    return true;
}

// Stock rows are drawn through store_display_entry, and store_process_command receives the keys
// the menu passes on.
constexpr menu_iter store_menu = {nullptr, nullptr, store_display_entry, store_process_command};

// The command keys and selection letters of both key sets.
constexpr char rogue_command_keys[] = {
    '\n', ctrl_key('D'), ctrl_key('P'), '\r', '?', '=', ')', '{', '}', '~', 'C',    'E',    'I', 'P',
    'T',  'd',           'e',           'g',  'i', 'l', 'p', 's', 'w', 'x', '\x8b', '\x8c', '\0'};
constexpr char original_command_keys[] = {'\n', ctrl_key('P'), '\r', '?', '=', ')',    '{',    '}', '~',
                                          'C',  'E',           'I',  'b', 'd', 'e',    'g',    'i', 'k',
                                          'l',  'p',           's',  't', 'w', '\x8b', '\x8c', '\0'};

} // namespace

// Devices, scrolls, potions and food count together whether known or not.
static bool counts_unknown(int tval)
{
    switch (tval) {
    case TV_STAFF:
    case TV_WAND:
    case TV_ROD:
    case TV_SCROLL:
    case TV_POTION:
    case TV_FOOD: return true;
    default: return false;
    }
}

// Counts the pieces in the pack that match the offered object, for the "you have" note of a
// purchase. The equipment and the overflow slot are not searched, and chests count as 0.
int find_inven(const object_type *o)
{
    if (o->tval == TV_CHEST) return 0;
    int count = 0;
    for (int i = 0; i < INVEN_PACK; i++) {
        const object_type *j = &inventory[i];
        if (!j->k_idx || j->k_idx != o->k_idx) continue;
        bool same = true;
        const bool both_known = object_is_known(o) && object_is_known(j);
        if (tval_is_wearable(o->tval)) {
            // Ammunition stacks unknown, as long as both are in the same state.
            if (!tval_is_ammo(o->tval) && !both_known) same = false;
            // With the test above, armour and weapons match only if both are known, while
            // ammunition also matches if both are unknown.
            if (object_is_known(o) != object_is_known(j)) same = false;
            if (o->to_hit != j->to_hit || o->to_dam != j->to_dam || o->to_ac != j->to_ac) same = false;
            if (o->pval != j->pval || o->p2val != j->p2val) same = false;
            if (o->name1 != j->name1 || o->name2 != j->name2) same = false;
            if (o->tval == TV_LIGHT && o->timeout != j->timeout) same = false;
            if (o->ac != j->ac || o->dice_num != j->dice_num || o->dice_sides != j->dice_sides) same = false;
        } else if (!counts_unknown(o->tval) && !both_known) {
            same = false;
        }
        if (o->pseudo != j->pseudo) same = false;
        if (o->flags1 != j->flags1 || o->flags2 != j->flags2 || o->flags3 != j->flags3 ||
            o->flags4 != j->flags4)
            same = false;
        if (same) count += j->number;
    }
    return count;
}

// Runs a whole visit: checks the entrance, sets up the screen, loops over menu events until the
// player leaves or is driven out by a full pack, and then hands the terminal back to the game. The
// two early returns change nothing and use no energy here.
void do_cmd_store()
{
    const int feat = cave_feat[p_ptr->pos_y][p_ptr->pos_x];
    if (feat < FEAT_SHOP_FIRST || feat > FEAT_SHOP_LAST) {
        msg_print("You see no store here.");
        return;
    }
    if (op_ptr->opt[OPT_adult_no_stores]) {
        msg_print("The doors are locked.");
        return;
    }

    // The game's display is left and the store's entered; the same pair is signalled in reverse at
    // the end.
    event_signal(GE_LEAVE_GAME);
    event_signal(GE_ENTER_STORE);
    forget_view();
    // Leftover counts and keys from the map would otherwise carry over into the store's commands.
    p_ptr->command_arg = 0;
    p_ptr->command_rep = 0;
    p_ptr->command_new = 0;
    // The store's number is its entrance's distance from the first shop feature. It must be set
    // before the layout and the greeting, which both ask which store this is.
    store_current = feat - FEAT_SHOP_FIRST;
    screen_save();

    menu_type menu{};
    int cursor = 0;
    menu.flags = MENU_MOVE_FIRST;
    // Each visit starts with the help hidden and everything to be drawn.
    store_flags = STORE_FLAG_GOLD | STORE_FLAG_FRAME;
    store_display_recalc();
    store_redraw();
    if (!in_home()) prt_welcome(store_owner(store_current));

    bool leaving = false;
    while (!leaving) {
        const bool rogue_like = op_ptr->opt[OPT_rogue_like_commands];
        // The row count, the keys and the region are set again on every pass, since a trade, an
        // option or the help can change each of them.
        menu.row_count = current_store().stock_num;
        menu.command_keys = rogue_like ? rogue_command_keys : original_command_keys;
        menu.tag_letters = rogue_like ? "abcfmnoqrtuvyz13456790ABDFGH" : "acfhmnoqruvxyz13456790ABDFGH";
        // Keeps the cursor on a row after the last stack is gone: with 11 left, a cursor at 11
        // goes to 10. An empty stock gives -1, which the commands taking a slot ignore.
        if (cursor < 0 || cursor >= menu.row_count) cursor = menu.row_count - 1;

        // The list fills the rows from the first item row up to the -more- row: with 24 lines and
        // no help that is 21 - 4 = 17 rows.
        items_region = {1, scr_places_y[STORE_SPOT_ITEMS_START], 0,
                        scr_places_y[STORE_SPOT_MORE] - scr_places_y[STORE_SPOT_ITEMS_START]};
        menu_init(&menu, MENU_SKIN_SCROLL, &store_menu, &items_region);
        menu.prompt = menu.row_count > items_region.height ? "  -more-" : nullptr;
        menu_layout(&menu, &items_region);

        ui_event_data evt{};
        do {
            evt = menu_select(&menu, &cursor, UE_MOVE | UE_KEY);
            // A trading message outlives exactly one event: the first only drops the flag, and the
            // next clears the top line.
            if (store_flags & STORE_FLAG_KEEP_MESSAGE)
                store_flags &= static_cast<u16b>(~STORE_FLAG_KEEP_MESSAGE);
            else
                prt("", 0, 0);
        } while (evt.type == UE_MOVE);

        // An empty stock has no row to take a command: the keys still work.
        if (evt.type == UE_KEY && menu.command_keys && std::strchr(menu.command_keys, evt.key) && evt.key)
            store_process_command(evt.key, nullptr, -1);

        if (evt.type == UE_ESCAPE || evt.type == UE_BACK) {
            leaving = true;
        } else if (evt.type == UE_RESIZE) {
            store_display_recalc();
            store_redraw();
        } else {
            // The places come first, because a command may have toggled the help; store_redraw
            // then draws only what was flagged.
            store_display_recalc();
            store_redraw();
            notice_stuff();
            handle_stuff();
            // Checked after the pack has been tidied, as combining stacks may already have freed
            // the overflow slot.
            if (inventory[INVEN_PACK].k_idx) leaving = store_overflow();
        }
        // Lets store_process_command tell whether the next command printed something.
        msg_flag = false;
    }

    event_signal(GE_LEAVE_STORE);
    event_signal(GE_ENTER_GAME);
    // The whole visit costs one turn, however much was traded.
    p_ptr->energy_use = 100;
    // Drops a key that show_lists may have left pending, so that it does not run on the map.
    p_ptr->command_new = 0;
    message_flush();
    // Brings back the map saved on entry.
    screen_load();
    // The view was forgotten on entering, so it has to be worked out again along with the
    // monsters. Gold, equipment and charisma may have changed inside, hence the wide redraw.
    p_ptr->update |= PU_MONSTERS | PU_UPDATE_VIEW;
    p_ptr->redraw |= PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA | PR_GOLD |
                     PR_HEALTH | PR_SPEED | PR_STUDY | PR_DEPTH | PR_STATUS | PR_STATE | PR_MAP;
}
