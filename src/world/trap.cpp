// Traps.
#include "world/trap.h"

#include "core/check.h"
#include "core/rand.h"
#include "game/disturb.h"
#include "data/quests.h"
#include "game/disturb.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "player/combat.h"
#include "player/damage.h"
#include "player/player.h"
#include "player/stats.h"
#include "player/teleport.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/generate.h"
#include "world/feature.h"
#include "world/grid.h"
#include "world/sight.h"
#include "world/terrain.h"
#include "world/mon_place.h"
#include "world/monster.h"

// Takes a trap through its life as a grid feature. place_trap lays the hidden feature on empty
// floor, pick_trap replaces it with FEAT_TRAP_FIRST plus a random kind allowed at the depth, and
// hit_trap subtracts FEAT_TRAP_FIRST again to choose the effect. The kind is stored nowhere but in
// that feature number, so this table, the enum and the trap features must keep one order.
const int trap_min_level[TRAP_KIND_MAX] = {
    2, 2, 2, 2, // trap door, pit, spiked pit, poisoned pit
    3, 1,       // summon rune, teleport rune
    2, 2,       // fire, acid
    2, 6, 6, 6, // slowing dart, strength, dexterity and constitution darts
    2, 1, 2, 2, // blinding, confusing, poison and sleeping gas
};

// Trap doors lead down, so none where there is no level below to fall to.
static constexpr int TRAP_DOOR_DEPTH_MAX = 126;
// The sound of a summoning.
static constexpr int MSG_SUM_MONSTER = 110;

void place_trap(int y, int x)
{
    // The bounds test comes first, so cave_empty_floor is not asked about a grid off the level.
    if (!in_bounds(y, x) || !cave_empty_floor(y, x)) return;
    cave_set_feat(y, x, FEAT_HIDDEN_TRAP);
}

// Whether the kind may appear at the depth.
static bool trap_kind_allowed(int kind, int depth)
{
    // At depth 1 only the teleport rune passes; at depth 0 nothing does.
    if (depth < trap_min_level[kind]) return false;
    if (kind == TRAP_DOOR && (is_quest(depth) || depth > TRAP_DOOR_DEPTH_MAX)) return false;
    return true;
}

void pick_trap(int y, int x)
{
    // A trap already revealed fails this test, so a second call does not change its kind.
    if (cave_feat[y][x] != FEAT_HIDDEN_TRAP) return;
    int depth = p_ptr->depth;
    bool any = false;
    // Looks for one allowed kind first, because the drawing loop below would never end without
    // one.
    for (int kind = 0; kind < TRAP_KIND_MAX; kind++)
        any = any || trap_kind_allowed(kind, depth);
    if (!any) {
        cave_set_feat(y, x, FEAT_FLOOR);
        return;
    }
    int kind;
    // Redrawing until a kind is allowed gives each allowed kind the same chance, with no list to
    // build.
    do {
        kind = static_cast<int>(Rand_div(TRAP_KIND_MAX));
    } while (!trap_kind_allowed(kind, depth));
    cave_set_feat(y, x, FEAT_TRAP_FIRST + kind);
}

bool trap_check_hit(int power)
{
    return test_hit(power, p_ptr->state.ac + p_ptr->state.to_a, true);
}

static const char *const trap_cause = "a trap";

// The feather-fall notice of the pits and the trap door.
static void trap_notice_feather()
{
    object_notice_flag(4, TR4_FEATHER);
}

// A pit the player falls into: the plain, spiked and poisoned kinds.
static void trap_hit_pit(int kind)
{
    msg_print(kind == TRAP_PIT ? "You fall into a pit!" : "You fall into a spiked pit!");
    // Feather fall returns before the damage roll, so it spares the player the spikes and the
    // poison too.
    if (p_ptr->state.feather) {
        if (kind == TRAP_PIT) {
            msg_print("You float gently to the bottom of the pit.");
        } else {
            msg_print("You float gently to the floor of the pit.");
            msg_print("You carefully avoid touching the spikes.");
        }
        trap_notice_feather();
        return;
    }
    // The multipliers work from this base, not from each other. A roll of 7 costs 7 in a plain
    // pit, 14 when impaled, and 28 when the poison also takes hold.
    int base = damroll(2, 6);
    int dam = base;
    if (kind != TRAP_PIT && Rand_div(2) == 0) {
        msg_print(kind == TRAP_PIT_SPIKES ? "You are impaled!" : "You are impaled on poisonous spikes!");
        dam = base * 2;
        // Rolled while dam is still twice the base, so poison does not lengthen the cut: for a
        // base of 7 it adds 1 to 14.
        inc_timed(TMD_CUT, static_cast<int>(Rand_div(dam)) + 1, true);
        if (kind == TRAP_PIT_POISON) {
            // Resistance stops only the poison and its extra damage; the doubled damage and the
            // cut stay.
            if (p_ptr->state.res_pois || p_ptr->timed[TMD_RESIST_POIS]) {
                msg_print("The poison does not affect you!");
            } else {
                dam = base * 4;
                inc_timed(TMD_POISONED, static_cast<int>(Rand_div(dam)) + 1, true);
            }
        }
    }
    take_hit(dam, trap_cause);
}

