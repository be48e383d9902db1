// The world's upkeep on a generated level: a world turn with a full pack and equipment, 30
// charging rods in the pack and 500 objects on the floor, and the nine game turns between
// world turns, per call.
//
//     build/tests/carnvel_bench --benchmark_filter=ProcessWorld
#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "data/limits.h"
#include "game/game_state.h"
#include "game/world_upkeep.h"
#include "objects/object.h"
#include "objects/floor.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/player.h"
#include "support/reset.h"
#include "support/whole_game.h"
#include "world/feature.h"
#include "world/grid.h"

namespace {

// The first kind of the class, 0 when the data has none.
int kind_of(int tval)
{
    for (int k = 1; k < z_info->k_max; k++)
        if (k_info[k].tval == tval) return k;
    return 0;
}

void fill_for_upkeep()
{
    static constexpr int equipment[INVEN_TOTAL - INVEN_WIELD] = {
        TV_SWORD,      TV_BOW,   TV_RING,   TV_RING, TV_AMULET, TV_LIGHT,
        TV_SOFT_ARMOR, TV_CLOAK, TV_SHIELD, TV_HELM, TV_GLOVES, TV_BOOTS};
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        object_type *o = &inventory[slot];
        object_prep(o, kind_of(equipment[slot - INVEN_WIELD]));
    }
    inventory[INVEN_LIGHT].timeout = 30000;
    // Ten stacks of three charging rods, and the rest of the pack potions.
    for (int slot = 0; slot < INVEN_PACK; slot++) {
        object_type *o = &inventory[slot];
        object_prep(o, kind_of(slot < 10 ? TV_ROD : TV_POTION));
        if (slot < 10) o->number = 3;
    }
    for (int placed = 0, tries = 0; placed < 500 && tries < 100000; tries++) {
        const int y = 1 + static_cast<int>(Rand_div(DUNGEON_HGT - 2));
        const int x = 1 + static_cast<int>(Rand_div(DUNGEON_WID - 2));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_o_idx[y][x]) continue;
        object_type o{};
        object_prep(&o, kind_of(placed % 5 ? TV_POTION : TV_ROD));
        if (floor_carry(y, x, &o)) placed++;
    }
}

// Keeps the devices charging and the player fed, so every call does the same work.
void refill()
{
    for (int slot = 0; slot < 10; slot++)
        inventory[slot].timeout = 30000;
    for (int i = 1; i < o_max; i++)
        if (o_list[i].tval == TV_ROD) o_list[i].timeout = 30000;
    p_ptr->food = 5000;
}

void process_world_calls(benchmark::State &state)
{
    reset_shared_globals();
    const bool world_turn = state.range(0);
    {
        whole_game game({.seed = 20261231});
        game.play();
        game.level_for_turns(10, 0);
        fill_for_upkeep();
        s32b next = 1000;
        for (auto _ : state) {
            turn = world_turn ? next : next + 1 + (next / 10) % 9;
            process_world();
            next += 10;
            if (!(next % 1000)) refill();
        }
        state.counters["objects"] = o_cnt;
    }
}
BENCHMARK(process_world_calls)->Name("ProcessWorld/world_turn")->Arg(1);
BENCHMARK(process_world_calls)->Name("ProcessWorld/other_turn")->Arg(0);

} // namespace
