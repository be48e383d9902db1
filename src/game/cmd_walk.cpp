// Walking, travelling and resting.
#include "game/cmd_walk.h"

#include <cstdlib>

#include "core/term.h"
#include "data/option_numbers.h"
#include "game/disturb.h"
#include "game/pickup.h"
#include "game/player_move.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/message_line.h"
#include "ui/prompt.h"
#include "ui/direction_prompt.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/pathfind.h"
#include "world/run.h"

// Carries out the player's step, run, hold, search, stairs, travel and rest commands by changing
// the shared p_ptr record. Steps and runs ask for a direction, put the aimed grid through
// do_cmd_walk_test, and only then hand over to move_player or run_step. Staircases change the
// depth and set leaving, which makes the game loop end the level and generate the next.
static constexpr u16b MSG_HITWALL = 15;
static constexpr u16b MSG_STAIRS_DOWN = 28;
static constexpr u16b MSG_STAIRS_UP = 76;

bool do_cmd_walk_test(int y, int x)
{
    // An unmarked grid passes before anything else is looked at, so no refusal tells the player of
    // a wall not yet known.
    if (!(cave_info[y][x] & INFO_MARK)) return true;
    const int m_idx = cave_m_idx[y][x];
    if (m_idx > 0 && mon_list[m_idx].visible) return true;
    if (!(cave_info[y][x] & INFO_WALL)) return true;

    const int feat = cave_feat[y][x];
    // Rubble is picked out before the range test below, which would otherwise decide its message.
    if (feat == FEAT_RUBBLE) {
        message(MSG_HITWALL, 0, "There is a pile of rubble in the way!");
        return false;
    }
    // A secret door gets the same words as a wall, so the message does not give it away. What is
    // left below this number is treated as a door.
    if (feat >= FEAT_SECRET_DOOR) {
        message(MSG_HITWALL, 0, "There is a wall in the way!");
        return false;
    }
    if (op_ptr->opt[OPT_easy_alter]) return true;
    message(MSG_HITWALL, 0, "There is a door in the way!");
    return false;
}

void command_count_to_repeat()
{
    if (p_ptr->command_arg <= 0) return;
    // A count of 5 leaves 4 repeats, as the present run is the first.
    p_ptr->command_rep = static_cast<s16b>(p_ptr->command_arg - 1);
    p_ptr->redraw |= PR_STATE;
    // With the count cleared, a later call returns at the first test instead of setting
    // command_rep afresh.
    p_ptr->command_arg = 0;
}

void walk()
{
    int dir;
    // A cancelled prompt or a refused grid returns before energy_use is set.
    if (!get_rep_dir(&dir)) return;
    if (!do_cmd_walk_test(p_ptr->pos_y + ddy[dir], p_ptr->pos_x + ddx[dir])) return;

    p_ptr->energy_use = 100;
    // A confused step may turn into something the player knows is there: the turn is
    // spent all the same.
    if (confuse_dir(&dir) && !do_cmd_walk_test(p_ptr->pos_y + ddy[dir], p_ptr->pos_x + ddx[dir])) return;

    // The count turns into repeats only when the step goes ahead; both refusals above leave
    // command_arg alone.
    command_count_to_repeat();
    move_player(dir);
}

void do_cmd_walk()
{
    walk();
}

void do_cmd_jump()
{
    // Whatever the step meets or however it ends, the option comes back as it was.
    bool &easy_alter = op_ptr->opt[OPT_easy_alter];
    const bool saved = easy_alter;
    // With the option off, do_cmd_walk_test refuses a known door even for a player who has it on.
    easy_alter = false;
    walk();
    easy_alter = saved;
}

void do_cmd_run()
{
    if (p_ptr->timed[TMD_CONFUSED]) {
        msg_print("You are too confused!");
        return;
    }
    int dir;
    if (!get_rep_dir(&dir)) return;
    if (!do_cmd_walk_test(p_ptr->pos_y + ddy[dir], p_ptr->pos_x + ddx[dir])) return;
    run_step(dir);
}

