// One redraw pass with seven subwindows open: the map, the overhead view, the messages, a
// monster list of over a hundred monsters, the character sheet, the pack and the recall.
#include <benchmark/benchmark.h>

#include "core/term.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/redraw.h"
#include "support/reset.h"
#include "support/subwindow_world.h"
#include "ui/subwindows.h"
#include "ui/window_flags.h"

namespace {

// The world is a GoogleTest fixture, whose TestBody is pure virtual; the empty body lets the
// benchmark create one itself.
struct bench_world : SubwindowWorld {
    void TestBody() override {}
};

void subwindow_redraw_pass(benchmark::State &state)
{
    reset_shared_globals();
    bench_world world;
    // No test runner is at work here, so the set-up has to be called by hand.
    world.SetUp();
    // Terminal 0 is the main one, and 1 to 7 become the subwindows.
    quiet_term quiet[8] = {{0, 80, 24}, {1, 80, 24}, {2, 80, 24}, {3, 80, 24},
                           {4, 80, 24}, {5, 80, 24}, {6, 80, 24}, {7, 80, 24}};
    Term_activate(quiet[0].get());
    world.make_room_for_monsters(120);
    // Races 1, 2 and 3 take turns. The division comes before the doubling, so a full row of
    // SW_LEVEL_WID monsters is followed by an empty one: rows 1, 3, 5 and so on.
    for (int i = 0; i < 110; i++)
        world.show_monster(1 + i % 3, 1 + i / SW_LEVEL_WID * 2, 1 + i % SW_LEVEL_WID);
    p_ptr->monster_race_idx = SW_R_TROLL;
    character_generated = true;
    const u32b flags[] = {PW_MAP, PW_OVERHEAD, PW_MESSAGE, PW_MONLIST, PW_PLAYER_0, PW_INVEN, PW_MONSTER};
    // Entry j belongs to subwindow j + 1, as number 0 is the main terminal.
    for (int j = 0; j < 7; j++)
        subwindow_set_flags(j + 1, flags[j]);
    const u32b every = PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA |
                       PR_GOLD | PR_HEALTH | PR_DEPTH | PR_SPEED | PR_STATE | PR_STATUS | PR_STUDY |
                       PR_INVEN | PR_EQUIP | PR_MONLIST | PR_MONSTER | PR_MESSAGE | PR_MAP;
    for (auto _ : state) {
        p_ptr->redraw |= every;
        redraw_stuff();
    }
    // The subwindows are switched off and the active terminal dropped while quiet still exists;
    // its terminals go when the function returns.
    for (int j = 1; j <= 7; j++)
        subwindow_set_flags(j, 0);
    Term_activate(nullptr);
    state.SetLabel("ns per pass, 7 subwindows of 80x24");
}
BENCHMARK(subwindow_redraw_pass)->Name("Screens/subwindow_redraw_pass");

} // namespace
