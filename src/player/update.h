// The pending work of the player record's notice and update words, done in a fixed order.
// Callers OR bits into p_ptr->notice and p_ptr->update; each step clears its bit before
// its work, so work that raises the bit again waits for the next call.
#pragma once

// The pack housekeeping: auto-inscriptions, squelched drops, stacking, order. PN_PICKUP is
// left for the player's turn.
void notice_stuff();

// The recalculations: derived state, light, hit points, mana, spells; then, once a
// character exists and no full-screen view covers the map, the view, the noise flow, the
// monsters and the panel.
void update_stuff();

// update_stuff, then redraw_stuff, each when it has bits pending. Not notice_stuff: the
// game loop and the store run that first themselves.
void handle_stuff();
