// Timings of the map display: one grid's picture, and full redraws of the main map on a
// small and a large terminal, alone and with three map subwindows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/limits.h"
#include "objects/object_info.h"
#include "player/player.h"
#include "ui/window_flags.h"
#include "support/ascii_map.h"
#include "support/content.h"
#include "support/reset.h"
#include "support/test_term.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/map_draw.h"
#include "world/map_info.h"
#include "world/monster_race.h"

namespace {

// The real pictures over a whole level of rooms and pillars, all remembered and lit, the
// middle third in view, with the lighting options on.
bool build_known_level()
{
    reset_shared_globals();
    content_load loaded = load_content({"terrain", "object", "monster", "flavor"});
    if (!loaded) return false;
    content_use_file_pictures();
    std::vector<std::string> rows(DUNGEON_HGT - 2, std::string(DUNGEON_WID - 2, '.'));
    for (std::size_t r = 0; r < rows.size(); r++) {
        for (std::size_t c = 0; c < rows[r].size(); c++) {
            if (r % 11 == 0 || c % 17 == 0) rows[r][c] = '#';
            if (r % 4 == 2 && c % 6 == 3) rows[r][c] = '%';
        }
    }
    rows[30][90] = '@';
    build_ascii_level(rows);
    for (int y = 0; y < DUNGEON_HGT; y++) {
        for (int x = 0; x < DUNGEON_WID; x++) {
            cave_info[y][x] |= INFO_MARK | INFO_GLOW;
            if (x >= 66 && x < 132) cave_info[y][x] |= INFO_SEEN;
        }
    }
    for (int opt :
         {OPT_view_special_lite, OPT_view_granite_lite, OPT_view_bright_lite, OPT_view_yellow_lite}) {
        op_ptr->opt[opt] = true;
    }
    p_ptr->max_hp = p_ptr->hp = 10;
    return true;
}

void grid_picture_calls(benchmark::State &state)
{
    if (!build_known_level()) {
        state.SkipWithError("the data files do not load");
        return;
    }
    for (auto _ : state) {
        for (int y = 0; y < DUNGEON_HGT; y++) {
            for (int x = 0; x < DUNGEON_WID; x++) {
                grid_data g;
                byte a, ta;
                char c, tc;
                map_info(y, x, &g);
                grid_data_as_text(&g, &a, &c, &ta, &tc);
                benchmark::DoNotOptimize(a);
                benchmark::DoNotOptimize(c);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * DUNGEON_HGT * DUNGEON_WID);
    state.SetLabel("items = grids");
}
BENCHMARK(grid_picture_calls)->Name("Map/map_info_and_text");

// Args: the main terminal's width and height, and the number of map subwindows.
void prt_map_calls(benchmark::State &state)
{
    if (!build_known_level()) {
        state.SkipWithError("the data files do not load");
        return;
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    test_term main_term({.width = width, .height = height});
    std::vector<std::unique_ptr<test_term>> subs;
    for (int j = 1; j <= state.range(2); j++) {
        subs.push_back(std::make_unique<test_term>(
            test_term_setup{.width = 60, .height = 20, .slot = j, .activate = false}));
        op_ptr->window_flag[j] = PW_MAP;
    }
    main_term.term_ref().offset_y = 10;
    main_term.term_ref().offset_x = 40;
    for (auto _ : state)
        prt_map();
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + ", " +
                   std::to_string(state.range(2)) + " map subwindows");
}
BENCHMARK(prt_map_calls)
    ->Name("Map/prt_map")
    ->Args({80, 24, 0})
    ->Args({80, 24, 3})
    ->Args({240, 68, 0})
    ->Args({240, 68, 3});

} // namespace
