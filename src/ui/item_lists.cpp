// The overlay lists of the item prompt, and the pack and equipment subwindows.
#include "ui/item_lists.h"

#include "core/color.h"
#include "core/formatter.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "objects/floor.h"
#include "objects/obj_desc.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "ui/visuals.h"

#include <algorithm>
#include <cstring>

// Draws object lists in two ways. The show functions collect the objects that the item tester
// accepts into overlay rows and pass them to show_overlay, which needs the whole set first because
// its left column depends on the longest name. The display functions write straight to the active
// terminal, one row per slot, keep refused objects but leave their label blank, and wipe the rows
// below the list. Both depend on the item tester in force at the time of the call.
static constexpr int NAME_CUT = 67;          // longest name in an overlay
static constexpr int NAME_CUT_LABELLED = 51; // with the equipment's slot labels
static constexpr int WEIGHT_COL = 71;
static constexpr int LABELLED_WEIGHT_COL = 52;

namespace {

// One row of an overlay: the label letter, the object, its name.
struct overlay_row {
    char label;
    int slot; // -1 on the floor
    const object_type *o;
    char name[80];
};

// Needs row->o to be set already. The cut keeps the name clear of the weight column: a plain name
// starts at column 3 at the leftmost, and 3 + 67 = 70 is below 71; with slot labels it starts at
// 19, and 19 + 51 = 70 as well.
void overlay_name(overlay_row *row, int cut)
{
    object_desc(row->name, sizeof row->name, row->o, true, ODESC_FULL);
    if (static_cast<int>(std::strlen(row->name)) > cut) row->name[cut] = '\0';
}

void put_weight(const object_type *o, int row, int col, bool one_decimal)
{
    // The weight is that of the whole stack, in tenths of a pound: 3 objects of weight 15 give 45,
    // printed as 4.5 lb.
    const int wgt = o->weight * o->number;
    char text[20];
    strnfmt(text, sizeof text, one_decimal ? "%3d.%1d lb" : "%3d.%d lb", wgt / 10, wgt % 10);
    put_str(text, row, col);
}

// Draws the rows at the right of the screen, as wide as the longest needs.
void show_overlay(overlay_row *rows, int count, bool labelled)
{
    int width = 29;
    for (int i = 0; i < count; ++i) {
        // Room for the text before the name (21 with slot labels, else 5), the name and 9 columns
        // for the weight. A plain name of 30 characters needs 44, so the list starts at column 79
        // - 44 = 35.
        const int need = static_cast<int>(std::strlen(rows[i].name)) + (labelled ? 21 : 5) + 9;
        width = std::max(width, need);
    }
    const int col = width > 76 ? 0 : 79 - width;
    // Clearing starts two columns further left to set the list off from the map. A nonzero col is
    // at least 79 - 76 = 3, so this cannot go below 0.
    const int clear_col = col ? col - 2 : col;

    for (int i = 0; i < count; ++i) {
        const overlay_row &r = rows[i];
        const int y = i + 1;
        prt("", y, clear_col);
        char label[4];
        strnfmt(label, sizeof label, "%c)", r.label);
        put_str(label, y, col);
        if (labelled) {
            char use[32];
            strnfmt(use, sizeof use, "%-14s: ", mention_use(r.slot));
            put_str(use, y, col + 3);
            c_put_str(tval_attr(r.o->tval), r.name, y, col + 19);
        } else {
            c_put_str(tval_attr(r.o->tval), r.name, y, col + 3);
        }
        put_weight(r.o, y, WEIGHT_COL, r.slot < INVEN_WIELD);
    }
    // One blank row closes the list at the bottom. An empty list draws nothing, and a list of
    // INVEN_PACK rows or more gets no blank row.
    if (count >= 1 && count <= INVEN_PACK - 1) prt("", count + 1, clear_col);
}

} // namespace

