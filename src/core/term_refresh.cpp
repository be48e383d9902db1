// The refresh: compares the wanted image with the shown one inside the dirty bounds and
// sends each run of changed cells to one hook call, then places the cursor.
//
// Three painters share the work. The text painter compares attribute and character only
// and groups changed cells into runs of one attribute; the picture painter sends every
// changed cell, with its underlay, to the picture hook; the mixed painter sends picture
// cells one at a time to the picture hook and the rest as text runs. A run of attribute 0
// is wiped to the background unless the terminal asks for it as text.
#include "core/term.h"

#include <algorithm>
#include <cstring>

#include "core/term_local.h"

static errr quiet_curs(int, int)
{
    return 1;
}

static errr quiet_wipe(int, int, int)
{
    return 1;
}

static errr quiet_text(int, int, int, byte, const char *)
{
    return 1;
}

static errr quiet_pict(int, int, int, const byte *, const char *, const byte *, const char *)
{
    return 1;
}

static void install_default_hooks(term *t)
{
    if (!t->curs_hook) t->curs_hook = quiet_curs;
    if (!t->bigcurs_hook) t->bigcurs_hook = t->curs_hook;
    if (!t->wipe_hook) t->wipe_hook = quiet_wipe;
    if (!t->text_hook) t->text_hook = quiet_text;
    if (!t->pict_hook) t->pict_hook = quiet_pict;
}

static bool is_picture(byte a, char c)
{
    return (a & 0x80) && (static_cast<byte>(c) & 0x80);
}

// A run of changed cells in one attribute, waiting to be drawn.
struct text_run {
    int start;
    int len;
    byte attr;
};

static void flush_run(const term *t, int y, text_run *run, const char *chars)
{
    if (run->len == 0) return;
    if (run->attr || t->always_text)
        t->text_hook(run->start, y, run->len, run->attr, chars + run->start);
    else
        t->wipe_hook(run->start, y, run->len);
    run->len = 0;
}

static void extend_run(const term *t, int y, text_run *run, int x, byte a, const char *chars)
{
    if (run->attr != a) {
        flush_run(t, y, run, chars);
        run->attr = a;
    }
    if (run->len == 0) run->start = x;
    run->len++;
}

static void paint_text(const term *t, int y, int x1, int x2)
{
    byte *old_a = t->shown->attr_rows[y];
    char *old_c = t->shown->char_rows[y];
    const byte *new_a = t->wanted->attr_rows[y];
    const char *new_c = t->wanted->char_rows[y];
    text_run run{0, 0, t->blank_attr};

    for (int x = x1; x <= x2; x++) {
        byte a = new_a[x];
        char c = new_c[x];
        if (old_a[x] == a && old_c[x] == c) {
            flush_run(t, y, &run, new_c);
            continue;
        }
        old_a[x] = a;
        old_c[x] = c;
        extend_run(t, y, &run, x, a, new_c);
    }
    flush_run(t, y, &run, new_c);
}

// Copies a cell of all four layers into the shown image; false when it was unchanged.
static bool take_cell(const term *t, int y, int x)
{
    term_win *old = t->shown;
    const term_win *now = t->wanted;
    byte a = now->attr_rows[y][x];
    char c = now->char_rows[y][x];
    byte ta = now->terrain_attr_rows[y][x];
    char tc = now->terrain_char_rows[y][x];
    if (old->attr_rows[y][x] == a && old->char_rows[y][x] == c && old->terrain_attr_rows[y][x] == ta &&
        old->terrain_char_rows[y][x] == tc)
        return false;
    old->attr_rows[y][x] = a;
    old->char_rows[y][x] = c;
    old->terrain_attr_rows[y][x] = ta;
    old->terrain_char_rows[y][x] = tc;
    return true;
}

static void send_pict(const term *t, int x, int y, int n)
{
    const term_win *now = t->wanted;
    t->pict_hook(x, y, n, now->attr_rows[y] + x, now->char_rows[y] + x, now->terrain_attr_rows[y] + x,
                 now->terrain_char_rows[y] + x);
}

