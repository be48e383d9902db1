// Debug object work: the kind chooser, the creation commands and the object editor.
#include "debug/wiz_object.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/color.h"
#include "core/formatter.h"
#include "core/term.h"
#include "data/limits.h"
#include "objects/floor.h"
#include "objects/obj_desc.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/obj_make.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/item_prompt.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

// Lets a tester make objects and edit them in place. The chooser turns two key presses into a kind
// index, which is then built, marked with ORIGIN_CHEAT and dropped by the player; artifacts and
// whole classes are made the same way without the chooser. The editor runs its steps on a scratch
// copy, redrawn by wiz_display_item before each prompt, and writes that copy over the real object
// only when the tester accepts. Screen-clearing steps must therefore run between screen_save and
// screen_load, as both commands here do.
const wiz_tval tvals[] = {
    {TV_SWORD, "Sword"},
    {TV_POLEARM, "Polearm"},
    {TV_HAFTED, "Hafted Weapon"},
    {TV_BOW, "Bow"},
    {TV_ARROW, "Arrows"},
    {TV_BOLT, "Bolts"},
    {TV_SHOT, "Shots"},
    {TV_SHIELD, "Shield"},
    {TV_CROWN, "Crown"},
    {TV_HELM, "Helm"},
    {TV_GLOVES, "Gloves"},
    {TV_BOOTS, "Boots"},
    {TV_CLOAK, "Cloak"},
    {TV_DRAGON_ARMOR, "Dragon Scale Mail"},
    {TV_HARD_ARMOR, "Hard Armor"},
    {TV_SOFT_ARMOR, "Soft Armor"},
    {TV_RING, "Ring"},
    {TV_AMULET, "Amulet"},
    {TV_LIGHT, "Lite"},
    {TV_POTION, "Potion"},
    {TV_SCROLL, "Scroll"},
    {TV_WAND, "Wand"},
    {TV_STAFF, "Staff"},
    {TV_ROD, "Rod"},
    {TV_BOOK, "Book"},
    {TV_SPIKE, "Spikes"},
    {TV_DIGGER, "Digger"},
    {TV_CHEST, "Chest"},
    {TV_FOOD, "Food"},
    {TV_FLASK, "Flask"},
    {TV_SKELETON, "Skeletons"},
    {TV_BOTTLE, "Empty bottle"},
    {TV_JUNK, "Junk"},
    {TV_GOLD, "Gold"},
    {TV_PRAYER_BOOK, "Prayer Book"},
    {0, nullptr},
};

// The position of a letter is the position of its entry, so show_choice and choice_of must both
// index this one string. Reordering it relabels each list, and a repeated character would make its
// second entry unreachable.
const char choice_name[] = "abcdefghijklmnopqrstABCDEFGHIJKLMNOPQRST0123456789:;<=>?@%&*";

// One less than sizeof, which counts the terminating zero: 60 letters, or three full columns of
// twenty.
static constexpr int CHOICES_MAX = sizeof(choice_name) - 1;
static constexpr int CHOICE_ROWS = 20;
static constexpr int CHOICE_COL_WIDTH = 30;

// The legends above each row of bits: each column spells, downwards, the abbreviation of
// the flag of that bit.
static constexpr const char *flags1_legend[] = {
    "+------------FLAGS1------------+", "AFFECT..........SLAY.......BRAND",
    "                ae      xxxpaefc", "siwdcc  ssidsasmnvudotgddduoclio",
    "tnieoh  trnipthgiinmrrnrrmniierl", "rtsxna..lcfgdkttmldncltggndsdced",
};
static constexpr const char *flags2_legend[] = {
    "+------------FLAGS2------------+", "SUST........IMM.RESIST.........",
    "            afecaefcpfldbc s n  ", "siwdcc      cilocliooeialoshnecd",
    "tnieoh      irelierliatrnnnrethi", "rtsxna......decddcedsrekdfddxhss",
};
static constexpr const char *flags3_legend[] = {
    "+------------FLAGS3------------+", "s   ts hn    tadiiii   aiehs  hp",
    "lf  eefoo    egrgggg  bcnaih  vr", "we  lerlf   ilgannnn  ltssdo  ym",
    "da reiedu   merirrrr  eityew ccc", "itlepnele   ppanaefc  svaktm uuu",
    "ghigavail   aoveclio  saanyo rrr", "seteticf    craxierl  etropd sss",
    "trenhste    tttpdced  detwes eee",
};

