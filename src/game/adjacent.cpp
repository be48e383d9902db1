// The shared pieces of the commands on an adjacent grid.
#include "game/adjacent.h"

#include <algorithm>

#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/chest.h"
#include "game/cmd_walk.h"
#include "game/disturb.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/attack.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/timed.h"
#include "ui/direction_prompt.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"

// Holds what the commands on a neighbouring grid have in common. run_adjacent_command drives them:
// it finds a direction, tests the grid, spends the turn, and then hands over to the command's own
// worker, a chest worker or an attack. The feature tests, counting functions and skill rolls are
// the parts from which commands build their candidates, tests and workers. All of them read the
// player's position and state from p_ptr.
bool is_open(int feat)
{
    return feat == FEAT_OPEN_DOOR;
}

// Relies on the closed, locked and stuck doors having consecutive feature numbers.
bool is_closed(int feat)
{
    return feat >= FEAT_CLOSED_DOOR && feat <= FEAT_STUCK_DOOR_LAST;
}

bool is_trap(int feat)
{
    return feat >= FEAT_TRAP_FIRST && feat <= FEAT_TRAP_LAST;
}

int count_feats(int *y, int *x, bool (*test)(int feat), bool under)
{
    int count = 0;
    for (int d = 0; d < 9; d++) {
        if (ddy_ddd[d] == 0 && ddx_ddd[d] == 0 && !under) continue;
        const int yy = p_ptr->pos_y + ddy_ddd[d], xx = p_ptr->pos_x + ddx_ddd[d];
        // Only remembered grids count, so the result does not give away a door or trap the player
        // has not found.
        if (!(cave_info[yy][xx] & INFO_MARK) || !test(cave_feat[yy][xx])) continue;
        count++;
        *y = yy;
        *x = xx;
    }
    return count;
}

// A chest whose traps the player knows are there.
static bool chest_known_trapped(const object_type *o)
{
    return o->pval > 0 && chest_trap_set(o) && object_is_known(o);
}

int count_chests(int *y, int *x, bool trapped)
{
    int count = 0;
    for (int d = 0; d < 9; d++) {
        const int yy = p_ptr->pos_y + ddy_ddd[d], xx = p_ptr->pos_x + ddx_ddd[d];
        const int o_idx = chest_check(yy, xx);
        if (!o_idx) continue;
        const object_type *o = &o_list[o_idx];
        // A pval of 0 is an empty chest. A disarmed one is negative and still counts, unless
        // trapped is set.
        if (!o->pval || (trapped && !chest_known_trapped(o))) continue;
        count++;
        *y = yy;
        *x = xx;
    }
    return count;
}

int coords_to_dir(int y, int x)
{
    return motion_dir(p_ptr->pos_y, p_ptr->pos_x, y, x);
}

int get_spike()
{
    for (int slot = 0; slot < INVEN_PACK; slot++)
        if (inventory[slot].k_idx && inventory[slot].tval == TV_SPIKE) return slot;
    return -1;
}

// The two penalties multiply: a skill of 80 becomes 8 when blind, and 0 when also confused, by
// integer division.
int disarm_skill()
{
    int skill = p_ptr->state.skills[SKILL_DISARM];
    if (p_ptr->timed[TMD_BLIND] || no_lite()) skill /= 10;
    if (p_ptr->timed[TMD_CONFUSED] || p_ptr->timed[TMD_HALLUC]) skill /= 10;
    return skill;
}

bool pick_lock(int chance)
{
    // The roll is 0 to 99, so the floor of 2 lets rolls of 0 and 1 succeed even at a negative
    // chance.
    if (static_cast<int>(Rand_div(100)) >= std::max(chance, 2)) {
        flush_fail();
        message(MSG_LOCKPICK_FAIL, 0, "You failed to pick the lock.");
        return false;
    }
    message(MSG_LOCKPICK, 0, "You have picked the lock.");
    gain_exp(1);
    return true;
}

disarm_outcome disarm_roll(int chance, int skill)
{
    if (static_cast<int>(Rand_div(100)) < std::max(chance, 2)) return DISARMED;
    // With a skill of 20 the second roll is 1 to 20, and 15 of those 20 results fail harmlessly. A
    // skill of 5 or less always sets the trap off here.
    if (skill > 5 && 1 + static_cast<int>(Rand_div(static_cast<u32b>(skill))) > 5) {
        flush_fail();
        return DISARM_FAILED;
    }
    return TRAP_SET_OFF;
}

bool grid_remembered(int y, int x)
{
    if (cave_info[y][x] & INFO_MARK) return true;
    msg_print("You see nothing there.");
    return false;
}

void run_adjacent_command(const adjacent_command &command)
{
    // The direction is filled in only when there is exactly one candidate, since the coordinates
    // are those of the last one found.
    if (command.candidates && op_ptr->opt[OPT_easy_open]) {
        int y = 0, x = 0;
        if (command.candidates(&y, &x) == 1) p_ptr->command_dir = static_cast<s16b>(coords_to_dir(y, x));
    }

    int dir;
    if (!get_rep_dir(&dir)) return;
    int y = p_ptr->pos_y + ddy[dir], x = p_ptr->pos_x + ddx[dir];
    int chest = command.chest_worker ? chest_check(y, x) : 0;
    if (!chest && !command.test(y, x)) return;

    // Charged only now, so a cancelled prompt or a failed test costs no turn.
    p_ptr->energy_use = 100;
    // The worker looks at the grid it lands on, which the player may not have meant.
    if (confuse_dir(&dir)) {
        // The chest is looked up again for the new grid, but the test is not repeated, so a worker
        // can meet a grid that would have failed it.
        y = p_ptr->pos_y + ddy[dir];
        x = p_ptr->pos_x + ddx[dir];
        chest = command.chest_worker ? chest_check(y, x) : 0;
    }
    command_count_to_repeat();

    bool more = false;
    // A monster takes precedence over chest and worker. The flag more stays false, so the repeat
    // ends after the attack.
    if (cave_m_idx[y][x] > 0) {
        msg_print("There is a monster in the way!");
        py_attack(y, x);
    } else if (chest) {
        more = command.chest_worker(y, x, chest);
    } else {
        more = command.worker(y, x);
    }
    if (!more) disturb(0, 0);
}
