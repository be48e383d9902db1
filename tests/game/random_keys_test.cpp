// Whole games played by a stream of random keys from a seed: every command, prompt and
// menu the keys reach must leave the game running and its level consistent, and a seed
// must play the same way twice.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/clock.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/game_script.h"
#include "support/whole_game.h"
#include "world/grid.h"
#include "world/monster.h"

namespace {

// Keys a restless player presses: moves, the command letters and symbols, Return,
// Escape, answers and a few control commands; never suicide, save-and-quit or the
// destroy command, which would only end the run early.
std::string random_keys(u32b seed, int count)
{
    static constexpr char common[] = "12346789123467891234678912346789;;;;,gsRr\r\x1b\x1b yynn"
                                     "aAbBcCdDeEfFGhHiIjJlLmMnNoOpPqrRsStTuUvVwWxXzZ"
                                     "<>.,+-=?/~!@#$%^&*()_{}[]|\\'\"`";
    static constexpr char control[] = "\x05\x06\x10\x12\x13\x04\x0b\x0c\x0e\x14\x16\x17\x19\x1a";
    std::mt19937 rng(seed);
    std::string keys;
    for (int i = 0; i < count; i++) {
        if (rng() % 25 == 0)
            keys += control[rng() % (sizeof control - 1)];
        else
            keys += common[rng() % (sizeof common - 1)];
    }
    return keys;
}

// Every monster stands where the grid says it does, and the player on the one grid
// marked for the player.
void expect_level_consistent()
{
    if (!character_dungeon) return;
    ASSERT_TRUE(in_bounds_fully(p_ptr->pos_y, p_ptr->pos_x));
    EXPECT_LT(cave_m_idx[p_ptr->pos_y][p_ptr->pos_x], 0);
    for (int i = 1; i < mon_max; i++) {
        const monster_type &m = mon_list[i];
        if (!m.race_idx) continue;
        ASSERT_TRUE(in_bounds(m.grid_y, m.grid_x)) << "monster " << i;
        EXPECT_EQ(cave_m_idx[m.grid_y][m.grid_x], i) << "monster " << i;
    }
    EXPECT_LE(p_ptr->hp, p_ptr->max_hp);
    EXPECT_LE(p_ptr->sp, p_ptr->max_sp);
}

struct random_run {
    u32b seed;
    int depth; // reached by the debug jump before the random keys; 0 stays in town
    int cls;
    int race;
};

constexpr random_run runs[] = {
    {3, 0, 0, 0}, {17, 4, 1, 2}, {29, 12, 2, 4}, {41, 25, 3, 6}, {58, 38, 4, 1},
};

} // namespace

TEST(RandomKeys, GamesSurviveAndRepeat)
{
    for (const random_run &run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        std::string script;
        if (run.depth) script = "\x01yj" + std::to_string(run.depth) + "\r";
        script += random_keys(run.seed, 1500);
        twice_alike({.seed = run.seed, .race = run.race, .cls = run.cls}, [&script](whole_game &game) {
            wall_clock_hook = [] { return std::time_t{1800000000}; }; // a death's date repeats too
            game.keys(script.c_str());
            game.play();
            EXPECT_EQ(game.quit_text, "");
            expect_level_consistent();
        });
    }
}
