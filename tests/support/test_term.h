// A headless front end for tests: a terminal whose hooks record every call, keep a model
// of the window a player would see, and serve scripted input the way a front end does.
//
//     test_term tt;                  // 80x24, made carnvel_term[0] and the active terminal
//     tt.keys("ab");                 // two typed keys
//     tt.gap();                      // then one poll that finds nothing
//     tt.click(5, 23);               // then a left click on column 5 of the bottom row
//     ... code under test ...
//     EXPECT_EQ(tt.row_text(0), "Hello");          // what the window shows on row 0
//     EXPECT_EQ(tt.count("xtra NOISE 0"), 1);      // one bell
//
// Other shapes: test_term sub({.width = 40, .height = 10, .slot = 3, .activate = false});
//
// Flags start as the Windows front end sets them (soft cursor, picture cells to the
// picture hook, blank cell white space); tests change them on term() as they need.
//
// The call log holds one line per hook call:
//     "init"  "nuke"  "user 5"  "xtra FRESH 0"  "xtra ROW_FLUSHED 3"  "xtra 8 0"
//     "curs 3 4"  "bigcurs 3 4"  "wipe 0 2 5"
//     "text 0 2 5 1 hello"             x y n attr characters (bytes outside 32-126 as \xNN)
//     "pict 5 1 1 81:82/00:00"         x y n, then attr:char/terrain attr:terrain char per cell
//
// At every FRESH request the model is compared with the wanted image and any difference
// is reported as a test failure (turn check_on_fresh off to allow one on purpose).
//
// Scripted input is served from the requests, one item per poll: an EVENT 0 or an IDLE
// request queues the next key, click or resize (IDLE never uses up a gap); a gap makes
// that many EVENT 0 polls find nothing; EVENT 1 skips gaps and queues the next item;
// FLUSH drops the items before the next gap (the typed-ahead ones). Waiting on a used-up
// script throws script_exhausted, and so does polling one far too long, so a test that
// would hang fails instead. DELAY requests advance a virtual clock; nothing sleeps.
//
// For whole games (keys_at_waits_only) keys reach the game only when it blocks for input,
// as a player types after seeing the screen: polls find nothing and FLUSH drops nothing,
// except a poll_key, which the next poll finds (a key pressed during a rest or a run).
//
// A test_term must not outlive the test that made it.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/term.h"

// The text without its trailing blanks (and NULs), for comparing rows with what was written.
std::string rtrim(std::string s);

// Thrown when the code under test waits for input the script no longer holds.
struct script_exhausted : std::runtime_error {
    explicit script_exhausted(const std::string &why) : std::runtime_error(why) {}
};

struct test_term_setup {
    int width = 80;
    int height = 24;
    int queue_size = 1024;
    int slot = 0;         // entry of carnvel_term it takes, -1 for none
    bool activate = true; // made the active terminal at once
};

// What one cell of the window shows.
struct model_cell {
    enum kind_type { BACKGROUND, TEXT, PICTURE } kind;
    byte a;
    char c;
    byte ta; // underlay, for pictures
    char tc;
};

class test_term {
public:
    explicit test_term(const test_term_setup &setup = {});
    ~test_term();
    test_term(const test_term &) = delete;
    test_term &operator=(const test_term &) = delete;

    term *get() { return &t_; }
    term &term_ref() { return t_; }
    void activate() { Term_activate(&t_); }

    // The call log.
    const std::vector<std::string> &calls() const { return calls_; }
    std::vector<std::string> calls(const std::string &prefix) const; // those starting with it
    int count(const std::string &call) const;                        // those equal to it
    void clear_calls() { calls_.clear(); }

    // The window model.
    const model_cell &cell(int x, int y) const;
    std::string row_text(int y) const;        // characters shown; background as spaces
    std::string wanted_row_text(int y) const; // characters of the wanted image
    bool cursor_shown() const;                // a soft cursor drawn, or the own one visible
    int cursor_x() const { return cursor_x_; }
    int cursor_y() const { return cursor_y_; }
    bool cursor_wide() const { return cursor_wide_; } // drawn by the big-cursor hook
    // "" when the model shows the wanted image, else the first differences.
    std::string model_mismatch() const;
    bool check_on_fresh = true;
    bool log_calls = true;           // off: the call log stays empty (long runs)
    bool keys_at_waits_only = false; // see above

    // Scripted input.
    void key(int k);
    void keys(const char *text);
    void click(int x, int y, int button = 1);
    void resize(int w, int h);
    void gap(int polls = 1);
    void poll_key(int k); // a key the next poll finds, even with keys_at_waits_only
    std::size_t script_left() const { return script_.size(); }

    long clock_ms() const { return clock_ms_; } // total of the DELAY requests

    // Called after each extra request is recorded and served, e.g. to repaint from inside
    // a flush as a window message would.
    std::function<void(int request, int value)> on_xtra;

private:
    struct script_item {
        enum kind_type { KEY, CLICK, RESIZE, GAP, POLL_KEY } kind;
        int a, b, c; // key; x, y, button; width, height; polls
    };

    friend struct test_term_hooks;

    void record(std::string line) { calls_.push_back(std::move(line)); }
    errr serve_xtra(int request, int value);
    bool serve_one(); // queues the front item unless it is a gap
    void poll_script(bool idle);
    void wait_script();
    void flush_script();
    void model_resize(int w, int h);
    model_cell &model_at(int x, int y);
    void cover(int x, int y, int n); // drawing over cells removes a soft cursor there

    term t_{};
    std::vector<std::string> calls_;
    int model_w_ = 0, model_h_ = 0;
    std::vector<model_cell> model_;
    bool cursor_on_ = false; // soft cursor drawn, or own cursor visible
    bool cursor_wide_ = false;
    int cursor_x_ = 0, cursor_y_ = 0;
    std::deque<script_item> script_;
    long empty_polls_ = 0;
    long clock_ms_ = 0;
};
