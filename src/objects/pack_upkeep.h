// The pack housekeeping the player's notice bits ask for.
#pragma once

// Drops the squelched objects of the pack.
void squelch_drop();
// Merges the pack's stacks that can stack.
void combine_pack();
// Sorts the pack into its display order.
void reorder_pack();