// Bit i lands in column col + i, so flags of 5 (bits 0 and 2) show as "*-*" followed by 29 dashes.
void prt_binary(u32b flags, int row, int col)
{
    for (int i = 0; i < 32; i++) {
        // The constant is unsigned so that the shift by 31 stays well defined.
        if (flags & (1u << i))
            Term_putch(col + i, row, COLOR_BLUE, '*');
        else
            Term_putch(col + i, row, COLOR_WHITE, '-');
    }
}

void wiz_display_item(const object_type *o)
{
    u32b f1, f2, f3, f4;
    // The call fills four words, but f4 is not drawn; curses, which live in flags4, do not appear
    // among the bit rows.
    object_flags(o, &f1, &f2, &f3, &f4);
    char buf[256];
    Term_clear();

    object_desc(buf, sizeof(buf), o, true, ODESC_COMBAT | ODESC_EXTRA | ODESC_SPOIL);
    prt(buf, 2, 0);
    strnfmt(buf, sizeof(buf), "kind = %-5d  level = %-4d  tval = %-5d  sval = %-5d", o->k_idx,
            k_info[o->k_idx].level, o->tval, o->sval);
    prt(buf, 4, 0);
    strnfmt(buf, sizeof(buf), "number = %-3d  wgt = %-6d  ac = %-5d    damage = %dd%d", o->number, o->weight,
            o->ac, o->dice_num, o->dice_sides);
    prt(buf, 5, 0);
    strnfmt(buf, sizeof(buf), "pval = %-5d  p2val = %-5d  toac = %-5d  tohit = %-4d  todam = %-4d", o->pval,
            o->p2val, o->to_ac, o->to_hit, o->to_dam);
    prt(buf, 6, 0);
    // The value is that of a single object, not of the stack, and is cast to long to match %ld.
    strnfmt(buf, sizeof(buf), "name1 = %-4d  name2 = %-4d  cost = %ld", o->name1, o->name2,
            static_cast<long>(object_value(o, 1)));
    prt(buf, 7, 0);
    strnfmt(buf, sizeof(buf), "ident = %04x  timeout = %-d", o->ident, o->timeout);
    prt(buf, 8, 0);

    // The two left-hand blocks first: prt clears a row to its end, so the right-hand
    // block goes over them afterwards.
    for (int i = 0; i < 6; i++)
        prt(flags1_legend[i], 10 + i, 0);
    // Six legend rows starting at row 10 end at row 15, so the bits belong on row 16. The second
    // block repeats this from row 17, with its bits on row 23.
    prt_binary(f1, 16, 0);
    for (int i = 0; i < 6; i++)
        prt(flags2_legend[i], 17 + i, 0);
    prt_binary(f2, 23, 0);
    // This legend has nine rows, 10 to 18, which puts its bits on row 19. Column 32 is the first
    // one free beside the 32 cells of the left-hand blocks.
    for (int i = 0; i < 9; i++)
        prt(flags3_legend[i], 10 + i, 32);
    prt_binary(f3, 19, 32);
}

// Shows a choice list: entry i labelled with its letter, twenty to a column.
static void show_choice(int i, const char *name)
{
    char buf[200];
    strnfmt(buf, sizeof(buf), "[%c] %s", choice_name[i], name);
    // Rows start at 2, leaving the top line for the prompt. Entry 25, for example, goes to row 25
    // % 20 + 2 = 7 and column 30 * 1 = 30, under the letter F.
    prt(buf, i % CHOICE_ROWS + 2, CHOICE_COL_WIDTH * (i / CHOICE_ROWS));
}

