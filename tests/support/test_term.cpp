// The headless test terminal: recording hooks, the window model and scripted input.
#include "support/test_term.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "core/front_end.h"

namespace {

// Plays the part of a window and a keyboard for the terminal code. The drawing hooks log their
// calls and paint a grid of model cells, and after a refresh that grid can be compared with the
// image the terminal wanted. Input is a queue of script items filled by the test; event and idle
// requests arrive through serve_xtra and take items from its front. The drawing hooks find their
// object through Term, so the terminal being drawn must be the active one.
std::string xtra_name(int request)
{
    switch (request) {
    case TERM_XTRA_EVENT: return "EVENT";
    case TERM_XTRA_FLUSH: return "FLUSH";
    case TERM_XTRA_CLEAR: return "CLEAR";
    case TERM_XTRA_CURSOR: return "CURSOR";
    case TERM_XTRA_ROW_FLUSHED: return "ROW_FLUSHED";
    case TERM_XTRA_FRESH: return "FRESH";
    case TERM_XTRA_NOISE: return "NOISE";
    case TERM_XTRA_IDLE: return "IDLE";
    case TERM_XTRA_REACT: return "REACT";
    case TERM_XTRA_ACTIVATE: return "ACTIVATE";
    case TERM_XTRA_DELAY: return "DELAY";
    default: return std::to_string(request);
    }
}

// Printable ASCII passes through, and any other byte becomes a backslash, an x and two hex digits,
// so 7 turns into \x07. The length is given, so a NUL inside the text is escaped like the rest
// instead of ending it.
std::string escaped(const char *s, int n)
{
    std::string out;
    for (int i = 0; i < n; i++) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b >= 32 && b <= 126) {
            out += static_cast<char>(b);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

std::string hex2(unsigned v)
{
    char buf[4];
    // The mask limits the output to two digits, which fit the buffer together with the NUL.
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFFu);
    return buf;
}

bool is_picture(byte a, char c)
{
    // Both top bits are needed: attribute 0x81 with the character 'A' is still text.
    return (a & 0x80) && (static_cast<byte>(c) & 0x80);
}

// Long enough for any loop that polls on purpose, short enough to end a runaway one.
constexpr long POLL_LIMIT = 100000;

} // namespace

// The hooks reach their test_term through the terminal's front-end data.
struct test_term_hooks {
    static test_term *self() { return static_cast<test_term *>(Term->front_data); }

    // These two use the terminal they are given instead of Term, which can be null or another
    // terminal at that moment; the destructor, for one, clears Term before term_nuke.
    static void init(term *t) { static_cast<test_term *>(t->front_data)->record("init"); }
    static void nuke(term *t) { static_cast<test_term *>(t->front_data)->record("nuke"); }

    static errr user(int request)
    {
        if (self()->log_calls) self()->record("user " + std::to_string(request));
        return 0;
    }

    static errr xtra(int request, int value) { return self()->serve_xtra(request, value); }

    static errr curs(int x, int y) { return cursor(x, y, false); }
    static errr bigcurs(int x, int y) { return cursor(x, y, true); }

    static errr cursor(int x, int y, bool wide)
    {
        test_term *tt = self();
        if (tt->log_calls)
            tt->record(std::string(wide ? "bigcurs " : "curs ") + std::to_string(x) + " " +
                       std::to_string(y));
        // Placing a soft cursor also draws it. With a hardware cursor only the position changes
        // here, and TERM_XTRA_CURSOR switches it on and off.
        if (tt->t_.soft_cursor) tt->cursor_on_ = true;
        tt->cursor_x_ = x;
        tt->cursor_y_ = y;
        tt->cursor_wide_ = wide;
        return 0;
    }

    static errr wipe(int x, int y, int n)
    {
        test_term *tt = self();
        if (tt->log_calls)
            tt->record("wipe " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(n));
        // Erasing cells also erases a soft cursor drawn on them.
        tt->cover(x, y, n);
        for (int i = 0; i < n; i++)
            tt->model_at(x + i, y) = model_cell{model_cell::BACKGROUND, 0, 0, 0, 0};
        return 0;
    }

