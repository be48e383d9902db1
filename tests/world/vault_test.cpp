// Vaults: the map legend, placement around the centre, the feeling they bring, and the
// templates of the real vault file.
#include <gtest/gtest.h>

#include <string>

#include "core/rand.h"
#include "data/limits.h"
#include "objects/obj_make.h"
#include "player/player.h"
#include "support/level.h"
#include "world/feature.h"
#include "world/gen_room.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_race.h"
#include "world/vault.h"

namespace {

class VaultTest : public LevelTest {
protected:
    VaultTest() : LevelTest(20) {}
};

// Four rows of six: every legend character, a space and an unknown character. The even
// sizes put rows 28-31 and columns 47-52 around the centre (30, 50).
constexpr const char legend_map[] = "#%X+^*"
                                    "&,89@."
                                    " a    "
                                    "......";

TEST_F(VaultTest, LegendAndPlacement)
{
    int good_objects = 0;
    level_races_alone(); // a group would spill onto the vault's empty floor
    for (u32b seed = 0; seed < 20; seed++) {
        fresh(seed);
        build_vault(30, 50, 4, 6, legend_map);
        SCOPED_TRACE(seed);
        const int expected[4][6] = {
            {FEAT_GRANITE_INNER, FEAT_GRANITE_OUTER, FEAT_PERM_INNER, FEAT_SECRET_DOOR, FEAT_HIDDEN_TRAP, -1},
            {FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR},
            {FEAT_GRANITE_FILL, FEAT_FLOOR, FEAT_GRANITE_FILL, FEAT_GRANITE_FILL, FEAT_GRANITE_FILL,
             FEAT_GRANITE_FILL},
            {FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR, FEAT_FLOOR},
        };
        for (int i = 0; i < 4; i++) {
            for (int j = 0; j < 6; j++) {
                int y = 28 + i;
                int x = 47 + j;
                bool space = legend_map[i * 6 + j] == ' ';
                if (expected[i][j] >= 0) {
                    EXPECT_EQ(cave_feat[y][x], expected[i][j]) << i << "," << j;
                }
                EXPECT_EQ((cave_info[y][x] & (INFO_ROOM | INFO_VAULT)) != 0, !space) << i << "," << j;
            }
        }
        // '*': an object or else a hidden trap.
        EXPECT_TRUE(cave_o_idx[28][52] != 0 || cave_feat[28][52] == FEAT_HIDDEN_TRAP);
        // '&', '8', '9' and '@' always bring a monster; '8' and '9' a good object too.
        for (int x : {47, 49, 50, 51}) {
            int m = cave_m_idx[29][x];
            ASSERT_GT(m, 0) << x;
            const monster_race *race = &r_info[mon_list[m].race_idx];
            EXPECT_EQ(mon_list[m].sleep_count > 0, race->sleep > 0) << "vault monsters sleep";
        }
        good_objects += (cave_o_idx[29][49] != 0) + (cave_o_idx[29][50] != 0);
        EXPECT_EQ(cave_m_idx[29][52], 0);
        EXPECT_EQ(cave_o_idx[29][52], 0);
        EXPECT_EQ(cave_m_idx[31][50], 0);
    }
    // Object creation may come up empty now and then.
    EXPECT_GT(good_objects, 30);
}

TEST_F(VaultTest, OddSizesCentreExactly)
{
    build_vault(30, 50, 3, 5, "%%%%%%...%%%%%%");
    EXPECT_EQ(cave_feat[29][48], FEAT_GRANITE_OUTER);
    EXPECT_EQ(cave_feat[31][52], FEAT_GRANITE_OUTER);
    EXPECT_EQ(cave_feat[30][50], FEAT_FLOOR);
    EXPECT_FALSE(cave_info[28][50] & INFO_ROOM);
    EXPECT_FALSE(cave_info[30][53] & INFO_ROOM);
}

// Certain at depth 59 and shallower; deeper the chance falls away.
TEST_F(VaultTest, SpecialFeelingByDepth)
{
    for (int depth : {20, 59, 100}) {
        int special = 0;
        for (u32b seed = 0; seed < 60; seed++) {
            fresh(seed);
            p_ptr->depth = static_cast<s16b>(depth);
            good_item_flag = false;
            rating = 0;
            build_type7(27, 60);
            EXPECT_GT(rating, 0);
            special += good_item_flag;
            wipe_mon_list();
        }
        if (depth <= 59) {
            EXPECT_EQ(special, 60) << depth;
        } else {
            EXPECT_LT(special, 30) << depth;
        }
    }
}

// Vault data with no greater vault: the room is refused and levels still come.
TEST_F(VaultTest, NoGreaterVaultTemplate)
{
    for (int i = 0; i < z_info->v_max; i++) {
        if (v_info[i].type == VAULT_GREATER) v_info[i].type = 0;
    }
    p_ptr->depth = 60;
    EXPECT_FALSE(room_build(2, 8, 8));
    EXPECT_TRUE(room_build(2, 8, 7));
    for (u32b seed = 0; seed < 50; seed++) {
        Rand_state_init(seed);
        generate_cave();
        EXPECT_TRUE(level_boundary_ok());
    }
}

// Where a template can reach the level's edge, its outer rows and columns end up inside
// the permanent wall, so they must hold no monster, object or trap.
TEST(VaultContent, EdgesThatMeetTheBorderHoldNothing)
{
    content_load loaded = load_content({"vault"});
    ASSERT_TRUE(loaded) << loaded.where;
    int checked = 0;
    for (int i = 0; i < z_info->v_max; i++) {
        const vault_type &v = v_info[i];
        if (v.type != VAULT_LESSER && v.type != VAULT_GREATER) continue;
        checked++;
        bool lesser = v.type == VAULT_LESSER;
        // The extreme centres room_build gives the kind: first and last block rows and
        // columns of its block rectangle.
        int rows = lesser ? 2 : 4;
        int cols = lesser ? 3 : 6;
        int ytop = (rows * ROOM_BLOCK_SIZE) / 2 - v.height / 2;
        int ybottom =
            ((2 * (BLOCK_ROWS_MAX - rows) + rows) * ROOM_BLOCK_SIZE) / 2 - v.height / 2 + v.height - 1;
        int xleft = (cols * ROOM_BLOCK_SIZE) / 2 - v.width / 2;
        int xright = ((2 * (BLOCK_COLS_MAX - cols) + cols) * ROOM_BLOCK_SIZE) / 2 - v.width / 2 + v.width - 1;
        const char *map = v_text + v.text;
        std::string name = v_name + v.name;
        // A grid of the map that can meet the border must hold nothing.
        auto check = [&](bool meets, int r, int c, const char *side) {
            if (!meets) return;
            char ch = map[r * v.width + c];
            EXPECT_EQ(std::string("^*&,89@").find(ch), std::string::npos)
                << name << " " << side << " " << r << "," << c;
        };
        for (int c = 0; c < v.width; c++) {
            check(ytop <= 0, 0, c, "top");
            check(ybottom >= DUNGEON_HGT - 1, v.height - 1, c, "bottom");
        }
        for (int r = 0; r < v.height; r++) {
            check(xleft <= 0, r, 0, "left");
            check(xright >= DUNGEON_WID - 1, r, v.width - 1, "right");
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