// The position of the key among the first shown letters, or -1.
static int choice_of(char key, int shown)
{
    const char *at = std::strchr(choice_name, key);
    // strchr also finds the terminating zero, so a zero key would give a position instead of null
    // and has to be refused separately.
    if (!key || !at) return -1;
    const int i = static_cast<int>(at - choice_name);
    // A valid letter beyond the end of the list just drawn counts as no choice, which keeps
    // callers from indexing past their entries.
    return i < shown ? i : -1;
}

int wiz_create_itemtype()
{
    Term_clear();
    int shown = 0;
    // Stops at the end row or when the letters run out, whichever comes first. The final value of
    // shown is also the limit for the key typed next.
    for (; tvals[shown].tval && shown < CHOICES_MAX; shown++)
        show_choice(shown, tvals[shown].name);
    char key;
    if (!get_com("Get what type of object? ", &key)) return 0;
    const int row = choice_of(key, shown);
    if (row < 0) return 0;
    const int tval = tvals[row].tval;

    Term_clear();
    // Maps the position on screen back to the kind index, because the kinds of one class need not
    // be neighbours in k_info.
    int kinds[CHOICES_MAX];
    int count = 0;
    // Kind 0 is left out, since a result of 0 means cancelled. Matching kinds beyond the sixtieth
    // are not listed.
    for (int k = 1; k < z_info->k_max && count < CHOICES_MAX; k++) {
        const object_kind *kind = &k_info[k];
        // Kinds flagged TR4_INSTA_ART are left out of the list, so the chooser cannot return one.
        if (kind->tval != tval || (kind->flags4 & TR4_INSTA_ART)) continue;
        char name[160];
        object_kind_name(name, sizeof(name), k, true);
        show_choice(count, name);
        kinds[count++] = k;
    }
    char prompt[80];
    strnfmt(prompt, sizeof(prompt), "What Kind of %s? ", tvals[row].name);
    if (!get_com(prompt, &key)) return 0;
    const int pick = choice_of(key, count);
    return pick < 0 ? 0 : kinds[pick];
}

// Asks for a new value of a 16-bit field, shown with its current one; false when cancelled.
// A value beyond the field's range is clamped rather than wrapped.
static bool tweak_field(const char *prompt, s16b *field)
{
    char buf[6];
    strnfmt(buf, sizeof(buf), "%d", *field);
    // Cancelling leaves the field as it was. Text that does not begin with a number is read by
    // atoi as 0.
    if (!get_string(prompt, buf, sizeof(buf))) return false;
    *field = static_cast<s16b>(std::clamp(std::atoi(buf), -32768, 32767));
    return true;
}

// Walks the five numbers in table order and redraws after each accepted one. Cancelling a prompt
// ends the walk but keeps the values already entered, as they are written straight into the
// object.
void wiz_tweak_item(object_type *o)
{
    if (o->name1) return;
    struct tweak {
        const char *prompt;
        // A pointer to member lets a single loop serve all the fields; it is bound to the object
        // only when applied with o->*.
        s16b object_type::*field;
    };
    static constexpr tweak tweaks[] = {
        {"Enter new 'pval' setting: ", &object_type::pval},
        {"Enter new 'p2val' setting: ", &object_type::p2val},
        {"Enter new 'to_a' setting: ", &object_type::to_ac},
        {"Enter new 'to_h' setting: ", &object_type::to_hit},
        {"Enter new 'to_d' setting: ", &object_type::to_dam},
    };
    for (const tweak &t : tweaks) {
        if (!tweak_field(t.prompt, &(o->*t.field))) return;
        wiz_display_item(o);
    }
}

// What an accepted edit asks of the pack and the display.
static void note_object_changed()
{
    p_ptr->update |= PU_BONUS;
    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->redraw |= PR_INVEN | PR_EQUIP;
}

