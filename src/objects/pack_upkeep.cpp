// The pack housekeeping. Auto-inscriptions, squelching and the pack's stacking and order
// are not built yet: until they are, no object is inscribed, squelched, merged or moved.
#include "objects/pack_upkeep.h"

void autoinscribe_pack() {}
void autoinscribe_ground() {}
void squelch_drop() {}
void combine_pack() {}
void reorder_pack() {}
