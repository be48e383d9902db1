// The pack housekeeping. Squelching and the pack's stacking and order are not built yet:
// until they are, no object is squelched, merged or moved.
#include "objects/pack_upkeep.h"

void squelch_drop() {}
void combine_pack() {}
void reorder_pack() {}
