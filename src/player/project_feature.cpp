// A projection on the terrain of one grid: light and darkness, stone to mud, doors and
// traps destroyed, revealed, unlocked or made.
#include "player/projection.h"

#include "core/rand.h"
#include "player/player.h"
#include "player/timed.h"
#include "ui/message_line.h"
#include "world/feature.h"
#include "world/gen_tunnel.h"
#include "world/generate.h"
#include "world/grid.h"
#include "world/terrain.h"
#include "world/town.h"
#include "world/trap.h"

// Rubble that hides an object, in percent.
static constexpr int RUBBLE_OBJECT_CHANCE = 10;

static bool in_view(int y, int x)
{
    return cave_info[y][x] & INFO_VIEW;
}

static void view_changed()
{
    // Only queues the work: project runs update_stuff once the terrain pass is over, so a ball
    // lighting many grids asks for one recalculation before objects and monsters are handled.
    p_ptr->update |= PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS;
}

static bool is_trap(int feat)
{
    // The hidden trap is tested apart from the range of the other traps, so both kinds count.
    return feat == FEAT_HIDDEN_TRAP || (feat >= FEAT_TRAP_FIRST && feat <= FEAT_TRAP_LAST);
}

static bool is_locked_door(int feat)
{
    return feat >= FEAT_LOCKED_DOOR_FIRST && feat <= FEAT_LOCKED_DOOR_LAST;
}

// A closed, locked or stuck door: one that blocks the way but is no secret.
static bool is_shut_door(int feat)
{
    return feat >= FEAT_CLOSED_DOOR && feat <= FEAT_STUCK_DOOR_LAST;
}

// Rock and doors turned to mud; what the player noticed.
static bool wall_to_mud(int y, int x)
{
    int feat = cave_feat[y][x];
    // Feature numbers from FEAT_PERM_BUILDING up resist even though they are walls; grids without
    // INFO_WALL, such as open floor, have nothing to melt.
    if (!(cave_info[y][x] & INFO_WALL) || feat >= FEAT_PERM_BUILDING) return false;
    bool marked = cave_info[y][x] & INFO_MARK;
    // Read before the mark is cleared further down, since both the messages and the result depend
    // on whether the player remembered this grid.
    bool noticed = marked;
    auto say = [marked](const char *text) {
        if (marked) msg_print(text);
    };
    bool gold = false, buried = false;
    // The tests go from the highest feature numbers down, so each needs only a lower bound. Moving
    // the FEAT_MAGMA test up would make it catch granite and hidden gold too.
    if (feat >= FEAT_GRANITE_FILL) {
        say("The wall turns into mud!");
    } else if (feat >= FEAT_MAGMA_HIDDEN_GOLD) {
        say("The vein turns into mud!");
        say("You have found something!");
        gold = true;
    } else if (feat >= FEAT_MAGMA) {
        say("The vein turns into mud!");
    } else if (feat == FEAT_RUBBLE) {
        say("The rubble turns into mud!");
        // Rolls 0 to 9 out of 0 to 99 succeed, which gives the 10 percent.
        if (Rand_div(100) < RUBBLE_OBJECT_CHANCE) {
            buried = true;
            // Depends on the grid being seen now, not on the mark, so unremembered rubble can
            // still be noticed here. The object is placed either way.
            if (cave_info[y][x] & INFO_SEEN) {
                msg_print("There was something buried in the rubble!");
                noticed = true;
            }
        }
    } else {
        say("The door turns into mud!");
    }
    cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
    cave_set_feat(y, x, FEAT_FLOOR);
    // Gold and objects wait until the grid has become floor.
    if (gold) place_gold(y, x, p_ptr->depth);
    if (buried) place_object(y, x, p_ptr->depth, false, false);
    // The noise flow is rebuilt as well, because removing the obstacle can open a new route.
    p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS | PU_FORGET_FLOW | PU_UPDATE_FLOW;
    return noticed;
}

// A door or trap gone in a flash.
static bool flash_away(int y, int x)
{
    bool noticed = false;
    if (in_view(y, x)) {
        msg_print("There is a bright flash of light!");
        noticed = true;
    }
    cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
    cave_set_feat(y, x, FEAT_FLOOR);
    return noticed;
}

// A floor grid nothing stands or lies on, where a door or trap can be made.
static bool bare_floor(int y, int x)
{
    // Any nonzero cave_m_idx counts as occupied, negative values included.
    return cave_feat[y][x] == FEAT_FLOOR && !cave_o_idx[y][x] && !cave_m_idx[y][x];
}

// The caster, ring distance and damage are left unnamed: terrain changes just as much at the edge
// of a ball as at its centre. The result tells project whether the player noticed.
bool project_f(int, int, int y, int x, int, int typ)
{
    bool noticed = false;
    int feat = cave_feat[y][x];
    switch (typ) {
    case GF_LIGHT_WEAK:
    case GF_LIGHT:
        // The grid is lit even out of view; only the notice and the view update need it in view.
        cave_info[y][x] |= INFO_GLOW;
        if (in_view(y, x)) {
            noticed = !p_ptr->timed[TMD_BLIND];
            view_changed();
        }
        break;
    case GF_DARK_WEAK:
    case GF_DARK:
        // The town by day stays lit.
        if (p_ptr->depth || !town_daytime()) {
            cave_info[y][x] &= static_cast<byte>(~INFO_GLOW);
            // Memory of floor-like grids goes with the light, while other features stay on the
            // map.
            if (feat_is_floor_like(feat)) cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
        }
        if (in_view(y, x)) {
            noticed = true;
            view_changed();
        }
        break;
    case GF_KILL_WALL: noticed = wall_to_mud(y, x); break;
    case GF_KILL_DOOR:
        if (feat == FEAT_OPEN_DOOR || feat == FEAT_BROKEN_DOOR || is_shut_door(feat) || is_trap(feat)) {
            // Open doors, broken doors and traps skip this request; only a shut door changes the
            // view by vanishing.
            if (is_shut_door(feat) && in_view(y, x)) p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS;
            noticed = flash_away(y, x);
        }
        break;
    case GF_KILL_TRAP:
        if (feat == FEAT_SECRET_DOOR) {
            place_closed_door(y, x);
            if (in_view(y, x)) noticed = true;
            // Read again because the secret door has just been replaced: if a locked door now
            // stands here, the same projection unlocks it below.
            feat = cave_feat[y][x];
        }
        if (is_trap(feat)) {
            if (flash_away(y, x)) noticed = true;
        } else if (is_locked_door(feat)) {
            // The door stays shut and loses only its lock, so no view update is asked for.
            cave_set_feat(y, x, FEAT_CLOSED_DOOR);
            if (in_view(y, x)) {
                msg_print("Click!");
                noticed = true;
            }
        }
        break;
    case GF_MAKE_DOOR:
        if (!bare_floor(y, x)) break;
        cave_set_feat(y, x, FEAT_CLOSED_DOOR);
        noticed = cave_info[y][x] & INFO_MARK;
        p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS;
        break;
    case GF_MAKE_TRAP:
        // The result stays false, so a new trap is not reported as noticed.
        if (bare_floor(y, x)) place_trap(y, x);
        break;
    default: break;
    }
    return noticed;
}
