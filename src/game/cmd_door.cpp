// Doors: picking their locks, opening and closing them, bashing them in and spiking them.
//
// A door's feature holds its state: 32 closed, 33-39 locked with power 1-7, 40-47 stuck with
// power 0-7; the low three bits are the power either way.
#include "game/cmd_door.h"

#include "core/rand.h"
#include "game/adjacent.h"
#include "game/chest.h"
#include "game/disturb.h"
#include "objects/pack.h"
#include "player/attack.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stat_tables.h"
#include "player/timed.h"
#include "ui/direction_prompt.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"

// The lock or jam power of a door.
static int door_power(int feat)
{
    return feat & 7;
}

// The door changes and with it what the player and the monsters can see.
static void set_door(int y, int x, int feat)
{
    cave_set_feat(y, x, feat);
    p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS;
}

// What each command acts on, saying why not otherwise: the workers ask again, since
// confusion may have turned the player toward another grid.
static bool open_fits(int y, int x)
{
    if (is_closed(cave_feat[y][x])) return true;
    message(MSG_NOTHING_TO_OPEN, 0, "You see nothing there to open.");
    return false;
}

static bool close_fits(int y, int x)
{
    const int feat = cave_feat[y][x];
    if (is_open(feat) || feat == FEAT_BROKEN_DOOR) return true;
    msg_print("You see nothing there to close.");
    return false;
}

static bool bash_fits(int y, int x)
{
    if (is_closed(cave_feat[y][x])) return true;
    msg_print("You see nothing there to bash.");
    return false;
}

static bool spike_fits(int y, int x)
{
    if (is_closed(cave_feat[y][x])) return true;
    msg_print("You see nothing there to spike.");
    return false;
}

bool do_cmd_open_test(int y, int x)
{
    return grid_remembered(y, x) && open_fits(y, x);
}

bool do_cmd_close_test(int y, int x)
{
    return grid_remembered(y, x) && close_fits(y, x);
}

bool do_cmd_bash_test(int y, int x)
{
    return grid_remembered(y, x) && bash_fits(y, x);
}

bool do_cmd_spike_test(int y, int x)
{
    return grid_remembered(y, x) && spike_fits(y, x);
}

bool do_cmd_open_aux(int y, int x)
{
    if (!open_fits(y, x)) return false;
    const int feat = cave_feat[y][x];
    if (feat >= FEAT_STUCK_DOOR_FIRST) {
        msg_print("The door appears to be stuck.");
        return false;
    }
    if (feat == FEAT_CLOSED_DOOR) {
        set_door(y, x, FEAT_OPEN_DOOR);
        sound(MSG_OPENDOOR);
        return false;
    }

    if (!pick_lock(disarm_skill() - 4 * door_power(feat))) return true;
    set_door(y, x, FEAT_OPEN_DOOR);
    return false;
}

bool do_cmd_close_aux(int y, int x)
{
    if (!close_fits(y, x)) return false;
    if (cave_feat[y][x] == FEAT_BROKEN_DOOR) {
        msg_print("The door appears to be broken.");
        return false;
    }
    set_door(y, x, FEAT_CLOSED_DOOR);
    sound(MSG_SHUTDOOR);
    return false;
}

bool do_cmd_bash_aux(int y, int x)
{
    if (!bash_fits(y, x)) return false;
    msg_print("You smash into the door!");

    const int strength = p_ptr->state.stat_ind[A_STR];
    int chance = adj_str_blow[strength] - 10 * door_power(cave_feat[y][x]);
    if (chance < 1) chance = 1;
    if (static_cast<int>(Rand_div(100)) < chance) {
        // A door bashed in may come off its hinges.
        set_door(y, x, Rand_div(100) < 50 ? FEAT_BROKEN_DOOR : FEAT_OPEN_DOOR);
        message(MSG_OPENDOOR, 0, "The door crashes open!");
        return false;
    }

    const int safe = adj_dex_safe[p_ptr->state.stat_ind[A_DEX]] + p_ptr->level;
    if (static_cast<int>(Rand_div(100)) < safe) {
        msg_print("The door holds firm.");
        return true;
    }
    msg_print("You are off-balance.");
    inc_timed(TMD_PARALYZED, 2 + static_cast<int>(Rand_div(2)), true);
    return false;
}

// Closed doors around the player, and the chests worth opening around and under.
static int open_candidates(int *y, int *x)
{
    return count_feats(y, x, is_closed, false) + count_chests(y, x, false);
}

static int close_candidates(int *y, int *x)
{
    return count_feats(y, x, is_open, false);
}

void do_cmd_open()
{
    run_adjacent_command({open_candidates, do_cmd_open_test, do_cmd_open_aux, do_cmd_open_chest});
}

void do_cmd_close()
{
    run_adjacent_command({close_candidates, do_cmd_close_test, do_cmd_close_aux, nullptr});
}

void do_cmd_bash()
{
    run_adjacent_command({nullptr, do_cmd_bash_test, do_cmd_bash_aux, nullptr});
}

void do_cmd_spike()
{
    const int slot = get_spike();
    if (slot < 0) {
        msg_print("You have no spikes!");
        return;
    }
    int dir;
    if (!get_rep_dir(&dir)) return;
    int y = p_ptr->pos_y + ddy[dir], x = p_ptr->pos_x + ddx[dir];
    if (!do_cmd_spike_test(y, x)) return;

    p_ptr->energy_use = 100;
    if (confuse_dir(&dir)) {
        y = p_ptr->pos_y + ddy[dir];
        x = p_ptr->pos_x + ddx[dir];
    }
    if (cave_m_idx[y][x] > 0) {
        msg_print("There is a monster in the way!");
        py_attack(y, x);
        return;
    }
    if (!do_cmd_spike_test(y, x)) return;

    msg_print("You jam the door with a spike.");
    int feat = cave_feat[y][x];
    // A closed or locked door becomes stuck as hard as it was locked; each spike more jams
    // it further, up to the hardest.
    if (feat < FEAT_STUCK_DOOR_FIRST) feat += FEAT_STUCK_DOOR_FIRST - FEAT_CLOSED_DOOR;
    if (feat < FEAT_STUCK_DOOR_LAST) feat++;
    cave_set_feat(y, x, feat);

    inven_item_increase(slot, -1);
    inven_item_describe(slot);
    inven_item_optimize(slot);
}