// Rolls on a private copy, so leaving the prompt without accepting keeps the object exactly as it
// came in, however many rerolls were tried.
void wiz_reroll_item(object_type *o)
{
    if (o->name1) return;
    object_type copy;
    object_copy(&copy, o);
    for (;;) {
        wiz_display_item(&copy);
        char key;
        if (!get_com("[a]ccept, [n]ormal, [g]ood, [e]xcellent? ", &key)) return;
        bool good = false, great = false;
        switch (key) {
        case 'a':
        case 'A':
            copy.origin = ORIGIN_CHEAT;
            // Position, pile link and mark come from the object being replaced, so the copy below
            // changes what the object is but not where it lies. A wrong next_object here would
            // break the floor pile's chain.
            copy.y = o->y;
            copy.x = o->x;
            copy.next_object = o->next_object;
            copy.marked = o->marked;
            object_copy(o, &copy);
            note_object_changed();
            return;
        case 'e':
        // The cases fall through on purpose: excellent sets both great and good, good sets only
        // good, and normal sets neither before the shared roll.
        case 'E': great = true; [[fallthrough]];
        case 'g':
        case 'G': good = true; [[fallthrough]];
        case 'n':
        case 'N':
            // Each roll starts again from the plain kind, so bonuses from one roll do not pile up
            // on the next.
            object_prep(&copy, o->k_idx);
            apply_magic(&copy, p_ptr->depth, false, good, great);
            break;
        // Any other key just redraws the copy and asks again.
        default: break;
        }
    }
}

// Compares the five modifiers one by one. Against a measured to_hit 2 and to_dam 4, with the rest
// equal, a roll of 3 and 4 is better, 2 and 3 is worse, and 3 and 3 is ROLL_OTHER.
wiz_roll_result wiz_compare_roll(const object_type *rolled, const object_type *measured)
{
    // A difference in either tval or sval is enough, and the numbers are then not looked at.
    if (rolled->tval != measured->tval || rolled->sval != measured->sval) return ROLL_OTHER_KIND;
    const int rolled_values[] = {rolled->pval, rolled->p2val, rolled->to_ac, rolled->to_hit, rolled->to_dam};
    const int measured_values[] = {measured->pval, measured->p2val, measured->to_ac, measured->to_hit,
                                   measured->to_dam};
    bool all_equal = true, all_at_least = true, all_at_most = true;
    for (int i = 0; i < 5; i++) {
        if (rolled_values[i] != measured_values[i]) all_equal = false;
        if (rolled_values[i] < measured_values[i]) all_at_least = false;
        if (rolled_values[i] > measured_values[i]) all_at_most = false;
    }
    // Equality must be tested first, because equal values also leave all_at_least and all_at_most
    // true.
    if (all_equal) return ROLL_MATCH;
    if (all_at_least) return ROLL_BETTER;
    if (all_at_most) return ROLL_WORSE;
    return ROLL_OTHER;
}

// Lets generation make the object's artifact again (0) or marks it made (1).
static void set_artifact_count(const object_type *o, byte count)
{
    // name1 of 0 means no artifact, and the upper bound keeps the write inside a_info.
    if (o->name1 && o->name1 < z_info->a_max) a_info[o->name1].cur_num = count;
}

