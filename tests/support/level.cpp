// A game ready for level generation.
#include "support/level.h"

#include <vector>

#include "core/rand.h"
#include "data/limits.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "player/player.h"
#include "world/mon_alloc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/monster_race.h"

// Loads the real data files and readies the game's arrays, lists and player for level generation,
// with helpers that fill and read the grid. LevelTest::SetUp calls level_setup once and then
// fresh, which a test may call again to start over from another seed. The object, monster and lore
// lists are static vectors that the game's globals point into, so they outlive each test object.
content_load level_setup(int depth)
{
    content_load loaded = load_content({"terrain", "object", "ego_item", "artifact", "monster", "vault"});
    if (!loaded) return loaded;
    // What a new character starts with: every race may live, a unique once.
    for (int i = 1; i < z_info->r_max; i++) {
        monster_race *race = &r_info[i];
        race->cur_num = 0;
        race->max_num = (race->flags0 & RF0_UNIQUE) ? 1 : 100;
    }
    // Follows the loop, which would otherwise set the last race's limit back to 1 or 100.
    r_info[z_info->r_max - 1].max_num = 0;
    init_race_alloc();
    init_obj_alloc();
    init_ego_alloc();
    grid_store_init();
    // The level's lists, as start-up sizes them.
    static std::vector<object_type> objects;
    static std::vector<monster_type> monsters;
    static std::vector<monster_lore> lore;
    objects.assign(z_info->o_max, object_type{});
    monsters.assign(z_info->m_max, monster_type{});
    lore.assign(z_info->r_max, monster_lore{});
    o_list = objects.data();
    mon_list = monsters.data();
    l_list = lore.data();
    // Entry 0 is not used for an object, so an empty list has o_max 1 and o_cnt 0.
    o_max = 1;
    o_cnt = 0;
    mon_max = 1;
    mon_cnt = 0;
    // A new character's quests.
    q_list[0].level = 99;
    q_list[1].level = 100;
    p_ptr->depth = static_cast<s16b>(depth);
    p_ptr->max_depth = static_cast<s16b>(depth);
    return loaded;
}

void level_fill(int feat)
{
    clear_cave();
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            // The outermost grids become permanent rock whatever feature is asked for.
            bool edge = y == 0 || x == 0 || y == DUNGEON_HGT - 1 || x == DUNGEON_WID - 1;
            cave_set_feat(y, x, edge ? FEAT_PERM_SOLID : feat);
        }
    }
}

// Both corners are included: (2, 3) to (4, 6) sets 3 rows of 4 grids. Reversed corners set
// nothing.
void level_floor(int y1, int x1, int y2, int x2)
{
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++)
            cave_set_feat(y, x, FEAT_FLOOR);
    }
}

// Goes row by row from grid (0, 0), so (y, x) is at y * cols + x: with 10 columns, (2, 3) is entry
// 23.
std::vector<byte> level_features(int rows, int cols)
{
    std::vector<byte> all;
    for (int y = 0; y < rows; y++) {
        for (int x = 0; x < cols; x++)
            all.push_back(cave_feat[y][x]);
    }
    return all;
}

void LevelTest::SetUp()
{
    content_load loaded = level_setup(level_depth);
    // A failed load leaves SetUp here, before fresh touches the grid.
    ASSERT_TRUE(loaded) << loaded.where;
    Rand_quick = false;
    fresh(0);
}

void LevelTest::fresh(u32b seed)
{
    Rand_state_init(seed);
    level_fill(FEAT_GRANITE_FILL);
    // Replaced whole, so nothing planned for the previous level carries over.
    plan = dungeon_plan{};
    plan.block_rows = BLOCK_ROWS_MAX;
    plan.block_cols = BLOCK_COLS_MAX;
    dun = &plan;
}

// Clears just the flags that bring companions, and needs the races loaded first.
void level_races_alone()
{
    for (int i = 1; i < z_info->r_max; i++)
        r_info[i].flags0 &= ~(RF0_FRIENDS | RF0_ESCORT | RF0_ESCORTS);
}
