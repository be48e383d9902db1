// The player's pack and equipment, and the item tester of prompts and lists.
#include "objects/pack.h"

#include "objects/object.h"
#include "objects/tval.h"

object_type *inventory;

bool item_tester_full = false;
int item_tester_tval = 0;
bool (*item_tester_hook)(const object_type *o) = nullptr;

bool item_tester_okay(const object_type *o)
{
    if (item_tester_full) return true;
    if (!o->k_idx || o->tval == TV_GOLD) return false;
    if (item_tester_tval && o->tval != item_tester_tval) return false;
    return item_tester_hook ? item_tester_hook(o) : true;
}