void do_cmd_hold()
{
    command_count_to_repeat();
    p_ptr->energy_use = 100;
    search_on_step();
    // Pickup is charged on top of the turn, so a result of 3 makes 130.
    p_ptr->energy_use = static_cast<s16b>(p_ptr->energy_use + 10 * py_pickup(0));

    const int feat = cave_feat[p_ptr->pos_y][p_ptr->pos_x];
    if (feat >= FEAT_SHOP_FIRST && feat <= FEAT_SHOP_LAST) {
        // The store opens with the next command, which costs nothing either.
        disturb(0, 0);
        // This is the key cmd_hidden binds to do_cmd_store. The disturb call has already dropped
        // any repeats set at the top.
        p_ptr->command_new = '_';
        // Wipes out both the turn and the pickup charge from above.
        p_ptr->energy_use = 0;
    }
}

void do_cmd_pickup()
{
    const int taken = py_pickup(1);
    // Three objects cost 30 and ten cost 100; twelve also cost 100, so one command takes at most a
    // turn.
    p_ptr->energy_use = static_cast<s16b>(taken <= 10 ? 10 * taken : 100);
}

void do_cmd_search()
{
    command_count_to_repeat();
    p_ptr->energy_use = 100;
    search();
}

void do_cmd_toggle_search()
{
    p_ptr->update |= PU_BONUS;
    p_ptr->redraw |= PR_STATE;
    if (p_ptr->searching) {
        p_ptr->searching = 0;
    } else {
        p_ptr->searching = 1;
        p_ptr->redraw |= PR_SPEED;
    }
}

void do_cmd_go_up()
{
    if (cave_feat[p_ptr->pos_y][p_ptr->pos_x] != FEAT_UP_STAIR) {
        msg_print("I see no up staircase here.");
        return;
    }
    if (op_ptr->opt[OPT_adult_ironman]) {
        msg_print("Nothing happens!");
        return;
    }
    p_ptr->energy_use = 100;
    message(MSG_STAIRS_UP, 0, "You enter a maze of up staircases.");
    p_ptr->create_up_stair = false;
    p_ptr->create_down_stair = true;
    // Only the number changes here; play_levels builds the level for it once leaving has ended the
    // current one.
    p_ptr->depth--;
    p_ptr->leaving = true;
}

void do_cmd_go_down()
{
    if (cave_feat[p_ptr->pos_y][p_ptr->pos_x] != FEAT_DOWN_STAIR) {
        msg_print("I see no down staircase here.");
        return;
    }
    p_ptr->energy_use = 100;
    message(MSG_STAIRS_DOWN, 0, "You enter a maze of down staircases.");
    p_ptr->create_up_stair = true;
    p_ptr->create_down_stair = false;
    p_ptr->depth++;
    p_ptr->leaving = true;
}

void do_cmd_pathfind(int y, int x)
{
    if (p_ptr->timed[TMD_CONFUSED]) {
        msg_print("You are too confused!");
        return;
    }
    // Without a path nothing has been changed yet, so the player simply stays.
    if (!findpath(y, x)) return;
    p_ptr->running = 1000;
    p_ptr->update |= PU_TORCH;
    p_ptr->running_withpathfind = true;
    run_step(0);
}

// The rest asked for: a count, or a mode by its first character; 0 for none.
static int ask_rest()
{
    // Room for four characters and the terminator, enough for 9999.
    char answer[5] = "& ";
    if (!get_string("Rest (0-9999, '!' for HP or SP, '*' for HP and SP, '&' as needed): ", answer,
                    sizeof(answer)))
        return 0;
    switch (answer[0]) {
    case '!': return REST_SOME_POINTS;
    case '*': return REST_COMPLETE;
    case '&': return REST_AS_NEEDED;
    default: {
        // Text without a number gives 0, which do_cmd_rest takes as a cancelled prompt.
        const int turns = std::atoi(answer);
        return turns > 0 ? turns : 0;
    }
    }
}

void do_cmd_rest()
{
    int rest = p_ptr->command_arg;
    if (rest <= 0) {
        rest = ask_rest();
        if (!rest) return;
    }
    // The modes are negative, so they pass this cap untouched.
    if (rest > REST_MAX_TURNS) rest = REST_MAX_TURNS;

    p_ptr->energy_use = 100;
    p_ptr->resting = static_cast<s16b>(rest);
    p_ptr->command_arg = 0;
    p_ptr->searching = 0;
    p_ptr->update |= PU_BONUS;
    p_ptr->redraw |= PR_STATE;
    handle_stuff();
    Term_fresh();
}