static void paint_pict(const term *t, int y, int x1, int x2)
{
    int start = 0, len = 0;
    for (int x = x1; x <= x2; x++) {
        if (!take_cell(t, y, x)) {
            if (len) send_pict(t, start, y, len);
            len = 0;
            continue;
        }
        if (len == 0) start = x;
        len++;
    }
    if (len) send_pict(t, start, y, len);
}

static void paint_mixed(const term *t, int y, int x1, int x2)
{
    const byte *new_a = t->wanted->attr_rows[y];
    const char *new_c = t->wanted->char_rows[y];
    text_run run{0, 0, t->blank_attr};

    for (int x = x1; x <= x2; x++) {
        if (!take_cell(t, y, x)) {
            flush_run(t, y, &run, new_c);
            continue;
        }
        byte a = new_a[x];
        char c = new_c[x];
        if (is_picture(a, c)) {
            // A text run must not reach past a tile: its characters are read in place.
            flush_run(t, y, &run, new_c);
            if (!term_is_right_half(a, c)) send_pict(t, x, y, 1);
            continue;
        }
        extend_run(t, y, &run, x, a, new_c);
    }
    flush_run(t, y, &run, new_c);
}

// Repaints one cell from the shown image, as the painters would draw it. The right half
// of a big tile is drawn by the tile to its left, never alone.
static void repaint_cell(const term *t, int x, int y)
{
    const term_win *old = t->shown;
    byte a = old->attr_rows[y][x];
    char c = old->char_rows[y][x];
    if (t->high_bit_pict && !t->always_pict && x > 0 && term_is_right_half(a, c) &&
        is_picture(old->attr_rows[y][x - 1], old->char_rows[y][x - 1])) {
        x--;
        a = old->attr_rows[y][x];
        c = old->char_rows[y][x];
    }
    if (t->always_pict || (t->high_bit_pict && is_picture(a, c)))
        t->pict_hook(x, y, 1, &old->attr_rows[y][x], &old->char_rows[y][x], &old->terrain_attr_rows[y][x],
                     &old->terrain_char_rows[y][x]);
    else if (a || t->always_text)
        t->text_hook(x, y, 1, a, &old->char_rows[y][x]);
    else
        t->wipe_hook(x, y, 1);
}

static bool same_cursor(const term_win *a, const term_win *b)
{
    return a->cursor_unusable == b->cursor_unusable && a->cursor_visible == b->cursor_visible &&
           a->cursor_x == b->cursor_x && a->cursor_y == b->cursor_y;
}

static void total_erase(term *t)
{
    term_win *old = t->shown;
    std::size_t cells = static_cast<std::size_t>(t->width) * t->height;
    Term_xtra(TERM_XTRA_CLEAR, 0);
    old->cursor_unusable = false;
    old->cursor_visible = false;
    old->cursor_x = 0;
    old->cursor_y = 0;
    std::memset(old->attr_cells, t->blank_attr, cells);
    std::memset(old->char_cells, t->blank_char, cells);
    // Erased cells carry no underlay, so a blank cell of the wanted image compares equal
    // on the painters that look at all four layers too, and is not drawn again.
    std::memset(old->terrain_attr_cells, 0, cells);
    std::memset(old->terrain_char_cells, 0, cells);
    term_mark_all_dirty(t);
    t->total_erase = false;
}

static void paint_rows(term *t)
{
    int w = t->width, h = t->height;
    if (t->avoid_corner && t->dirty_y2 == h - 1) {
        byte *x2 = &t->dirty_x2[h - 1];
        if (w < 2)
            t->dirty_x1[h - 1] = static_cast<byte>(w); // a one-column terminal is all corner
        else if (*x2 > w - 2)
            *x2 = static_cast<byte>(w - 2);
    }

    for (int y = t->dirty_y1; y <= t->dirty_y2; y++) {
        int x1 = t->dirty_x1[y], x2 = t->dirty_x2[y];
        if (x1 > x2) continue;
        if (t->always_pict)
            paint_pict(t, y, x1, x2);
        else if (t->high_bit_pict)
            paint_mixed(t, y, x1, x2);
        else
            paint_text(t, y, x1, x2);
        t->dirty_x1[y] = static_cast<byte>(w);
        t->dirty_x2[y] = 0;
        if (!t->no_row_notice) Term_xtra(TERM_XTRA_ROW_FLUSHED, y);
    }
    t->dirty_y1 = static_cast<byte>(h);
    t->dirty_y2 = 0;
}

