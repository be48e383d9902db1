// Terminal life cycle, activation, the cursor, drawing into the wanted image, saved
// screens and resizing. Every write compares with the wanted cell first and marks only
// what changed, so the refresh scans no more than it must.
#include "core/term.h"

#include <algorithm>
#include <cstring>

#include "core/check.h"
#include "core/memory.h"
#include "core/term_local.h"

// Drawing calls work on the terminal that Term points at, so one must be activated first. They
// change its wanted image and widen the dirty range of the rows touched; the shown image is only
// made, resized or released here. Output at the cursor passes from Term_putstr or Term_putch
// through Term_gotoxy to the add functions and ends in the two queue functions, which take
// coordinates unchecked. Saved screens are copies of the wanted image in a linked stack, and
// Term_resize converts them along with the other images.
term *Term = nullptr;

// Sizes, cursor positions and dirty columns are stored in bytes. At 255 columns the last column is
// 254, and a cursor just past the edge, 255, still fits.
static constexpr int TERM_SIZE_MAX = 255;

template <typename T> static T *alloc_zeroed(std::size_t count)
{
    void *block = mem_alloc(count * sizeof(T));
    std::memset(block, 0, count * sizeof(T));
    return static_cast<T *>(block);
}

// Points each of the h row pointers at its row of a w-wide block.
template <typename T> static T **make_rows(T *cells, int w, int h)
{
    T **rows = alloc_zeroed<T *>(h);
    // With w 80, row 2 starts at cell 160. The cells stay one block, which lets Term_clear fill a
    // layer with a single memset.
    for (int y = 0; y < h; y++)
        rows[y] = cells + static_cast<std::size_t>(y) * w;
    return rows;
}

void term_win_init(term_win *s, int width, int height)
{
    CRV_CHECK(width > 0 && height > 0);
    std::size_t cells = static_cast<std::size_t>(width) * height;
    *s = term_win{};
    s->attr_cells = alloc_zeroed<byte>(cells);
    s->char_cells = alloc_zeroed<char>(cells);
    s->terrain_attr_cells = alloc_zeroed<byte>(cells);
    s->terrain_char_cells = alloc_zeroed<char>(cells);
    s->attr_rows = make_rows(s->attr_cells, width, height);
    s->char_rows = make_rows(s->char_cells, width, height);
    s->terrain_attr_rows = make_rows(s->terrain_attr_cells, width, height);
    s->terrain_char_rows = make_rows(s->terrain_char_cells, width, height);
}

void term_win_nuke(term_win *s)
{
    // The row tables only point into the cell blocks, so each layer takes two releases. Storing
    // the nulls back lets a second call pass without effect.
    s->attr_rows = static_cast<byte **>(mem_free(s->attr_rows));
    s->char_rows = static_cast<char **>(mem_free(s->char_rows));
    s->attr_cells = static_cast<byte *>(mem_free(s->attr_cells));
    s->char_cells = static_cast<char *>(mem_free(s->char_cells));
    s->terrain_attr_rows = static_cast<byte **>(mem_free(s->terrain_attr_rows));
    s->terrain_char_rows = static_cast<char **>(mem_free(s->terrain_char_rows));
    s->terrain_attr_cells = static_cast<byte *>(mem_free(s->terrain_attr_cells));
    s->terrain_char_cells = static_cast<char *>(mem_free(s->terrain_char_cells));
}

// Copies the top left w by h cells row by row, so the two images may differ in width, but both
// must be at least that large. The cursor comes along; next_saved does not, leaving the caller to
// link the copy.
void term_win_copy(term_win *dst, const term_win *src, int w, int h)
{
    for (int y = 0; y < h; y++) {
        std::memcpy(dst->attr_rows[y], src->attr_rows[y], w);
        std::memcpy(dst->char_rows[y], src->char_rows[y], w);
        std::memcpy(dst->terrain_attr_rows[y], src->terrain_attr_rows[y], w);
        std::memcpy(dst->terrain_char_rows[y], src->terrain_char_rows[y], w);
    }
    dst->cursor_unusable = src->cursor_unusable;
    dst->cursor_visible = src->cursor_visible;
    dst->cursor_x = src->cursor_x;
    dst->cursor_y = src->cursor_y;
}

// A heap image record with its layers.
static term_win *term_win_make(int width, int height)
{
    term_win *s = alloc_zeroed<term_win>(1);
    term_win_init(s, width, height);
    return s;
}

// Accepts null, as for a terminal without a spare image, and returns null to store in the field
// that held the image.
static term_win *term_win_release(term_win *s)
{
    if (s) {
        term_win_nuke(s);
        mem_free(s);
    }
    return nullptr;
}