// A dart: stat is the statistic it drains, or -1 for the slowing dart.
static void trap_hit_dart(int stat)
{
    if (!trap_check_hit(125)) {
        msg_print("A small dart barely misses you.");
        return;
    }
    msg_print("A small dart hits you!");
    take_hit(damroll(1, 4), trap_cause);
    // Only a negative stat means slowing, which adds 20 to 39 turns; index 0 would still be
    // drained.
    if (stat < 0) {
        inc_timed(TMD_SLOW, static_cast<int>(Rand_div(20)) + 20, true);
    } else {
        do_dec_stat(stat, false);
    }
}

void hit_trap(int y, int x)
{
    // Comes before the feature check, so the player is disturbed even when the grid holds no known
    // trap.
    disturb(0, 0);
    int feat = cave_feat[y][x];
    if (feat < FEAT_TRAP_FIRST || feat >= FEAT_TRAP_FIRST + static_cast<int>(TRAP_KIND_MAX)) return;
    player_state *state = &p_ptr->state;
    bool res_pois = state->res_pois || p_ptr->timed[TMD_RESIST_POIS];

    switch (feat - FEAT_TRAP_FIRST) {
    case TRAP_DOOR:
        msg_print("You fall through a trap door!");
        // Feather fall saves the 2d8 damage but not the fall: the depth changes either way.
        if (state->feather) {
            msg_print("You float gently down to the next level.");
            trap_notice_feather();
        } else {
            take_hit(damroll(2, 8), trap_cause);
        }
        p_ptr->depth++;
        // Only flags the departure; no new level is built here.
        p_ptr->leaving = true;
        break;
    case TRAP_PIT: trap_hit_pit(TRAP_PIT); break;
    case TRAP_PIT_SPIKES: trap_hit_pit(TRAP_PIT_SPIKES); break;
    case TRAP_PIT_POISON: trap_hit_pit(TRAP_PIT_POISON); break;
    case TRAP_RUNE_SUMMON: {
        sound(MSG_SUM_MONSTER);
        msg_print("You are enveloped in a cloud of smoke!");
        // The rune is forgotten and turned to floor before the summoning, so it works once. The
        // other kinds leave their feature in place.
        cave_info[y][x] &= static_cast<byte>(~INFO_MARK);
        cave_set_feat(y, x, FEAT_FLOOR);
        // Three to five attempts, whose results are not checked, so fewer monsters may arrive.
        int num = 3 + static_cast<int>(Rand_div(3));
        for (int i = 0; i < num; i++)
            summon_specific(y, x, p_ptr->depth, 0);
        break;
    }
    case TRAP_RUNE_TELEPORT:
        msg_print("You hit a teleport trap!");
        teleport_player(100);
        break;
    case TRAP_SPOT_FIRE:
        msg_print("You are enveloped in flames!");
        fire_dam(damroll(4, 6), "a fire trap");
        break;
    case TRAP_SPOT_ACID:
        msg_print("You are splashed with acid!");
        acid_dam(damroll(4, 6), "an acid trap");
        break;
    case TRAP_DART_SLOW: trap_hit_dart(-1); break;
    case TRAP_DART_LOSE_STR: trap_hit_dart(A_STR); break;
    case TRAP_DART_LOSE_DEX: trap_hit_dart(A_DEX); break;
    case TRAP_DART_LOSE_CON: trap_hit_dart(A_CON); break;
    case TRAP_GAS_BLIND:
        msg_print("You are surrounded by a black gas!");
        // Resistance cancels the effect but not the message. Unresisted, this adds 25 to 74.
        if (!state->res_blind) inc_timed(TMD_BLIND, static_cast<int>(Rand_div(50)) + 25, true);
        break;
    case TRAP_GAS_CONFUSE:
        msg_print("You are surrounded by a gas of scintillating colors!");
        if (!state->res_confu) inc_timed(TMD_CONFUSED, static_cast<int>(Rand_div(20)) + 10, true);
        break;
    case TRAP_GAS_POISON:
        msg_print("You are surrounded by a pungent green gas!");
        if (!res_pois) inc_timed(TMD_POISONED, static_cast<int>(Rand_div(20)) + 10, true);
        break;
    case TRAP_GAS_SLEEP:
        msg_print("You are surrounded by a strange white mist!");
        if (!state->free_act) inc_timed(TMD_PARALYZED, static_cast<int>(Rand_div(10)) + 5, true);
        break;
    }
}
