// Timings of the travel route finder on a remembered window of 49 x 49 grids: open floor,
// a serpentine maze whose route runs against the sweep order, and a target walled off so
// that the sweeps go on until nothing changes.
//
//     build/tests/carnvel_bench --benchmark_filter=Findpath
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "player/player.h"
#include "support/ascii_map.h"
#include "support/reset.h"
#include "world/grid.h"
#include "world/pathfind.h"

namespace {

enum window_kind { OPEN_WINDOW, SERPENTINE, UNREACHABLE };

// The player in the centre of a 61 x 61 remembered map; the target grid, in level
// coordinates, goes into ty, tx.
void build_window(int kind, int *ty, int *tx)
{
    reset_shared_globals();
    constexpr int C = 30;
    std::vector<std::string> rows(61, std::string(61, '.'));
    *ty = ASCII_MAP_Y + C + 22;
    *tx = ASCII_MAP_X + C + 22;
    if (kind == SERPENTINE) {
        // Walls across the map on four rows south of the player, each open at one end of
        // the window, the ends alternating: a route of about 190 steps, most of them
        // westward or northward against the sweeps.
        for (int r = C + 2; r <= C + 8; r += 2) {
            rows[r].assign(61, '#');
            rows[r][((r - C) / 2) % 2 ? C - 23 : C + 21] = '.';
        }
        *ty = ASCII_MAP_Y + C + 9;
        *tx = ASCII_MAP_X + C + 21;
    } else if (kind == UNREACHABLE) {
        // A closed box of wall around the target.
        for (int r = C + 18; r <= C + 22; r++)
            for (int c = C + 18; c <= C + 22; c++)
                rows[r][c] = (r == C + 18 || r == C + 22 || c == C + 18 || c == C + 22) ? '#' : '.';
        *ty = ASCII_MAP_Y + C + 20;
        *tx = ASCII_MAP_X + C + 20;
    }
    rows[C][C] = '@';
    build_ascii_level(rows, std::vector<std::string>(61, std::string(61, 'm')));
}

const char *window_name(int kind)
{
    return kind == OPEN_WINDOW ? "open" : kind == SERPENTINE ? "serpentine maze" : "unreachable";
}

void findpath_calls(benchmark::State &state)
{
    int ty, tx;
    const int kind = static_cast<int>(state.range(0));
    build_window(kind, &ty, &tx);
    state.SetLabel(window_name(kind));
    bool found = false;
    for (auto _ : state) {
        found = findpath(ty, tx);
        benchmark::DoNotOptimize(found);
    }
    if (found != (kind != UNREACHABLE)) state.SkipWithError("unexpected result");
    state.counters["sweeps"] = findpath_sweeps();
    state.counters["steps"] = found ? pf_result_index + 1 : 0;
}
BENCHMARK(findpath_calls)->Name("Findpath")->Arg(OPEN_WINDOW)->Arg(SERPENTINE)->Arg(UNREACHABLE);

} // namespace
