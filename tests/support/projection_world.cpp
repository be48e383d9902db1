// The projection tests' small world.
#include "support/projection_world.h"

#include "core/message_log.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/ascii_map.h"
#include "objects/object.h"
#include "world/grid.h"
#include "world/monster.h"

// Adds a player with many hit points and a message terminal to the monster world, then turns
// drawings into levels with a source, kobolds and a target. MonsterWorld::SetUp runs first because
// the level and monsters use its lists. A test takes the level made here and calls source(), or
// calls build() for its own map and aims at ty, tx.
void ProjectionWorld::SetUp()
{
    MonsterWorld::SetUp();
    tt = std::make_unique<test_term>();
    op_ptr->opt[OPT_auto_more] = true;
    messages_init();
    character_generated = true;
    inventory = pack;
    rp_ptr = &race;
    cp_ptr = &cls;
    mp_ptr = &cls.magic;
    sp_ptr = &sex_info[SEX_MALE];
    p_ptr->level = p_ptr->max_level = 1;
    p_ptr->exp_factor = 100;
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = 10;
    // Hit points the recalculation after a teleport keeps.
    for (s16b &hp : p_ptr->hp_table)
        hp = 5000;
    p_ptr->max_hp = p_ptr->hp = 5000;
    build_ascii_level({
        "###########",
        "#.........#",
        "#...@.....#",
        "#.........#",
        "###########",
    });
}

void ProjectionWorld::TearDown()
{
    // Drops the pointer set in SetUp so that later code can't reach this test's pack.
    inventory = nullptr;
}

int ProjectionWorld::source(int race_idx)
{
    return put_monster(race_idx, p_ptr->pos_y, p_ptr->pos_x + 3);
}

// The map is taken by value because its letters are replaced with terrain before build_ascii_level
// sees it.
int ProjectionWorld::build(std::vector<std::string> map)
{
    std::vector<std::pair<int, int>> kobolds;
    int sy = -1, sx = -1;
    ty = tx = -1;
    for (int r = 0; r < static_cast<int>(map.size()); r++) {
        for (int c = 0; c < static_cast<int>(map[r].size()); c++) {
            char &ch = map[r][c];
            int y = r + ASCII_MAP_Y, x = c + ASCII_MAP_X;
            if (ch == 'S') sy = y, sx = x, ch = '.';
            if (ch == 'k') kobolds.emplace_back(y, x), ch = '.';
            if (ch == 'T') ty = y, tx = x, ch = '.';
            // A target in a wall: the grid is aimed at but stays solid.
            if (ch == 'W') ty = y, tx = x, ch = '#';
        }
    }
    // The old monsters and objects go before the new level is built, and the new monsters wait
    // until it stands.
    wipe_mon_list();
    wipe_o_list();
    build_ascii_level(map);
    int who = -1;
    if (sy >= 0) who = put_monster(R_KOBOLD, sy, sx);
    for (auto [y, x] : kobolds)
        put_monster(R_KOBOLD, y, x);
    // With no T or W the target is the source, or the player when no source was placed.
    if (ty < 0) {
        ty = who > 0 ? sy : p_ptr->pos_y;
        tx = who > 0 ? sx : p_ptr->pos_x;
    }
    return who;
}

std::vector<std::string> ProjectionWorld::messages()
{
    std::vector<std::string> out;
    for (int age = messages_num() - 1; age >= 0; age--)
        out.emplace_back(message_str(static_cast<u16b>(age)));
    return out;
}
