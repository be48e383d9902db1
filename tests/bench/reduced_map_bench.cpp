// Timing of the reduced map, drawn at every redraw while the overhead subwindow is open:
// a generated level, fully remembered, on an 80 x 24 terminal and a large one.
//
//     build/tests/carnvel_bench --benchmark_filter=ReducedMap
#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "player/player.h"
#include "support/content.h"
#include "support/level.h"
#include "support/reset.h"
#include "support/test_term.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/reduced_map.h"

namespace {

void display_map_calls(benchmark::State &state)
{
    reset_shared_globals();
    if (!level_setup(5)) {
        state.SkipWithError("the data files do not load");
        return;
    }
    content_use_file_pictures();
    Rand_quick = false;
    Rand_state_init(7);
    generate_cave();
    for (int y = 0; y < DUNGEON_HGT; y++)
        for (int x = 0; x < DUNGEON_WID; x++)
            cave_info[y][x] |= INFO_MARK;

    test_term tt({.width = static_cast<int>(state.range(0)), .height = static_cast<int>(state.range(1))});
    tt.check_on_fresh = false;
    for (auto _ : state) {
        int cy, cx;
        display_map(&cy, &cx);
        benchmark::DoNotOptimize(cy);
    }
    state.SetLabel(std::to_string(state.range(0)) + " x " + std::to_string(state.range(1)));
}
BENCHMARK(display_map_calls)
    ->Name("ReducedMap")
    ->Args({80, 24})
    ->Args({200, 68})
    ->Unit(benchmark::kMicrosecond);

} // namespace