// Releases every image of t's saved-screen stack.
static void release_saved(term *t)
{
    while (t->saved) {
        term_win *next = t->saved->next_saved;
        term_win_release(t->saved);
        t->saved = next;
    }
}

// Ranges are inclusive: an 80 by 24 terminal gets rows 0 to 23 with columns 0 to 79. The size must
// be set and both dirty arrays allocated for that height beforehand.
void term_mark_all_dirty(term *t)
{
    t->dirty_y1 = 0;
    t->dirty_y2 = static_cast<byte>(t->height - 1);
    std::memset(t->dirty_x1, 0, t->height);
    std::memset(t->dirty_x2, t->width - 1, t->height);
}

// Only widens the ranges. A row holding columns 10 to 12 that gets a change at 40 becomes 10 to
// 40, including the unchanged cells between.
static void mark_dirty(term *t, int y, int x1, int x2)
{
    if (y < t->dirty_y1) t->dirty_y1 = static_cast<byte>(y);
    if (y > t->dirty_y2) t->dirty_y2 = static_cast<byte>(y);
    if (x1 < t->dirty_x1[y]) t->dirty_x1[y] = static_cast<byte>(x1);
    if (x2 > t->dirty_x2[y]) t->dirty_x2[y] = static_cast<byte>(x2);
}

errr term_init(term *t, int width, int height, int queue_size)
{
    CRV_CHECK(width > 0 && width <= TERM_SIZE_MAX && height > 0 && height <= TERM_SIZE_MAX);
    CRV_CHECK(queue_size > 0 && queue_size <= 0xFFFF);
    *t = term{};
    t->event_queue = alloc_zeroed<ui_event_data>(queue_size);
    t->event_size = static_cast<u16b>(queue_size);
    t->width = static_cast<byte>(width);
    t->height = static_cast<byte>(height);
    t->dirty_x1 = alloc_zeroed<byte>(height);
    t->dirty_x2 = alloc_zeroed<byte>(height);
    t->shown = term_win_make(width, height);
    t->wanted = term_win_make(width, height);
    term_mark_all_dirty(t);
    t->total_erase = true;
    t->blank_attr = 0;
    t->blank_char = ' ';
    return 0;
}

errr term_nuke(term *t)
{
    // The hook runs only for a terminal that Term_activate has made active, and before the images
    // go, so it can still read them.
    if (t->active) {
        if (t->nuke_hook) t->nuke_hook(t);
        t->active = false;
        t->mapped = false;
    }
    t->shown = term_win_release(t->shown);
    t->wanted = term_win_release(t->wanted);
    t->spare = term_win_release(t->spare);
    release_saved(t);
    t->dirty_x1 = static_cast<byte *>(mem_free(t->dirty_x1));
    t->dirty_x2 = static_cast<byte *>(mem_free(t->dirty_x2));
    t->event_queue = static_cast<ui_event_data *>(mem_free(t->event_queue));
    return 0;
}

errr Term_activate(term *t)
{
    if (Term == t) return 1;
    // Term still points at the old terminal here, so its own hook hears of the deactivation.
    if (Term) Term_xtra(TERM_XTRA_ACTIVATE, 0);
    if (t && !t->active) {
        // Skipped on later activations, because active stays set until term_nuke. Term does not
        // point at t yet, so the hook must work from its argument.
        if (t->init_hook) t->init_hook(t);
        t->active = true;
        t->mapped = true;
    }
    Term = t;
    if (Term) Term_xtra(TERM_XTRA_ACTIVATE, 1);
    return 0;
}

errr Term_user(int request)
{
    return Term->user_hook ? Term->user_hook(request) : -1;
}

errr Term_xtra(int request, int value)
{
    return Term->xtra_hook ? Term->xtra_hook(request, value) : -1;
}

static bool in_term(const term *t, int x, int y)
{
    return x >= 0 && x < t->width && y >= 0 && y < t->height;
}

errr Term_gotoxy(int x, int y)
{
    if (!in_term(Term, x, y)) return -1;
    term_win *scr = Term->wanted;
    scr->cursor_x = static_cast<byte>(x);
    scr->cursor_y = static_cast<byte>(y);
    // A valid move is also what makes the cursor usable again after text ran to the right edge.
    scr->cursor_unusable = false;
    return 0;
}

errr Term_locate(int *x, int *y)
{
    *x = Term->wanted->cursor_x;
    *y = Term->wanted->cursor_y;
    return Term->wanted->cursor_unusable ? 1 : 0;
}

errr Term_set_cursor(bool visible)
{
    if (Term->wanted->cursor_visible == visible) return 1;
    Term->wanted->cursor_visible = visible;
    return 0;
}

errr Term_get_cursor(bool *visible)
{
    *visible = Term->wanted->cursor_visible;
    return 0;
}

