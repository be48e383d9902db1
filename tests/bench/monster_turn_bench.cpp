// Monster turns: process_monsters per game turn with every monster awake and chasing the
// player by the noise flow, on an open arena and on a generated level, per monster turn
// (get_moves included). The counter "monsters" is what is left once the hunt has run.
//
//     build/tests/carnvel_bench --benchmark_filter=ProcessMonsters
#include <benchmark/benchmark.h>

#include "bench/monster_level.h"
#include "data/option_numbers.h"
#include "player/player.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "world/flow.h"
#include "world/mon_turn.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/view.h"

namespace {

void run(benchmark::State &state, bool generated)
{
    const int count = static_cast<int>(state.range(0));
    if (!monster_bench_data(state)) return;
    message_catcher caught;
    plain_character();
    op_ptr->opt[OPT_adult_ai_sound] = true;
    op_ptr->opt[OPT_adult_ai_smell] = true;
    monster_bench_level(count, generated);
    update_view();
    update_flow();
    // Breeders would fill the level as the hunt runs.
    monster_bench_fill(count, RF1_MULTIPLY);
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
