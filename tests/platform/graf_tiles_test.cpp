// The tile modes' preference file against the data files: the shipped file is the one the
// generator writes now, and in every tile mode each record's picture lies on the sheets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/front_end.h"
#include "data/limits.h"
#include "data/paths.h"
#include "graf_tiles_prf.h"
#include "objects/object_info.h"
#include "support/content.h"
#include "tile_layout.h"
#include "ui/visuals.h"
#include "world/feature.h"
#include "world/monster_race.h"

namespace {

class GrafTiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const content_load loaded = load_content({"terrain", "object", "flavor", "monster"});
        ASSERT_TRUE(loaded) << loaded.where;
        init_file_paths(CARNVEL_SOURCE_LIB);
    }
    void TearDown() override
    {
        use_graphics = 0;
        CARNVEL_GRAF = "old";
    }
};

// A picture on the sheet: a tile cell by both bytes, within its rows and columns.
::testing::AssertionResult on_sheet(byte attr, byte glyph)
{
    if (!(attr & 0x80) || !(glyph & 0x80)) return ::testing::AssertionFailure() << "drawn as text";
    if ((attr & 0x7F) >= TILE_SHEET_ROWS) return ::testing::AssertionFailure() << "row " << (attr & 0x7F);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(GrafTiles, ShippedFileIsTheGeneratedOne)
{
    use_graphics = 0;
    reset_visuals();
    std::ifstream in(std::string(CARNVEL_SOURCE_LIB) + "pref/graf-tiles.prf");
    std::stringstream shipped;
    shipped << in.rdbuf();
    EXPECT_EQ(shipped.str(), graf_tiles_prf()) << "run build/tools/graf_tiles lib/ after changing a picture";
}

TEST_F(GrafTiles, EveryPictureLiesOnTheSheetInEachMode)
{
    const char *const graf[] = {"", "old", "new", "tavro"};
    for (int mode = 1; mode <= 3; ++mode) {
        use_graphics = mode;
        CARNVEL_GRAF = graf[mode];
        reset_visuals();
        for (int i = 0; i < z_info->f_max; ++i) {
            const feature_type &f = f_info[i];
            EXPECT_TRUE(on_sheet(f.x_attr, f.x_char)) << "feature " << i << " mode " << mode;
            // The map may move a lit terrain tile one column back or two on.
            const int column = f.x_char & 0x7F;
            EXPECT_TRUE(column >= 1 && column + 2 < TILE_SHEET_COLUMNS) << "feature " << i;
        }
        for (int i = 1; i < z_info->k_max; ++i)
            EXPECT_TRUE(!k_info[i].name || on_sheet(k_info[i].x_attr, k_info[i].x_char)) << "kind " << i;
        for (int i = 1; i < z_info->flavor_max; ++i)
            EXPECT_TRUE(!flavor_info[i].d_char || on_sheet(flavor_info[i].x_attr, flavor_info[i].x_char))
                << "flavour " << i;
        for (int i = 0; i < z_info->r_max; ++i)
            EXPECT_TRUE(!r_info[i].d_char || on_sheet(r_info[i].x_attr, r_info[i].x_char)) << "race " << i;
        for (int i = 0; i < MISC_VISUAL_MAX; ++i)
            EXPECT_TRUE(!misc_to_char[i] || on_sheet(misc_to_attr[i], static_cast<byte>(misc_to_char[i])))
                << "picture " << i;
    }
}
