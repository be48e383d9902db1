// The full redraw.
#include "ui/cmd_redraw.h"

#include "core/front_end.h"
#include "core/term.h"
#include "game/game_state.h"
#include "player/player.h"
#include "player/update.h"
#include "ui/inkey.h"
#include "world/map_draw.h"
#include "world/panel.h"

// Every part of the display but the trap-detection edge and the buttons, which keep
// their own state.
static constexpr u32b PR_EVERYTHING = PR_MISC | PR_TITLE | PR_LEV | PR_EXP | PR_STATS | PR_ARMOR | PR_HP |
                                      PR_MANA | PR_GOLD | PR_HEALTH | PR_SPEED | PR_STUDY | PR_DEPTH |
                                      PR_STATUS | PR_STATE | PR_MAP | PR_INVEN | PR_EQUIP | PR_MESSAGE |
                                      PR_MONSTER | PR_OBJECT | PR_MONLIST | PR_ITEMLIST;

// Raises the update and redraw flags first, then clears the terminal, and only then calls
// handle_stuff, so what that draws is not wiped again. The map view and the cursor are touched
// only when character_dungeon is set.
void do_cmd_redraw()
{
    Term_flush();
    flush();
    if (character_dungeon) verify_panel();
    Term_xtra(TERM_XTRA_REACT, 0);

    p_ptr->notice |= PN_COMBINE | PN_REORDER;
    p_ptr->update |=
        PU_TORCH | PU_BONUS | PU_HP | PU_MANA | PU_SPELLS | PU_FORGET_VIEW | PU_UPDATE_VIEW | PU_MONSTERS;
    p_ptr->redraw |= PR_EVERYTHING;

    Term_clear();
    handle_stuff();
    if (character_dungeon) move_cursor_relative(p_ptr->pos_y, p_ptr->pos_x);

    // Term_redraw and Term_fresh work on the active terminal, so each existing one is activated in
    // turn. The former one is put back last, or later output would go to the wrong terminal.
    term *old = Term;
    for (term *t : carnvel_term) {
        if (!t) continue;
        Term_activate(t);
        Term_redraw();
        Term_fresh();
    }
    Term_activate(old);
}