    static errr text(int x, int y, int n, byte a, const char *s)
    {
        test_term *tt = self();
        // Exactly n characters of s are read, here and in the loop below, so the text needs no NUL
        // at its end.
        if (tt->log_calls)
            tt->record("text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(n) + " " +
                       std::to_string(a) + " " + escaped(s, n));
        tt->cover(x, y, n);
        for (int i = 0; i < n; i++)
            tt->model_at(x + i, y) = model_cell{model_cell::TEXT, a, s[i], 0, 0};
        return 0;
    }

    static errr pict(int x, int y, int n, const byte *ap, const char *cp, const byte *tap, const char *tcp)
    {
        test_term *tt = self();
        std::string line = "pict " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(n);
        // The logging flag is part of the loop condition, so the hex text is not built when
        // nothing will be logged.
        for (int i = 0; tt->log_calls && i < n; i++) {
            line += " " + hex2(ap[i]) + ":" + hex2(static_cast<byte>(cp[i])) + "/" + hex2(tap[i]) + ":" +
                    hex2(static_cast<byte>(tcp[i]));
        }
        if (tt->log_calls) tt->record(line);
        // The right half of a big tile is drawn by the tile: sent alone it would be
        // painted as a tile of its own over the real one.
        const term &t = tt->t_;
        // Looks only at the first cell of the call. With a tile at column 4 and its 255/255 half
        // at column 5, a call starting at 4 passes, while one starting at 5 fails the test.
        if (t.high_bit_pict && !t.always_pict && n > 0 && x > 0 && ap[0] == 255 &&
            static_cast<byte>(cp[0]) == 255 &&
            is_picture(t.shown->attr_rows[y][x - 1], t.shown->char_rows[y][x - 1]))
            ADD_FAILURE() << "the right half of the tile at " << x - 1 << "," << y << " was drawn alone";
        tt->cover(x, y, n);
        for (int i = 0; i < n; i++)
            tt->model_at(x + i, y) = model_cell{model_cell::PICTURE, ap[i], cp[i], tap[i], tcp[i]};
        return 0;
    }
};

test_term::test_term(const test_term_setup &setup)
{
    term_init(&t_, setup.width, setup.height, setup.queue_size);
    t_.front_data = this;
    t_.soft_cursor = true;
    t_.high_bit_pict = true;
    t_.blank_attr = 1;
    t_.blank_char = ' ';
    t_.init_hook = test_term_hooks::init;
    t_.nuke_hook = test_term_hooks::nuke;
    t_.user_hook = test_term_hooks::user;
    t_.xtra_hook = test_term_hooks::xtra;
    t_.curs_hook = test_term_hooks::curs;
    t_.bigcurs_hook = test_term_hooks::bigcurs;
    t_.wipe_hook = test_term_hooks::wipe;
    t_.text_hook = test_term_hooks::text;
    t_.pict_hook = test_term_hooks::pict;
    model_resize(setup.width, setup.height);

    // A slot outside the table, such as -1, leaves the terminal unregistered.
    if (setup.slot >= 0 && setup.slot < CARNVEL_TERM_MAX) carnvel_term[setup.slot] = &t_;
    // Done last, so the hooks and the model are ready for whatever the activation calls.
    if (setup.activate) Term_activate(&t_);
}

test_term::~test_term()
{
    // The references to this terminal go first and term_nuke comes last. The members outlive this
    // body, so a hook called from term_nuke can still record.
    if (Term == &t_) Term = nullptr;
    for (term *&slot : carnvel_term)
        if (slot == &t_) slot = nullptr;
    term_nuke(&t_);
}

