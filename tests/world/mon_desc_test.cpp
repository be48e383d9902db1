// Monster names in messages.
#include "world/mon_desc.h"

#include <gtest/gtest.h>

#include <string>

#include "core/front_end.h"
#include "support/monster_world.h"
#include "support/test_term.h"

namespace {

using MonsterDesc = MonsterWorld;

// The rows show the bits of the mode. The lowest two pick the form: 1 objective, 2 possessive, 3
// reflexive. 0x04 makes a hidden monster indefinite and 0x08 a visible one; 0x10 and 0x20 ask for
// a pronoun by gender, hidden and visible. 0x40 treats the monster as hidden and 0x80 as visible,
// and 0x80 wins when both are set.
TEST_F(MonsterDesc, GoldenNames)
{
    test_term tt; // 80 by 24: the map panel is rows 0-21, columns 0-65
    struct desc_case {
        int mode;
        int race;
        bool visible;
        int y, x;
        // Counts the closing zero as well, so a size of 5 leaves room for the four characters "the
        // ".
        std::size_t size;
        const char *want;
    } cases[] = {
        {0, R_KOBOLD, true, 5, 5, 80, "the kobold"},
        {0, R_KOBOLD, false, 5, 5, 80, "it"},
        {0x04, R_KOBOLD, false, 5, 5, 80, "something"},
        {0x14, R_KOBOLD, false, 5, 5, 80, "someone"},
        {0x10, R_WITCH, false, 5, 5, 80, "she"},
        {0x11, R_WITCH, false, 5, 5, 80, "her"},
        {0x12, R_KOBOLD, false, 5, 5, 80, "his"},
        {0x13, R_EYE, false, 5, 5, 80, "itself"},
        {0x16, R_WITCH, false, 5, 5, 80, "someone's"},
        {0x06, R_WITCH, false, 5, 5, 80, "something's"},
        {0x22, R_WITCH, true, 5, 5, 80, "her"},
        {0x22, R_KOBOLD, true, 5, 5, 80, "his"},
        {0x20, R_EYE, true, 5, 5, 80, "it"},
        {0x03, R_WITCH, true, 5, 5, 80, "herself"},
        {0x03, R_KOBOLD, true, 5, 5, 80, "himself"},
        {0x03, R_EYE, true, 5, 5, 80, "itself"},
        {0x08, R_ORC, true, 5, 5, 80, "an orc soldier"},
        {0x08, R_KOBOLD, true, 5, 5, 80, "a kobold"},
        {0x08, R_GRIP, true, 5, 5, 80, "Grip, Farmer's Dog"},
        {0x88, R_GRIP, false, 5, 5, 80, "Grip, Farmer's Dog"},
        {0x40, R_KOBOLD, true, 5, 5, 80, "it"},
        {0xC0, R_KOBOLD, false, 5, 5, 80, "the kobold"},
        {0x02, R_GRIP, true, 5, 5, 80, "Grip, Farmer's Dog's"},
        {0x02, R_KOBOLD, true, 30, 5, 80, "the kobold's (offscreen)"},
        {0x00, R_KOBOLD, true, 5, 66, 80, "the kobold (offscreen)"},
        {0x00, R_KOBOLD, true, 21, 65, 80, "the kobold"},
        {0x00, R_KOBOLD, true, 22, 65, 80, "the kobold (offscreen)"},
        {0x00, R_KOBOLD, true, 5, 5, 5, "the "},
        {0x08, R_ORC, true, 5, 5, 6, "an or"},
        {0x04, R_KOBOLD, false, 5, 5, 4, "som"},
    };
    for (const desc_case &c : cases) {
        monster_type mon{};
        mon.race_idx = static_cast<s16b>(c.race);
        mon.visible = c.visible;
        mon.grid_y = static_cast<byte>(c.y);
        mon.grid_x = static_cast<byte>(c.x);
        char buf[80];
        // Filled with a visible character, so that a missing closing zero would show up as '#' in
        // the comparison.
        std::fill(std::begin(buf), std::end(buf), '#');
        monster_desc(buf, c.size, &mon, c.mode);
        EXPECT_EQ(std::string(buf), c.want) << "mode " << c.mode << " race " << c.race;
    }
}

TEST_F(MonsterDesc, OffscreenFollowsThePanelAndBigTiles)
{
    test_term tt;
    monster_type mon{};
    mon.race_idx = R_KOBOLD;
    mon.visible = true;
    mon.grid_y = 30;
    mon.grid_x = 100;
    char buf[80];
    // The panel now covers rows 20 to 41 and columns 50 to 115, so the monster at (30, 100) is on
    // it. With big tiles only 33 columns fit and column 100 falls outside.
    tt.get()->offset_y = 20;
    tt.get()->offset_x = 50;
    monster_desc(buf, sizeof buf, &mon, 0);
    EXPECT_STREQ(buf, "the kobold");
    use_bigtile = true; // half as many columns: 50 to 82
    monster_desc(buf, sizeof buf, &mon, 0);
    EXPECT_STREQ(buf, "the kobold (offscreen)");
}

} // namespace
