// Whole games from scripted keys.
#include "support/whole_game.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "core/file.h"
#include "core/memory.h"
#include "core/rand.h"
#include "core/strings.h"
#include "data/init.h"
#include "data/paths.h"
#include "game/game_command.h"
#include "game/game_loop.h"
#include "game/game_state.h"
#include "player/history.h"
#include "player/player.h"
#include "player/timed.h"
#include "support/content.h"
#include "support/fatal_hooks.h"
#include "support/reset.h"
#include "ui/birth_screens.h"
#include "ui/button.h"
#include "ui/display.h"
#include "ui/game_event.h"
#include "world/grid.h"
#include "world/terrain.h"
#include "data/limits.h"
#include "game/cmd_walk.h"
#include "world/feature.h"
#include "world/generate.h"
#include "world/mon_place.h"
#include "world/monster_flags.h"
#include "world/monster_race.h"
#include "world/monster.h"

namespace {

// What the command hook answers: the first command, then each birth decision in turn.
struct command_script {
    const whole_game_setup *setup = nullptr;
    int step = 0;
};
command_script script;

game_command command(game_command_code code, s32b choice = 0)
{
    game_command cmd{};
    cmd.command = code;
    cmd.argument.choice = choice;
    return cmd;
}

game_command scripted_command()
{
    const whole_game_setup &s = *script.setup;
    switch (script.step++) {
    case 0:
        // The last moment before start-up would seed the generator from the clock.
        Rand_quick = false;
        Rand_state_init(s.seed);
        return command(CMD_NEW_GAME);
    case 1: return command(CMD_CHOOSE, s.sex);
    case 2: return command(CMD_CHOOSE, s.race);
    case 3: return command(CMD_CHOOSE, s.cls);
    case 4: return command(CMD_CHOOSE, 1); // the roller
    case 5: return command(CMD_ACCEPT_STATS);
    case 6: {
        game_command cmd = command(CMD_SET_NAME);
        cmd.argument.string = string_make(s.name);
        return cmd;
    }
    case 7: return command(CMD_ACCEPT_CHARACTER);
    default:
        // Birth asks again only when an answer did not fit the data.
        ADD_FAILURE() << "birth asked for more than the scripted answers";
        return command(CMD_QUIT);
    }
}

} // namespace

whole_game::whole_game(const whole_game_setup &setup) : setup_(setup)
{
    lib_ = dir_.file("lib");
    content_copy_lib(lib_);
    if (setup_.user_prefs) {
        std::FILE *f = std::fopen((lib_ + "/user/user.prf").c_str(), "w");
        if (f) {
            std::fputs(setup_.user_prefs, f);
            std::fclose(f);
        }
    }
    tt_ = std::make_unique<test_term>(test_term_setup{.width = setup_.width, .height = setup_.height});
    tt_->keys_at_waits_only = true;
    tt_->log_calls = false;
    tt_->on_xtra = [this](int request, int value) {
        if (request != TERM_XTRA_EVENT || !value) return;
        const int wait = static_cast<int>(screens.size());
        screens.push_back(screen());
        if (on_wait) on_wait(wait);
    };
}

whole_game::~whole_game()
{
    cleanup_carnvel();
    history_clear();
    tt_.reset();
    reset_shared_globals();
}

std::string whole_game::screen() const
{
    std::string out;
    for (int y = 0; y < setup_.height; y++)
        out += rtrim(tt_->row_text(y)) + "\n";
    return out;
}