std::vector<std::string> test_term::calls(const std::string &prefix) const
{
    std::vector<std::string> out;
    // Matches the start of a line only; an empty prefix returns the whole log.
    for (const std::string &line : calls_)
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

int test_term::count(const std::string &call) const
{
    // Unlike calls, this compares whole lines, arguments included.
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

// ---- The window model.

void test_term::model_resize(int w, int h)
{
    std::vector<model_cell> grid(static_cast<std::size_t>(w) * h,
                                 model_cell{model_cell::BACKGROUND, 0, 0, 0, 0});
    // Keeps the overlapping top left part: going from 80x24 to 40x30 preserves 40 columns of 24
    // rows, and the new rows are background.
    for (int y = 0; y < std::min(h, model_h_); y++)
        for (int x = 0; x < std::min(w, model_w_); x++)
            grid[static_cast<std::size_t>(y) * w + x] = model_[static_cast<std::size_t>(y) * model_w_ + x];
    model_ = std::move(grid);
    model_w_ = w;
    model_h_ = h;
    // A cursor that no longer lies on the grid cannot be shown.
    if (cursor_x_ >= w || cursor_y_ >= h) cursor_on_ = false;
}

model_cell &test_term::model_at(int x, int y)
{
    // Gives the caller something to read or write after a bad position, so the test is marked as
    // failed but goes on. It is shared between calls, so its contents mean nothing.
    static model_cell outside;
    if (x < 0 || x >= model_w_ || y < 0 || y >= model_h_) {
        ADD_FAILURE() << "a hook drew at " << x << "," << y << ", outside the " << model_w_ << "x" << model_h_
                      << " window";
        return outside;
    }
    return model_[static_cast<std::size_t>(y) * model_w_ + x];
}

const model_cell &test_term::cell(int x, int y) const
{
    // Reuses the bounds check of model_at, which changes nothing in the object itself.
    return const_cast<test_term *>(this)->model_at(x, y);
}

void test_term::cover(int x, int y, int n)
{
    if (!cursor_on_ || !t_.soft_cursor || y != cursor_y_) return;
    // A wide cursor at 5 covers 5 and 6. Drawing one cell at 6 hides it, while drawing at 7, or
    // five cells from 0, leaves it alone.
    int last = cursor_x_ + (cursor_wide_ ? 1 : 0);
    if (x <= last && x + n > cursor_x_) cursor_on_ = false;
}

std::string test_term::row_text(int y) const
{
    std::string out;
    for (int x = 0; x < model_w_; x++) {
        const model_cell &m = cell(x, y);
        // A picture cell contributes its raw character byte, so rows with tiles are not plain
        // text.
        out += m.kind == model_cell::BACKGROUND ? ' ' : m.c;
    }
    return out;
}

std::string test_term::wanted_row_text(int y) const
{
    // Reads the image the terminal wants, which may not have been drawn yet. The length is
    // explicit, so no NUL is needed at the row's end.
    return std::string(t_.wanted->char_rows[y], t_.width);
}

bool test_term::cursor_shown() const
{
    return cursor_on_;
}

// Whether a window cell shows the wanted cell (a, c) with underlay (ta, tc).
static bool cell_shows(const term &t, const model_cell &m, byte a, char c, byte ta, char tc)
{
    // The underlay only matters on a terminal that can draw pictures; elsewhere ta and tc are
    // ignored.
    bool four_layers = t.always_pict || t.high_bit_pict;
    // The right half of a double-width tile is drawn by the tile to its left.
    if (t.high_bit_pict && !t.always_pict && a == 255 && static_cast<byte>(c) == 255) return true;
    bool picture = t.always_pict || (t.high_bit_pict && is_picture(a, c));
    // A wanted blank may be left to an erase instead of being drawn, but only with no underlay to
    // show.
    bool left_by_erase = a == t.blank_attr && c == t.blank_char && (!four_layers || (ta == 0 && tc == 0));

    // An untouched or erased cell also satisfies text of attribute 0, unless the terminal insists
    // on drawing all text.
    if (m.kind == model_cell::BACKGROUND) return left_by_erase || (!picture && a == 0 && !t.always_text);
    if (picture) return m.kind == model_cell::PICTURE && m.a == a && m.c == c && m.ta == ta && m.tc == tc;
    return m.kind == model_cell::TEXT && m.a == a && m.c == c;
}

static std::string describe(const model_cell &m)
{
    switch (m.kind) {
    case model_cell::BACKGROUND: return "background";
    case model_cell::TEXT: return "text " + std::to_string(m.a) + " '" + escaped(&m.c, 1) + "'";
    default:
        return "picture " + hex2(m.a) + ":" + hex2(static_cast<byte>(m.c)) + "/" + hex2(m.ta) + ":" +
               hex2(static_cast<byte>(m.tc));
    }
}

std::string test_term::model_mismatch() const
{
    const term &t = t_;
    // Returns at once, since the loops below walk the terminal's size and would step outside a
    // smaller window.
    if (model_w_ != t.width || model_h_ != t.height)
        return "the window is " + std::to_string(model_w_) + "x" + std::to_string(model_h_) +
               " but the terminal " + std::to_string(t.width) + "x" + std::to_string(t.height) + "\n";

    std::string out;
    int shown = 0;
    const term_win *now = t.wanted;
    for (int y = 0; y < t.height; y++) {
        for (int x = 0; x < t.width; x++) {
            // Such a terminal leaves its bottom right cell undrawn, so a difference there is
            // expected.
            if (t.avoid_corner && y == t.height - 1 && x == t.width - 1) continue;
            byte a = now->attr_rows[y][x];
            char c = now->char_rows[y][x];
            byte ta = now->terrain_attr_rows[y][x];
            char tc = now->terrain_char_rows[y][x];
            const model_cell &m = cell(x, y);
            if (cell_shows(t, m, a, c, ta, tc)) continue;
            // Counts every difference but describes just the first 8; with 11 the report ends in
            // "3 more cells differ".
            if (shown++ < 8) {
                out += "cell " + std::to_string(x) + "," + std::to_string(y) + ": window " + describe(m) +
                       ", wanted " + describe(model_cell{model_cell::TEXT, a, c, ta, tc}) + "/" + hex2(ta) +
                       ":" + hex2(static_cast<byte>(tc)) + "\n";
            }
        }
    }
    if (shown > 8) out += std::to_string(shown - 8) + " more cells differ\n";

    // An unusable cursor counts as hidden even when it is marked visible.
    bool want_cursor = !now->cursor_unusable && now->cursor_visible;
    if (want_cursor != cursor_on_) {
        out += std::string("cursor ") + (cursor_on_ ? "shown" : "hidden") + ", wanted " +
               (want_cursor ? "shown" : "hidden") + "\n";
    } else if (want_cursor && (cursor_x_ != now->cursor_x || cursor_y_ != now->cursor_y)) {
        out += "cursor at " + std::to_string(cursor_x_) + "," + std::to_string(cursor_y_) + ", wanted at " +
               std::to_string(now->cursor_x) + "," + std::to_string(now->cursor_y) + "\n";
    } else if (want_cursor && t.soft_cursor) {
        int x = now->cursor_x, y = now->cursor_y;
        // Attribute 255 in the next column marks the right half of a big tile, so the cursor
        // should span both columns. In the last column there is no next cell to look at.
        bool wide = x + 1 < t.width && t.shown->attr_rows[y][x + 1] == 255;
        if (wide != cursor_wide_) out += std::string("cursor ") + (cursor_wide_ ? "wide" : "narrow") + "\n";
    }
    return out;
}

// ---- Requests and scripted input.

errr test_term::serve_xtra(int request, int value)
{
    if (log_calls) record("xtra " + xtra_name(request) + " " + std::to_string(value));
    switch (request) {
    case TERM_XTRA_EVENT:
        // A nonzero value means the caller waits for input, and zero means it only looks.
        if (value)
            wait_script();
        else
            poll_script(false);
        break;
    // An idle poll can serve an item too, but it does not use up a gap.
    case TERM_XTRA_IDLE: poll_script(true); break;
    case TERM_XTRA_FLUSH: flush_script(); break;
    // Time only passes on the test's own clock, with no real sleep; a negative delay counts as 0.
    case TERM_XTRA_DELAY: clock_ms_ += std::max(value, 0); break;
    case TERM_XTRA_CLEAR:
        // The model takes on the terminal's current size before it is wiped, so the refill covers
        // the right number of cells.
        if (model_w_ != t_.width || model_h_ != t_.height) model_resize(t_.width, t_.height);
        std::fill(model_.begin(), model_.end(), model_cell{model_cell::BACKGROUND, 0, 0, 0, 0});
        if (t_.soft_cursor) cursor_on_ = false;
        break;
    case TERM_XTRA_CURSOR:
        // Ignored for a soft cursor, which is switched on by drawing it and off by covering it.
        if (!t_.soft_cursor) cursor_on_ = value != 0;
        break;
    case TERM_XTRA_FRESH:
        if (check_on_fresh) {
            std::string diff = model_mismatch();
            if (!diff.empty())
                ADD_FAILURE() << "after a refresh the window does not show the wanted image:\n" << diff;
        }
        break;
    default: break;
    }
    // Called once the request has been served, so the callback sees the updated model and script.
    if (on_xtra) on_xtra(request, value);
    return 0;
}

bool test_term::serve_one()
{
    // A gap at the front blocks what lies behind it; the callers decide how gaps are used up.
    if (script_.empty() || script_.front().kind == script_item::GAP) return false;
    // Copied and removed before it acts, so anything that looks at the script during the call no
    // longer finds this item.
    script_item item = script_.front();
    script_.pop_front();
    // Real input is progress, so the count towards POLL_LIMIT starts again.
    empty_polls_ = 0;
    switch (item.kind) {
    case script_item::KEY:
    case script_item::POLL_KEY: Term_keypress(item.a); break;
    case script_item::CLICK: Term_mousepress(item.a, item.b, item.c); break;
    case script_item::RESIZE:
        // The window changes size before the terminal is told, so drawing set off by Term_resize
        // lands on a model of the new size. Sizes are capped at 255: 300 becomes 255.
        if (!t_.fixed_shape && item.a > 0 && item.b > 0)
            model_resize(std::min(item.a, 255), std::min(item.b, 255));
        Term_resize(item.a, item.b);
        break;
    case script_item::GAP: break;
    }
    return true;
}

void test_term::poll_script(bool idle)
{
    // In this mode a poll can only take a POLL_KEY at the front. Anything else counts as an empty
    // poll, and the one after 100000 in a row throws, which ends a loop that would never ask to
    // wait.
    if (keys_at_waits_only && (script_.empty() || script_.front().kind != script_item::POLL_KEY)) {
        if (++empty_polls_ > POLL_LIMIT)
            throw script_exhausted("polled " + std::to_string(POLL_LIMIT) +
                                   " times without waiting for a key");
        return;
    }
    if (script_.empty()) {
        if (++empty_polls_ > POLL_LIMIT)
            throw script_exhausted("polled " + std::to_string(POLL_LIMIT) +
                                   " times past the end of the script");
        return;
    }
    script_item &front = script_.front();
    // After gap(2) two ordinary polls find nothing, the second of them removes the gap, and the
    // third gets the next item.
    if (front.kind != script_item::GAP) {
        serve_one();
    } else if (!idle && --front.c <= 0) {
        script_.pop_front();
    }
}

void test_term::wait_script()
{
    // Waiting outlasts pauses, so gaps of whatever length are dropped until there is an item to
    // serve.
    while (!script_.empty() && script_.front().kind == script_item::GAP)
        script_.pop_front();
    // Throws instead of blocking, so a script that is too short ends the test and does not hang
    // it.
    if (script_.empty()) throw script_exhausted("waited for input with the script used up");
    serve_one();
}

void test_term::flush_script()
{
    if (keys_at_waits_only) return; // nothing is typed ahead
    // Drops input up to the next gap, clicks and resizes included. After "ab", a gap and "c", a
    // flush discards a and b and keeps c, as if it were typed later.
    while (!script_.empty() && script_.front().kind != script_item::GAP)
        script_.pop_front();
}

void test_term::key(int k)
{
    script_.push_back({script_item::KEY, k, 0, 0});
}

void test_term::keys(const char *text)
{
    for (const char *p = text; *p; p++)
        key(static_cast<unsigned char>(*p));
}

// Differs from key in that a poll may take it even when keys_at_waits_only is set.
void test_term::poll_key(int k)
{
    script_.push_back({script_item::POLL_KEY, k, 0, 0});
}

void test_term::click(int x, int y, int button)
{
    script_.push_back({script_item::CLICK, x, y, button});
}

void test_term::resize(int w, int h)
{
    script_.push_back({script_item::RESIZE, w, h, 0});
}

void test_term::gap(int polls)
{
    // Zero or fewer adds nothing; an item with a count of 0 would still swallow one poll before
    // being removed.
    if (polls > 0) script_.push_back({script_item::GAP, 0, 0, polls});
}

std::string rtrim(std::string s)
{
    // NULs are trimmed along with spaces, but only at the end. The empty check comes first because
    // back must not be called on an empty string.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.pop_back();
    return s;
}
