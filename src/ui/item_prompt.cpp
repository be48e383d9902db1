// The item prompt.
//
// get_item narrows each allowed source to the range of objects the item tester accepts,
// shows one list at a time (the pack, the equipment or the floor) and reads keys until a
// choice, a refusal or Escape. Every choice passes the "!" confirmations before it is
// taken.
#include "ui/item_prompt.h"

#include "core/formatter.h"
#include "core/front_end.h"
#include "core/quark.h"
#include "core/strings.h"
#include "objects/floor.h"
#include "objects/inscription.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/redraw.h"
#include "ui/button.h"
#include "ui/command_repeat.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/subwindows.h"
#include "ui/window_flags.h"

#include <cstring>
#include <initializer_list>

// Asks the player for one object and returns its number. A stored choice of the command repeat is
// tried first; otherwise find_ranges works out what each source offers, and get_item loops,
// drawing with show_prompt and giving one key at a time to press_key, whose helpers update the
// item_prompt record until done is set. The item tester is shared state that the caller sets
// beforehand and get_item clears on every return. While show_list is on, exactly one saved screen
// is outstanding, so each change of that flag goes with a save or a load.
static constexpr std::size_t PROMPT_SIZE = 160;
static constexpr std::size_t NAME_SIZE = 80;

// The sign tells the two sources apart: 5 is inventory slot 5, -12 is o_list[12]. Object index 0
// cannot be named, since 0 is the first pack slot. A number out of range, or a list that does not
// exist yet, gives null.
object_type *item_object(int choice)
{
    if (choice >= 0) return inventory && choice < INVEN_TOTAL ? &inventory[choice] : nullptr;
    return o_list && -choice < o_max ? &o_list[-choice] : nullptr;
}

static bool is_upper(int c)
{
    return c >= 'A' && c <= 'Z';
}

static char to_lower(int c)
{
    return static_cast<char>(is_upper(c) ? c - 'A' + 'a' : c);
}

// The key of the command being run, as inscriptions name it.
static char command_key()
{
    return static_cast<char>(p_ptr->command_cmd);
}

// A number without an object counts as refused, so callers can pass one on without checking its
// range first.
bool get_item_okay(int choice)
{
    const object_type *o = item_object(choice);
    return o && item_tester_okay(o);
}

bool verify_item(const char *prompt, int choice)
{
    const object_type *o = item_object(choice);
    if (!o) return false;
    char name[NAME_SIZE];
    object_desc(name, sizeof name, o, true, ODESC_FULL);
    char question[PROMPT_SIZE];
    strnfmt(question, sizeof question, "%s %s? ", prompt, name);
    return get_check(question);
}

// The matches of both marks are added up, and each one costs a question; the first no refuses the
// object. With command key d, an object marked with both !d and !* is asked about at least twice,
// but the !* part is not counted when harmless is set.
bool get_item_allow(int choice, bool harmless)
{
    const object_type *o = item_object(choice);
    if (!o) return false;
    const char verify[] = {'!', command_key(), '\0'};
    int n = check_for_inscrip(o, verify);
    if (!harmless) n += check_for_inscrip(o, "!*");
    for (; n > 0; --n)
        if (!verify_item("Really try", choice)) return false;
    return true;
}

// Slots are searched in ascending order, so the lowest one with a matching tag wins, and the pack
// comes before the equipment. The item tester is not consulted here; press_tag does that with the
// result.
bool get_tag(int *choice, char tag)
{
    const char cmd = command_key();
    for (int i = 0; inventory && i < INVEN_TOTAL; ++i) {
        const object_type *o = &inventory[i];
        if (!o->k_idx || !o->inscription) continue;
        for (const char *s = std::strchr(quark_str(o->inscription), '@'); s; s = std::strchr(s + 1, '@')) {
            // With command d and tag 1, both @1 and @d1 match. The test that s[1] is not the
            // terminator keeps s[2] inside the string, even when the command key is 0.
            if (s[1] == tag || (s[1] && s[1] == cmd && s[2] == tag)) {
                *choice = i;
                return true;
            }
        }
    }
    return false;
}

