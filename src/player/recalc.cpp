// Learnable spells, mana, hit points and light radius.
#include "player/recalc.h"

#include <algorithm>

#include "game/game_state.h"
#include "objects/light.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "objects/tval.h"
#include "player/class_spells.h"
#include "player/player.h"
#include "player/stat_tables.h"
#include "ui/message_line.h"

namespace {

// The casting statistic's table row.
int spell_stat_index()
{
    // The row comes from the derived state, so p_ptr->state must be up to date before calc_spells
    // or calc_mana runs.
    return p_ptr->state.stat_ind[cp_ptr->spell_stat];
}

// Character levels above the first casting level, the first included; 0 or less below it.
int casting_levels()
{
    return p_ptr->level - cp_ptr->spell_first_level + 1;
}

const char *spell_noun()
{
    return cp_ptr->book_tval == TV_BOOK ? "spell" : "prayer";
}

int spell_level(int spell)
{
    return mp_ptr->spells[spell].level;
}

// An entry of spell_order naming a spell; anything from 64 on (99 marks the end, a damaged
// savefile may hold others) is empty.
bool order_entry_valid(int entry)
{
    return entry < PY_MAX_SPELLS;
}

// Moves a spell from learned to forgotten and hands its place back through new_spells, which is
// what brings the passes of calc_spells toward zero. Its entry in spell_order stays, so the spell
// can be remembered later in its old place.
void forget_spell(int spell)
{
    p_ptr->spell_flags[spell] &= ~PY_SPELL_LEARNED;
    p_ptr->spell_flags[spell] |= PY_SPELL_FORGOTTEN;
    msg_format("You have forgotten the %s of %s.", spell_noun(), get_spell_name(cp_ptr->book_tval, spell));
    p_ptr->new_spells++;
}

} // namespace

// Takes the allowance less the learned spells as new_spells, which may be negative, and lets the
// passes below settle it: two forget, one remembers. What is left is then cut to the spells the
// level really offers.
void calc_spells()
{
    if (!cp_ptr->book_tval || !character_generated || character_xtra) return;
    int old_spells = p_ptr->new_spells;

    int levels = std::max(casting_levels(), 0);
    // The table holds hundredths of a spell per casting level, and the 50 rounds to the nearest
    // whole: an entry of 150 at 5 levels gives (750 + 50) / 100 = 8.
    int allowed = (adj_mag_study[spell_stat_index()] * levels + 50) / 100;
    int known = 0;
    for (int s = 0; s < PY_MAX_SPELLS; s++)
        if (p_ptr->spell_flags[s] & PY_SPELL_LEARNED) known++;
    p_ptr->new_spells = static_cast<s16b>(allowed - known);

    // Spells above the character's level, latest learned first.
    for (int i = PY_MAX_SPELLS - 1; i >= 0; i--) {
        int s = p_ptr->spell_order[i];
        if (!order_entry_valid(s)) continue;
        // Each spell forgotten here also shrinks the excess. With 5 allowed and 7 known,
        // new_spells starts at -2; one spell above the level brings it to -1, and the next pass
        // forgets just one more.
        if (spell_level(s) > p_ptr->level && (p_ptr->spell_flags[s] & PY_SPELL_LEARNED)) forget_spell(s);
    }

    // Spells beyond the allowance, latest learned first: one pass, so a learned spell that
    // spell_order lacks cannot keep it going.
    for (int i = PY_MAX_SPELLS - 1; i >= 0 && p_ptr->new_spells < 0; i--) {
        int s = p_ptr->spell_order[i];
        if (!order_entry_valid(s)) continue;
        if (p_ptr->spell_flags[s] & PY_SPELL_LEARNED) forget_spell(s);
    }

    // Forgotten spells come back, first learned first, while the allowance lasts.
    for (int i = 0; i < PY_MAX_SPELLS && p_ptr->new_spells > 0; i++) {
        int s = p_ptr->spell_order[i];
        // Read from the front, the first empty entry ends the list. The backward passes meet the
        // unused tail first and so have to skip it instead.
        if (!order_entry_valid(s)) break;
        // Without the level test a spell still too high would be remembered here and forgotten
        // again by the next call.
        if (spell_level(s) > p_ptr->level || !(p_ptr->spell_flags[s] & PY_SPELL_FORGOTTEN)) continue;
        p_ptr->spell_flags[s] &= ~PY_SPELL_FORGOTTEN;
        p_ptr->spell_flags[s] |= PY_SPELL_LEARNED;
        msg_format("You have remembered the %s of %s.", spell_noun(), get_spell_name(cp_ptr->book_tval, s));
        p_ptr->new_spells--;
    }

    int learnable = 0;
    for (int s = 0; s < PY_MAX_SPELLS; s++)
        if (spell_level(s) <= p_ptr->level && !(p_ptr->spell_flags[s] & PY_SPELL_LEARNED)) learnable++;
    // An allowance of 4 with only 2 unlearned spells within the level leaves 2, so the message
    // never promises spells that cannot be had.
    p_ptr->new_spells = static_cast<s16b>(std::min<int>(p_ptr->new_spells, learnable));

    if (p_ptr->new_spells == old_spells) return;
    if (p_ptr->new_spells > 0)
        msg_format("You can learn %d more %s%s.", p_ptr->new_spells, spell_noun(),
                   p_ptr->new_spells == 1 ? "" : "s");
    p_ptr->redraw |= PR_STUDY | PR_OBJECT;
}

