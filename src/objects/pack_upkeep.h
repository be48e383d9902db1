// The pack housekeeping the player's notice bits ask for.
#pragma once

// Inscribes the pack's and the floor's objects of kinds that have an auto-inscription.
void autoinscribe_pack();
void autoinscribe_ground();
// Drops the squelched objects of the pack.
void squelch_drop();
// Merges the pack's stacks that can stack.
void combine_pack();
// Sorts the pack into its display order.
void reorder_pack();
