// The windows' plain rules: font names, clicks and sizes in cells, and the INI settings
// read through a fake profile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/cell_metrics.h"
#include "platform/win/font_names.h"
#include "platform/win/window_settings.h"

// Checks the window code's arithmetic and settings rules without making a window. The settings
// tests pass an ini_access, a context pointer with three callbacks, to the load and save
// functions; fake_profile answers from a map and logs the writes in order. A load works on a
// struct the caller has filled with its default position and visibility, and these stay when the
// profile has no key for them. Profiles are local to a test, so no value carries over from one
// test to the next.
TEST(FontNames, CellSizeFromTheFileName)
{
    struct font_case {
        const char *path;
        const char *file;
        int wid, hgt;
    } cases[] = {
        {"c:\\x\\6x10.fon", "6X10.FON", 6, 10},
        {"8X13.FON", "8X13.FON", 8, 13},
        {"COURIER.FON", "COURIER.FON", 0, 0},
        {"d:16x24b.fon", "16X24B.FON", 16, 24},
        {"c:\\fonts\\", "", 0, 0},
    };
    for (const font_case &c : cases) {
        char buf[64];
        // The path goes into a writable buffer: the name comes back in upper case, and a string
        // literal must not be changed.
        std::strcpy(buf, c.path);
        // Starting from -1 shows that a name without a size, such as COURIER.FON, has both numbers
        // set to 0 rather than left alone.
        int wid = -1, hgt = -1;
        EXPECT_STREQ(analyze_font(buf, &wid, &hgt), c.file) << c.path;
        EXPECT_EQ(wid, c.wid) << c.path;
        EXPECT_EQ(hgt, c.hgt) << c.path;
    }
}

TEST(CellMetrics, ClicksAndClientSizes)
{
    // Division rounds down: pixel 100 in cells of 8 falls in column 12, which covers pixels 96 to
    // 103, and pixel 40 in cells of 13 falls in row 3, pixels 39 to 51.
    EXPECT_EQ(cell_of_pixel(100, 8), 12);
    EXPECT_EQ(cell_of_pixel(40, 13), 3);
    EXPECT_EQ(cell_of_pixel(40, 0), 40); // a cell below 1 pixel never divides by zero

    // With the border taken off once, 314 - 2 = 312 pixels hold exactly 24 rows of 13. The result
    // is then kept between least and 255: a client of 0 pixels still gives one cell, and a cell
    // size of 0 ends at the cap instead of dividing by zero.
    struct size_case {
        int client, border, cell, least, want;
    } cases[] = {
        {644, 2, 8, 80, 80},   {314, 2, 13, 24, 24}, // the main window's 80 by 24
        {2600, 2, 8, 80, 255},                       // 319 columns would wrap to 63 in a byte
        {100, 2, 8, 80, 80},   {50, 2, 13, 24, 24},  // the main window never shrinks below 80x24
        {10, 1, 8, 1, 1},      {0, 1, 8, 1, 1},      // a sub-window keeps one cell
        {300, 1, 0, 1, 255},
    };
    for (const size_case &c : cases)
        EXPECT_EQ(cells_in_client(c.client, c.border, c.cell, c.least), c.want)
            << c.client << " px, cells of " << c.cell;
}

namespace {

// A profile in memory: what it holds, and every write in order.
struct fake_profile {
    // Keyed by section and key. Values are text, as in a real INI file, and become numbers only
    // when read.
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<std::string> writes;

    // The lambdas capture nothing, so that they fit plain callbacks, and reach the profile through
    // the context pointer; the profile must therefore outlive the returned ini_access.
    ini_access access()
    {
        return {this,
                [](void *ctx, const char *section, const char *key, int def) {
                    auto *p = static_cast<fake_profile *>(ctx);
                    const auto it = p->values.find({section, key});
                    // The default serves only a missing key. Text that is no number reads as 0,
                    // which the "x" graphics case relies on.
                    return it == p->values.end() ? def : std::atoi(it->second.c_str());
                },
                [](void *ctx, const char *section, const char *key, const char *def, char *out,
                   std::size_t size) {
                    auto *p = static_cast<fake_profile *>(ctx);
                    const auto it = p->values.find({section, key});
                    const std::string v = it == p->values.end() ? def : it->second;
                    std::snprintf(out, size, "%s", v.c_str());
                },
                [](void *ctx, const char *section, const char *key, const char *value) {
                    auto *p = static_cast<fake_profile *>(ctx);
                    // A write also lands in the map, so a profile that was saved to can be loaded
                    // from again.
                    p->values[{section, key}] = value;
                    p->writes.push_back(std::string(section) + ":" + key + "=" + value);
                }};
    }
};

// Fields other than these three start at zero, so a size of 80 by 24 or a font name found after
// loading came from the loader.
window_settings defaults(bool visible, int x, int y)
{
    window_settings s{};
    s.visible = visible;
    s.pos_x = x;
    s.pos_y = y;
    return s;
}

} // namespace

