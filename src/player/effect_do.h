// Carrying out the item effects on the player's behalf: every potion, scroll, food,
// staff, wand, rod and activation ends here.
#pragma once

// Runs effect number effect; true when the item was used (a charge spent, the item
// consumed). ident becomes true when the player noticed what happened; only EF_PROBING
// ever sets it false, so the caller starts it false. aware tells that the item's kind is
// known (the detections say so when they find nothing); dir is the aiming direction of
// the aimed effects (5 for the target) and beam the percent chance a bolt is a beam.
bool effect_do(int effect, bool *ident, bool aware, int dir, int beam);

// One of the wild outcomes of a wand of wonder by the die rolled, higher being stronger;
// true when the player noticed it.
bool effect_wonder(int dir, int die, int beam);
