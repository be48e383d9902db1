// Timings of the grid code that runs every turn: the field of view, the noise flow,
// projection paths, projectable grids and line of sight, on an open arena, a field of
// pillars and a lit room with corridors.
//
//     build/tests/carnvel_bench                       # everything, the map display included
//     build/tests/carnvel_bench --benchmark_filter=Flow
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "player/player.h"
#include "core/rand.h"
#include "support/ascii_map.h"
#include "support/level.h"
#include "support/map_events.h"
#include "support/reset.h"
#include "world/flow.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/project_path.h"
#include "world/sight.h"
#include "world/view.h"

namespace {

enum arena_kind { OPEN_ARENA, PILLAR_FIELD, LIT_ROOM };

// A 63 x 63 arena with the player in its centre: all floor, with a pillar on every grid of
// odd row and odd column, or a lit room of 21 x 41 in rock, with corridors leaving it on
// all four sides, and the player just inside its north doorway.
void build_arena(int kind)
{
    reset_shared_globals();
    std::vector<std::string> rows(63, std::string(63, kind == LIT_ROOM ? '#' : '.'));
    std::vector<std::string> marks;
    if (kind == PILLAR_FIELD) {
        for (int r = 1; r < 63; r += 2) {
            for (int c = 1; c < 63; c += 2)
                rows[r][c] = '#';
        }
    }
    int py = 31, px = 31;
    if (kind == LIT_ROOM) {
        marks.assign(63, std::string(63, ' '));
        for (int r = 20; r <= 42; r++) {
            for (int c = 10; c <= 52; c++) {
                marks[r][c] = 'R';
                if (r > 20 && r < 42 && c > 10 && c < 52) rows[r][c] = '.';
            }
        }
        for (int i = 0; i < 63; i++) {
            if (i <= 21 || i >= 41) rows[i][31] = '.'; // corridors north and south
            if (i <= 11 || i >= 51) rows[31][i] = '.'; // and west and east
        }
        py = 21; // just inside the north doorway
    }
    rows[py][px] = '@';
    build_ascii_level(rows, marks);
    op_ptr->opt[OPT_adult_ai_sound] = true;
    op_ptr->opt[OPT_view_perma_grids] = true;
    vinfo_init();
}

const char *arena_name(int kind)
{
    return kind == OPEN_ARENA ? "open" : kind == PILLAR_FIELD ? "pillars" : "lit room";
}

// The player, carrying a light of radius 2, steps back and forth between two grids; each
// update redraws what came into the light and what left it.
void view_calls(benchmark::State &state)
{
    build_arena(static_cast<int>(state.range(0)));
    state.SetLabel(arena_name(static_cast<int>(state.range(0))));
    p_ptr->cur_light = 2;
    update_view();
    map_event_counter redraws;
    int step = 1;
    for (auto _ : state) {
        p_ptr->pos_x = static_cast<s16b>(p_ptr->pos_x + step);
        step = -step;
        update_view();
    }
    state.counters["in_view"] = view_n;
    state.counters["redraws"] = benchmark::Counter(redraws.total, benchmark::Counter::kAvgIterations);
}
BENCHMARK(view_calls)->Name("View/update_moving")->Arg(OPEN_ARENA)->Arg(PILLAR_FIELD)->Arg(LIT_ROOM);

// The same view again: the cost of an update that changes nothing.
void view_still_calls(benchmark::State &state)
{
    build_arena(static_cast<int>(state.range(0)));
    state.SetLabel(arena_name(static_cast<int>(state.range(0))));
    p_ptr->cur_light = 2;
    update_view();
    map_event_counter redraws;
    for (auto _ : state)
        update_view();
    state.counters["redraws"] = benchmark::Counter(redraws.total, benchmark::Counter::kAvgIterations);
}
BENCHMARK(view_still_calls)->Name("View/update_still")->Arg(OPEN_ARENA)->Arg(PILLAR_FIELD)->Arg(LIT_ROOM);

// A generated level at depth 5 from the seed, the player stepping back and forth
// between its start and an open neighbouring grid.
void view_generated_calls(benchmark::State &state)
{
    reset_shared_globals();
    if (!level_setup(5)) {
        state.SkipWithError("the data files do not load");
        return;
    }
    Rand_quick = false;
    Rand_state_init(static_cast<u32b>(state.range(0)));
    generate_cave();
    vinfo_init();
    p_ptr->cur_light = 2;
    const int y0 = p_ptr->pos_y, x0 = p_ptr->pos_x;
    int y1 = y0, x1 = x0;
    for (int d = 0; d < 8; d++) {
        if (!(cave_info[y0 + ddy_ddd[d]][x0 + ddx_ddd[d]] & INFO_WALL)) {
            y1 = y0 + ddy_ddd[d];
            x1 = x0 + ddx_ddd[d];
            break;
        }
    }
    update_view();
    map_event_counter redraws;
    bool there = false;
    for (auto _ : state) {
        there = !there;
        p_ptr->pos_y = static_cast<s16b>(there ? y1 : y0);
        p_ptr->pos_x = static_cast<s16b>(there ? x1 : x0);
        update_view();
    }
    state.counters["in_view"] = view_n;
    state.counters["redraws"] = benchmark::Counter(redraws.total, benchmark::Counter::kAvgIterations);
    state.SetLabel("generated, seed " + std::to_string(state.range(0)));
}
BENCHMARK(view_generated_calls)->Name("View/update_generated")->Arg(1)->Arg(2)->Arg(3);

// Sixteen targets spread round the player, each at exactly the given game distance.
std::vector<std::pair<int, int>> ring_targets(int range)
{
    std::vector<std::pair<int, int>> ring;
    for (int y = p_ptr->pos_y - range; y <= p_ptr->pos_y + range; y++) {
        for (int x = p_ptr->pos_x - range; x <= p_ptr->pos_x + range; x++) {
            if (distance(p_ptr->pos_y, p_ptr->pos_x, y, x) == range) ring.emplace_back(y, x);
        }
    }
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < 16; i++)
        out.push_back(ring[i * ring.size() / 16]);
    return out;
}

