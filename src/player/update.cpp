// The notice and update passes.
#include "player/update.h"

#include "game/game_state.h"
#include "objects/inscription.h"
#include "objects/pack.h"
#include "objects/squelch.h"
#include "player/bonuses.h"
#include "player/player.h"
#include "player/recalc.h"
#include "player/redraw.h"
#include "ui/game_event.h"
#include "world/flow.h"
#include "world/mon_update.h"
#include "world/view.h"

// Clears the bit of a word and says whether it was set.
static bool take_bit(u32b *word, u32b bit)
{
    if (!(*word & bit)) return false;
    *word &= ~bit;
    return true;
}

void notice_stuff()
{
    // The word is read afresh for each bit, so a bit that one step raises for a later step is
    // served in the same call.
    u32b *notice = &p_ptr->notice;
    if (!*notice) return;
    if (take_bit(notice, PN_AUTOINSCRIBE)) {
        autoinscribe_pack();
        autoinscribe_ground();
    }
    // take_bit stands first in the test, so the squelch bit is cleared even when the option is off
    // and nothing is dropped.
    if (take_bit(notice, PN_SQUELCH) && op_ptr->opt[OPT_hide_squelchable]) squelch_drop();
    if (take_bit(notice, PN_COMBINE)) combine_pack();
    if (take_bit(notice, PN_REORDER)) reorder_pack();
}

void update_stuff()
{
    u32b *update = &p_ptr->update;
    if (!*update) return;
    if (take_bit(update, PU_BONUS)) update_bonuses();
    if (take_bit(update, PU_TORCH)) calc_torch();
    if (take_bit(update, PU_HP)) calc_hitpoints();
    if (take_bit(update, PU_MANA)) calc_mana();
    if (take_bit(update, PU_SPELLS)) calc_spells();

    // The map work waits until there is a map to show.
    if (!character_generated || character_icky) return;
    // When the return above is taken, the bits from here on stay set and their work waits for a
    // later call. Each forget step precedes its update step, so with both bits set the old state
    // goes before the new one is built.
    if (take_bit(update, PU_FORGET_VIEW)) forget_view();
    if (take_bit(update, PU_UPDATE_VIEW)) update_view();
    if (take_bit(update, PU_FORGET_FLOW)) forget_flow();
    if (take_bit(update, PU_UPDATE_FLOW)) update_flow();
    // A full update covers the plain one.
    if (take_bit(update, PU_DISTANCE)) {
        *update &= ~PU_MONSTERS;
        // The plain bit was dropped before this pass, so a request raised during it still reaches
        // the next test.
        update_monsters(true);
    }
    if (take_bit(update, PU_MONSTERS)) update_monsters(false);
    if (take_bit(update, PU_PANEL)) event_signal(GE_PLAYER_MOVED);
}

void handle_stuff()
{
    if (p_ptr->update) update_stuff();
    // Read only after update_stuff returns, so redraw bits raised there are served too.
    if (p_ptr->redraw) redraw_stuff();
}
