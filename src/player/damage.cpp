// Damage to the player: hit points lost, death, and the elements.
#include "player/damage.h"

#include "core/strings.h"
#include "game/disturb.h"
#include "player/player.h"
#include "player/timed.h"
#include "ui/message_line.h"

// The message type of the death message.
static constexpr u16b MSG_DEATH = 7;

void take_hit(int dam, const char *kb_str)
{
    if (p_ptr->is_dead) return;
    disturb(1, 0);
    if (p_ptr->timed[TMD_INVULN] && dam < 9000) return;

    p_ptr->hp = static_cast<s16b>(p_ptr->hp - dam);
    p_ptr->redraw |= PR_HP;
    if (p_ptr->hp < 0) {
        message(MSG_DEATH, 0, "You die.");
        message_flush();
        my_strcpy(p_ptr->died_from, kb_str, sizeof(p_ptr->died_from));
        p_ptr->is_dead = true;
        p_ptr->leaving = true;
    }
}

// Elemental damage once resistance has had its say: a running timed resistance cuts it to
// a third.
static void element_dam(int dam, const char *kb_str, int timed_resist)
{
    if (dam <= 0) return;
    if (p_ptr->timed[timed_resist]) dam = (dam + 2) / 3;
    take_hit(dam, kb_str);
}

void fire_dam(int dam, const char *kb_str)
{
    element_dam(dam, kb_str, TMD_RESIST_FIRE);
}

void acid_dam(int dam, const char *kb_str)
{
    element_dam(dam, kb_str, TMD_RESIST_ACID);
}
