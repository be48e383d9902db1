// The redraw pass: pending redraw bits of the player record become game events.
#pragma once

// When redraw bits are pending, a character exists and no full-screen view is up: signals
// the event of each pending bit in a fixed order, then the whole map when PR_MAP is
// pending, clears the bits and signals GE_END_OF_REDRAW. Otherwise the bits stay pending.
void redraw_stuff();