static void place_cursor(const term *t)
{
    const term_win *now = t->wanted;
    int x = now->cursor_x, y = now->cursor_y;
    if (t->soft_cursor) {
        if (now->cursor_unusable || !now->cursor_visible) return;
        if (x + 1 < t->width && t->shown->attr_rows[y][x + 1] == 255)
            t->bigcurs_hook(x, y);
        else
            t->curs_hook(x, y);
    } else if (now->cursor_unusable) {
        // After a shrink the cursor's row may lie below the window: park it on the last.
        t->curs_hook(t->width - 1, std::min(y, t->height - 1));
    } else if (!now->cursor_visible) {
        t->curs_hook(x, y);
    } else {
        t->curs_hook(x, y);
        Term_xtra(TERM_XTRA_CURSOR, 1);
    }
}

errr Term_fresh()
{
    term *t = Term;
    term_win *old = t->shown;
    const term_win *now = t->wanted;

    if (!t->mapped) return 1;
    if (t->dirty_y1 > t->dirty_y2 && same_cursor(old, now) && !t->total_erase) return 1;

    install_default_hooks(t);
    if (t->total_erase) total_erase(t);

    if (t->soft_cursor) {
        if (!old->cursor_unusable && old->cursor_visible) repaint_cell(t, old->cursor_x, old->cursor_y);
    } else if (now->cursor_unusable || !now->cursor_visible) {
        Term_xtra(TERM_XTRA_CURSOR, 0);
    }

    if (t->dirty_y1 <= t->dirty_y2) paint_rows(t);
    place_cursor(t);

    old->cursor_unusable = now->cursor_unusable;
    old->cursor_visible = now->cursor_visible;
    old->cursor_x = now->cursor_x;
    old->cursor_y = now->cursor_y;

    Term_xtra(TERM_XTRA_FRESH, 0);
    return 0;
}

errr Term_redraw()
{
    Term->total_erase = true;
    Term_fresh();
    return 0;
}

// Makes the shown cells of a row differ from the wanted ones, so the painters redraw
// them all, cells of character 0 too. The corner a terminal never draws keeps its cell:
// the soft cursor may repaint it from there.
static void forget_shown(term *t, int y, int x1, int x2)
{
    char *old_c = t->shown->char_rows[y];
    const char *new_c = t->wanted->char_rows[y];
    if (t->avoid_corner && y == t->height - 1) x2 = std::min(x2, t->width - 2);
    for (int x = x1; x <= x2; x++)
        old_c[x] = new_c[x] ? 0 : 1;
}

errr Term_redraw_section(int x1, int y1, int x2, int y2)
{
    term *t = Term;
    y2 = std::min(y2, t->height - 1);
    x2 = std::min(x2, t->width - 1);
    y1 = std::max(y1, 0);
    x1 = std::max(x1, 0);

    if (y1 <= y2 && x1 <= x2) {
        // Widen what is already dirty, so draws still pending are painted too.
        t->dirty_y1 = static_cast<byte>(std::min<int>(t->dirty_y1, y1));
        t->dirty_y2 = static_cast<byte>(std::max<int>(t->dirty_y2, y2));
        for (int y = y1; y <= y2; y++) {
            int start = x1;
            if (start > 0 && t->shown->attr_rows[y][start] == 255) start--;
            t->dirty_x1[y] = static_cast<byte>(std::min<int>(t->dirty_x1[y], start));
            t->dirty_x2[y] = static_cast<byte>(std::max<int>(t->dirty_x2[y], x2));
            forget_shown(t, y, start, x2);
        }
    }
    Term_fresh();
    return 0;
}
