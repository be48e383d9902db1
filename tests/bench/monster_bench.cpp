// Monster visibility: update_monsters(true) over a level's monsters, on an open lit arena
// and on a generated level, per monster.
//
//     build/tests/carnvel_bench --benchmark_filter=UpdateMonsters
#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "data/limits.h"
#include "player/player.h"
#include "support/level.h"
#include "support/reset.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/mon_update.h"
#include "world/monster.h"
#include "world/view.h"

namespace {

// Fills the level with monsters of random races on random floor grids until it has count.
void add_monsters(int count)
{
    for (int tries = 0; mon_cnt < count && tries < 100000; tries++) {
        int y = 1 + static_cast<int>(Rand_div(DUNGEON_HGT - 2));
        int x = 1 + static_cast<int>(Rand_div(DUNGEON_WID - 2));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_m_idx[y][x]) continue;
        int race = 1 + static_cast<int>(Rand_div(z_info->r_max - 2));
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
    Rand_quick = false;
    Rand_state_init(20261231);
    if (generated) {
        generate_cave();
        // The generated level's own monsters count towards the total.
        for (int i = mon_max - 1; i >= 1 && mon_cnt > count; i--)
            delete_monster_idx(i);
        compact_monsters(0);
    } else {
        level_fill(FEAT_FLOOR);
        for (int y = 1; y < DUNGEON_HGT - 1; y++)
            for (int x = 1; x < DUNGEON_WID - 1; x++)
                cave_info[y][x] |= INFO_GLOW;
        player_place(DUNGEON_HGT / 2, DUNGEON_WID / 2);
    }
    p_ptr->state.see_infra = 3;
    update_view();
    add_monsters(count);
    for (auto _ : state)
        update_monsters(true);
    state.counters["monsters"] = mon_cnt;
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