void show_inven()
{
    // Finds the last used slot, so that the empty tail of the pack is never offered to the tester;
    // -1 means an empty pack.
    int last = -1;
    for (int i = 0; i < INVEN_PACK; ++i)
        if (inventory[i].k_idx) last = i;

    overlay_row rows[INVEN_PACK];
    int count = 0;
    for (int i = 0; i <= last; ++i) {
        const object_type *o = &inventory[i];
        if (!item_tester_okay(o)) continue;
        overlay_row &r = rows[count++];
        r = {index_to_label(i), i, o, {}};
        overlay_name(&r, NAME_CUT);
    }
    show_overlay(rows, count, false);
}

void show_equip()
{
    const bool labelled = op_ptr->opt[OPT_show_labels];
    overlay_row rows[INVEN_TOTAL - INVEN_WIELD];
    int count = 0;
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; ++i) {
        const object_type *o = &inventory[i];
        if (!item_tester_okay(o)) continue;
        overlay_row &r = rows[count++];
        r = {index_to_label(i), i, o, {}};
        overlay_name(&r, labelled ? NAME_CUT_LABELLED : NAME_CUT);
    }
    show_overlay(rows, count, labelled);
}

void show_floor(const int *floor_list, int floor_num, bool gold)
{
    overlay_row rows[MAX_FLOOR_STACK];
    int count = 0;
    for (int i = 0; i < floor_num && count < MAX_FLOOR_STACK; ++i) {
        const object_type *o = &o_list[floor_list[i]];
        if (!item_tester_okay(o) && !(gold && o->tval == TV_GOLD)) continue;
        overlay_row &r = rows[count++];
        // The letter follows the position in floor_list, not the row drawn, so refused objects
        // leave gaps: if the second is refused, the rows read a, c. The item prompt turns letters
        // back into positions the same way.
        r = {static_cast<char>('a' + i), -1, o, {}};
        overlay_name(&r, NAME_CUT);
    }
    show_overlay(rows, count, false);
}

// One slot's row of a subwindow list; the weight at weight_col.
static void display_slot(int slot, int row, int weight_col)
{
    const object_type *o = &inventory[slot];
    char label[4] = "   ";
    // A refused object keeps its row, but with three blanks where the letter would be.
    if (item_tester_okay(o)) strnfmt(label, sizeof label, "%c) ", index_to_label(slot));
    Term_putstr(0, row, 3, COLOR_WHITE, label);

    char name[80];
    object_desc(name, sizeof name, o, true, ODESC_FULL);
    Term_putstr(3, row, static_cast<int>(std::strlen(name)), tval_attr(o->tval), name);
    // The erase has to come before the weight, which stands to the right of the name and would be
    // wiped with the rest of the row.
    Term_erase(3 + static_cast<int>(std::strlen(name)), row, 255);
    if (o->weight) {
        const int wgt = o->weight * o->number;
        char text[20];
        strnfmt(text, sizeof text, "%3d.%1d lb", wgt / 10, wgt % 10);
        Term_putstr(weight_col, row, -1, COLOR_WHITE, text);
    }
}

static void erase_rows_from(int row)
{
    int w = 0, h = 0;
    Term_get_size(&w, &h);
    for (int y = row; y < h; ++y)
        Term_erase(0, y, 255);
}

void display_inven()
{
    int last = -1;
    for (int i = 0; i < INVEN_PACK; ++i)
        if (inventory[i].k_idx) last = i;
    // The slot number serves as the row, so a refused object does not shift the ones below it.
    for (int i = 0; i <= last; ++i)
        display_slot(i, i, WEIGHT_COL);
    erase_rows_from(last + 1);
}

void display_equip()
{
    const bool labelled = op_ptr->opt[OPT_show_labels];
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; ++i) {
        const int row = i - INVEN_WIELD;
        display_slot(i, row, labelled ? LABELLED_WEIGHT_COL : WEIGHT_COL);
        if (labelled) {
            // These come after display_slot, whose erase clears the row to its end. A weight of up
            // to 999.9 lb takes 8 columns from 52 to 59, which leaves the arrow at 61 free.
            Term_putstr(61, row, 3, COLOR_WHITE, "<--");
            Term_putstr(65, row, -1, COLOR_WHITE, mention_use(i));
        }
    }
    erase_rows_from(INVEN_TOTAL - INVEN_WIELD);
}
