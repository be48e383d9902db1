// The Windows program played under Wine as a player plays it: a character born through the
// birth screens, walked, saved from the keyboard and from the menus, its tiles and the map
// view chosen from the Options menu, leaving refused inside a prompt, and the character
// found again on the next start, named on the command line or picked in the open dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "game_run.h"
#include "platform/win/bmp_layout.h"
#include "platform/win/tile_cells.h"

namespace fs = std::filesystem;

static constexpr int MAP_COL = 13; // the map's first column; the sidebar is left of it

// The player's own preferences in the copied tree: clicks on the map move, and messages
// never wait for a key.
static void write_user_prefs(const game_run &run)
{
    std::ofstream(run.lib() + "/user/user.prf") << "Y:mouse_movement\nY:auto_more\n";
}

struct cell {
    int x = -1, y = -1;
    bool operator==(const cell &) const = default;
};

// Where the screen shows the player on the map; x -1 when nowhere.
static cell player_cell(const screen_cells &cells)
{
    for (int row = 1; row + 1 < static_cast<int>(cells.rows.size()); ++row) {
        const std::size_t at = cells.rows[row].find('@', MAP_COL);
        if (at != std::string::npos) return {static_cast<int>(at), row};
    }
    return {};
}

static bool wait_player_at(game_run &run, cell want, double seconds, screen_cells *last)
{
    return run.wait_screen([&](const screen_cells &c) { return player_cell(c) == want; }, seconds, last);
}

static char map_char(const screen_cells &cells, cell c)
{
    const std::string s = cells.text(c.x, c.y, 1);
    return s.empty() ? ' ' : s[0];
}

struct step_key {
    const char *keysym;
    int dx, dy;
};

// The arrow keys, and the keypad as it is with NumLock off.
static constexpr step_key arrow_keys[] = {{"Left", -1, 0}, {"Right", 1, 0}, {"Up", 0, -1}, {"Down", 0, 1}};
static constexpr step_key keypad_keys[] = {
    {"KP_Home", -1, -1}, {"KP_Prior", 1, -1}, {"KP_End", -1, 1}, {"KP_Next", 1, 1}};

// Takes one step onto open floor with a key of the set that leads there; a townsperson
// stepping into the way first makes the step an attack, and the next key is tried.
template <std::size_t N> static void step(game_run &run, const step_key (&keys)[N], cell *at)
{
    screen_cells cells = run.screen();
    for (const step_key &k : keys) {
        const cell to{at->x + k.dx, at->y + k.dy};
        if (to.x < MAP_COL || map_char(cells, to) != '.') continue;
        run.key(k.keysym);
        const cell from = *at;
        run.wait_screen([&](const screen_cells &c) { return !(player_cell(c) == from); }, 5, &cells);
        if (player_cell(cells) == from) continue;
        EXPECT_EQ(player_cell(cells), to) << k.keysym << "\n" << cells.dump();
        *at = player_cell(cells);
        return;
    }
    ADD_FAILURE() << "no step taken\n" << cells.dump();
}

// Whether the map shows a monster: a letter other than the player's '@'.
static bool monster_shown(const screen_cells &cells)
{
    for (int row = 1; row + 1 < static_cast<int>(cells.rows.size()); ++row)
        for (std::size_t x = MAP_COL; x < cells.rows[row].size(); ++x)
            if (std::isalpha(static_cast<unsigned char>(cells.rows[row][x]))) return true;
    return false;
}

// Sends the townspeople away with the debug command that removes every monster within the
// count's distance, so that no pack of town dogs cuts a walk short.
static void clear_town(game_run &run)
{
    run.type("099");
    run.key("ctrl+a");
    screen_cells cells;
    EXPECT_TRUE(run.wait_text("Are you sure you want to use the debug commands?", 10, &cells))
        << cells.dump();
    run.key("y");
    EXPECT_TRUE(run.wait_text("Debug Command:", 10, &cells)) << cells.dump();
    run.key("z");
    EXPECT_TRUE(run.wait_screen([](const screen_cells &c) { return !monster_shown(c); }, 10, &cells))
        << cells.dump();
}

