// The step: everything that decides what moving onto a grid does, in order.
#include "game/player_move.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "game/chest.h"
#include "game/cmd_alter.h"
#include "game/disturb.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "player/attack.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/gen_tunnel.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/terrain.h"
#include "world/trap.h"

// Resolves one step as a chain of cases in which the first match ends the move: attack a monster,
// alter a remembered trap or door, bump into a blocking grid, or halt a run at the edge of the
// detected area. Only when none applies does the player change grids. Arrival then searches the
// surroundings, requests a shop visit or a pickup, and springs any trap underfoot. The search may
// rewrite the terrain, so arrival reads the feature only afterwards.
static constexpr u16b MSG_HITWALL = 15;

// The flags of object word 1 that add to searching, by the object's first and second
// modifier.
static constexpr u32b SEARCH_FLAGS = 0x00000080u | 0x01000000u;

// A chest on the grid whose traps the player has not yet found.
static bool chest_trap_unknown(const object_type *o)
{
    // The identity test keeps a chest from being reported twice, because search_grid makes it
    // known on discovery.
    return chest_trap_set(o) && !object_is_known(o);
}

// Finds whatever is hidden here without a roll; search has already rolled for the grid.
static void search_grid(int y, int x)
{
    if (cave_feat[y][x] == FEAT_HIDDEN_TRAP) {
        pick_trap(y, x);
        msg_print("You have found a trap.");
        disturb(0, 0);
    } else if (cave_feat[y][x] == FEAT_SECRET_DOOR) {
        msg_print("You have found a secret door.");
        place_closed_door(y, x);
        disturb(0, 0);
    }
    for (object_type *o = get_first_object(y, x); o; o = get_next_object(o)) {
        if (!chest_trap_unknown(o)) continue;
        msg_print("You have discovered a trap on the chest!");
        object_known(o);
        disturb(0, 0);
    }
}

void search()
{
    int chance = p_ptr->state.skills[SKILL_SEARCH];
    object_notice_flag(1, SEARCH_FLAGS);
    // The two penalties multiply and round down: a skill of 60 drops to 6 when blind, and to 0
    // when confused as well, where no roll can succeed.
    if (p_ptr->timed[TMD_BLIND] || no_lite()) chance /= 10;
    if (p_ptr->timed[TMD_CONFUSED] || p_ptr->timed[TMD_HALLUC]) chance /= 10;

    for (int y = p_ptr->pos_y - 1; y <= p_ptr->pos_y + 1; y++)
        for (int x = p_ptr->pos_x - 1; x <= p_ptr->pos_x + 1; x++)
            if (static_cast<int>(Rand_div(100)) < chance && in_bounds(y, x)) search_grid(y, x);
}

// The bump into a grid that blocks: told as seen when remembered, as felt otherwise (and
// then remembered).
static void bump_into(int y, int x)
{
    disturb(0, 0);
    const int feat = cave_feat[y][x];
    // Relies on the grid being a blocking one: after rubble, any feature up to
    // FEAT_STUCK_DOOR_LAST is called a door and any above it a wall.
    const char *what = feat == FEAT_RUBBLE            ? "a pile of rubble"
                       : feat <= FEAT_STUCK_DOOR_LAST ? "a door"
                                                      : "a wall";
    if (cave_info[y][x] & INFO_MARK) {
        message_format(MSG_HITWALL, 0, "There is %s blocking your way.", what);
    } else {
        message_format(MSG_HITWALL, 0, "You feel %s blocking your way.", what);
        cave_info[y][x] |= INFO_MARK;
        lite_spot(y, x);
    }
}

void search_on_step()
{
    const int frequency = p_ptr->state.skills[SKILL_SEARCH_FREQUENCY];
    // The first test also keeps the subtraction above zero before it turns unsigned. A frequency
    // of 45 gives a one in five chance; 50 or more searches on every step.
    if (frequency >= 50 || Rand_div(static_cast<u32b>(50 - frequency)) == 0) search();
    if (p_ptr->searching) search();
}

// What the new grid does to the player once the step is taken.
static void arrive(int y, int x)
{
    search_on_step();

    const int feat = cave_feat[y][x];
    if (feat >= FEAT_SHOP_FIRST && feat <= FEAT_SHOP_LAST) {
        disturb(0, 0);
        // Entering the shop is queued as the next command, and no pickup is requested on such a
        // grid.
        p_ptr->command_new = '_';
    } else {
        p_ptr->notice |= PN_PICKUP;
    }

    if (feat == FEAT_HIDDEN_TRAP) {
        disturb(0, 0);
        msg_print("You found a trap!");
        // The hidden trap must become a real one before hit_trap acts on the grid. One that the
        // search has just revealed takes the branch below instead.
        pick_trap(y, x);
        hit_trap(y, x);
    } else if (feat >= FEAT_TRAP_FIRST && feat <= FEAT_TRAP_LAST) {
        disturb(0, 0);
        hit_trap(y, x);
    }
}

void move_player(int dir)
{
    const int py = p_ptr->pos_y, px = p_ptr->pos_x;
    const int y = py + ddy[dir], x = px + ddx[dir];
    const int feat = cave_feat[y][x];

    if (cave_m_idx[y][x] > 0) {
        py_attack(y, x);
        return;
    }

    const bool known_trap_or_door = feat >= FEAT_TRAP_FIRST && feat <= FEAT_STUCK_DOOR_LAST;
    if (op_ptr->opt[OPT_easy_alter] && (cave_info[y][x] & INFO_MARK) && known_trap_or_door) {
        // Sets up 99 repeats only when no repeat is running and the player gave no count, so an
        // explicit count is respected.
        if (!p_ptr->command_rep && p_ptr->command_arg <= 0) {
            p_ptr->command_rep = 99;
            p_ptr->command_arg = 0;
        }
        do_cmd_alter();
        return;
    }

    if (cave_info[y][x] & INFO_WALL) {
        bump_into(y, x);
        return;
    }

    const bool was_detected = cave_info2[py][px] & INFO2_DTRAP;
    const bool now_detected = cave_info2[y][x] & INFO2_DTRAP;
    if (was_detected != now_detected) p_ptr->redraw |= PR_DTRAP;
    // Stops a run on the last detected grid, before the step is taken.
    if (op_ptr->opt[OPT_disturb_detect] && p_ptr->running && was_detected && !now_detected) {
        disturb(0, 0);
        return;
    }

    // Must precede arrive, whose search is centred on the player's current position.
    monster_swap(py, px, y, x);
    arrive(y, x);
}