// Gloves that leave the hands free for casting: free action, or dexterity by either
// modifier.
static bool gloves_suit_casting(const object_type *gloves)
{
    u32b f1, f2, f3, f4;
    object_flags(gloves, &f1, &f2, &f3, &f4);
    if (f4 & TR4_FREE_ACT) return true;
    // The sign matters: gloves that lower dexterity still hinder casting.
    if ((f1 & TR1_DEX1) && gloves->pval > 0) return true;
    return (f1 & TR1_DEX2) && gloves->p2val > 0;
}

void calc_mana()
{
    if (!cp_ptr->book_tval) return;
    bool old_glove = p_ptr->cumber_glove;
    bool old_armor = p_ptr->cumber_armor;

    int levels = casting_levels();
    // An entry of 150 at 10 casting levels gives 1 + 1500 / 100 = 16. Below the first casting
    // level the maximum is 0, without the extra point.
    int msp = levels > 0 ? 1 + adj_mag_mana[spell_stat_index()] * levels / 100 : 0;

    if (cp_ptr->flags & CF_CUMBER_GLOVE) {
        const object_type *gloves = &inventory[INVEN_HANDS];
        p_ptr->cumber_glove = gloves->k_idx && !gloves_suit_casting(gloves);
        // Multiplying first keeps the rounding loss small: 15 becomes 45 / 4 = 11. The cut comes
        // before the armour's, so 16 with an excess of 4 ends at 12 - 4 = 8, not at 9.
        if (p_ptr->cumber_glove) msp = 3 * msp / 4;
    }

    constexpr int armour_slots[] = {INVEN_BODY, INVEN_HEAD, INVEN_ARM, INVEN_OUTER, INVEN_HANDS, INVEN_FEET};
    int weight = 0;
    for (int slot : armour_slots)
        weight += inventory[slot].weight;
    // Ten units of weight over the limit cost one point of mana. Up to 9 units over divide to 0
    // and do not count as encumbering.
    int excess = (weight - cp_ptr->spell_weight_limit) / 10;
    p_ptr->cumber_armor = excess > 0;
    if (p_ptr->cumber_armor) msp -= excess;

    msp = std::max(msp, 0);
    if (msp != p_ptr->max_sp) {
        p_ptr->max_sp = static_cast<s16b>(msp);
        // A lower maximum pulls the current mana down with it and drops the fraction, which would
        // otherwise lie above the maximum. A higher one leaves the current mana alone.
        if (p_ptr->sp >= msp) {
            p_ptr->sp = static_cast<s16b>(msp);
            p_ptr->sp_frac = 0;
        }
        p_ptr->redraw |= PR_MANA;
    }

    // While a level is set up, only the messages are held back; the flags and the maximum are
    // already stored.
    if (character_xtra) return;
    if (p_ptr->cumber_glove != old_glove)
        msg_print(p_ptr->cumber_glove ? "Your covered hands feel unsuitable for spellcasting."
                                      : "Your hands feel more suitable for spellcasting.");
    if (p_ptr->cumber_armor != old_armor)
        msg_print(p_ptr->cumber_armor ? "The weight of your armor encumbers your movement."
                                      : "You feel able to move more freely.");
}

