// Damage to the player: hit points lost, death and the warning, and the elements.
#include "player/damage.h"

#include "core/strings.h"
#include "game/disturb.h"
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

    p_ptr->hp = static_cast<s16b>(p_ptr->hp - dam);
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

// Elemental damage after immunity, resistance, vulnerability and the timed resistance.
// The harm to the pack comes with the pack's element tests.
static void element_dam(int dam, const char *kb_str, bool immune, bool resist, bool vulnerable,
                        int timed_resist)
{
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
    take_hit(dam, kb_str);
}

void fire_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_fire, s.res_fire, s.vuln_fire, TMD_RESIST_FIRE);
}

void acid_dam(int dam, const char *kb_str)
{
    const player_state &s = p_ptr->state;
    element_dam(dam, kb_str, s.im_acid, s.res_acid, s.vuln_acid, TMD_RESIST_ACID);
}
