// Monster visibility. Monsters cannot be perceived before their visibility rules are
// built, so there is nothing to update yet.
#include "world/mon_update.h"

void update_monsters(bool) {}