void calc_hitpoints()
{
    // The clamp keeps the index into hp_table between 0 and PY_MAX_LEVEL - 1.
    int level = std::clamp<int>(p_ptr->level, 1, PY_MAX_LEVEL);
    // The constitution entry counts hundredths of a point per level: 125 at level 20 adds 25.
    int mhp = p_ptr->hp_table[level - 1] + adj_con_mhp[p_ptr->state.stat_ind[A_CON]] * level / 100;
    mhp = std::max(mhp, level + 1);
    if (mhp == p_ptr->max_hp) return;
    p_ptr->max_hp = static_cast<s16b>(mhp);
    if (p_ptr->hp >= mhp) {
        p_ptr->hp = static_cast<s16b>(mhp);
        p_ptr->hp_frac = 0;
    }
    p_ptr->redraw |= PR_HP;
}

// The light one worn item gives; glow from other items and a light's own modifiers are
// counted apart.
static int item_light(const object_type *o, bool burning, int *glow, int *bonus)
{
    u32b f1, f2, f3, f4;
    object_flags(o, &f1, &f2, &f3, &f4);
    // This test comes first, so such an item adds neither glow nor modifiers.
    if (f4 & TR4_LIGHT_CURSE) return 0;
    if (o->tval != TV_LIGHT) {
        if (f4 & TR4_SOMELITE) ++*glow;
        return 0;
    }
    int base = (f4 & TR4_SOMELITE) ? 1 : 0;
    // Modifiers are added before the burning and fuel tests, so a light that is out still
    // contributes them.
    if (f1 & TR1_LITE1) *bonus += o->pval;
    if (f1 & TR1_LITE2) *bonus += o->p2val;
    // A light with name1 set gives its full 3 whatever burning and the fuel say, by day too.
    if (o->name1) return base + 3;
    if (!burning || (light_burns_fuel(o->sval) && !o->timeout)) return 0;
    // A torch burning low gives less light.
    if (o->sval == 0 && o->timeout <= 1249) return base + 1;
    return base + 2;
}

void calc_torch()
{
    // On the surface the first half of every 100000 turns is day: turn 149999 is still light, turn
    // 150000 is dark. By day other lights count as not burning, while glow and modifiers still
    // apply.
    bool daylight = p_ptr->depth == 0 && turn % 100000 < 50000;
    int radius = 0, glow = 0, bonus = 0;
    for (int slot = INVEN_WIELD; slot < INVEN_TOTAL; slot++) {
        const object_type *o = &inventory[slot];
        // Only the brightest light counts, while glow and modifiers add up over all slots: a light
        // of 2, one glowing item and a modifier of 1 make 4.
        if (o->k_idx) radius = std::max(radius, item_light(o, !daylight, &glow, &bonus));
    }
    radius = std::clamp(radius + glow + bonus, 0, 5);
    if (radius == p_ptr->cur_light) return;
    p_ptr->cur_light = static_cast<s16b>(radius);
    // What is in view and which monsters are seen depend on the radius, so both are queued for the
    // update pass, and only when it changed.
    p_ptr->update |= PU_UPDATE_VIEW | PU_MONSTERS;
}
