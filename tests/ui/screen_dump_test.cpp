// Screen dumps: the text dump and its loader, and the HTML and forum writers.
#include "ui/screen_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/color.h"
#include "core/fatal.h"
#include "core/front_end.h"
#include "core/message_log.h"
#include "core/term.h"
#include "data/option_numbers.h"
#include "data/paths.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/golden.h"
#include "support/subwindow_world.h"
#include "support/temp_dir.h"
#include "ui/display.h"
#include "world/feature.h"
#include "world/terrain.h"

namespace {

std::vector<std::string> logged;

class ScreenDumps : public SubwindowWorld {
protected:
    temp_dir lib;
    std::vector<std::string> waits; // the screen each time the game read input, when it changed

    void SetUp() override
    {
        SubwindowWorld::SetUp();
        init_file_paths((lib.path() + "/").c_str());
        std::filesystem::create_directories(lib.file("user"));
        logged.clear();
        plog_aux = [](const char *text) { logged.emplace_back(text); };
        watch();
    }
    void watch()
    {
        tt->on_xtra = [this](int request, int) {
            if (request != TERM_XTRA_IDLE) return;
            std::string shown = screen_image(*tt);
            if (waits.empty() || waits.back() != shown) waits.push_back(shown);
        };
    }
    void answer(const std::string &keys)
    {
        for (char k : keys) {
            tt->gap();
            tt->key(static_cast<byte>(k));
        }
    }
    // Text in a colour at a cell of the main screen.
    void put(int x, int y, byte a, const char *text)
    {
        tt->activate();
        Term_putstr(x, y, -1, a, text);
    }
    static std::string last_message() { return messages_num() ? message_str(0) : ""; }
};

// The 24 x 79 cells a text dump keeps.
struct dump_cells {
    byte a[24][79];
    char c[24][79];
};

dump_cells cells_of(test_term &t)
{
    dump_cells d{};
    term *old = Term;
    t.activate();
    for (int y = 0; y < 24; y++)
        for (int x = 0; x < 79; x++) {
            Term_what(x, y, &d.a[y][x], &d.c[y][x]);
            if (d.c[y][x] == '\0') d.c[y][x] = ' '; // a cell never drawn
        }
    Term_activate(old);
    return d;
}

TEST_F(ScreenDumps, TextDumpLoadsBackWithItsColours)
{
    // Every colour, and two beyond the sixteen that come back as their low four bits.
    for (int a = 0; a < COLOR_COUNT; a++)
        put(2 * a, 5, static_cast<byte>(a), "#");
    put(40, 5, 16, "x");
    put(42, 5, 255, "y");
    put(0, 23, COLOR_YELLOW, "the bottom row");
    put(70, 12, COLOR_RED, "right edge");
    dump_cells before = cells_of(*tt);

    do_cmd_save_screen_text();
    EXPECT_EQ(last_message(), "Screen dump saved.");
    const std::string text = lib.read("user/dump.txt");
    ASSERT_EQ(text.size(), 2u * 24 * 80 + 2);
    EXPECT_EQ(text.substr(5 * 80, 6), "# # # ");
    EXPECT_EQ(text.substr(24 * 80 + 1 + 5 * 80, 34), "ddwdsdodrdgdbdudDdWdvdydRdGdBdUddd");

    op_ptr->opt[OPT_auto_more] = false; // the loaded dump stays until a key
    Term_clear();
    dump_cells shown{};
    tt->on_xtra = [&](int request, int) {
        if (request == TERM_XTRA_IDLE && rtrim(tt->wanted_row_text(23)) == "the bottom row")
            shown = cells_of(*tt);
    };
    answer(" ");
    do_cmd_load_screen();
    // Row 0 holds the loader's note meanwhile.
    for (int y = 1; y < 24; y++) {
        for (int x = 0; x < 79; x++) {
            EXPECT_EQ(shown.c[y][x], before.c[y][x]) << x << "," << y;
            if (before.c[y][x] != ' ') {
                EXPECT_EQ(shown.a[y][x], before.a[y][x] & 0x0f) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(rtrim(tt->wanted_row_text(23)), "") << "the screen comes back";
}

TEST_F(ScreenDumps, ShortAndMissingDumps)
{
    // A short row is blank past its end; the colours stop with the file.
    lib.write("user/dump.txt", "under the message\nabc\n" + std::string(78, '-') + "Z\n");
    op_ptr->opt[OPT_auto_more] = false;
    std::string row1, row2;
    tt->on_xtra = [&](int request, int) {
        if (request != TERM_XTRA_IDLE) return;
        row1 = rtrim(tt->wanted_row_text(1));
        row2 = tt->wanted_row_text(2);
    };
    answer(" ");
    do_cmd_load_screen();
    EXPECT_EQ(row1, "abc");
    EXPECT_EQ(row2.substr(0, 80), std::string(78, '-') + "Z ") << "79 columns of it";

    std::filesystem::remove(lib.file("user/dump.txt"));
    tt->clear_calls();
    do_cmd_load_screen();
    EXPECT_TRUE(tt->calls("text").empty());
}

// One small screen of every case the writers treat apart.
void draw_markup_screen()
{
    Term_clear();
    Term_putstr(0, 0, -1, COLOR_WHITE, "plain & white");
    Term_putstr(0, 1, -1, COLOR_RED, "<");
    Term_putstr(1, 1, -1, COLOR_WHITE, ">");
    Term_putstr(0, 2, -1, COLOR_GREEN, "a");
    Term_putstr(1, 2, -1, COLOR_BLUE, " "); // a blank changes nothing
    Term_putstr(2, 2, -1, COLOR_GREEN, "b");
    Term_putstr(3, 2, -1, COLOR_YELLOW, "c");
    Term_putstr(0, 3, -1, COLOR_VIOLET, "left on");
}

TEST_F(ScreenDumps, HtmlAndForumMarkup)
{
    use_terminal(20, 5);
    draw_markup_screen();
    // The title is escaped like the screen ("<" and ">" cannot be in a name everywhere).
    ASSERT_TRUE(html_screenshot("R&D.html", false));
    expect_golden_text("screen_dump_html", lib.read("user/R&D.html"));
    ASSERT_TRUE(html_screenshot("f.txt", true));
    expect_golden_text("screen_dump_forum", lib.read("user/f.txt"));

    Term_clear();
    Term_putstr(0, 0, -1, COLOR_WHITE, "all white");
    ASSERT_TRUE(html_screenshot("w.html", false));
    EXPECT_EQ(lib.read("user/w.html").find("font"), std::string::npos);

    EXPECT_FALSE(html_screenshot("no/such/dir/x.html", false));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].rfind("Cannot write the '", 0), 0u) << logged[0];
    EXPECT_NE(logged[0].find("x.html' file!"), std::string::npos) << logged[0];
}

TEST_F(ScreenDumps, HtmlDumpDrawsTextAndKeepsThePlayersVisuals)
{
    // Tiles in use and a picture of the player's own.
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    character_dungeon = true;
    use_graphics = 1;
    f_info[FEAT_FLOOR].x_attr = 0x81;
    f_info[FEAT_FLOOR].x_char = static_cast<byte>(0x85);
    kinds[K_DAGGER].x_attr = COLOR_RED;
    carnvel_color_table[COLOR_RED][1] = 0x12;
    lib.write("user/dump.prf", "mine\n");

    answer("h\r");
    do_cmd_save_screen();
    EXPECT_EQ(last_message(), "HTML screen dump saved.");
    const std::string page = lib.read("user/dump.html");
    EXPECT_NE(page.find("#...."), std::string::npos) << "the floor in characters";
    EXPECT_EQ(page.find('\x85'), std::string::npos);
    EXPECT_EQ(f_info[FEAT_FLOOR].x_attr, 0x81);
    EXPECT_EQ(f_info[FEAT_FLOOR].x_char, 0x85);
    EXPECT_EQ(kinds[K_DAGGER].x_attr, COLOR_RED);
    EXPECT_EQ(carnvel_color_table[COLOR_RED][1], 0x12);
    EXPECT_EQ(use_graphics, 1);
    EXPECT_EQ(lib.read("user/dump.prf"), "mine\n") << "the player's own file";

    // An existing file is replaced only when the player says so.
    lib.write("user/dump.html", "kept");
    answer("h\rn");
    do_cmd_save_screen();
    EXPECT_EQ(lib.read("user/dump.html"), "kept");

    // A file that cannot be written is never reported saved.
    messages_free();
    messages_init();
    answer("h\b\b\b\b\b\b\b\b\bno/such/dir/x.html\r");
    do_cmd_save_screen();
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_NE(last_message(), "HTML screen dump saved.");
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
}

// A text dump as the game writes it: two rows of text, one of them partly red.
std::string small_dump()
{
    std::string text, colours;
    for (int y = 0; y < 24; y++) {
        std::string row(79, ' '), row_colours(79, 'w');
        if (y == 3) row.replace(2, 18, "A dump of a screen");
        if (y == 5) {
            row.replace(2, 14, "in two colours");
            row_colours.replace(2, 6, "rrrrrr");
        }
        text += row + "\n";
        colours += row_colours + "\n";
    }
    return text + "\n" + colours + "\n";
}

TEST_F(ScreenDumps, GoldenScreens)
{
    for (const auto &size : {std::pair{80, 24}, std::pair{100, 30}}) {
        use_terminal(size.first, size.second);
        watch();
        waits.clear();
        op_ptr->opt[OPT_auto_more] = false;
        lib.write("user/dump.txt", small_dump());
        answer("x\x1b");
        do_cmd_save_screen();
        answer(" ");
        do_cmd_load_screen();
        std::string all;
        for (const std::string &s : waits)
            all += s + "\n";
        expect_golden_text("screen_dump_" + std::to_string(size.first) + "x" + std::to_string(size.second),
                           all);
    }
}

} // namespace
