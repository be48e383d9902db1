// The rolls the player's attacks share.
#include "player/combat.h"

#include "core/rand.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/slays.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/message_line.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

// Sounds of the melee criticals.
static constexpr int SOUND_HIT = 1;
static constexpr int SOUND_HIT_GOOD = 139;
static constexpr int SOUND_HIT_GREAT = 140;
static constexpr int SOUND_HIT_SUPERB = 141;
static constexpr int SOUND_HIT_HI_GREAT = 142;
static constexpr int SOUND_HIT_HI_SUPERB = 143;

// Rolls chance against three quarters of the armour, after a first roll that settles one attack in
// ten regardless of skill.
bool test_hit(int chance, int ac, bool visible)
{
    u32b k = Rand_div(100);
    // Of 100 outcomes, 0 to 4 always hit and 5 to 9 always miss.
    if (k < 10) return k < 5;
    if (!visible) chance /= 2;
    // Rand_div needs a positive range, so this must stay ahead of the roll below.
    if (chance <= 0) return false;
    // With chance 100 and armour 40 the roll must reach 30, so 70 of 100 values hit.
    return static_cast<int>(Rand_div(static_cast<u32b>(chance))) >= ac * 3 / 4;
}

// A roll of 1 to 5000 against the power: whether a critical happens.
static bool critical_roll(int power)
{
    return static_cast<int>(Rand_div(5000)) + 1 <= power;
}

// Returns the damage after a possible critical, and plays a sound in either case. A heavier weapon
// both crits more often and reaches higher tiers.
int critical_norm(int weight, int plus, int dam)
{
    const int power = weight + 5 * (p_ptr->state.to_h + plus) + 3 * p_ptr->level;
    if (!critical_roll(power)) {
        sound(SOUND_HIT);
        return dam;
    }

    // weight below, sound, message, damage times mult_num / mult_den plus add
    struct tier {
        int below, snd;
        const char *text;
        int mult_num, mult_den, add;
    };
    // Ordered by rising limit; the 0 in the last row ends the search, so that row must stay last.
    static constexpr tier tiers[] = {
        {400, SOUND_HIT_GOOD, "It was a good hit!", 2, 1, 5},
        {700, SOUND_HIT_GREAT, "It was a great hit!", 2, 1, 10},
        {900, SOUND_HIT_SUPERB, "It was a superb hit!", 3, 1, 15},
        {1300, SOUND_HIT_HI_GREAT, "It was a *GREAT* hit!", 3, 1, 20},
        {0, SOUND_HIT_HI_SUPERB, "It was a *SUPERB* hit!", 7, 2, 25},
    };
    const int k = weight + static_cast<int>(Rand_div(650)) + 1;
    const tier *t = &tiers[0];
    // A weight of 150 with a roll of 600 gives 750, past 400 and 700 but below 900: the superb
    // hit.
    while (t->below && k >= t->below)
        t++;
    sound(t->snd);
    msg_print(t->text);
    // Multiplies before dividing to keep the half: 15 damage at 7/2 gives 105 / 2 = 52, plus 25 is
    // 77.
    return t->mult_num * dam / t->mult_den + t->add;
}

// Like the melee version, with smaller factors, three tiers and no sounds.
int critical_shot(int weight, int plus, int dam)
{
    const int power = weight + 4 * (p_ptr->state.to_h + plus) + 2 * p_ptr->level;
    if (!critical_roll(power)) return dam;

    const int k = weight + static_cast<int>(Rand_div(500)) + 1;
    if (k < 500) {
        msg_print("It was a good hit!");
        return 2 * dam + 5;
    }
    if (k < 1000) {
        msg_print("It was a great hit!");
        return 2 * dam + 10;
    }
    msg_print("It was a superb hit!");
    return 3 * dam + 15;
}

// Returns the largest multiplier that applies, or 1. Bits are added to slays_seen and verb is
// written only on a match, so the caller must initialise both.
int get_brand_mult(const object_type *o, const monster_type *mon, const char **verb, u32b *slays_seen,
                   bool ranged)
{
    const monster_race *race = &r_info[mon->race_idx];
    monster_lore *lore = &l_list[mon->race_idx];
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);

    int mult = 1;
    for (const slay_type *s = slay_table; s->slay_flag; s++) {
        if (!(f2 & s->slay_flag)) continue;
        const bool brand = s->resist_flag != 0;
        // A brand works unless the race resists it; a slay works only on races with its flag.
        const bool applies = brand ? !(race->flags2 & s->resist_flag) : (race->flags2 & s->monster_flag) != 0;
        if (applies) {
            if (mon->visible) lore->known_flags[2] |= s->monster_flag;
            if (s->mult > mult) mult = s->mult;
            *slays_seen |= s->slay_flag;
            *verb = ranged ? s->range_verb : s->melee_verb;
        }
        // A visible monster's resistance is learned even though the brand did nothing.
        if ((race->flags2 & s->resist_flag) && mon->visible) lore->known_flags[2] |= s->resist_flag;
    }
    return mult;
}
