// Damage to the player: hit points lost, death and the warning, and the elements.
#include "player/damage.h"

#include "core/strings.h"
#include "game/disturb.h"
#include "player/item_damage.h"
#include "player/player.h"
#include "player/timed.h"
#include "ui/inkey.h"
#include "ui/message_line.h"

// Message types of death and of the low hit point warning.
static constexpr u16b MSG_DEATH = 7;
static constexpr u16b MSG_HITPOINT_WARN = 29;

void take_hit(int dam, const char *kb_str)
{
    int old_hp = p_ptr->hp;
    int warning = p_ptr->max_hp * op_ptr->hitpoint_warn / 10;
    if (p_ptr->is_dead) return;
    disturb(1, 0);
    if (p_ptr->timed[TMD_INVULN] && dam < 9000) return;

    // Subtracted at full width and kept within the record's 16 bits: a blow past 32767
    // must kill, not wrap round to health.
    int hp = p_ptr->hp - dam;
    if (hp < -32768) hp = -32768;
    if (hp > 32767) hp = 32767;
    p_ptr->hp = static_cast<s16b>(hp);
    p_ptr->redraw |= PR_HP;
    if (p_ptr->hp < 0) {
        message(MSG_DEATH, 0, "You die.");
        message_flush();
        my_strcpy(p_ptr->died_from, kb_str, sizeof(p_ptr->died_from));
        p_ptr->total_winner = 0;
        p_ptr->is_dead = true;
        p_ptr->leaving = true;
        return;
    }
    if (p_ptr->hp < warning) {
        if (old_hp > warning) bell("Low hitpoint warning!");
        message(MSG_HITPOINT_WARN, 0, "*** LOW HITPOINT WARNING! ***");
        message_flush();
    }
}

// Elemental damage after immunity, resistance, vulnerability and the timed resistance;
// then the element's harm to the pack, whose chance follows the blow as it came.
static void element_dam(int dam, const char *kb_str, bool immune, bool resist, bool vulnerable,
                        int timed_resist, bool (*destroy)(const object_type *o), bool acid)
{
    int inv = (dam < 30) ? 1 : (dam < 60) ? 2 : 3;
    if (dam <= 0) return;
    int level = immune ? 3 : resist ? 1 : 0;
    if (vulnerable) level--;
    if (p_ptr->timed[timed_resist]) level++;
    if (level >= 3) return;
    if (level == 2) {
        dam = (dam + 8) / 9;
    } else if (level == 1) {
        dam = (dam + 2) / 3;
    } else if (level == -1) {
        dam = dam * 4 / 3;
    }
    // Armour struck by acid takes half the blow.
    if (acid && minus_ac()) dam = (dam + 1) / 2;
    take_hit(dam, kb_str);
    inven_damage(destroy, inv);
}

void acid_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_acid, s.res_acid, s.vuln_acid, TMD_RESIST_ACID, set_acid_destroy, true);
}

void elec_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_elec, s.res_elec, s.vuln_elec, TMD_RESIST_ELEC, set_elec_destroy, false);
}

void fire_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_fire, s.res_fire, s.vuln_fire, TMD_RESIST_FIRE, set_fire_destroy, false);
}

void cold_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_cold, s.res_cold, s.vuln_cold, TMD_RESIST_COLD, set_cold_destroy, false);
}