namespace {

// One run of the prompt: the sources, the ranges of acceptable objects within them, and
// what is on screen.
struct item_prompt {
    int mode;
    bool use_inven, use_equip, use_floor;
    int i1, i2, e1, e2, f1, f2; // acceptable ranges; first > last for none
    // Object indices as scan_floor gives them; they are negated when they become a choice.
    int floor_list[MAX_FLOOR_STACK];
    int floor_num;
    int wrk;        // the list shown: USE_INVEN, USE_EQUIP or USE_FLOOR
    bool show_list; // the list is drawn over the saved screen
    bool toggled;   // the subwindows were swapped for the prompt
    // done ends the loop, and chosen says that choice holds an answer. done without chosen is
    // Escape or a refusal.
    bool done, chosen;
    int choice;

    bool allow_inven() const { return i1 <= i2; }
    bool allow_equip() const { return e1 <= e2; }
    bool allow_floor() const { return f1 <= f2; }
};

// Narrows [*first, *last] from both ends to objects the tester accepts; choice_of maps a
// position to a choice.
template <typename fn> void narrow(int *first, int *last, fn choice_of)
{
    // Only the ends are trimmed: if slots 1 and 3 of 0 to 3 are accepted, the range is 1 to 3 and
    // still holds the refused slot 2. That is why the key handlers test the picked object again.
    // When nothing is accepted, this loop moves first past last and the second one does not run.
    while (*first <= *last && !get_item_okay(choice_of(*first)))
        ++*first;
    while (*first <= *last && !get_item_okay(choice_of(*last)))
        --*last;
}

void find_ranges(item_prompt *ip)
{
    ip->i1 = 0;
    // A source that is not allowed starts out as an empty range, here 0 to -1, so narrow leaves it
    // alone and allow_inven is false.
    ip->i2 = ip->use_inven ? INVEN_PACK - 1 : -1;
    narrow(&ip->i1, &ip->i2, [](int i) { return i; });

    ip->e1 = INVEN_WIELD;
    ip->e2 = ip->use_equip ? INVEN_TOTAL - 1 : INVEN_WIELD - 1;
    narrow(&ip->e1, &ip->e2, [](int i) { return i; });

    ip->floor_num = scan_floor(ip->floor_list, MAX_FLOOR_STACK, p_ptr->pos_y, p_ptr->pos_x,
                               SCAN_FLOOR_TESTED | SCAN_FLOOR_SEEN);
    ip->f1 = 0;
    ip->f2 = ip->use_floor ? ip->floor_num - 1 : -1;
    // The minus sign makes the tester look at o_list instead of the inventory.
    narrow(&ip->f1, &ip->f2, [ip](int i) { return -ip->floor_list[i]; });
}

// Swaps the subwindows so that one shows the list the prompt does not.
void toggle_subwindows(item_prompt *ip)
{
    int shows_inven = 0, shows_equip = 0;
    for (int j = 0; j < CARNVEL_TERM_MAX; ++j) {
        if (!carnvel_term[j]) continue;
        const u32b flags = op_ptr->window_flag[j];
        // What a window shows depends on whether the lists are swapped already.
        const bool inven_bit = flags & PW_INVEN, equip_bit = flags & PW_EQUIP;
        if (flip_inven ? equip_bit : inven_bit) ++shows_inven;
        if (flip_inven ? inven_bit : equip_bit) ++shows_equip;
    }
    // Acts when the windows show just one of the two lists and the prompt is on the other: with
    // the prompt on the equipment and only pack windows open, the swap makes them show the
    // equipment. If both lists or neither are visible, or the prompt is on the floor, nothing
    // changes.
    if ((ip->wrk == USE_EQUIP && shows_inven && !shows_equip) ||
        (ip->wrk == USE_INVEN && !shows_inven && shows_equip)) {
        toggle_inven_equip();
        // A second swap undoes the first, so this records whether the windows differ from how
        // get_item found them, not whether a swap ever took place.
        ip->toggled = !ip->toggled;
    }
}

// Appends text to the prompt line, with a button for its key when label is given.
void add_part(char *line, const char *text, const char *label = nullptr, char key = 0)
{
    // The buffer behind line must hold PROMPT_SIZE bytes, as the one in show_prompt does; longer
    // text is cut there.
    my_strcat(line, text, PROMPT_SIZE);
    if (label) button_add(label, key);
}

void add_range(char *line, char first, char last)
{
    char range[16];
    strnfmt(range, sizeof range, " %c-%c,", first, last);
    add_part(line, range);
}

// Puts the key hints together for the current list, draws that list if it is on, and writes the
// prompt to row 0 last. Each hint ends in a comma so that the closing ESC can follow, as in
// "(Inven: a-f, / for Equip, ESC)". The switch hint depends on the source being allowed, not on
// its range, just as press_switch does, while the floor hint needs an acceptable object.
void show_prompt(item_prompt *ip, const char *prompt)
{
    char line[PROMPT_SIZE] = "";
    if (ip->wrk == USE_INVEN) {
        add_part(line, "Inven:");
        if (ip->allow_inven()) add_range(line, index_to_label(ip->i1), index_to_label(ip->i2));
        if (!ip->show_list) add_part(line, " * to see,", "[*]", '*');
        if (ip->use_equip) add_part(line, " / for Equip,", "[/]", '/');
        if (ip->allow_floor()) add_part(line, " - for floor,", "[-]", '-');
        if (ip->mode & GET_ITEM_SQUELCHED) add_part(line, " ! for squelched,", "[!]", '!');
        if (ip->show_list) show_inven();
    } else if (ip->wrk == USE_EQUIP) {
        add_part(line, "Equip:");
        if (ip->allow_equip()) add_range(line, index_to_label(ip->e1), index_to_label(ip->e2));
        if (!ip->show_list) add_part(line, " * to see,", "[*]", '*');
        if (ip->use_inven) add_part(line, " / for Inven,", "[/]", '/');
        if (ip->allow_floor()) add_part(line, " - for floor,", "[-]", '-');
        if (ip->show_list) show_equip();
    } else {
        add_part(line, "Floor:");
        if (ip->allow_floor())
            add_range(line, static_cast<char>('a' + ip->f1), static_cast<char>('a' + ip->f2));
        if (!ip->show_list) add_part(line, " * to see,", "[*]", '*');
        // From the floor the key leads to the pack when that is allowed and otherwise to the
        // equipment, in the same order as press_switch tries them.
        if (ip->use_inven)
            add_part(line, " / for Inven,", "[/]", '/');
        else if (ip->use_equip)
            add_part(line, " / for Equip,", "[/]", '/');
        if (ip->mode & GET_ITEM_SQUELCHED) add_part(line, " ! for squelched,", "[!]", '!');
        if (ip->show_list) show_floor(ip->floor_list, ip->floor_num, false);
    }
    redraw_stuff();
    add_part(line, " ESC");

    char out[PROMPT_SIZE * 2];
    strnfmt(out, sizeof out, "(%s) %s", line, prompt);
    prt(out, 0, 0);
}

// Shows the list just switched to, over a fresh copy of the screen.
void redraw_list(item_prompt *ip)
{
    if (!ip->show_list) return;
    // Loading removes the list drawn before, and saving at once keeps the clean screen available
    // for the next change. Without the load, rows of a longer old list would stay visible under a
    // shorter new one.
    screen_load();
    screen_save();
}

// Takes the choice once its inscriptions are confirmed; a refusal ends the prompt too.
void take_choice(item_prompt *ip, int choice)
{
    ip->done = true;
    if (!get_item_allow(choice, ip->mode & GET_ITEM_HARMLESS)) return;
    ip->choice = choice;
    ip->chosen = true;
}

void press_toggle_list(item_prompt *ip)
{
    // With this option the list stays on for the whole prompt, so the key does nothing.
    if (op_ptr->opt[OPT_show_lists]) return;
    if (ip->show_list)
        screen_load();
    else
        screen_save();
    ip->show_list = !ip->show_list;
}

void press_switch(item_prompt *ip)
{
    // The tests look at the allowed sources, not the ranges, so the player can switch to a list
    // that holds nothing acceptable. The bell rings when there is no other list to go to.
    if (ip->use_inven && ip->wrk != USE_INVEN) {
        ip->wrk = USE_INVEN;
    } else if (ip->use_equip && ip->wrk != USE_EQUIP) {
        ip->wrk = USE_EQUIP;
    } else {
        bell("Cannot switch item selector!");
        return;
    }
    redraw_list(ip);
}

void press_floor(item_prompt *ip)
{
    if (!ip->allow_floor()) {
        bell("Cannot select floor!");
        return;
    }
    // With a single floor object, the key selects it when the floor list is already showing; from
    // another list the first press only switches.
    if (ip->floor_num == 1 && ip->wrk == USE_FLOOR) {
        take_choice(ip, -ip->floor_list[0]);
        return;
    }
    ip->wrk = USE_FLOOR;
    redraw_list(ip);
}

void press_tag(item_prompt *ip, char key)
{
    int choice = 0;
    // get_tag searches the whole inventory, so a tagged object may lie in a source this prompt
    // does not offer. The slot decides which range must be nonempty: below INVEN_WIELD the pack,
    // from there on the equipment.
    if (!get_tag(&choice, key) || !(choice < INVEN_WIELD ? ip->allow_inven() : ip->allow_equip()) ||
        !get_item_okay(choice)) {
        bell("Illegal object choice (tag)!");
        return;
    }
    take_choice(ip, choice);
}

void press_default(item_prompt *ip)
{
    int choice = 0;
    bool single = false;
    if (ip->wrk == USE_INVEN) {
        // An empty range has first above last, so it does not count as single.
        single = ip->i1 == ip->i2;
        choice = ip->i1;
    } else if (ip->wrk == USE_EQUIP) {
        single = ip->e1 == ip->e2;
        choice = ip->e1;
    } else {
        single = ip->f1 == ip->f2;
        // The list is read only for a single object: with an empty range f1 may lie past the last
        // entry filled in.
        if (single) choice = -ip->floor_list[ip->f1];
    }
    if (!single || !get_item_okay(choice)) {
        bell("Illegal object choice (default)!");
        return;
    }
    take_choice(ip, choice);
}

// A capital letter picks the same object as its small letter but asks first, in addition to any
// question its inscription brings. With the floor showing, c is 'c' - 'a' = 2, the third entry of
// floor_list.
void press_label(item_prompt *ip, int key)
{
    const bool verify = is_upper(key);
    const char which = to_lower(key);
    int choice = -1;
    if (ip->wrk == USE_INVEN) {
        choice = label_to_inven(which);
        if (choice < 0) {
            bell("Illegal object choice (inven)!");
            return;
        }
    } else if (ip->wrk == USE_EQUIP) {
        choice = label_to_equip(which);
        if (choice < 0) {
            bell("Illegal object choice (equip)!");
            return;
        }
    } else {
        const int n = which - 'a';
        if (n < 0 || n >= ip->floor_num) {
            bell("Illegal object choice (floor)!");
            return;
        }
        choice = -ip->floor_list[n];
    }
    // Needed even for a letter inside the range shown, since refused objects can lie between its
    // ends.
    if (!get_item_okay(choice)) {
        bell("Illegal object choice (normal)!");
        return;
    }
    if (verify && !verify_item("Try", choice)) {
        // A no here leaves chosen false, so the whole prompt ends as if cancelled instead of
        // waiting for another key.
        ip->done = true;
        return;
    }
    take_choice(ip, choice);
}

void press_key(item_prompt *ip, byte key)
{
    switch (key) {
    case KEY_ESCAPE: ip->done = true; return;
    case ' ':
    case '*':
    case '?': press_toggle_list(ip); return;
    case '/': press_switch(ip); return;
    case '-': press_floor(ip); return;
    case '\n':
    case '\r': press_default(ip); return;
    case '!':
        if (ip->mode & GET_ITEM_SQUELCHED) {
            // This answer stands for no single object, so it bypasses take_choice and its
            // inscription questions. Without the mode, the key goes to press_label like any other.
            ip->choice = ITEM_SQUELCHED;
            ip->chosen = ip->done = true;
            return;
        }
        break;
    default:
        if (key >= '0' && key <= '9') {
            press_tag(ip, static_cast<char>(key));
            return;
        }
        break;
    }
    press_label(ip, key);
}

int starting_list(const item_prompt *ip)
{
    // command_wrk holds the list the previous prompt ended on. Only the equipment is resumed this
    // way; otherwise the first allowed source is taken, in the order pack, equipment, floor.
    if (p_ptr->command_wrk == USE_EQUIP && ip->use_equip) return USE_EQUIP;
    if (ip->use_inven) return USE_INVEN;
    if (ip->use_equip) return USE_EQUIP;
    if (ip->use_floor) return USE_FLOOR;
    return USE_INVEN;
}

// The tester holds for one prompt only; left set, it would go on filtering later lists and
// prompts.
void clear_item_tester()
{
    item_tester_tval = 0;
    item_tester_hook = nullptr;
}

} // namespace

