// Projections without their animation: one bolt, beam or ball from the player per
// iteration, in the open and in a room of ten monsters that the projection keeps hitting.
//
//     build/tests/carnvel_bench --benchmark_filter=Project
#include <benchmark/benchmark.h>

#include "core/rand.h"
#include "player/player.h"
#include "player/projection.h"
#include "support/level.h"
#include "support/message_catcher.h"
#include "support/monster_world.h"
#include "support/reset.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/monster.h"

namespace {

// The values index rad and flg in run, so the order here and in those tables must agree.
enum shape { BOLT, BEAM, BALL2, BALL3 };

// Builds the level anew, then times one projection of the given shape per iteration at a target
// ten columns east of the player.
void run(benchmark::State &state, shape kind, bool room)
{
    reset_shared_globals();
    if (!level_setup(20)) {
        state.SkipWithError("the data files did not load");
        return;
    }
    message_catcher caught;
    plain_character();
    // A fixed seed puts the same monsters on the same grids in every run.
    Rand_state_init(20261231);
    const int py = DUNGEON_HGT / 2, px = DUNGEON_WID / 2;
    if (room) {
        // The rock has to come first, since filling the level afterwards would bury the room.
        level_fill(FEAT_GRANITE_FILL);
        level_floor(py - 5, px - 16, py + 5, px + 16);
    } else {
        level_fill(FEAT_FLOOR);
    }
    player_place(py, px);
    if (room) {
        // Ten monsters around the line of fire, healed after every projection.
        for (int i = 0; mon_cnt < 10 && i < 1000; i++) {
            // Rows run from py - 2 to py + 2 and columns from px + 2 to px + 13, a patch round the
            // target at px + 10.
            int y = py - 2 + static_cast<int>(Rand_div(5));
            int x = px + 2 + static_cast<int>(Rand_div(12));
            int race = 1 + static_cast<int>(Rand_div(z_info->r_max - 2));
            if (r_info[race].flags1 & RF1_MULTIPLY) continue;
            place_monster_one(y, x, race, false);
        }
    }
    // Indexed by shape: the two balls share their flags and differ in radius alone, BALL2 taking 2
    // and BALL3 taking 3.
    static constexpr int rad[] = {0, 0, 2, 3};
    static constexpr int flg[] = {0x4C, 0x46, 0x78, 0x78};
    int k = static_cast<int>(kind);
    for (auto _ : state) {
        bool noticed = project(-1, rad[k], py, px + 10, 1, GF_MISSILE, flg[k] | PROJECT_NO_DRAW);
        benchmark::DoNotOptimize(noticed);
        // The healing is inside the timed loop, so its cost is part of the result.
        for (int i = 1; i < mon_max; i++)
            mon_list[i].hp = mon_list[i].max_hp;
    }
    state.counters["monsters"] = mon_cnt;
}

// BENCHMARK registers a function that takes the state alone, hence one small wrapper for each pair
// of shape and place.
void project_open_bolt(benchmark::State &s)
{
    run(s, BOLT, false);
}
void project_open_beam(benchmark::State &s)
{
    run(s, BEAM, false);
}
void project_open_ball2(benchmark::State &s)
{
    run(s, BALL2, false);
}
void project_open_ball3(benchmark::State &s)
{
    run(s, BALL3, false);
}
void project_room_bolt(benchmark::State &s)
{
    run(s, BOLT, true);
}
void project_room_beam(benchmark::State &s)
{
    run(s, BEAM, true);
}
void project_room_ball2(benchmark::State &s)
{
    run(s, BALL2, true);
}
void project_room_ball3(benchmark::State &s)
{
    run(s, BALL3, true);
}
// The names given here start with a capital, which the case-sensitive filter "Project" needs; the
// function names would not match.
BENCHMARK(project_open_bolt)->Name("Project/open/bolt");
BENCHMARK(project_open_beam)->Name("Project/open/beam");
BENCHMARK(project_open_ball2)->Name("Project/open/ball2");
BENCHMARK(project_open_ball3)->Name("Project/open/ball3");
BENCHMARK(project_room_bolt)->Name("Project/room/bolt");
BENCHMARK(project_room_beam)->Name("Project/room/beam");
BENCHMARK(project_room_ball2)->Name("Project/room/ball2");
BENCHMARK(project_room_ball3)->Name("Project/room/ball3");

} // namespace