errr Term_get_size(int *width, int *height)
{
    *width = Term->width;
    *height = Term->height;
    return 0;
}

void Term_queue_char(term *t, int x, int y, byte a, char c, byte ta, char tc)
{
    term_win *scr = t->wanted;
    byte *ap = &scr->attr_rows[y][x];
    char *cp = &scr->char_rows[y][x];
    byte *tap = &scr->terrain_attr_rows[y][x];
    char *tcp = &scr->terrain_char_rows[y][x];

    // A 0 keeps the underlay already in the cell, so Term_draw and Term_addch, which pass 0, leave
    // it in place, unlike Term_queue_chars.
    if (ta == 0) ta = *tap;
    if (tc == 0) tc = *tcp;
    if (*ap == a && *cp == c && *tap == ta && *tcp == tc) return;

    *ap = a;
    *cp = c;
    *tap = ta;
    *tcp = tc;
    mark_dirty(t, y, x, x);
}

// Writes n cells without checking bounds or looking for a terminator, so callers must have clipped
// the run. The changed cells are marked as one range from the first to the last, and text written
// here removes any underlay.
void Term_queue_chars(int x, int y, int n, byte a, const char *s)
{
    term_win *scr = Term->wanted;
    byte *ap = scr->attr_rows[y];
    char *cp = scr->char_rows[y];
    byte *tap = scr->terrain_attr_rows[y];
    char *tcp = scr->terrain_char_rows[y];
    int first = -1, last = -1;

    for (int i = 0; i < n; i++, x++) {
        if (ap[x] == a && cp[x] == s[i] && tap[x] == 0 && tcp[x] == 0) continue;
        ap[x] = a;
        cp[x] = s[i];
        tap[x] = 0;
        tcp[x] = 0;
        if (first < 0) first = x;
        last = x;
    }
    if (first >= 0) mark_dirty(Term, y, first, last);
}

errr Term_draw(int x, int y, byte a, char c)
{
    if (!in_term(Term, x, y)) return -1;
    if (c == 0) return -2;
    Term_queue_char(Term, x, y, a, c, 0, 0);
    return 0;
}

errr Term_addch(byte a, char c)
{
    term_win *scr = Term->wanted;
    if (scr->cursor_unusable) return -1;
    if (c == 0) return -2;
    Term_queue_char(Term, scr->cursor_x, scr->cursor_y, a, c, 0, 0);
    // On 80 columns, a character at column 79 is drawn and moves the cursor to 80; the result is 1
    // and later additions fail until the cursor is moved.
    scr->cursor_x++;
    if (scr->cursor_x < Term->width) return 0;
    scr->cursor_unusable = true;
    return 1;
}

errr Term_addstr(int n, byte a, const char *s)
{
    term_win *scr = Term->wanted;
    int w = Term->width;
    if (scr->cursor_unusable) return -1;

    // A negative n means up to the terminator. Counting to w + 1 is enough, since text of that
    // length runs past the edge from any column.
    int limit = n < 0 ? w + 1 : n;
    int len = 0;
    while (len < limit && s[len])
        len++;

    errr res = 0;
    // Text that just reaches the edge counts as clipped too. On 80 columns at 78, both "ab" and
    // "abcd" write 2 cells, return 2 and leave the cursor unusable at 80.
    if (scr->cursor_x + len >= w) {
        len = w - scr->cursor_x;
        res = static_cast<errr>(len);
    }

    Term_queue_chars(scr->cursor_x, scr->cursor_y, len, a, s);
    scr->cursor_x = static_cast<byte>(scr->cursor_x + len);
    if (res) scr->cursor_unusable = true;
    return res;
}

errr Term_putch(int x, int y, byte a, char c)
{
    errr res = Term_gotoxy(x, y);
    if (res) return res;
    return Term_addch(a, c);
}

errr Term_putstr(int x, int y, int n, byte a, const char *s)
{
    errr res = Term_gotoxy(x, y);
    if (res) return res;
    return Term_addstr(n, a, s);
}

errr Term_erase(int x, int y, int n)
{
    if (Term_gotoxy(x, y)) return -1;
    int w = Term->width;
    if (n > w - x) n = w - x; // not x + n, which a huge n would overflow

    term_win *scr = Term->wanted;
    byte *ap = scr->attr_rows[y];
    char *cp = scr->char_rows[y];
    byte *tap = scr->terrain_attr_rows[y];
    char *tcp = scr->terrain_char_rows[y];

    // Starting on the right half of a double-width tile erases the whole tile.
    if (n > 0 && x > 0 && term_is_right_half(ap[x], cp[x])) {
        // A right half at column 5 with n 3 turns into column 4 with n 4, so the last column
        // erased is still 7.
        x--;
        n++;
    }

    byte na = Term->blank_attr;
    char nc = Term->blank_char;
    int first = -1, last = -1;
    for (int i = 0; i < n; i++, x++) {
        // A blank cell still loses its underlay.
        if (ap[x] == na && cp[x] == nc && tap[x] == 0 && tcp[x] == 0) continue;
        ap[x] = na;
        cp[x] = nc;
        tap[x] = 0;
        tcp[x] = 0;
        if (first < 0) first = x;
        last = x;
    }
    if (first >= 0) mark_dirty(Term, y, first, last);
    return 0;
}

