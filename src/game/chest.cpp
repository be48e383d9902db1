// Chests: their traps, their locks and what falls out of them.
#include "game/chest.h"

#include <cstdlib>

#include "core/rand.h"
#include "game/adjacent.h"
#include "objects/floor.h"
#include "objects/knowledge.h"
#include "objects/obj_make.h"
#include "objects/object.h"
#include "objects/tval.h"
#include "player/damage.h"
#include "player/experience.h"
#include "player/player.h"
#include "player/player_info.h"
#include "player/stats.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_place.h"
#include "world/terrain.h"

// clang-format off
const byte chest_traps[CHEST_LEVELS] = {
    0,  4,  1,  2,  1,  2,  0,  4,  4,  1,  2,  4,  3,  3,  3,  32,
    0,  1,  2,  8,  3,  32, 8,  1,  2,  16, 0,  5,  6,  3,  48, 8,
    36, 32, 16, 48, 0,  32, 16, 48, 48, 12, 16, 48, 48, 12, 0,  3,
    3,  13, 14, 7,  7,  15, 12, 12, 48, 48, 48, 48, 48, 48, 48, 48,
};
// clang-format on

bool opening_chest;

// The sound of a summoning.
static constexpr int MSG_SUM_MONSTER = 110;
// Chests of a lower sval are small: their treasure is mostly gold.
static constexpr int SV_CHEST_MIN_LARGE = 4;

// The range check guards the table index. Disarmed (negative) and empty (0) chests give no traps,
// so callers need not check for them.
byte chest_trap_set(const object_type *o)
{
    if (o->tval != TV_CHEST || o->pval <= 0 || o->pval >= CHEST_LEVELS) return 0;
    return chest_traps[o->pval];
}

int chest_check(int y, int x)
{
    for (int o_idx = cave_o_idx[y][x]; o_idx; o_idx = o_list[o_idx].next_object)
        if (o_list[o_idx].tval == TV_CHEST) return o_idx;
    return 0;
}

// The chance of picking a chest's lock or disarming its traps.
bool do_cmd_open_chest(int y, int x, int o_idx)
{
    object_type *o = &o_list[o_idx];
    // Only a positive pval means locked. A skill of 50 against a level 20 chest gives a chance of
    // 30, and a failed pick returns before any trap is sprung.
    if (o->pval > 0 && !pick_lock(disarm_skill() - o->pval)) return true;
    // Traps go first: an explosion sets pval to 0, and chest_death then finds nothing to spill.
    chest_trap(y, x, o_idx);
    chest_death(y, x, o_idx);
    p_ptr->notice |= PN_SQUELCH;
    lite_spot(y, x);
    return false;
}

bool do_cmd_disarm_chest(int y, int x, int o_idx)
{
    object_type *o = &o_list[o_idx];
    // Stops before the trap set is consulted, so the message reveals nothing about an unidentified
    // chest.
    if (!object_is_known(o)) {
        msg_print("I don't see any traps.");
        return false;
    }
    if (!chest_trap_set(o)) {
        msg_print("The chest is not trapped.");
        return false;
    }
    const int skill = disarm_skill();
    switch (disarm_roll(skill - o->pval, skill)) {
    case DISARMED:
        message(MSG_DISARM, 0, "You have disarmed the chest.");
        // Experience is taken from the level before its sign is flipped. The negative value ends
        // lock and traps but keeps the size that chest_death uses for quality.
        gain_exp(o->pval);
        o->pval = static_cast<s16b>(-o->pval);
        return false;
    case DISARM_FAILED: msg_print("You failed to disarm the chest."); return true;
    case TRAP_SET_OFF: break;
    }
    msg_print("You set off a trap!");
    // Setting off the traps does not disarm them: pval stays positive unless the chest explodes.
    chest_trap(y, x, o_idx);
    return false;
}

// A needle that pricks and drains a statistic.
static void chest_needle(int stat)
{
    msg_print("A small needle has pricked you!");
    take_hit(damroll(1, 4), "a poison needle");
    do_dec_stat(stat, false);
}

void chest_trap(int y, int x, int o_idx)
{
    object_type *o = &o_list[o_idx];
    // Read once at the start, then each bit is tested on its own, so one chest can spring several
    // traps in a row.
    const byte traps = chest_trap_set(o);
    if (traps & CHEST_LOSE_STR) chest_needle(A_STR);
    if (traps & CHEST_LOSE_CON) chest_needle(A_CON);
    if (traps & CHEST_POISON) {
        msg_print("A puff of green gas surrounds you!");
        // Permanent or temporary resistance stops the poison entirely; otherwise 11 to 30 is added
        // to the timer.
        if (!p_ptr->state.res_pois && !p_ptr->timed[TMD_RESIST_POIS])
            inc_timed(TMD_POISONED, 11 + static_cast<int>(Rand_div(20)), true);
    }
    if (traps & CHEST_PARALYZE) {
        msg_print("A puff of yellow gas surrounds you!");
        if (!p_ptr->state.free_act) inc_timed(TMD_PARALYZED, 11 + static_cast<int>(Rand_div(20)), true);
    }
    if (traps & CHEST_SUMMON) {
        msg_print("You are enveloped in a cloud of smoke!");
        sound(MSG_SUM_MONSTER);
        // Three to five summoning attempts around the chest's grid.
        const int count = 3 + static_cast<int>(Rand_div(3));
        for (int i = 0; i < count; i++)
            summon_specific(y, x, p_ptr->depth, 0);
    }
    if (traps & CHEST_EXPLODE) {
        msg_print("There is a sudden explosion!");
        msg_print("Everything inside the chest is destroyed!");
        // Emptied before the damage is dealt, so nothing is left to spill afterwards.
        o->pval = 0;
        take_hit(damroll(5, 8), "an exploding chest");
    }
}

void chest_death(int y, int x, int o_idx)
{
    object_type *chest = &o_list[o_idx];
    const bool small_chest = chest->sval < SV_CHEST_MIN_LARGE;
    // The low two bits of sval set the count: an sval of 2 or 6 gives 4 objects. An empty chest
    // gives none, so opening it again yields nothing.
    const int number = chest->pval ? 2 * (chest->sval & 3) : 0;
    // The absolute value makes a disarmed chest as good as a locked one: both 20 and -20 give
    // level 30.
    const int level = 10 + std::abs(chest->pval);

    // Kept set for the whole loop and cleared right after it, so generation elsewhere does not see
    // it.
    opening_chest = true;
    for (int i = 0; i < number; i++) {
        object_type made;
        object_wipe(&made);
        // In a small chest about three in four items are gold; the rest are made as in a large
        // one.
        if (small_chest && Rand_div(100) < 75) {
            make_gold(&made, level, -1);
        } else if (!make_object(&made, level, false, false)) {
            // A failed creation is not retried, so fewer objects than number may drop.
            continue;
        }
        made.origin = ORIGIN_CHEST;
        made.origin_depth = static_cast<byte>(p_ptr->depth);
        drop_near(&made, -1, y, x);
    }
    opening_chest = false;

    // Cleared only after the loop, since both the count and the level come from it.
    chest->pval = 0;
    object_known(chest);
}
