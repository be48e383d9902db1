// One run of the Windows program under Wine, driven from outside as a player would: a
// private copy of the program and its tree, keys and clicks through X, screenshots read
// back into cells, message boxes read and answered, and the exit status.
//
// Every wait has a deadline; a run still going at the end is killed, so no test leaves a
// process behind. The tests share one display, so they hold one lock (the test runner's).
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screen_text.h"
#include "support/temp_dir.h"

// The main window's cells, in pixels: the 8X13 font's.
inline constexpr int CELL_W = 8;
inline constexpr int CELL_H = 13;

class game_run {
public:
    game_run();
    ~game_run();
    game_run(const game_run &) = delete;
    game_run &operator=(const game_run &) = delete;

    // The copy of the tree the program runs on, to change before start.
    std::string lib() const { return dir_.file("app/lib"); }
    std::string app() const { return dir_.file("app"); }
    // The program's own path as Windows sees it (drive Z:).
    std::string windows_path(const std::string &unix_path) const;

    // Starts the program with these command-line words.
    void start(const std::vector<std::string> &args = {});
    bool running();
    // The exit status once the program ends within the time, else -1 (and it is killed).
    int wait_exit(double seconds);

    // The main window's client origin and size in screen pixels; false while it is not up.
    bool find_window(double seconds);
    bool window_exists();
    // The visible message box: its title, text and owner's title ("none"); false if none.
    bool find_box(double seconds, std::string *title, std::string *text, std::string *owner);
    void answer_box();
    // How many drop-down menus are open; the box on the screen of the top one.
    int popups(int *x = nullptr, int *y = nullptr, int *w = nullptr, int *h = nullptr);
    // Waits until that many are open.
    bool wait_popups(int count, double seconds);
    // Clicks the close box in the main window's caption.
    void click_close_box();

    void type(const std::string &text);  // characters, as typed
    void key(const std::string &keysym); // one key with modifiers, e.g. "ctrl+s", "Return"
    void click_cell(int x, int y, int button = 1);
    void click_menu(int index); // an item of the menu bar
    // Types or presses keys into another top-level window, such as a dialog, by its title.
    void type_into(const std::string &title, const std::string &text);
    void key_into(const std::string &title, const std::string &keysym);
    // Drags the bottom-right corner of the window's frame by (dx, dy) pixels.
    void drag_corner(int dx, int dy);

    // The screen pixel where a cell of the main window starts.
    void cell_origin(int x, int y, int *px, int *py) const;
    // The window's size in cells, from its client area.
    int cols() const;
    int rows() const;

    // The main window's cells now, as many as its client area holds.
    screen_cells screen();
    // Waits until the screen shows the text (or the test passes over it); the last screen.
    bool wait_text(const std::string &text, double seconds, screen_cells *last = nullptr);
    // Waits until check accepts the screen.
    bool wait_screen(const std::function<bool(const screen_cells &)> &check, double seconds,
                     screen_cells *last = nullptr);
    // The whole screen now.
    screenshot shot();
    // Keeps a screenshot for a person to look at, beside the test's log.
    void keep_shot(const std::string &name);

private:
    temp_dir dir_;
    pid_t pid_ = -1;
    int status_ = -1;
    int client_x_ = 0, client_y_ = 0, client_w_ = 0, client_h_ = 0;
    int outer_x_ = 0, outer_y_ = 0, outer_w_ = 0, outer_h_ = 0;
    std::string x_window_;

    std::string shoot();
    void focus();
    bool focus_top(const std::string &title);
};

// Runs a command line through the shell; its output, and its status in *status.
std::string e2e_command(const std::string &command, int *status = nullptr);

// An INI file the program wrote, as its sections of keys and values.
std::map<std::string, std::map<std::string, std::string>> e2e_read_ini(const std::string &path);