// Generates objects in batches and counts how each compares with the object shown. The quality
// chosen sets good and great, and each batch starts its counters from zero.
void wiz_statistics(object_type *o, int level)
{
    static constexpr const char *counters_format =
        "Rolls: %ld, Matches: %ld, Better: %ld, Worse: %ld, Other: %ld";
    static constexpr long ROLLS_MAX = 100000;
    // The measured artifact has to count as not made, or generation could not produce it during
    // the rolls.
    set_artifact_count(o, 0);
    for (;;) {
        wiz_display_item(o);
        char key;
        if (!get_com("Roll for [n]ormal, [g]ood, or [e]xcellent treasure? ", &key)) break;
        bool good, great;
        const char *quality;
        if (key == 'n' || key == 'N') {
            good = great = false;
            quality = "normal";
        } else if (key == 'g' || key == 'G') {
            good = true;
            great = false;
            quality = "good";
        } else if (key == 'e' || key == 'E') {
            good = great = true;
            quality = "excellent";
        } else {
            // An unlisted key leaves the outer loop just like a cancelled prompt, so the artifact
            // count is still set at the end.
            break;
        }
        msg_format("Creating a lot of %s items. Base level = %d.", quality, p_ptr->depth);
        message_flush();

        long rolls = 0, matches = 0, better = 0, worse = 0, other = 0;
        for (long i = 0; i <= ROLLS_MAX; i++) {
            // Polls the keyboard and redraws the counters on each of the first 100 rolls, then on
            // every hundredth, so that the display does not dominate the run time.
            if (i < 100 || i % 100 == 0) {
                inkey_scan = SCAN_INSTANT;
                // A waiting key ends this batch only. The flush discards the remaining input so
                // that it does not answer the next prompt, and the totals so far are still
                // reported.
                if (inkey()) {
                    flush();
                    break;
                }
                char buf[120];
                strnfmt(buf, sizeof(buf), counters_format, rolls, matches, better, worse, other);
                prt(buf, 0, 0);
                Term_fresh();
            }
            object_type made;
            object_wipe(&made);
            make_object(&made, level, good, great);
            // Frees an artifact made by this roll at once, so that later rolls can make it again.
            set_artifact_count(&made, 0);
            rolls++;
            switch (wiz_compare_roll(&made, o)) {
            case ROLL_MATCH: matches++; break;
            case ROLL_BETTER: better++; break;
            case ROLL_WORSE: worse++; break;
            case ROLL_OTHER: other++; break;
            // These rolls count in the total but in no other column, so the four results can add
            // up to less than the number of rolls.
            case ROLL_OTHER_KIND: break;
            }
        }
        msg_format(counters_format, rolls, matches, better, worse, other);
        message_flush();
    }
    set_artifact_count(o, 1);
}

void wiz_quantity_item(object_type *o, bool carried)
{
    (void)carried; // the pack weight follows when the editor's changes are accepted
    if (o->name1) return;
    // Room for two digits and the terminating zero, which fits the upper limit of 99.
    char buf[3];
    strnfmt(buf, sizeof(buf), "%d", o->number);
    if (!get_string("Quantity: ", buf, sizeof(buf))) return;
    // An entry of 0, or one that is not a number, becomes 1, so the editor cannot leave an empty
    // stack.
    const int quantity = std::clamp(std::atoi(buf), 1, 99);
    // A rod stack's timeout span is per rod.
    if (o->tval == TV_ROD && o->number) o->pval = static_cast<s16b>(o->pval / o->number * quantity);
    // Stored only after the rod adjustment, which needs the old number: 3 rods with a pval of 30
    // raised to 5 get 30 / 3 * 5 = 50.
    o->number = static_cast<byte>(quantity);
}

// Clears the old curses before asking, so refusing all three questions leaves the object uncursed.
// The questions stop at the first yes, and each stronger curse includes the weaker bits: heavy
// also sets light, and permanent sets the whole mask.
void wiz_tweak_curse(object_type *o)
{
    if (o->flags4 & TR4_CURSE_MASK) {
        msg_print("Resetting existing curses.");
        o->flags4 &= ~TR4_CURSE_MASK;
    }
    if (get_check("Set light curse? "))
        o->flags4 |= TR4_LIGHT_CURSE;
    else if (get_check("Set heavy curse? "))
        o->flags4 |= TR4_LIGHT_CURSE | TR4_HEAVY_CURSE;
    else if (get_check("Set permanent curse? "))
        o->flags4 |= TR4_CURSE_MASK;
}