void flow_calls(benchmark::State &state)
{
    build_arena(static_cast<int>(state.range(0)));
    state.SetLabel(arena_name(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        if (flow_save == 255) flow_save = 200; // keep the rebase out of this measure
        update_flow();
    }
    state.counters["grids"] = last_flow_stats.grids;
    state.counters["queue_peak"] = last_flow_stats.queue_peak;
}
BENCHMARK(flow_calls)->Name("Flow/update")->Arg(OPEN_ARENA)->Arg(PILLAR_FIELD);

void flow_rebase_calls(benchmark::State &state)
{
    build_arena(OPEN_ARENA);
    for (auto _ : state) {
        flow_save = 255; // every call rebases
        update_flow();
    }
    state.counters["grids"] = last_flow_stats.grids;
}
BENCHMARK(flow_rebase_calls)->Name("Flow/update_with_rebase");

void path_calls(benchmark::State &state)
{
    build_arena(static_cast<int>(state.range(0)));
    const auto targets = ring_targets(static_cast<int>(state.range(1)));
    grid_code path[PROJECT_RANGE];
    std::size_t i = 0;
    long length = 0;
    for (auto _ : state) {
        const auto &t = targets[i++ % targets.size()];
        int n = project_path(path, PROJECT_RANGE, p_ptr->pos_y, p_ptr->pos_x, t.first, t.second, 0);
        length += n;
        benchmark::DoNotOptimize(path);
    }
    state.SetLabel(arena_name(static_cast<int>(state.range(0))));
    state.counters["grids"] =
        benchmark::Counter(static_cast<double>(length), benchmark::Counter::kAvgIterations);
}

// Calls one test from the player to each target in turn; the counter is the share of
// calls that said yes.
template <bool (*test)(int, int, int, int)> void ring_test_calls(benchmark::State &state)
{
    build_arena(static_cast<int>(state.range(0)));
    const auto targets = ring_targets(static_cast<int>(state.range(1)));
    std::size_t i = 0;
    long yes = 0;
    for (auto _ : state) {
        const auto &t = targets[i++ % targets.size()];
        yes += test(p_ptr->pos_y, p_ptr->pos_x, t.first, t.second);
    }
    state.SetLabel(arena_name(static_cast<int>(state.range(0))));
    state.counters["yes"] = benchmark::Counter(static_cast<double>(yes), benchmark::Counter::kAvgIterations);
}

bool projectable_plain(int y1, int x1, int y2, int x2)
{
    return projectable(y1, x1, y2, x2, 0);
}

// Ranges 1, 6, 12 and 18 on both arenas.
void range_args(benchmark::internal::Benchmark *b)
{
    for (int kind : {OPEN_ARENA, PILLAR_FIELD}) {
        for (int range : {1, 6, 12, 18})
            b->Args({kind, range});
    }
}
BENCHMARK(path_calls)->Name("Path/project_path")->Apply(range_args);
BENCHMARK(ring_test_calls<projectable_plain>)->Name("Path/projectable")->Apply(range_args);
BENCHMARK(ring_test_calls<los>)->Name("Path/los")->Apply(range_args);

} // namespace

BENCHMARK_MAIN();