TEST(WindowSettings, LoadedWithinTheirLimits)
{
    fake_profile ini;
    // Below the main window's least width of 80, so it is raised; the 30 rows are above its least
    // of 24 and stay.
    ini.values[{"Term-0", "NumCols"}] = "60";
    ini.values[{"Term-0", "NumRows"}] = "30";
    ini.values[{"Term-3", "Font"}] = "6x10.fon";
    // 300 is cut to 255 and -3 raised to 1, as a sub-window may shrink to a single cell.
    ini.values[{"Term-4", "NumCols"}] = "300";
    ini.values[{"Term-4", "NumRows"}] = "-3";
    ini.values[{"Term-5", "Font"}] = "c:\\fonts\\courier.fon";
    ini.values[{"Term-6", "TileWid"}] = "0";
    ini.values[{"Term-6", "PositionX"}] = "-8";

    window_settings main = defaults(true, 30, 20);
    window_settings_load(ini.access(), "Term-0", true, main);
    EXPECT_EQ(main.cols, 80); // the main window keeps its 80 columns
    EXPECT_EQ(main.rows, 30);
    EXPECT_TRUE(main.visible);
    EXPECT_STREQ(main.font_want, "8X13.FON");
    EXPECT_EQ(main.tile_wid, 8);
    EXPECT_EQ(main.tile_hgt, 13);
    // No Bizarre key exists and the struct began with false, so true is the loader's own default.
    EXPECT_TRUE(main.bizarre);
    EXPECT_EQ(main.pos_x, 30);

    window_settings three = defaults(false, 120, 80);
    window_settings_load(ini.access(), "Term-3", false, three);
    EXPECT_STREQ(three.font_want, "6X10.FON");
    EXPECT_EQ(three.tile_wid, 6);
    EXPECT_EQ(three.tile_hgt, 10);
    EXPECT_TRUE(three.bizarre);
    EXPECT_FALSE(three.visible);
    EXPECT_EQ(three.cols, 80);
    EXPECT_EQ(three.rows, 24);

    window_settings four = defaults(false, 0, 0);
    window_settings_load(ini.access(), "Term-4", false, four);
    EXPECT_EQ(four.cols, 255);
    EXPECT_EQ(four.rows, 1);

    // No size in the name: none (0), so the loaded font's own cell is taken.
    window_settings five = defaults(false, 0, 0);
    window_settings_load(ini.access(), "Term-5", false, five);
    EXPECT_STREQ(five.font_want, "COURIER.FON");
    EXPECT_EQ(five.tile_wid, 0);
    EXPECT_EQ(five.tile_hgt, 0);

    window_settings six = defaults(false, 0, 0);
    window_settings_load(ini.access(), "Term-6", false, six);
    // The stored 0 wins over the width of 8 that the default font's name would give.
    EXPECT_EQ(six.tile_wid, 0);
    // A negative position is kept, since a window may lie partly left of the screen.
    EXPECT_EQ(six.pos_x, -8);

    // Loading must leave the profile alone: a missing key is not written back with its default.
    EXPECT_TRUE(ini.writes.empty());
}

