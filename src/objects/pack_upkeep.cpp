// The pack housekeeping. Dropping squelched objects comes with the squelch menus: until
// then none is dropped.
#include "objects/pack_upkeep.h"

void squelch_drop() {}