errr Term_clear()
{
    term_win *scr = Term->wanted;
    std::size_t cells = static_cast<std::size_t>(Term->width) * Term->height;
    std::memset(scr->attr_cells, Term->blank_attr, cells);
    std::memset(scr->char_cells, Term->blank_char, cells);
    std::memset(scr->terrain_attr_cells, 0, cells);
    std::memset(scr->terrain_char_cells, 0, cells);
    scr->cursor_unusable = false;
    scr->cursor_x = 0;
    scr->cursor_y = 0;
    term_mark_all_dirty(Term);
    Term->total_erase = true;
    return 0;
}

errr Term_what(int x, int y, byte *a, char *c)
{
    if (!in_term(Term, x, y)) return -1;
    *a = Term->wanted->attr_rows[y][x];
    *c = Term->wanted->char_rows[y][x];
    return 0;
}

errr Term_save()
{
    term_win *mem = term_win_make(Term->width, Term->height);
    term_win_copy(mem, Term->wanted, Term->width, Term->height);
    mem->next_saved = Term->saved;
    Term->saved = mem;
    return 0;
}

errr Term_load()
{
    // With nothing saved, the wanted image stays as it is and the call only marks everything
    // dirty.
    if (Term->saved) {
        term_win *mem = Term->saved;
        Term->saved = mem->next_saved;
        term_win_copy(Term->wanted, mem, Term->width, Term->height);
        term_win_release(mem);
    }
    term_mark_all_dirty(Term);
    return 0;
}

// A new image of the new size holding the kept area and the cursor of the old one.
static term_win *resized_copy(const term_win *old, int w, int h, int keep_w, int keep_h)
{
    term_win *s = term_win_make(w, h);
    term_win_copy(s, old, keep_w, keep_h);
    // A cursor at row 22 has no cell after a cut to 20 rows. One already unusable stays so, even
    // if the new width would hold it.
    if (s->cursor_x >= w || s->cursor_y >= h) s->cursor_unusable = true;
    return s;
}

errr Term_resize(int width, int height)
{
    term *t = Term;
    if (t->fixed_shape || width <= 0 || height <= 0) return -1;
    int w = std::min(width, TERM_SIZE_MAX);
    int h = std::min(height, TERM_SIZE_MAX);
    if (w == t->width && h == t->height) return 1;

    // Going from 80 by 24 to 100 by 20 keeps 80 by 20; the added columns start as zeros, not as
    // the blank character.
    int keep_w = std::min<int>(w, t->width);
    int keep_h = std::min<int>(h, t->height);

    // The new images are made while the old ones still exist, since the copies read from them.
    term_win *shown = resized_copy(t->shown, w, h, keep_w, keep_h);
    term_win *wanted = resized_copy(t->wanted, w, h, keep_w, keep_h);
    term_win *spare = t->spare ? resized_copy(t->spare, w, h, keep_w, keep_h) : nullptr;

    // The saved stack keeps its order: rebuild it from the top down.
    term_win *saved = nullptr;
    term_win **link = &saved;
    for (term_win *old = t->saved; old; old = old->next_saved) {
        *link = resized_copy(old, w, h, keep_w, keep_h);
        // The next copy goes behind this one. term_win_copy leaves next_saved null, so the last
        // copy ends the stack.
        link = &(*link)->next_saved;
    }

    term_win_release(t->shown);
    term_win_release(t->wanted);
    term_win_release(t->spare);
    release_saved(t);
    mem_free(t->dirty_x1);
    mem_free(t->dirty_x2);

    t->shown = shown;
    t->wanted = wanted;
    t->spare = spare;
    t->saved = saved;
    t->dirty_x1 = alloc_zeroed<byte>(h);
    t->dirty_x2 = alloc_zeroed<byte>(h);
    t->width = static_cast<byte>(w);
    t->height = static_cast<byte>(h);
    t->total_erase = true;
    // Uses the new width, height and arrays, so it has to follow their assignment.
    term_mark_all_dirty(t);

    ui_event_data resize{};
    resize.type = UE_RESIZE;
    // The resize itself is complete by now; 2 only tells that pushing the event failed.
    return Term_event_push(&resize) == 0 ? 0 : 2;
}
