// Healing, uncursing, restoring, identifying the pack and the Word of Recall.
#include "player/healing.h"

#include "core/rand.h"
#include "data/option_numbers.h"
#include "objects/knowledge.h"
#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/pack.h"
#include "player/experience.h"
#include "player/identify.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/message_line.h"
#include "ui/prompt.h"

// The messages of healing, by the amount healed: below each bound its text.
struct heal_message {
    // An exclusive bound: 15 is not below 15, so it gets the "much better" text.
    int below;
    const char *text;
};
// Rows must stay in ascending order, because the first bound above the number wins; 35 and more
// fall through to the default text.
static constexpr heal_message heal_messages[] = {
    {5, "You feel a little better."},
    {15, "You feel better."},
    {35, "You feel much better."},
};

bool hp_player(int num)
{
    if (p_ptr->hp >= p_ptr->max_hp) return false;
    // Comparing with the missing points first means the sum in the other branch stays below max_hp
    // and fits its s16b. At full health the fraction is cleared, so nothing is left over above the
    // maximum.
    if (num >= p_ptr->max_hp - p_ptr->hp) {
        p_ptr->hp = p_ptr->max_hp;
        p_ptr->hp_frac = 0;
    } else {
        p_ptr->hp = static_cast<s16b>(p_ptr->hp + num);
    }
    p_ptr->redraw |= PR_HP;

    const char *text = "You feel very good.";
    for (const heal_message &m : heal_messages) {
        if (num < m.below) {
            text = m.text;
            break;
        }
    }
    msg_print(text);
    return true;
}

bool heal_player(int perc, int min)
{
    if (perc <= 0 && min <= 0) return false;
    if (p_ptr->hp >= p_ptr->max_hp) return false;
    // With 150 points missing, 20 percent gives 30. With 10 missing it gives 2, which a min of 25
    // raises to 25, and hp_player then stops at the maximum.
    int amount = (p_ptr->max_hp - p_ptr->hp) * perc / 100;
    if (amount < min) amount = min;
    return hp_player(amount);
}

void uncurse_object(object_type *o)
{
    // Clears the whole curse mask whatever the kind of curse, so sparing permanent ones is up to
    // the caller, as remove_curse_aux does.
    o->flags4 &= ~TR4_CURSE_MASK;
    o->pseudo = INSCRIP_NONE;
    o->ident |= IDENT_SENSED;
}

int remove_curse_aux(bool heavy)
{
    int count = 0;
    for (int i = INVEN_WIELD; i < INVEN_TOTAL; i++) {
        object_type *o = &inventory[i];
        if (!o->k_idx || !(o->flags4 & TR4_CURSE_MASK)) continue;
        // Tested apart from heavy, so that even remove_all_curse leaves these objects alone.
        if (o->flags4 & TR4_PERMA_CURSE) continue;
        if ((o->flags4 & TR4_HEAVY_CURSE) && !heavy) continue;
        uncurse_object(o);
        p_ptr->update |= PU_BONUS;
        p_ptr->redraw |= PR_EQUIP;
        count++;
    }
    return count;
}

bool remove_curse()
{
    return remove_curse_aux(false) > 0;
}

bool remove_all_curse()
{
    return remove_curse_aux(true) > 0;
}

bool restore_level()
{
    if (p_ptr->exp >= p_ptr->max_exp) return false;
    msg_print("You feel your life energies returning.");
    // Raising exp is enough: the upward loop of check_experience then wins back the lost levels
    // one by one.
    p_ptr->exp = p_ptr->max_exp;
    check_experience();
    return true;
}

void identify_pack()
{
    // Identifying asks for the pack to be combined and sorted, which happens only once
    // this pass is over, so each slot is looked at once.
    for (int i = 0; i < INVEN_TOTAL; i++) {
        object_type *o = &inventory[i];
        if (o->k_idx && !object_is_known(o)) do_ident_item(i, o);
    }
}

void set_recall()
{
    if (op_ptr->opt[OPT_adult_ironman] && !p_ptr->total_winner) {
        msg_print("Nothing happens.");
        return;
    }
    if (!p_ptr->word_recall) {
        // The question comes last in the chain, so the player is asked only inside the dungeon and
        // away from the deepest level.
        if (p_ptr->depth > 0 && p_ptr->depth != p_ptr->max_depth && get_check("Reset recall depth? "))
            p_ptr->max_depth = p_ptr->depth;
        // Gives 15 to 34. Any value but 0 marks a recall as pending, which is why a second call
        // cancels it.
        p_ptr->word_recall = static_cast<s16b>(15 + Rand_div(20));
        msg_print("The air about you becomes charged...");
    } else {
        p_ptr->word_recall = 0;
        msg_print("A tension leaves the air around you...");
    }
    p_ptr->redraw |= PR_STATUS;
    handle_stuff();
}