bool get_item(int *choice, const char *prompt, const char *none_text, int mode)
{
    int stored = 0;
    if (repeat_pull(&stored)) {
        // A stored choice must still pass the tester, because the object may have changed since.
        // If it fails, the repeat is dropped and the player is asked as usual.
        if (get_item_okay(stored)) {
            clear_item_tester();
            *choice = stored;
            return true;
        }
        repeat_clear();
    }

    message_flush();

    item_prompt ip{};
    ip.mode = mode;
    ip.use_inven = mode & GET_ITEM_PACK;
    ip.use_equip = mode & GET_ITEM_EQUIP;
    ip.use_floor = mode & GET_ITEM_FLOOR;
    find_ranges(&ip);

    // Returns before any screen is saved or button added, so only the tester needs resetting.
    // none_text may be null for a silent failure.
    if (!ip.allow_inven() && !ip.allow_equip() && !ip.allow_floor()) {
        clear_item_tester();
        if (none_text) msg_print(none_text);
        return false;
    }

    ip.wrk = starting_list(&ip);
    ip.show_list = op_ptr->opt[OPT_show_lists];
    // The save has to precede the first show_prompt, which draws the list over the screen.
    if (ip.show_list) screen_save();

    while (!ip.done) {
        toggle_subwindows(&ip);
        p_ptr->redraw |= PR_INVEN | PR_EQUIP;
        redraw_stuff();
        show_prompt(&ip, prompt);
        // Only the key of the event is used, so a click on one of the prompt's buttons acts
        // exactly like pressing its key.
        press_key(&ip, inkey_ex().key);
    }

    if (ip.show_list) screen_load();
    for (char key : {'*', '/', '-', '!'})
        button_kill(key);
    redraw_stuff();
    // Comes before the final redraw because the subwindow lists give letters only to objects the
    // tester accepts.
    clear_item_tester();
    if (ip.toggled) toggle_inven_equip();
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
    redraw_stuff();
    prt("", 0, 0);
    // Stored after a cancelled prompt too, so the next one can start from the list the player last
    // looked at.
    p_ptr->command_wrk = static_cast<s16b>(ip.wrk);

    if (ip.chosen) {
        *choice = ip.choice;
        repeat_push(ip.choice);
    }
    return ip.chosen;
}