TEST(WindowSettings, NoFileGivesTheDefaults)
{
    fake_profile ini;
    for (int i = 0; i < 8; ++i) {
        char section[16];
        window_section_name(i, section);
        EXPECT_EQ(section, "Term-" + std::to_string(i));
        // Each window gets a different position, 210,140 for window 0 down to 0,0 for window 7,
        // which shows that the loader keeps the caller's values.
        window_settings s = defaults(i == 0, (7 - i) * 30, (7 - i) * 20);
        window_settings_load(ini.access(), section, i == 0, s);
        EXPECT_EQ(s.visible, i == 0);
        EXPECT_FALSE(s.maximized);
        EXPECT_STREQ(s.font_want, "8X13.FON");
        EXPECT_EQ(s.cols, 80);
        EXPECT_EQ(s.rows, 24);
        EXPECT_EQ(s.pos_x, (7 - i) * 30);
        EXPECT_EQ(s.pos_y, (7 - i) * 20);
    }
    game_settings g{};
    game_settings_load(ini.access(), g);
    EXPECT_EQ(g.graphics, 0);
    EXPECT_FALSE(g.bigtile || g.wizard || g.rebalance);
    EXPECT_EQ(g.gamma, 0);
}

TEST(WindowSettings, SavedInTheFixedOrder)
{
    fake_profile ini;
    window_settings s{};
    s.visible = true;
    // Set against the loader's default of true, so that reading false back below proves the key
    // was both written and read.
    s.bizarre = false;
    s.tile_wid = 6;
    s.tile_hgt = 10;
    s.cols = 100;
    s.rows = 30;
    s.pos_x = -4;
    s.pos_y = 12;
    s.maximized = true;
    window_settings_save(ini.access(), "Term-2", s); // no font loaded: the default is written
    const std::vector<std::string> want = {
        "Term-2:Visible=1",    "Term-2:Font=8X13.FON", "Term-2:Bizarre=0",  "Term-2:TileWid=6",
        "Term-2:TileHgt=10",   "Term-2:NumCols=100",   "Term-2:NumRows=30", "Term-2:PositionX=-4",
        "Term-2:PositionY=12", "Term-2:Maximized=1",
    };
    // Comparing whole vectors checks order and number too: a moved, missing or extra key fails.
    EXPECT_EQ(ini.writes, want);

    // Read back, the same window.
    window_settings again = defaults(false, 0, 0);
    window_settings_load(ini.access(), "Term-2", false, again);
    EXPECT_EQ(again.cols, 100);
    EXPECT_EQ(again.pos_x, -4);
    EXPECT_TRUE(again.maximized);
    EXPECT_FALSE(again.bizarre);
}

TEST(GameSettings, GraphicsModeWithinRange)
{
    // A mode outside 0 to 3 becomes 0, not the nearest limit: 4 gives 0, not 3.
    for (const auto &[text, want] : std::vector<std::pair<const char *, int>>{
             {"0", 0}, {"2", 2}, {"3", 3}, {"4", 0}, {"-1", 0}, {"x", 0}}) {
        fake_profile ini;
        ini.values[{"Carnvel", "Graphics"}] = text;
        // A nonzero number other than 1 still counts as true.
        ini.values[{"Carnvel", "Wizard"}] = "7";
        game_settings g{};
        game_settings_load(ini.access(), g);
        EXPECT_EQ(g.graphics, want) << text;
        EXPECT_TRUE(g.wizard);
    }
    // A gamma the colour series cannot hold is moved into 26-486; 0 stays none.
    for (const auto &[text, want] :
         std::vector<std::pair<const char *, int>>{{"0", 0}, {"1", 26}, {"300", 300}, {"9999", 486}}) {
        fake_profile ini;
        ini.values[{"Carnvel", "Gamma"}] = text;
        game_settings g{};
        game_settings_load(ini.access(), g);
        EXPECT_EQ(g.gamma, want) << text;
    }
    fake_profile ini;
    // All five values are nonzero, yet only graphics and bigtile may reach the profile.
    game_settings_save(ini.access(), game_settings{2, true, true, true, 300});
    EXPECT_EQ(ini.writes, (std::vector<std::string>{"Carnvel:Graphics=2", "Carnvel:Bigtile=1"}));
}

// The restore flag counts only while the window is minimized, so a flag still set on a normal
// window does not get it saved as maximized.
TEST(WindowSettings, MaximizedFromThePlacement)
{
    EXPECT_TRUE(placement_is_maximized(true, false, false));  // maximized now (Wine gives no flag)
    EXPECT_TRUE(placement_is_maximized(false, true, true));   // minimized from maximized
    EXPECT_FALSE(placement_is_maximized(false, false, true)); // restored to normal since
    EXPECT_FALSE(placement_is_maximized(false, true, false));
    EXPECT_FALSE(placement_is_maximized(false, false, false));
}