// The character sheet's rows, without the prompt line under them.
static std::vector<std::string> character_sheet(game_run &run, const std::string &name)
{
    run.key("C");
    screen_cells cells;
    EXPECT_TRUE(run.wait_text("Name   " + name, 10, &cells)) << cells.dump();
    return {cells.rows.begin(), cells.rows.begin() + 22};
}

static void leave_sheet(game_run &run)
{
    run.key("Escape");
    screen_cells cells;
    EXPECT_TRUE(run.wait_text("LEVEL", 10, &cells)) << cells.dump();
}

// Clicks a row of a birth menu by its text.
static void click_text(game_run &run, const std::string &text)
{
    screen_cells cells;
    int x = 0, y = 0;
    ASSERT_TRUE(run.wait_text(text, 10, &cells)) << text << "\n" << cells.dump();
    cells.find(text, &x, &y);
    run.click_cell(x + static_cast<int>(text.size()) / 2, y);
}

// The tile the sheet holds for the player, from the tile preferences' first monster record.
struct tile_picture {
    int wid = 0, hgt = 0;
    std::vector<std::uint32_t> rgb; // row by row
};

static tile_picture player_tile(const game_run &run, const std::string &sheet_name, int size)
{
    tile_picture tile;
    std::ifstream prefs(run.lib() + "/pref/graf-tiles.prf");
    std::string line;
    unsigned attr = 0, ch = 0;
    while (std::getline(prefs, line))
        if (std::sscanf(line.c_str(), "R:0:%x:%x", &attr, &ch) == 2) break;
    EXPECT_TRUE(attr & 0x80 && ch & 0x80) << "no tile for the player";

    std::ifstream in(run.lib() + "/xtra/graf/" + sheet_name, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    bmp_layout bmp{};
    int sx = 0, sy = 0;
    tile_source(static_cast<byte>(attr), static_cast<char>(ch), size, size, &sx, &sy);
    if (!bmp_layout_read(file.data(), file.size(), bmp) || bmp.bits != 8 || sx + size > bmp.width ||
        sy + size > bmp.height) {
        ADD_FAILURE() << "cannot read the player's tile from " << sheet_name;
        return tile;
    }
    tile.wid = tile.hgt = size;
    for (int y = sy; y < sy + size; ++y) {
        const int row = bmp.top_down ? y : bmp.height - 1 - y;
        for (int x = sx; x < sx + size; ++x) {
            const int index = file[bmp.pixel_offset + row * bmp.row_size + x];
            if (index >= bmp.colours) {
                ADD_FAILURE() << "a pixel outside the colour table in " << sheet_name;
                return {};
            }
            const std::uint8_t *entry = &file[bmp.table_offset + index * bmp.colour_entry];
            tile.rgb.push_back((std::uint32_t{entry[2]} << 16) | (std::uint32_t{entry[1]} << 8) | entry[0]);
        }
    }
    // A blank tile would be found on every dark cell.
    if (std::count(tile.rgb.begin(), tile.rgb.end(), 0u) == static_cast<long>(tile.rgb.size())) {
        ADD_FAILURE() << "the player's tile is blank";
        return {};
    }
    return tile;
}

// Whether the pixels from (left, top) show the tile stretched over wid by CELL_H pixels:
// each row is one of the tile's rows, in their order, every row of the tile shown at least
// once. How the rows are spread is the stretching's own business.
static bool shows_tile(const screenshot &shot, int left, int top, int wid, const tile_picture &tile)
{
    if (tile.hgt == 0) return false;
    std::vector<bool> reached(tile.hgt, false); // the tile rows the rows so far can end on
    for (int y = 0; y < CELL_H; ++y) {
        std::vector<bool> next(tile.hgt, false);
        for (int r = 0; r < tile.hgt; ++r) {
            bool same = y == 0 ? r == 0 : reached[r] || (r > 0 && reached[r - 1]);
            for (int x = 0; x < wid && same; ++x)
                same = shot.pixel(left + x, top + y) == tile.rgb[r * tile.wid + x * tile.wid / wid];
            next[r] = same;
        }
        reached = next;
    }
    return reached[tile.hgt - 1];
}

// The same for the main window's cell, with what it shows against the tile when it fails.
static bool cell_shows(game_run &run, cell at, const tile_picture &tile, std::string *seen)
{
    int left = 0, top = 0;
    run.cell_origin(at.x, at.y, &left, &top);
    const screenshot shot = run.shot();
    if (shows_tile(shot, left, top, CELL_W, tile)) return true;
    *seen = "the cell:\n";
    for (int y = 0; y < CELL_H; ++y) {
        for (int x = 0; x < CELL_W; ++x)
            *seen += shot.pixel(left + x, top + y) ? '#' : '.';
        *seen += '\n';
    }
    *seen += "the tile:\n";
    for (int r = 0; r < tile.hgt; ++r) {
        for (int x = 0; x < tile.wid; ++x)
            *seen += tile.rgb[r * tile.wid + x] ? '#' : '.';
        *seen += '\n';
    }
    return false;
}

static bool wait_cell_shows(game_run &run, cell at, const tile_picture &tile, double seconds,
                            std::string *seen)
{
    for (int tries = 0; tries < seconds * 5; ++tries) {
        if (cell_shows(run, at, tile, seen)) return true;
        e2e_command("sleep 0.2");
    }
    return false;
}

// Waits until the map shows the tile two cells wide somewhere.
static bool wait_big_tile(game_run &run, const tile_picture &tile, double seconds)
{
    for (int tries = 0; tries < seconds * 4; ++tries) {
        const screenshot shot = run.shot();
        for (int y = 1; y < run.rows() - 1; ++y)
            for (int x = MAP_COL; x + 1 < run.cols(); ++x) {
                int left = 0, top = 0;
                run.cell_origin(x, y, &left, &top);
                if (shows_tile(shot, left, top, 2 * CELL_W, tile)) return true;
            }
        e2e_command("sleep 0.25");
    }
    return false;
}

// Whether the parts of the open drop-down menu between its separators are enabled, top to
// bottom: an enabled item's text is drawn in black, a greyed one's in grey. A separator is
// a line across the menu.
static std::vector<bool> menu_parts_enabled(game_run &run)
{
    std::vector<bool> parts;
    int px = 0, py = 0, pw = 0, ph = 0;
    if (run.popups(&px, &py, &pw, &ph) != 1) return parts;
    const screenshot shot = run.shot();
    int darkest = 255;
    bool inked = false;
    for (int y = py + 3; y < py + ph - 3; ++y) {
        int marked = 0, dark = 255;
        for (int x = px + 3; x < px + pw - 3; ++x) {
            const std::uint32_t p = shot.pixel(x, y);
            const int low = std::min({int(p >> 16), int((p >> 8) & 0xFF), int(p & 0xFF)});
            if (low < 230) ++marked;
            dark = std::min(dark, low);
        }
        if (marked > (pw - 6) * 3 / 5) {
            if (inked) parts.push_back(darkest < 100);
            darkest = 255;
            inked = false;
        } else if (marked > 0) {
            darkest = std::min(darkest, dark);
            inked = true;
        }
    }
    if (inked) parts.push_back(darkest < 100);
    return parts;
}

// A menu of the menu bar opened by a click, then keys; each key's count of menus left open
// is waited for (-1: not waited for), so that no key reaches the game while a menu is open.
struct menu_key {
    const char *keysym;
    int open_after;
};

static void open_menu(game_run &run, int index)
{
    run.click_menu(index);
    EXPECT_TRUE(run.wait_popups(1, 10)) << "menu " << index;
}

static void menu_command(game_run &run, int index, std::initializer_list<menu_key> keys)
{
    open_menu(run, index);
    for (const menu_key &k : keys) {
        run.key(k.keysym);
        if (k.open_after >= 0) {
            EXPECT_TRUE(run.wait_popups(k.open_after, 10)) << k.keysym;
        }
    }
}

// The File menu opened from the menu bar, once it is drawn: whether New and Open, Save, and
// Exit are enabled.
static std::vector<bool> file_menu(game_run &run)
{
    open_menu(run, 0);
    std::vector<bool> parts;
    for (int tries = 0; tries < 10 && parts.size() != 3; ++tries) {
        if (tries) e2e_command("sleep 0.2");
        parts = menu_parts_enabled(run);
    }
    return parts;
}

// Starts the program with no savefile named: it waits for the File menu.
static bool start_at_prompt(game_run &run)
{
    run.start();
    return run.find_window(30) && run.wait_text("[Choose 'New'", 30);
}

// File/New from the menu bar, a birth by keys, steps by the arrows and the keypad, ^S and
// File/Exit; the next start names the savefile by a quoted path with blanks in it.
TEST(Play, BornByKeysSavedAndNamedOnTheCommandLine)
{
    game_run run;
    write_user_prefs(run);
    ASSERT_TRUE(start_at_prompt(run));
    menu_command(run, 0, {{"n", 0}});

    // Each menu's row by its letter, then Return; the roller rolls once more, then keeps it.
    static constexpr struct {
        const char *shown, *key, *then;
    } stages[] = {{"b) Male", "b", "Return"},
                  {"d) Hearthling", "d", "Return"},
                  {"d) Cutpurse", "d", "Return"},
                  {"b) Standard roller", "b", "Return"},
                  {"'r' to reroll", "r", "Return"}};
    screen_cells cells;
    for (const auto &stage : stages) {
        ASSERT_TRUE(run.wait_text(stage.shown, 20, &cells)) << cells.dump();
        run.key(stage.key);
        run.key(stage.then);
    }
    ASSERT_TRUE(run.wait_text("Enter a name", 10, &cells)) << cells.dump();
    run.type("Brannoc");
    run.key("Return");
    ASSERT_TRUE(run.wait_text("['ESC' to step back", 10, &cells)) << cells.dump();
    EXPECT_TRUE(cells.find("Race   Hearthling")) << cells.dump();
    EXPECT_TRUE(cells.find("Class  Cutpurse")) << cells.dump();
    run.key("Return");
    ASSERT_TRUE(run.wait_screen([](const screen_cells &c) { return player_cell(c).x >= 0; }, 20, &cells))
        << cells.dump();
    run.keep_shot("play-born-by-keys");

    cell at = player_cell(cells);
    step(run, arrow_keys, &at);
    step(run, keypad_keys, &at);

    run.key("ctrl+s");
    EXPECT_TRUE(run.wait_text("Saving game... done.", 10, &cells)) << cells.dump();
    const std::string save = run.lib() + "/save/Brannoc";
    ASSERT_TRUE(fs::exists(save));
    const std::vector<std::string> sheet = character_sheet(run, "Brannoc");
    leave_sheet(run);
    menu_command(run, 0, {{"x", -1}});
    ASSERT_EQ(run.wait_exit(20), 0);

    // Only the quoted path can lead the next start to the character.
    const std::string dir = run.app() + "/my saves";
    fs::create_directories(dir);
    fs::rename(save, dir + "/save 1");
    run.start({run.windows_path(dir + "/save 1")});
    ASSERT_TRUE(run.find_window(30));
    ASSERT_TRUE(wait_player_at(run, at, 30, &cells)) << cells.dump();
    EXPECT_EQ(character_sheet(run, "Brannoc"), sheet);
    run.keep_shot("play-named-on-the-command-line");
    leave_sheet(run);
    menu_command(run, 0, {{"x", -1}});
    EXPECT_EQ(run.wait_exit(20), 0);
}

// A birth by clicks on its menus, a step and a click on the map that travels, Save from the
// File menu, a tile set chosen in Options with the player's tile on the map, the map view
// left by a key, big tiles; inside a prompt Exit is greyed and closing the window refused,
// and at the command prompt Exit saves. The next start opens the savefile in the dialog.
TEST(Play, BornByClicksPlayedFromTheMenusAndOpenedInTheDialog)
{
    game_run run;
    write_user_prefs(run);
    ASSERT_TRUE(start_at_prompt(run));
    menu_command(run, 0, {{"n", 0}});

    // A click on another row moves the cursor there, a click on the cursor's row chooses.
    for (const char *choice : {") Male", ") Delver", ") Warden"}) {
        click_text(run, choice);
        click_text(run, choice);
    }
    click_text(run, ") Point-based");
    screen_cells cells;
    ASSERT_TRUE(run.wait_text("Total Cost", 10, &cells)) << cells.dump();
    EXPECT_TRUE(cells.find("Race   Delver")) << cells.dump();
    EXPECT_TRUE(cells.find("Class  Warden")) << cells.dump();
    run.key("Return");
    ASSERT_TRUE(run.wait_text("Enter a name", 10, &cells)) << cells.dump();
    run.type("Ilsabet");
    run.key("Return");
    ASSERT_TRUE(run.wait_text("['ESC' to step back", 10, &cells)) << cells.dump();
    run.key("Return");
    ASSERT_TRUE(run.wait_screen([](const screen_cells &c) { return player_cell(c).x >= 0; }, 20, &cells))
        << cells.dump();
    run.keep_shot("play-born-by-clicks");
    clear_town(run);

    cell at = player_cell(cells);
    step(run, arrow_keys, &at);

    // A floor grid four steps away in a straight line of floor. Each click travels there
    // until something stops it: in town a townsperson moving in view does, and a click
    // again goes on. A route as short as a straight line may bend up to two grids aside,
    // and a step onto a shop's entrance enters the shop, so no entrance may lie that near.
    cells = run.screen();
    const auto entrance_near = [&cells](cell c) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const char ch = map_char(cells, {c.x + dx, c.y + dy});
                const bool on_map = c.x + dx >= MAP_COL && c.y + dy >= 1 &&
                                    c.y + dy + 1 < static_cast<int>(cells.rows.size());
                if (on_map && ch >= '1' && ch <= '8') return true;
            }
        return false;
    };
    cell target;
    static constexpr cell ways[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (const cell &way : ways) {
        bool open = true;
        for (int i = 1; i <= 4 && open; ++i) {
            const cell c = {at.x + way.x * i, at.y + way.y * i};
            // Only a diagonal line is the one shortest route to its end.
            const bool diagonal = way.x != 0 && way.y != 0;
            open = c.x >= MAP_COL && map_char(cells, c) == '.' && (diagonal || !entrance_near(c));
        }
        if (open) {
            target = {at.x + way.x * 4, at.y + way.y * 4};
            break;
        }
    }
    ASSERT_GE(target.x, 0) << cells.dump();
    for (int click = 0; click < 6 && !(at == target); ++click) {
        run.click_cell(target.x, target.y);
        const cell from = at;
        EXPECT_TRUE(
            run.wait_screen([&](const screen_cells &c) { return !(player_cell(c) == from); }, 10, &cells))
            << "click " << click << " did not move the player\n"
            << cells.dump();
        at = player_cell(cells);
    }
    ASSERT_EQ(at, target) << cells.dump();

    menu_command(run, 0, {{"s", 0}});
    EXPECT_TRUE(run.wait_text("Saving game... done.", 10, &cells)) << cells.dump();
    const std::string save = run.lib() + "/save/Ilsabet";
    ASSERT_TRUE(fs::exists(save));
    const fs::file_time_type saved_from_menu = fs::last_write_time(save);

    // Options, Graphics, the second row: the old tiles, stretched over the font's cells.
    menu_command(run, 2, {{"g", 2}, {"Down", 2}, {"Return", 0}});
    const tile_picture tile = player_tile(run, "8X8.BMP", 8);
    std::string seen;
    EXPECT_TRUE(wait_cell_shows(run, at, tile, 10, &seen)) << seen;
    run.keep_shot("play-old-tiles");

    // The map view hides the sidebar until a key.
    menu_command(run, 2, {{"m", 0}});
    EXPECT_TRUE(run.wait_screen([](const screen_cells &c) { return !c.find("LEVEL"); }, 10, &cells))
        << cells.dump();
    run.keep_shot("play-map-view");
    run.key("space");
    EXPECT_TRUE(wait_cell_shows(run, at, tile, 10, &seen)) << seen;
    EXPECT_TRUE(run.wait_text("LEVEL", 10, &cells)) << cells.dump();

    // Options, Graphics, Bigtile mode.
    menu_command(run, 2, {{"g", 2}, {"b", 0}});
    EXPECT_TRUE(wait_big_tile(run, tile, 10)) << "no player's tile two cells wide";

    // Inside the character sheet's prompt nothing leaves the game.
    const std::vector<std::string> sheet = character_sheet(run, "Ilsabet");
    EXPECT_EQ(file_menu(run), (std::vector<bool>{false, false, false}));
    run.keep_shot("play-file-menu-in-a-prompt");
    // A greyed item's key closes the menu and does nothing.
    run.key("x");
    EXPECT_TRUE(run.wait_popups(0, 10));
    std::string text, owner;
    EXPECT_FALSE(run.find_box(1, nullptr, &text, nullptr)) << text;
    run.click_close_box();
    ASSERT_TRUE(run.find_box(10, nullptr, &text, &owner));
    EXPECT_EQ(text, "You may not do that right now.");
    EXPECT_EQ(owner, "Carnvel/65");
    run.answer_box();
    EXPECT_TRUE(run.wait_text("Name   Ilsabet", 10, &cells)) << cells.dump();
    EXPECT_TRUE(run.running());

    leave_sheet(run);
    EXPECT_EQ(file_menu(run), (std::vector<bool>{false, true, true}));
    run.keep_shot("play-file-menu-at-the-command-prompt");
    run.key("x");
    ASSERT_EQ(run.wait_exit(20), 0);
    EXPECT_GT(fs::last_write_time(save), saved_from_menu);
    const auto ini = e2e_read_ini(run.app() + "/carnvel.INI");
    ASSERT_TRUE(ini.count("Carnvel"));
    EXPECT_EQ(ini.at("Carnvel").at("Graphics"), "1");
    EXPECT_EQ(ini.at("Carnvel").at("Bigtile"), "1");

    // File/Open, the savefile's path typed into the dialog.
    ASSERT_TRUE(start_at_prompt(run));
    menu_command(run, 0, {{"o", 0}});
    std::string title;
    ASSERT_TRUE(run.find_box(10, &title, nullptr, nullptr));
    EXPECT_EQ(title, "Open");
    run.type_into("Open", run.windows_path(save));
    run.keep_shot("play-open-dialog");
    run.key_into("Open", "Return");
    ASSERT_TRUE(run.find_window(10));
    EXPECT_TRUE(run.wait_text("LEVEL", 30, &cells)) << cells.dump();
    EXPECT_EQ(character_sheet(run, "Ilsabet"), sheet);
    run.keep_shot("play-opened-in-the-dialog");
    leave_sheet(run);
    menu_command(run, 0, {{"x", -1}});
    EXPECT_EQ(run.wait_exit(20), 0);
}
