// Running and travel steps.
//
// In a corridor the run looks at the grids ahead (three, or five when it runs diagonally)
// and follows the single way on, stepping along the straight way and keeping the diagonal
// beside it as the corridor's direction; in the open it stops when the pattern of walls
// beside the player changes.
#include "world/run.h"

#include "game/disturb.h"
#include "game/player_move.h"
#include "objects/object.h"
#include "objects/squelch.h"
#include "player/player.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/pathfind.h"

namespace {

// A remembered grid that does not stop a run: floor, an unfound trap or secret door,
// plain veins and rock.
bool run_passes(int feat)
{
    return feat == FEAT_FLOOR || feat == FEAT_HIDDEN_TRAP || feat == FEAT_SECRET_DOOR ||
           (feat >= FEAT_MAGMA && feat <= FEAT_QUARTZ_HIDDEN_GOLD) || feat >= FEAT_GRANITE_FILL;
}

bool noticed_object_on(int y, int x)
{
    for (object_type *o = get_first_object(y, x); o; o = get_next_object(o)) {
        if (o->marked && !squelch_hide_item(o)) return true;
    }
    return false;
}

bool remembered_wall(int y, int x)
{
    return (cave_info[y][x] & INFO_MARK) && (cave_info[y][x] & INFO_WALL);
}

} // namespace

bool see_wall(int dir, int y, int x)
{
    y += ddy[dir];
    x += ddx[dir];
    if (!in_bounds(y, x)) return false;
    return (cave_info[y][x] & INFO_MARK) && cave_feat[y][x] > FEAT_STUCK_DOOR_LAST;
}

void run_init(int dir)
{
    player_type *p = p_ptr;
    p->run_cur_dir = p->run_old_dir = static_cast<s16b>(dir);
    p->run_open_area = true;
    p->run_break_left = p->run_break_right = false;

    int py = p->pos_y, px = p->pos_x;
    int ay = py + ddy[dir], ax = px + ddx[dir];
    int i = chome[dir];

    bool near_left = false, far_left = false, near_right = false, far_right = false;
    if (see_wall(cycle[i + 1], py, px)) {
        p->run_break_left = true;
        near_left = true;
    } else if (see_wall(cycle[i + 1], ay, ax)) {
        p->run_break_left = true;
        far_left = true;
    }
    if (see_wall(cycle[i - 1], py, px)) {
        p->run_break_right = true;
        near_right = true;
    } else if (see_wall(cycle[i - 1], ay, ax)) {
        p->run_break_right = true;
        far_right = true;
    }

    if (!p->run_break_left || !p->run_break_right) return;
    p->run_open_area = false;
    if (dir & 1) {
        // A diagonal start into a corridor: turn toward the side that opens.
        if (far_left && !far_right)
            p->run_old_dir = static_cast<s16b>(cycle[i - 1]);
        else if (far_right && !far_left)
            p->run_old_dir = static_cast<s16b>(cycle[i + 1]);
    } else if (see_wall(dir, ay, ax)) {
        // A wall two steps ahead: the corridor bends toward the open side.
        if (near_left && !near_right)
            p->run_old_dir = static_cast<s16b>(cycle[i - 2]);
        else if (near_right && !near_left)
            p->run_old_dir = static_cast<s16b>(cycle[i + 2]);
    }
}

bool run_test()
{
    player_type *p = p_ptr;
    int py = p->pos_y, px = p->pos_x;
    int prev = p->run_old_dir;
    int m = (prev & 1) ? 2 : 1;
    int option = 0, option2 = 0;

    for (int i = -m; i <= m; i++) {
        int d = cycle[chome[prev] + i];
        int y = py + ddy[d], x = px + ddx[d];
        if (!in_bounds(y, x)) continue;

        int m_idx = cave_m_idx[y][x];
        if (m_idx > 0 && mon_list[m_idx].visible) return true;
        if (noticed_object_on(y, x)) return true;

        bool open = true;
        if (cave_info[y][x] & INFO_MARK) {
            if (!run_passes(cave_feat[y][x])) return true;
            if (cave_info[y][x] & INFO_WALL) open = false;
        }

        if (!open) {
            if (p->run_open_area) {
                if (i < 0) p->run_break_right = true;
                if (i > 0) p->run_break_left = true;
            }
            continue;
        }
        if (p->run_open_area) continue;

        // A way on in a corridor: two ways that lie side by side are one bend.
        if (!option) {
            option = d;
        } else if (option2) {
            return true;
        } else if (option != cycle[chome[prev] + i - 1]) {
            return true;
        } else if (d & 1) {
            option2 = d;
        } else {
            option2 = option;
            option = d;
        }
    }

    if (p->run_open_area) {
        for (int i = -m; i < 0; i++) {
            bool wall = see_wall(cycle[chome[prev] + i], py, px);
            if (!wall && p->run_break_right) return true;
            if (wall && p->run_break_left) return true;
        }
        for (int i = m; i > 0; i--) {
            bool wall = see_wall(cycle[chome[prev] + i], py, px);
            if (!wall && p->run_break_left) return true;
            if (wall && p->run_break_right) return true;
        }
    } else {
        if (!option) return true;
        if (!option2) {
            p->run_cur_dir = p->run_old_dir = static_cast<s16b>(option);
        } else {
            p->run_cur_dir = static_cast<s16b>(option);
            p->run_old_dir = static_cast<s16b>(option2);
        }
    }

    return see_wall(p->run_cur_dir, py, px);
}

// The next step of the travel route; false when the travel ends here instead.
static bool travel_step()
{
    player_type *p = p_ptr;
    int i = pf_result_index;
    if (i < 0) {
        disturb(0, 0);
        p->running_withpathfind = false;
        return false;
    }
    int dir = pf_result[i] - '0';
    int y = p->pos_y + ddy[dir], x = p->pos_x + ddx[dir];
    if (remembered_wall(y, x)) {
        disturb(0, 0);
        p->running_withpathfind = false;
        return false;
    }
    if (i > 0) {
        int after = pf_result[i - 1] - '0';
        if (remembered_wall(y + ddy[after], x + ddx[after])) {
            // Near a wall the corridor rules steer the rest of the way.
            p->running_withpathfind = false;
            run_init(dir);
            return true;
        }
    }
    p->run_cur_dir = static_cast<s16b>(dir);
    pf_result_index--;
    p->command_dir = p->run_cur_dir;
    return true;
}

void run_step(int dir)
{
    player_type *p = p_ptr;
    if (dir) {
        run_init(dir);
        p->running = p->command_arg ? p->command_arg : 1000;
        p->update |= PU_TORCH;
    } else if (!p->running_withpathfind) {
        if (run_test()) {
            disturb(0, 0);
            return;
        }
    } else if (!travel_step()) {
        return;
    }

    p->running--;
    p->energy_use = 100;
    move_player(p->run_cur_dir);
}
