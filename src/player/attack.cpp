// The player's melee: each blow rolls to hit, then the weapon's dice times the best slay
// of the weapon and the two rings, a critical hit, and a confusing touch on the first
// blow that does not kill.
#include "player/attack.h"

#include <algorithm>

#include "core/rand.h"
#include "game/disturb.h"
#include "objects/knowledge.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/combat.h"
#include "player/level_effects.h"
#include "player/player.h"
#include "ui/message_line.h"
#include "world/grid.h"
#include "world/mon_damage.h"
#include "world/mon_desc.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

// Message types of melee.
static constexpr u16b MSG_MISS = 2;
static constexpr u16b MSG_FLEE = 3;
static constexpr u16b MSG_AFRAID = 56;

// Damage of one blow before the player's own to-damage beyond which a weapon of impact
// shakes the ground.
static constexpr int IMPACT_DAMAGE = 50;
static constexpr int IMPACT_RADIUS = 10;

int breakage_chance(const object_type *o)
{
    if (o->name1) return 0;
    switch (o->tval) {
    case TV_SKELETON:
    case TV_LIGHT:
    case TV_SCROLL: return 50;
    case TV_BOTTLE:
    case TV_JUNK:
    case TV_POTION:
    case TV_FLASK:
    case TV_FOOD: return 100;
    case TV_SPIKE:
    case TV_SHOT:
    case TV_BOLT:
    case TV_WAND: return 25;
    case TV_ARROW: return 35;
    default: return 10;
    }
}

// The touch of a player whose hands glow, on a monster that survived the blow.
static void confusing_touch(monster_type *mon, const char *m_name)
{
    const monster_race *race = &r_info[mon->race_idx];
    p_ptr->confusing = 0;
    msg_print("Your hands stop glowing.");
    if (race->flags2 & RF2_NO_CONF) {
        if (mon->visible) l_list[mon->race_idx].known_flags[2] |= RF2_NO_CONF;
        msg_format("%^s is unaffected.", m_name);
    } else if (static_cast<int>(Rand_div(100)) < race->level) {
        msg_format("%^s is unaffected.", m_name);
    } else {
        msg_format("%^s appears confused.", m_name);
        // The count is a byte: a touch lengthens a long confusion to the most it holds.
        const int count = mon->confusion_count + 10 + static_cast<int>(Rand_div(p_ptr->level)) / 5;
        mon->confusion_count = static_cast<byte>(std::min(count, 255));
    }
}

// The damage of one weapon blow that hit, before the player's own to-damage; the message
// names the verb of the best slay. *quake is set when a weapon of impact strikes hard.
static int weapon_blow(object_type *weapon, const monster_type *mon, const char *m_name, bool *quake)
{
    const char *verb = "hit";
    u32b slays = 0;
    const int left = get_brand_mult(&inventory[INVEN_LEFT], mon, &verb, &slays, false);
    const int right = get_brand_mult(&inventory[INVEN_RIGHT], mon, &verb, &slays, false);
    const int own = get_brand_mult(weapon, mon, &verb, &slays, false);
    msg_format("You %s %s.", verb, m_name);

    int dam = damroll(weapon->dice_num, weapon->dice_sides) * std::max({left, right, own});
    if (p_ptr->state.impact && dam > IMPACT_DAMAGE) *quake = true;
    dam += weapon->to_dam;
    dam = critical_norm(weapon->weight, weapon->to_hit, dam);
    object_notice_on_attack();

    // A slay felt in the hand: the weapon is excellent, whatever else it may be.
    if (own > 1 && !object_is_known(weapon) && weapon->pseudo != INSCRIP_SPECIAL) {
        weapon->pseudo = INSCRIP_EXCELLENT;
        weapon->ident |= IDENT_SENSED;
    }
    return dam;
}

void py_attack(int y, int x)
{
    const int m_idx = cave_m_idx[y][x];
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];

    disturb(0, 0);
    char m_name[80];
    monster_desc(m_name, sizeof m_name, mon, 0);
    if (mon->visible) {
        monster_race_track(mon->race_idx);
        health_track(m_idx);
    }

    if (p_ptr->state.afraid) {
        message_format(MSG_AFRAID, 0, "You are too afraid to attack %s!", m_name);
        return;
    }
    wake_monster(mon);

    object_type *weapon = &inventory[INVEN_WIELD];
    const int chance = p_ptr->state.skills[SKILL_TO_HIT_MELEE] + 3 * (p_ptr->state.to_h + weapon->to_hit);
    const bool visible = mon->visible;
    bool fear = false;
    bool quake = false;

    for (int blow = 0; blow < p_ptr->state.num_blows; blow++) {
        if (!test_hit(chance, race->armour, mon->visible)) {
            message_format(MSG_MISS, 0, "You miss %s.", m_name);
            continue;
        }

        int dam;
        if (weapon->k_idx) {
            dam = weapon_blow(weapon, mon, m_name, &quake);
        } else {
            msg_format("You %s %s.", "punch", m_name);
            dam = 1;
        }
        dam = std::max(dam + p_ptr->state.to_d, 0);
        if (p_ptr->wizard) msg_format("You do %d (out of %d) damage.", dam, mon->hp);

        if (mon_take_hit(m_idx, dam, &fear, nullptr)) break;
        if (p_ptr->confusing) confusing_touch(mon, m_name);
    }

    if (fear && visible) message_format(MSG_FLEE, 0, "%^s flees in terror!", m_name);
    if (quake) earthquake(p_ptr->pos_y, p_ptr->pos_x, IMPACT_RADIUS);
}
