// The alter command.
#include "game/cmd_alter.h"

#include "game/cmd_disarm.h"
#include "game/cmd_door.h"
#include "game/cmd_tunnel.h"
#include "game/cmd_walk.h"
#include "game/disturb.h"
#include "player/attack.h"
#include "player/player.h"
#include "ui/direction_prompt.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/grid.h"

// The aimed grid, the feature remembered there and the charge of energy are settled before
// confusion can turn the player.
void do_cmd_alter()
{
    int dir;
    if (!get_rep_dir(&dir)) return;
    int y = p_ptr->pos_y + ddy[dir], x = p_ptr->pos_x + ddx[dir];
    // Only what the player knows of the grid chooses the action.
    const int feat = (cave_info[y][x] & INFO_MARK) ? static_cast<int>(cave_feat[y][x]) : FEAT_NONE;

    // Escaping the prompt returned above at no cost; from here even spinning around takes the full
    // 100.
    p_ptr->energy_use = 100;
    // Only y and x follow a confused turn while feat stays that of the aimed grid, so the open and
    // disarm workers test the real feature again.
    if (confuse_dir(&dir)) {
        y = p_ptr->pos_y + ddy[dir];
        x = p_ptr->pos_x + ddx[dir];
    }
    command_count_to_repeat();

    bool more = false;
    // A monster on the final grid comes before any feature, and the attack leaves more false.
    if (cave_m_idx[y][x] > 0) {
        py_attack(y, x);
    } else if (feat >= FEAT_SECRET_DOOR) {
        more = do_cmd_tunnel_aux(y, x);
    } else if (feat >= FEAT_CLOSED_DOOR) {
        more = do_cmd_open_aux(y, x);
    } else if (feat >= FEAT_TRAP_FIRST) {
        more = do_cmd_disarm_aux(y, x);
    } else {
        msg_print("You spin around.");
    }
    if (!more) disturb(0, 0);
}
