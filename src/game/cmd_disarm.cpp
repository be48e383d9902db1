// Disarming: a trap gives way to a good enough hand, resists a fair one, and goes off under
// a clumsy one.
#include "game/cmd_disarm.h"

#include "core/rand.h"
#include "game/adjacent.h"
#include "game/chest.h"
#include "player/experience.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/terrain.h"
#include "world/trap.h"

static bool disarm_fits(int y, int x)
{
    if (is_trap(cave_feat[y][x])) return true;
    msg_print("You see nothing there to disarm.");
    return false;
}

bool do_cmd_disarm_test(int y, int x)
{
    return grid_remembered(y, x) && disarm_fits(y, x);
}

bool do_cmd_disarm_aux(int y, int x)
{
    if (!disarm_fits(y, x)) return false;
    const char *name = f_name + f_info[cave_feat[y][x]].name;
    const int skill = disarm_skill();
    switch (disarm_roll(skill - 5, skill)) {
    case DISARMED:
        message_format(MSG_DISARM, 0, "You have disarmed the %s.", name);
        gain_exp(5);
        cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
        cave_set_feat(y, x, FEAT_FLOOR);
        return false;
    case DISARM_FAILED: msg_format("You failed to disarm the %s.", name); return true;
    case TRAP_SET_OFF: break;
    }
    msg_format("You set off the %s!", name);
    hit_trap(y, x);
    return false;
}

// Known traps around and under the player, and the chests known to be trapped.
static int disarm_candidates(int *y, int *x)
{
    return count_feats(y, x, is_trap, true) + count_chests(y, x, true);
}

void do_cmd_disarm()
{
    run_adjacent_command({disarm_candidates, do_cmd_disarm_test, do_cmd_disarm_aux, do_cmd_disarm_chest});
}
