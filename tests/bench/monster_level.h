// The level the monster benchmarks run on: the real data at depth 20, a fixed seed, and
// either a generated level cut down to the count or an open arena with the player in its
// middle, then filled with monsters of random races up to the count.
#pragma once

#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "data/limits.h"
#include "support/level.h"
#include "support/reset.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"

// Loads the data for a run; false, with the run marked as failed, when it did not load.
inline bool monster_bench_data(benchmark::State &state)
{
    reset_shared_globals();
    if (level_setup(20)) return true;
    state.SkipWithError("the data files did not load");
    return false;
}

// Seeds the generator and builds the level: generated (its own monsters count towards
// the total) or an open floor.
inline void monster_bench_level(int count, bool generated)
{
    Rand_quick = false;
    Rand_state_init(20261231);
    if (generated) {
        generate_cave();
        for (int i = mon_max - 1; i >= 1 && mon_cnt > count; i--)
            delete_monster_idx(i);
        compact_monsters(0);
    } else {
        level_fill(FEAT_FLOOR);
        player_place(DUNGEON_HGT / 2, DUNGEON_WID / 2);
    }
}

// Fills the level with monsters of random races on random floor grids until it has count,
// passing over races with any of the refused flags1 bits.
inline void monster_bench_fill(int count, u32b refused_flags1)
{
    for (int tries = 0; mon_cnt < count && tries < 100000; tries++) {
        int y = 1 + static_cast<int>(Rand_div(DUNGEON_HGT - 2));
        int x = 1 + static_cast<int>(Rand_div(DUNGEON_WID - 2));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_m_idx[y][x]) continue;
        int race = 1 + static_cast<int>(Rand_div(z_info->r_max - 2));
        if (r_info[race].flags1 & refused_flags1) continue;
        place_monster_one(y, x, race, false);
    }
}
