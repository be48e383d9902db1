// Monster visibility: update_monsters(true) over a level's monsters, on an open lit arena
// and on a generated level, per monster.
//
//     build/tests/carnvel_bench --benchmark_filter=UpdateMonsters
#include <benchmark/benchmark.h>

#include "bench/monster_level.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/mon_update.h"
#include "world/view.h"

namespace {

// Times update_monsters(true) on a prepared level; the two wrappers choose between the open arena
// and the generated level.
void run(benchmark::State &state, bool generated)
{
    const int count = static_cast<int>(state.range(0));
    if (!monster_bench_data(state)) return;
    monster_bench_level(count, generated);
    // Lights the arena inside its border. This must precede update_view, which reads INFO_GLOW to
    // decide what is seen.
    if (!generated)
        for (int y = 1; y < DUNGEON_HGT - 1; y++)
            for (int x = 1; x < DUNGEON_WID - 1; x++)
                cave_info[y][x] |= INFO_GLOW;
    p_ptr->state.see_infra = 3;
    update_view();
    // Zero refuses no race.
    monster_bench_fill(count, 0);
    for (auto _ : state)
        update_monsters(true);
    state.counters["monsters"] = mon_cnt;
    // Inverting the rate gives time per monster: 1000 iterations over 50 monsters in 0.1 seconds
    // is 2 microseconds. It uses mon_cnt because filling can stop short of count.
    state.counters["per_monster"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * mon_cnt,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void update_monsters_arena(benchmark::State &state)
{
    run(state, false);
}
void update_monsters_level(benchmark::State &state)
{
    run(state, true);
}
BENCHMARK(update_monsters_arena)->Name("UpdateMonsters/arena")->Arg(50)->Arg(500);
BENCHMARK(update_monsters_level)->Name("UpdateMonsters/level")->Arg(50)->Arg(500);

} // namespace
