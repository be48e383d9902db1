// The game turn on a generated level with the player resting: everything one pass of the
// turn loop does, per game turn, with no monsters and with 100 awake ones.
//
//     build/tests/carnvel_bench --benchmark_filter=GameTurn
#include <benchmark/benchmark.h>

#include "support/reset.h"
#include "support/whole_game.h"
#include "world/monster.h"

namespace {

void game_turns(benchmark::State &state)
{
    reset_shared_globals();
    const int monsters = static_cast<int>(state.range(0));
    bool ended = false;
    {
        whole_game game({.seed = 20261231});
        game.play();
        game.level_for_turns(10, monsters);
        for (int i = 0; i < 100; i++)
            whole_game::rest_turn();
        for (auto _ : state)
            if (!whole_game::rest_turn()) {
                ended = true;
                break;
            }
        state.counters["monsters"] = mon_cnt;
    }
    if (ended) state.SkipWithError("the level ended");
}
BENCHMARK(game_turns)->Name("GameTurn/resting")->Arg(0)->Arg(100);

} // namespace
