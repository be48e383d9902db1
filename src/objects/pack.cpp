// The player's pack and equipment.
#include "objects/pack.h"

object_type *inventory;
