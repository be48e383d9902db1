// Monster turns: process_monsters per game turn with every monster awake and chasing the
// player by the noise flow, on an open arena and on a generated level, per monster turn
// (get_moves included). The counter "monsters" is what is left once the hunt has run.
//
//     build/tests/carnvel_bench --benchmark_filter=ProcessMonsters
#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "data/limits.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/level.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "support/reset.h"
#include "world/feature.h"
#include "world/flow.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/mon_turn.h"
#include "world/monster.h"
#include "world/view.h"

namespace {

void add_monsters(int count)
{
    for (int tries = 0; mon_cnt < count && tries < 100000; tries++) {
        int y = 1 + static_cast<int>(Rand_div(DUNGEON_HGT - 2));
        int x = 1 + static_cast<int>(Rand_div(DUNGEON_WID - 2));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_m_idx[y][x]) continue;
        int race = 1 + static_cast<int>(Rand_div(z_info->r_max - 2));
        if (r_info[race].flags1 & RF1_MULTIPLY) continue;
        place_monster_one(y, x, race, false);
    }
}

void run(benchmark::State &state, bool generated)
{
    const int count = static_cast<int>(state.range(0));
    reset_shared_globals();
    if (!level_setup(20)) {
        state.SkipWithError("the data files did not load");
        return;
    }
    message_catcher caught;
    plain_character();
    Rand_quick = false;
    Rand_state_init(20261231);
    op_ptr->opt[OPT_adult_ai_sound] = true;
    op_ptr->opt[OPT_adult_ai_smell] = true;
    if (generated) {
        generate_cave();
        for (int i = mon_max - 1; i >= 1 && mon_cnt > count; i--)
            delete_monster_idx(i);
        compact_monsters(0);
    } else {
        level_fill(FEAT_FLOOR);
        player_place(DUNGEON_HGT / 2, DUNGEON_WID / 2);
    }
    update_view();
    update_flow();
    add_monsters(count);
    // Every race sees far enough to chase from anywhere on the level.
    for (int r = 1; r < z_info->r_max; r++)
        r_info[r].vision = 250;
    long turns = 0;
    for (auto _ : state) {
        for (int i = 1; i < mon_max; i++) {
            mon_list[i].energy = 100;
            mon_list[i].sleep_count = 0;
        }
        process_monsters(100);
        turns += mon_cnt;
    }
    state.counters["monsters"] = mon_cnt;
    state.counters["per_monster_turn"] = benchmark::Counter(
        static_cast<double>(turns), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void process_monsters_arena(benchmark::State &state)
{
    run(state, false);
}
void process_monsters_level(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(process_monsters_arena)->Name("ProcessMonsters/arena")->Arg(50)->Arg(200)->Arg(500);
BENCHMARK(process_monsters_level)->Name("ProcessMonsters/level")->Arg(50)->Arg(200)->Arg(500);

} // namespace