whole_game::ending whole_game::play()
{
    // A run that stopped at a wait cannot go on: its stack is gone.
    if (started_) {
        ADD_FAILURE() << "a whole game is played in one run";
        return SCRIPT_DONE;
    }
    started_ = true;
    ending end = GAME_ENDED;
    try {
        script = {&setup_, 0};
        get_game_command = scripted_command;
        button_init(button_add_text, button_kill_text);
        init_display();
        if (!setup_.birth_screens) {
            // Entering the birth would put the birth screens' hook in place of the script.
            event_remove_handler(GE_ENTER_BIRTH, ui_enter_birthscreen, nullptr);
            event_remove_handler(GE_LEAVE_BIRTH, ui_leave_birthscreen, nullptr);
        }
        init_file_paths((lib_ + PATH_SEP).c_str());
        play_game();
    } catch (const script_exhausted &) {
        end = SCRIPT_DONE;
    } catch (const quit_called &q) {
        end = QUIT;
        quit_text = q.what();
    }
    screens.push_back(screen());
    return end;
}

std::string whole_game::state_digest()
{
    // FNV-1a over the level's grids.
    u32b grids = 2166136261u;
    auto mix = [&grids](u32b v) {
        grids ^= v;
        grids *= 16777619u;
    };
    if (cave_feat.cells)
        for (int y = 0; y < DUNGEON_HGT; y++)
            for (int x = 0; x < DUNGEON_WID; x++) {
                mix(cave_feat[y][x]);
                mix(cave_info[y][x]);
            }
    std::string monsters;
    for (int i = 1; i < mon_max && mon_list; i++) {
        const monster_type &m = mon_list[i];
        if (!m.race_idx) continue;
        monsters += std::to_string(m.race_idx) + "@" + std::to_string(m.grid_y) + "," +
                    std::to_string(m.grid_x) + ";";
    }
    char line[256];
    std::snprintf(line, sizeof line,
                  "turn %ld depth %d at %d,%d hp %d/%d energy %d exp %ld gold %ld food %d grids %08lx",
                  static_cast<long>(turn), p_ptr->depth, p_ptr->pos_y, p_ptr->pos_x, p_ptr->hp, p_ptr->max_hp,
                  p_ptr->energy, static_cast<long>(p_ptr->exp), static_cast<long>(p_ptr->gold), p_ptr->food,
                  static_cast<unsigned long>(grids));
    return std::string(line) + " monsters " + monsters;
}

// A terminal that never waits: a poll finds nothing, and whenever the game blocks for a
// key the player asks for a rest again (a monster coming into view ends one).
static errr resting_xtra(int request, int value)
{
    static const char rest_again[] = "R&\r";
    static int next;
    if (request == TERM_XTRA_EVENT && value) {
        Term_keypress(static_cast<unsigned char>(rest_again[next]));
        next = (next + 1) % 3;
    }
    return 0;
}

void whole_game::level_for_turns(int depth, int monsters)
{
    tt_->term_ref().xtra_hook = resting_xtra;
    p_ptr->depth = static_cast<s16b>(depth);
    generate_cave();
    wipe_mon_list();
    for (int tries = 0; mon_cnt < monsters && tries < 100000; tries++) {
        const int y = 1 + static_cast<int>(Rand_div(DUNGEON_HGT - 2));
        const int x = 1 + static_cast<int>(Rand_div(DUNGEON_WID - 2));
        if (cave_feat[y][x] != FEAT_FLOOR || cave_m_idx[y][x]) continue;
        const int race = 1 + static_cast<int>(Rand_div(z_info->r_max - 2));
        if (r_info[race].flags1 & RF1_MULTIPLY) continue;
        place_monster_one(y, x, race, false);
    }
    // Walled in by permanent rock, the player hears the hunt but sees and feels none of it,
    // so the turns say nothing.
    for (int d = 0; d < 8; d++)
        cave_set_feat(p_ptr->pos_y + ddy_ddd[d], p_ptr->pos_x + ddx_ddd[d], FEAT_PERM_SOLID);
    p_ptr->leaving = false;
    p_ptr->energy = 0;
}

bool whole_game::rest_turn()
{
    p_ptr->resting = REST_MAX_TURNS;
    // Nothing a monster does ends the run.
    p_ptr->hp = p_ptr->max_hp;
    p_ptr->timed[TMD_INVULN] = 100;
    return game_turn();
}
