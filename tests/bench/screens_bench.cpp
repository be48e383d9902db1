// One redraw pass of the sidebar and the status line with every field pending.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/term.h"
#include "game/game_state.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "objects/pack.h"
#include "player/player.h"
#include "player/redraw.h"
#include "support/test_term.h"
#include "ui/display.h"
#include "world/monster.h"

namespace {

// Entry 0 of kinds and monsters stays blank, and set_up fills entry 1. All of this is at file
// scope because the game's global pointers keep referring to it after set_up returns.
object_kind kinds[2];
object_type inven[INVEN_TOTAL];
monster_type monsters[2];
player_race race;
player_class cls;
// Names are offsets into this pool: 1 is Marshfolk, 11 is Lamplighter and 23 is Glowward. Changing
// the length of a name moves the offsets after it, which set_up has as plain numbers.
char pool[] = "\0Marshfolk\0Lamplighter\0Glowward";

void set_up()
{
    k_info = kinds;
    inventory = inven;
    mon_list = monsters;
    p_name = c_name = c_text = pool;
    race.name = 1;
    cls.name = 11;
    // All the class titles share one text, so the level does not matter to the title shown.
    for (u32b &t : cls.titles)
        t = 23;
    cls.book_tval = 90;
    rp_ptr = &race;
    cp_ptr = &cls;
    kinds[1].x_attr = 1;
    kinds[1].x_char = ')';
    inven[INVEN_WIELD].k_idx = 1;
    // Visible and at half health, and health_who below points at it, so there is a monster for the
    // health field to track.
    monsters[1] = monster_type{.race_idx = 1, .hp = 5, .max_hp = 10, .visible = 1};
    p_ptr->health_who = 1;
    p_ptr->level = 12;
    // The maximum level and experience lie above the current ones, as for a drained character.
    p_ptr->max_level = 13;
    p_ptr->exp_factor = 100;
    p_ptr->exp = 500;
    p_ptr->max_exp = 900;
    for (int i = 0; i < A_MAX; i++)
        p_ptr->stat_max[i] = p_ptr->stat_cur[i] = p_ptr->state.stat_use[i] = 18;
    p_ptr->hp = p_ptr->max_hp = 50;
    p_ptr->state.speed = 120;
    p_ptr->depth = 7;
    p_ptr->word_recall = 5;
    p_ptr->resting = 1234;
    p_ptr->timed[TMD_CUT] = 30;
    p_ptr->timed[TMD_STUN] = 10;
    p_ptr->timed[TMD_HERO] = 10;
    p_ptr->timed[TMD_BLIND] = 10;
    p_ptr->food = 1500;
    p_ptr->new_spells = 2;
    character_generated = true;
}

void redraw_pass_bench(benchmark::State &bs)
{
    set_up();
    const auto tt = std::make_unique<test_term>(
        test_term_setup{.width = static_cast<int>(bs.range(0)), .height = static_cast<int>(bs.range(1))});
    // Called directly instead of through an event; ui_leave_game after the loop is its
    // counterpart, and runs while the terminal still exists.
    ui_enter_game(GE_ENTER_GAME, nullptr, nullptr);
    const u32b fields = PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP | PR_MANA |
                        PR_GOLD | PR_HEALTH | PR_DEPTH | PR_SPEED | PR_STATE | PR_STATUS | PR_STUDY |
                        PR_DTRAP | PR_BUTTONS | PR_EQUIP;
    for (auto _ : bs) {
        // Set again before each pass, so an iteration never depends on which bits the last one
        // left.
        p_ptr->redraw |= fields;
        redraw_stuff();
    }
    ui_leave_game(GE_LEAVE_GAME, nullptr, nullptr);
}
BENCHMARK(redraw_pass_bench)->ArgNames({"w", "h"})->Args({80, 24})->Args({100, 30});

} // namespace
