// Level generation: whole levels per depth band and the town, with the spread of times
// per level, the restarts, the most draws a bounded search took and the tunnels that gave
// up at their step limit.
//
//     build/tests/carnvel_bench --benchmark_filter=Generate
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/rand.h"
#include "game/game_state.h"
#include "player/player.h"
#include "support/level.h"
#include "support/reset.h"
#include "world/generate.h"
#include "world/town.h"

namespace {

// The depth of each band of the benchmark.
constexpr int bands[] = {1, 5, 10, 30, 60, 98, 99, 100};

void generate_levels(benchmark::State &state)
{
    int depth = static_cast<int>(state.range(0));
    reset_shared_globals();
    if (!level_setup(depth)) {
        state.SkipWithError("the data files did not load");
        return;
    }
    Rand_quick = false;
    Rand_state_init(20261231);
    gen_stats_reset();
    std::vector<double> times;
    times.reserve(1 << 16);
    for (auto _ : state) {
        if (depth == 0) turn += 25000; // day and night in turn
        auto start = std::chrono::steady_clock::now();
        generate_cave();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetItemsProcessed(static_cast<long>(times.size()));
    std::sort(times.begin(), times.end());
    auto at = [&](double q) {
        return times[static_cast<std::size_t>(q * static_cast<double>(times.size() - 1))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back();
    state.counters["restarts"] = static_cast<double>(gen_stats.restarts);
    state.counters["tunnels_capped"] = static_cast<double>(gen_stats.tunnels_at_cap);
    state.counters["tunnels"] = static_cast<double>(gen_stats.tunnels);
    state.counters["draws_object"] = static_cast<double>(gen_stats.max_draws[GEN_SEARCH_OBJECT]);
    state.counters["draws_player"] = static_cast<double>(gen_stats.max_draws[GEN_SEARCH_PLAYER]);
    state.counters["draws_quest"] = static_cast<double>(gen_stats.max_draws[GEN_SEARCH_QUEST]);
    state.counters["draws_stairs"] = static_cast<double>(gen_stats.max_draws[GEN_SEARCH_STAIRS]);
}

void band_args(benchmark::internal::Benchmark *b)
{
    for (int depth : bands)
        b->Arg(depth);
}
BENCHMARK(generate_levels)->Name("Generate/dungeon")->Apply(band_args)->Unit(benchmark::kMillisecond);
BENCHMARK(generate_levels)->Name("Generate/town")->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
