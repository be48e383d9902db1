// The list of every different object the player can see on the level.
//
// Objects that stack together count as one entry; entries are kept in order as they are
// gathered, each new one moving forward past the entries that compare greater. The list
// holds at most VISIBLE_ENTRIES_MAX entries: objects beyond are counted among the others
// the list mentions at its end, never stored.
#include "core/color.h"
#include "core/formatter.h"
#include "core/front_end.h"
#include "core/term.h"
#include "objects/flavor.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_desc.h"
#include "objects/obj_value.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/squelch.h"
#include "objects/stack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/item_lists.h"
#include "ui/message_line.h"
#include "world/grid.h"

static constexpr int VISIBLE_ENTRIES_MAX = 256;

namespace {

struct visible_entry {
    const object_type *o; // the first object of the entry
    int count;            // objects of the entry
};

visible_entry entries[VISIBLE_ENTRIES_MAX];

bool is_known_artifact(const object_type *o)
{
    return o->name1 && object_is_known(o);
}

bool kind_aware(const object_type *o)
{
    return k_info[o->k_idx].aware;
}

// Adds the object to the entries; false when it needed a new entry and none was left.
bool gather(const object_type *o, int *n)
{
    for (int i = 0; i < *n; ++i) {
        if (object_similar(entries[i].o, o)) {
            entries[i].count += o->number;
            return true;
        }
    }
    if (*n >= VISIBLE_ENTRIES_MAX) return false;
    int at = (*n)++;
    for (; at > 0 && compare_items(entries[at - 1].o, o) > 0; --at)
        entries[at] = entries[at - 1];
    entries[at] = {o, o->number};
    return true;
}

// Gathers the level's visible objects; the number that found no room goes in *others.
int gather_visible(int *others)
{
    const bool town = p_ptr->depth == 0;
    const int hgt = town ? TOWN_HEIGHT : DUNGEON_HGT;
    const int wid = town ? TOWN_WIDTH : DUNGEON_WID;
    int n = 0;
    *others = 0;
    int floor_list[MAX_FLOOR_STACK];
    for (int y = 0; y < hgt; ++y) {
        for (int x = 0; x < wid; ++x) {
            const int num = scan_floor(floor_list, MAX_FLOOR_STACK, y, x, SCAN_FLOOR_SEEN);
            for (int i = 0; i < num; ++i) {
                const object_type *o = &o_list[floor_list[i]];
                if (o->tval == TV_GOLD || squelch_item_ok(o)) continue;
                if (!gather(o, &n)) ++*others;
            }
        }
    }
    return n;
}

byte entry_color(const object_type *o)
{
    if (is_known_artifact(o)) return COLOR_VIOLET;
    if (!kind_aware(o)) return COLOR_RED;
    if (object_value(o, 1) == 0) return COLOR_SLATE;
    return COLOR_WHITE;
}

// The entry's glyph, name and count at the row; returns nothing.
void draw_entry(const visible_entry &e, int row, int col)
{
    byte attr;
    char glyph;
    kind_picture(&k_info[e.o->k_idx], &attr, &glyph);
    Term_putch(col, row, attr, glyph);
    if (use_bigtile) Term_putch(++col, row, 255, static_cast<char>(255));
    Term_putch(col + 1, row, COLOR_WHITE, ' ');

    char name[80];
    object_desc(name, sizeof name, e.o, false, ODESC_FULL);
    char line[100];
    if (e.count > 1)
        strnfmt(line, sizeof line, "%s (x%d)", name, e.count);
    else
        strnfmt(line, sizeof line, "%s", name);
    c_prt(entry_color(e.o), line, row, col + 2);
}

void draw_header(int n, int col)
{
    char header[80];
    strnfmt(header, sizeof header, "You can see %d item%s:", n, n > 1 ? "s" : "");
    c_prt(COLOR_WHITE, header, 0, col);
}

} // namespace

int compare_types(const object_type *a, const object_type *b)
{
    if (a->tval != b->tval) return a->tval < b->tval ? -1 : 1;
    if (a->sval != b->sval) return a->sval < b->sval ? -1 : 1;
    return 0;
}

int compare_items(const object_type *a, const object_type *b)
{
    const bool art_a = is_known_artifact(a), art_b = is_known_artifact(b);
    if (art_a && art_b) return compare_types(a, b);
    if (art_a) return -1;
    if (art_b) return 1;

    const bool aware_a = kind_aware(a), aware_b = kind_aware(b);
    if (!aware_a && !aware_b) return compare_types(a, b);
    if (!aware_a) return -1;
    if (!aware_b) return 1;

    const s32b value_a = object_value(a, 1), value_b = object_value(b, 1);
    if (!value_a && value_b) return 1;
    if (value_a && !value_b) return -1;
    return compare_types(a, b);
}

void display_itemlist()
{
    int w = 0, h = 0;
    Term_get_size(&w, &h);
    const bool main_screen = Term == carnvel_term[0];
    const int last_row = main_screen ? h - 2 : h - 1;
    const int col = main_screen ? 13 : 0;
    if (!main_screen) Term_clear();

    int others = 0;
    const int n = gather_visible(&others);
    if (!n) {
        c_prt(COLOR_SLATE, "You see no items.", 0, col);
        if (main_screen) Term_addstr(-1, COLOR_WHITE, "  (Press any key to continue.)");
        return;
    }

    draw_header(n, col);
    int row = 1;
    for (int i = 0; i < n; ++i) {
        if (row >= last_row) {
            if (!main_screen) {
                others += n - i;
                break;
            }
            c_prt(COLOR_WHITE, "-- more --", row, col);
            anykey();
            for (int y = 1; y <= last_row; ++y)
                Term_erase(col, y, 255);
            draw_header(n, col);
            row = 1;
        }
        draw_entry(entries[i], row++, col);
    }

    if (others) {
        char more[40];
        strnfmt(more, sizeof more, "  ...and %d others.", others);
        c_prt(COLOR_WHITE, more, row, col);
    } else {
        Term_erase(col, row, 255);
    }
    if (main_screen) Term_addstr(-1, COLOR_WHITE, "  (Press any key to continue.)");
}
