// Running and driving the Windows program under Wine. Pointer moves never wait for the
// pointer to arrive: xdotool would wait its full timeout when it is already there.
#include "game_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that Wine sees
// DISPLAY and WINEPREFIX.
extern char **environ;

namespace fs = std::filesystem;

static constexpr int BORDER = 2; // pixels between the main window's client edge and its cells

// The environment variable wins over the directory fixed at build time. The closing slash lets
// callers append a file name directly.
static std::string win_build()
{
    const char *dir = std::getenv("CARNVEL_WIN_BUILD");
    return std::string(dir ? dir : CARNVEL_WIN_BUILD_DIR) + "/";
}

static const font_drawing &main_font()
{
    // The font is read once, on first use. If reading fails, the failure is reported that one time
    // and later calls go on with whatever was read.
    static const font_drawing font = [] {
        font_drawing f;
        std::string error;
        if (!font_drawing_read(std::string(CARNVEL_TOOLS_DIR) + "font/8x13.txt", f, error))
            ADD_FAILURE() << error;
        return f;
    }();
    return font;
}

static void pause(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A steady clock does not jump when the system time is set, so deadlines hold. Its zero point is
// arbitrary, and only differences between two calls mean anything.
static double now()
{
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// The command goes through the shell, so callers must quote their arguments. The call blocks until
// the command ends. status gets the exit code, or -1 if the command could not be started or was
// killed by a signal; for a pipeline the code is that of its last command.
std::string e2e_command(const std::string &command, int *status)
{
    std::string out;
    FILE *pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) {
        if (status) *status = -1;
        return out;
    }
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0)
        out.append(buf, n);
    const int st = pclose(pipe);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

// Lines with neither a section nor an equals sign are passed over, a repeated key keeps its last
// value, and a file that cannot be opened gives an empty map. Blanks around keys and values are
// kept.
std::map<std::string, std::map<std::string, std::string>> e2e_read_ini(const std::string &path)
{
    std::map<std::string, std::map<std::string, std::string>> out;
    std::ifstream in(path);
    std::string line, section;
    while (std::getline(in, line)) {
        // The file has Windows line ends, and getline removes only the newline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line[0] == '[') {
            // For "[Main]" the bracket is found at 5, so four characters are taken from position
            // 1.
            section = line.substr(1, line.find(']') - 1);
            // Naming the section creates it, so one without any keys can still be seen by the
            // caller.
            out[section];
        } else if (const std::size_t eq = line.find('='); eq != std::string::npos) {
            // The split is at the first equals sign, so a value may contain others.
            out[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return out;
}

// Inside single quotes the shell leaves everything alone but the quote itself, which has to close
// the string, stand escaped and open it again: it's becomes 'it'\''s'.
static std::string quoted(const std::string &s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The helper runs under Wine too, as it has to ask about Windows windows. Its input is /dev/null
// so that it cannot take the test's own. The callers read status 0 as found.
static std::string win_query(const std::string &args, int *status)
{
    return e2e_command("wine " + quoted(win_build() + "win_query.exe") + " " + args + " </dev/null", status);
}

// The program runs from its own copy in a scratch directory, so files it writes beside itself do
// not reach the build or another run. A missing display is reported, but the copying still goes
// on.
game_run::game_run()
{
    if (!std::getenv("DISPLAY") || !std::getenv("WINEPREFIX"))
        ADD_FAILURE() << "the end-to-end tests run under scripts/test, which starts a display and Wine";
    const fs::path app = dir_.file("app");
    fs::create_directories(app);
    fs::copy_file(win_build() + "carnvel.exe", app / "carnvel.exe");
    fs::copy(win_build() + "lib", app / "lib", fs::copy_options::recursive);
}

game_run::~game_run()
{
    // running() also collects a program that has already ended. One still alive is killed and
    // waited for here, before the scratch directory is removed as a member.
    if (pid_ > 0 && running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// Wine maps drive Z: to the Unix root, so /tmp/a becomes Z:\tmp\a. The path must be absolute.
std::string game_run::windows_path(const std::string &unix_path) const
{
    std::string path = "Z:" + unix_path;
    for (char &c : path)
        if (c == '/') c = '\\';
    return path;
}

void game_run::start(const std::vector<std::string> &args)
{
    const std::string exe = app() + "/carnvel.exe";
    // A status of -1 means that no exit has been seen yet. The old window id is cleared as well,
    // or focus() would aim at the window of an earlier run.
    status_ = -1;
    x_window_.clear();
    std::vector<std::string> words = {"wine", exe};
    words.insert(words.end(), args.begin(), args.end());
    // argv points into the strings of words, so words must not change from here until the spawn.
    // The null pointer ends the list.
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = dir_.file("run.log");
    // The actions run in the child in the order they were added: output must go to the log before
    // error output is made a copy of it, and the log is opened before the directory changes.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, app().c_str());
    // posix_spawnp returns the error number itself. With pid_ at -1 afterwards, running() says no
    // and the destructor has nothing to kill.
    const int err = posix_spawnp(&pid_, "wine", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start wine";
    }
}

bool game_run::running()
{
    if (pid_ <= 0) return false;
    // A child can be collected only once, so a known status answers without another waitpid.
    if (status_ >= 0) return false;
    int st = 0;
    // With WNOHANG the call gives 0 while the program lives and its pid once it has ended. Death
    // by a signal is noted as 128, which is not negative and so counts as ended.
    if (waitpid(pid_, &st, WNOHANG) == pid_) {
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
        return false;
    }
    return true;
}

// Gives the exit code, 128 for death by a signal, or -1 if the program never started or had to be
// killed at the deadline.
int game_run::wait_exit(double seconds)
{
    const double end = now() + seconds;
    while (running()) {
        if (now() > end) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            status_ = -1;
            return -1;
        }
        pause(0.05);
    }
    return status_;
}

bool game_run::window_exists()
{
    int status = 1;
    win_query("window " + quoted("Carnvel/65"), &status);
    return status == 0;
}

// The rectangles read here are in screen pixels, and the clicks, the drag and the screen reading
// all build on them. Call it before any of those, and again after the window has moved or changed
// size.
bool game_run::find_window(double seconds)
{
    const double end = now() + seconds;
    while (now() < end && running()) {
        int status = 1;
        const std::string out = win_query("window " + quoted("Carnvel/65"), &status);
        if (status == 0 &&
            std::sscanf(out.c_str(), "%d %d %d %d %d %d %d %d", &client_x_, &client_y_, &client_w_,
                        &client_h_, &outer_x_, &outer_y_, &outer_w_, &outer_h_) == 8) {
            // xdotool takes the name as a pattern, so the anchors keep out windows that merely
            // contain the title. The id comes with a newline, which is trimmed before it goes into
            // other commands.
            x_window_ = e2e_command("xdotool search --onlyvisible --name '^Carnvel/65$' | head -1");
            while (!x_window_.empty() && x_window_.back() == '\n')
                x_window_.pop_back();
            return true;
        }
        pause(0.2);
    }
    return false;
}

// The helper prints title, text and owner on one tab-separated line. The results are written only
// when a box is found, and a caller may pass null for those it does not want.
bool game_run::find_box(double seconds, std::string *title, std::string *text, std::string *owner)
{
    const double end = now() + seconds;
    while (now() < end && running()) {
        int status = 1;
        std::string out = win_query("box", &status);
        if (status == 0) {
            while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
                out.pop_back();
            std::stringstream in(out);
            std::string t, x, o;
            std::getline(in, t, '\t');
            std::getline(in, x, '\t');
            std::getline(in, o, '\t');
            if (title) *title = t;
            if (text) *text = x;
            if (owner) *owner = o;
            return true;
        }
        pause(0.2);
    }
    return false;
}

void game_run::answer_box()
{
    int status = 1;
    win_query("box-ok", &status);
    EXPECT_EQ(status, 0) << "no box to answer";
}

// Gives the number of popups. The rectangle is that of the first one, filled in only if all four
// pointers are given, and left untouched when there is none.
int game_run::popups(int *x, int *y, int *w, int *h)
{
    int status = 1;
    const std::string out = win_query("popup", &status);
    std::stringstream in(out);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        int r[4];
        if (std::sscanf(line.c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) != 4) continue;
        if (count++ == 0 && x && y && w && h) {
            *x = r[0];
            *y = r[1];
            *w = r[2];
            *h = r[3];
        }
    }
    return count;
}

// The count is checked before the clock, so even a wait of zero seconds looks once. Waiting for 0
// waits until the popups are gone.
bool game_run::wait_popups(int count, double seconds)
{
    const double end = now() + seconds;
    do {
        if (popups() == count) return true;
        pause(0.1);
    } while (now() < end && running());
    return false;
}

void game_run::click_close_box()
{
    int status = 1;
    const std::string out = win_query("close-box " + quoted("Carnvel/65"), &status);
    int x = 0, y = 0;
    // A failed assertion returns from this function only, so the test itself carries on without
    // the click.
    ASSERT_TRUE(status == 0 && std::sscanf(out.c_str(), "%d %d", &x, &y) == 2) << "no close box";
    focus();
    e2e_command("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.05 click 1");
}

// The title becomes part of a pattern, so characters special to regular expressions do not stand
// for themselves. The result is false when no visible window matches.
bool game_run::focus_top(const std::string &title)
{
    std::string id =
        e2e_command("xdotool search --onlyvisible --name " + quoted("^" + title + "$") + " | head -1");
    while (!id.empty() && id.back() == '\n')
        id.pop_back();
    if (id.empty()) return false;
    e2e_command("xdotool windowfocus --sync " + id);
    return true;
}

void game_run::type_into(const std::string &title, const std::string &text)
{
    ASSERT_TRUE(focus_top(title)) << "no window " << title;
    // The double dash ends the options, so text that begins with a minus sign is typed and not
    // taken as a switch.
    e2e_command("xdotool type --delay 40 -- " + quoted(text));
}

void game_run::key_into(const std::string &title, const std::string &keysym)
{
    ASSERT_TRUE(focus_top(title)) << "no window " << title;
    e2e_command("xdotool key --delay 40 -- " + quoted(keysym));
}

void game_run::focus()
{
    // Before find_window has given an id this does nothing, and keys go to whatever window has the
    // focus.
    if (!x_window_.empty()) e2e_command("xdotool windowfocus --sync " + x_window_);
}

void game_run::type(const std::string &text)
{
    focus();
    e2e_command("xdotool type --delay 40 -- " + quoted(text));
}

void game_run::key(const std::string &keysym)
{
    focus();
    e2e_command("xdotool key --delay 40 -- " + quoted(keysym));
}

void game_run::click_cell(int x, int y, int button)
{
    int px = 0, py = 0;
    cell_origin(x, y, &px, &py);
    // Aiming at the middle of the cell keeps a small error in the window's position from hitting a
    // neighbour.
    px += CELL_W / 2;
    py += CELL_H / 2;
    focus();
    e2e_command("xdotool mousemove " + std::to_string(px) + " " + std::to_string(py) + " sleep 0.05 click " +
                std::to_string(button));
}

void game_run::click_menu(int index)
{
    int status = 1;
    const std::string out = win_query("menu " + std::to_string(index), &status);
    int x = 0, y = 0, w = 0, h = 0;
    ASSERT_TRUE(status == 0 && std::sscanf(out.c_str(), "%d %d %d %d", &x, &y, &w, &h) == 4) << out;
    focus();
    // The menu rectangle is relative to the outer window, not the client area, so the outer corner
    // is added before taking the middle.
    e2e_command("xdotool mousemove " + std::to_string(outer_x_ + x + w / 2) + " " +
                std::to_string(outer_y_ + y + h / 2) + " sleep 0.05 click 1");
}

void game_run::drag_corner(int dx, int dy)
{
    // Two pixels inside the outer corner lies on the sizing border. The stored rectangles still
    // describe the old size after the drag, until find_window is called again.
    const int x = outer_x_ + outer_w_ - 2;
    const int y = outer_y_ + outer_h_ - 2;
    focus();
    e2e_command("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
                " mousedown 1 sleep 0.2 mousemove " + std::to_string(x + dx) + " " + std::to_string(y + dy) +
                " sleep 0.2 mouseup 1");
}

void game_run::cell_origin(int x, int y, int *px, int *py) const
{
    *px = client_x_ + BORDER + x * CELL_W;
    *py = client_y_ + BORDER + y * CELL_H;
}

// The border is taken off once, and the division drops a cell that is only partly visible. With
// cells 8 pixels wide, a client 642 pixels wide would give 80 columns.
int game_run::cols() const
{
    return (client_w_ - BORDER) / CELL_W;
}

int game_run::rows() const
{
    return (client_h_ - BORDER) / CELL_H;
}

// The whole root window is taken, so pixels in the picture have the same coordinates as the stored
// rectangles. Each call overwrites the last picture.
std::string game_run::shoot()
{
    const std::string path = dir_.file("shot.ppm");
    e2e_command("import -window root -depth 8 ppm:" + quoted(path));
    return path;
}

screenshot game_run::shot()
{
    screenshot s;
    if (!screenshot_read_ppm(shoot(), s)) ADD_FAILURE() << "no screenshot";
    return s;
}

// The text is recovered from pixels by matching each cell against the font drawing, so it needs
// the client rectangle from find_window.
screen_cells game_run::screen()
{
    return screen_text(shot(), main_font(), client_x_ + BORDER, client_y_ + BORDER, cols(), rows());
}

// The screen is read at least once, even with no time left. last gets the screen that passed, or
// on failure the final one read, so a test can print what was there.
bool game_run::wait_screen(const std::function<bool(const screen_cells &)> &check, double seconds,
                           screen_cells *last)
{
    const double end = now() + seconds;
    screen_cells cells;
    do {
        cells = screen();
        if (check(cells)) {
            if (last) *last = cells;
            return true;
        }
        pause(0.2);
    } while (now() < end && running());
    if (last) *last = cells;
    return false;
}

bool game_run::wait_text(const std::string &text, double seconds, screen_cells *last)
{
    return wait_screen([&](const screen_cells &c) { return c.find(text); }, seconds, last);
}

// The picture goes into the build directory rather than the scratch one, so it is still there
// after the test has ended.
void game_run::keep_shot(const std::string &name)
{
    const fs::path shots = fs::path(win_build()) / "e2e-shots";
    fs::create_directories(shots);
    e2e_command("import -window root " + quoted((shots / (name + ".png")).string()));
}
