// The reduced map: which grid each cell shows, and its size on small and large screens.
#include "world/reduced_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/term.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "support/test_term.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster_race.h"

namespace {

class ReducedMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        content_load loaded = load_content({"terrain", "monster"});
        ASSERT_TRUE(loaded) << loaded.where;
        content_use_file_pictures();
        p_ptr->depth = 1;
    }
    // A lit, remembered map of floor; the player far away unless the map places them.
    static void build(std::vector<std::string> rows)
    {
        if (rows.size() < 40) rows.resize(40, std::string(60, '.'));
        bool has_player = false;
        for (const std::string &r : rows)
            has_player = has_player || r.find('@') != std::string::npos;
        if (!has_player) rows[35][50] = '@';
        std::vector<std::string> marks;
        for (const std::string &r : rows)
            marks.emplace_back(r.size(), 'M');
        build_ascii_level(rows, marks);
    }
    static char feat_char(int feat) { return static_cast<char>(f_info[feat].x_char); }
};

} // namespace

TEST_F(ReducedMap, EachCellShowsItsMostImportantGrid)
{
    // On 80 x 24 the cell of terminal row 2, column 3 covers level rows 3-5 and columns
    // 6-7: map rows 2-4, columns 5-6.
    struct {
        const char *why;
        std::vector<std::string> rows;
        char shown;
    } cases[] = {
        {"floor and stairs: the stairs",
         {"........", "........", "........", "........", "......>."},
         feat_char(FEAT_DOWN_STAIR)},
        {"two pictures of the same rank: the first",
         {"........", "........", ".....12."},
         feat_char(FEAT_SHOP_FIRST)},
        {"the player over the stairs",
         {"........", "........", ".....>..", ".....@.."},
         static_cast<char>(r_info[0].x_char)},
    };
    ASSERT_NE(feat_char(FEAT_SHOP_FIRST), feat_char(FEAT_SHOP_FIRST + 1));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        test_term tt;
        build(c.rows);
        int cy = -1, cx = -1;
        display_map(&cy, &cx);
        Term_fresh();
        EXPECT_EQ(tt.cell(3, 2).c, c.shown);
        EXPECT_EQ(tt.cell(0, 0).c, '+') << "the border";
    }
}

TEST_F(ReducedMap, SizesAndThePlayersCell)
{
    build({});
    {
        // 78 x 22 cells for the dungeon: the player at level (36, 51) is in cell (12, 20).
        test_term tt;
        int cy = -1, cx = -1;
        display_map(&cy, &cx);
        EXPECT_EQ(cy, 1 + 36 * 22 / 66);
        EXPECT_EQ(cx, 1 + 51 * 78 / 198);
        display_map(nullptr, nullptr);
    }
    {
        // Too small for a map: nothing drawn, the outputs left alone.
        test_term tiny({.width = 2, .height = 2});
        int cy = -1, cx = -1;
        display_map(&cy, &cx);
        EXPECT_EQ(cy, -1);
        EXPECT_EQ(cx, -1);
        EXPECT_TRUE(tiny.calls("text").empty());
    }
    {
        // The town on a large terminal, one grid per cell.
        p_ptr->depth = 0;
        build({"........", ".@....>."});
        test_term big({.width = 120, .height = 40});
        int cy = -1, cx = -1;
        display_map(&cy, &cx);
        Term_fresh();
        EXPECT_EQ(cy, 1 + p_ptr->pos_y);
        EXPECT_EQ(cx, 1 + p_ptr->pos_x);
        EXPECT_EQ(big.cell(1 + ASCII_MAP_X + 6, 1 + ASCII_MAP_Y + 1).c, feat_char(FEAT_DOWN_STAIR));
        EXPECT_EQ(big.cell(1 + 66, 1 + 22).c, '+') << "the border just past the town";
    }
}