void do_cmd_wiz_play()
{
    int item;
    if (!get_item(&item, "Play with which object? ", "You have nothing to play with.",
                  GET_ITEM_EQUIP | GET_ITEM_PACK | GET_ITEM_FLOOR))
        return;
    object_type *o = item_object(item);
    // Item numbers of 0 and up are in the pack or equipment and count towards the player's weight;
    // negative ones are on the floor.
    const bool carried = item >= 0;

    screen_save();
    object_type scratch;
    object_copy(&scratch, o);
    bool accepted = false;
    for (bool done = false; !done;) {
        wiz_display_item(&scratch);
        char key;
        // Cancelling leaves accepted false, so the scratch copy is dropped.
        if (!get_com("[a]ccept [s]tatistics [r]eroll [t]weak [c]urse [q]uantity? ", &key)) break;
        switch (key) {
        case 'a':
        case 'A':
            accepted = true;
            done = true;
            break;
        case 'c':
        case 'C': wiz_tweak_curse(&scratch); break;
        case 's':
        case 'S': wiz_statistics(&scratch, p_ptr->depth); break;
        case 'r':
        case 'R': wiz_reroll_item(&scratch); break;
        case 't':
        case 'T': wiz_tweak_item(&scratch); break;
        case 'q':
        case 'Q': wiz_quantity_item(&scratch, carried); break;
        default: break;
        }
    }
    // The map comes back before any message is printed, whether or not the changes are kept.
    screen_load();

    if (!accepted) {
        msg_print("Changes ignored.");
        return;
    }
    msg_print("Changes accepted.");
    // Must come before the copy, while o still holds the old number and weight. Going from 5 to 8
    // objects of weight 10 adds 80 - 50 = 30.
    if (carried) p_ptr->total_weight += scratch.number * scratch.weight - o->number * o->weight;
    object_copy(o, &scratch);
    note_object_changed();
}

// Drops a freshly made object at the player's feet, where it cannot break.
static void drop_made(object_type *o)
{
    o->origin = ORIGIN_CHEAT;
    o->origin_depth = static_cast<byte>(p_ptr->depth);
    drop_near(o, -1, p_ptr->pos_y, p_ptr->pos_x);
    msg_print("Allocated.");
}

// One object of the kind, with ordinary magic for the depth; coins of its metal for gold.
static void make_kind(int k_idx)
{
    object_type made;
    object_prep(&made, k_idx);
    apply_magic(&made, p_ptr->depth, false, false, false);
    if (k_info[k_idx].tval == TV_GOLD) make_gold(&made, p_ptr->depth, k_info[k_idx].sval);
    drop_made(&made);
}

void wiz_create_item()
{
    screen_save();
    const int k_idx = wiz_create_itemtype();
    // The screen is restored before the object is made, so the drop and its message appear on the
    // map and not on the choice list.
    screen_load();
    if (k_idx) make_kind(k_idx);
}

void wiz_create_artifact(int a_idx)
{
    // The index comes from a typed count, and the object keeps it in a byte.
    if (a_idx < 1 || a_idx >= z_info->a_max || a_idx > 255) return;
    artifact_type *a = &a_info[a_idx];
    // A record without a name is an unused slot.
    if (!a->name) return;
    const int k_idx = lookup_kind(a->tval, a->sval);
    if (!k_idx) return;

    object_type made;
    // Starts from the base kind and then lays the artifact's own numbers over it. Whatever is not
    // assigned below stays as object_prep left it.
    object_prep(&made, k_idx);
    made.name1 = static_cast<byte>(a_idx);
    made.pval = a->pval;
    made.p2val = a->p2val;
    made.ac = a->ac;
    made.dice_num = a->dd;
    made.dice_sides = a->ds;
    made.to_ac = a->to_a;
    made.to_hit = a->to_h;
    made.to_dam = a->to_d;
    made.weight = a->weight;
    // Only the curse bits are taken from the artifact's fourth flag word; its other bits are left
    // out here.
    made.flags4 |= a->flags4 & TR4_CURSE_MASK;
    // Marks the artifact as made. The old count is not consulted, so a second copy can be created.
    a->cur_num = 1;
    drop_made(&made);
}

void wiz_test_kind(int tval)
{
    // Tries each sval from 0 to 254 and passes over gaps, for which the lookup gives 0. Unlike the
    // chooser, it does not leave out TR4_INSTA_ART kinds.
    for (int sval = 0; sval < 255; sval++) {
        const int k_idx = lookup_kind(tval, sval);
        if (k_idx) make_kind(k_idx);
    }
    msg_print("Done.");
}
