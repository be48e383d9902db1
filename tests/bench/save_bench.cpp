// Timings of saving and loading a game in the middle of a level of 300 objects and 200
// monsters, with the size of the file.
//
//     build/tests/carnvel_bench --benchmark_filter=Savefile
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/rand.h"
#include "core/strings.h"
#include "data/init.h"
#include "data/limits.h"
#include "data/paths.h"
#include "game/game_command.h"
#include "game/game_state.h"
#include "objects/floor.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "player/history.h"
#include "player/player.h"
#include "save/savefile.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "support/reset.h"
#include "support/temp_dir.h"
#include "support/test_term.h"
#include "core/file.h"
#include "world/mon_place.h"
#include "world/monster.h"
#include "world/monster_race.h"

namespace {

// Installed by start as get_game_command, so the game gets its command without a keyboard.
game_command new_game()
{
    game_command cmd{};
    cmd.command = CMD_NEW_GAME;
    return cmd;
}

// A game just started over a copy of the shipped lib, saving to "Hero" there.
void start(const std::string &lib)
{
    *p_ptr = player_type{};
    // The history is kept apart from player_type, so resetting the player does not empty it.
    history_clear();
    character_dungeon = false;
    turn = 0;
    get_game_command = new_game;
    init_file_paths((lib + PATH_SEP).c_str());
    init_carnvel();
    // The buffer is global, and savefile_bench later takes the size of the file it names.
    my_strcpy(savefile, (lib + "/save/Hero").c_str(), sizeof savefile);
}

// A level of 60 by 190 floor grids with 300 objects and 200 monsters of the town's races.
void fill_level()
{
    std::vector<std::string> rows(60, std::string(190, '.'));
    rows[30][95] = '@';
    build_ascii_level(rows);
    p_ptr->depth = 5;
    p_ptr->level = 1;
    p_ptr->max_level = 1;
    p_ptr->hp = p_ptr->max_hp = 10;
    turn = 1000;
    // The seed is fixed just before the level is filled, so repeated runs draw the same numbers.
    Rand_state_init(7);
    Rand_quick = false;
    std::vector<int> kinds, races;
    for (int k = 1; k < z_info->k_max; k++) {
        if (k_info[k].name && k_info[k].alloc_prob) kinds.push_back(k);
    }
    // Uniques are left out because the list is cycled through for 200 monsters and a race may come
    // up more than once. The last race is left out too.
    for (int r = 1; r < z_info->r_max - 1; r++) {
        if (r_info[r].name && !(r_info[r].flags0 & RF0_UNIQUE)) races.push_back(r);
    }
    // Rows repeat every 60 objects and columns every 190, so a grid would come up again only after
    // 570 objects; these 300 all start on different grids. Object 61, for example, goes to row 2,
    // column 48.
    for (int i = 0; i < 300; i++) {
        object_type o;
        object_prep(&o, kinds[i % kinds.size()]);
        floor_carry(1 + i % 60, 1 + (i * 7) % 190, &o);
    }
    // Four groups of fifty, 40 columns apart. Within a group the rows differ, and i % 30 shifts a
    // column by less than 40, so no two monsters ask for the same grid: number 0 goes to 2, 3 and
    // number 50 to 2, 63.
    for (int i = 0; i < 200; i++)
        place_monster_aux(2 + (i % 50), 3 + (i / 50) * 40 + i % 30, races[i % races.size()], true, false);
}

// Saving rewrites the same game over and over. Loading tears the game down and starts it afresh
// with the clock stopped, so old_load alone is measured.
void savefile_bench(benchmark::State &state, bool load)
{
    reset_shared_globals();
    temp_dir dir;
    const std::string lib = dir.file("lib");
    content_copy_lib(lib);
    test_term tt;
    start(lib);
    fill_level();
    // Gives the load run a file to read before its first iteration.
    old_save();
    for (auto _ : state) {
        if (load) {
            state.PauseTiming();
            // Pairs with the init_carnvel of the previous start, before start calls it again.
            cleanup_carnvel();
            start(lib);
            state.ResumeTiming();
            benchmark::DoNotOptimize(old_load());
        } else {
            benchmark::DoNotOptimize(old_save());
        }
    }
    // Read before the cleanup below; in the load run these are the counts after the last old_load.
    state.counters["objects"] = o_cnt;
    state.counters["monsters"] = mon_cnt;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(savefile));
    cleanup_carnvel();
    history_clear();
    // Later benchmarks in the same program must not find new_game still installed.
    get_game_command = nullptr;
}

void BM_SavefileSave(benchmark::State &state)
{
    savefile_bench(state, false);
}
void BM_SavefileLoad(benchmark::State &state)
{
    savefile_bench(state, true);
}

} // namespace

BENCHMARK(BM_SavefileSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavefileLoad)->Unit(benchmark::kMillisecond);
