// The player's attacks.
#include "player/attack.h"

#include "objects/object.h"
#include "objects/tval.h"

int breakage_chance(const object_type *o)
{
    if (o->name1) return 0;
    switch (o->tval) {
    case TV_SKELETON:
    case TV_LIGHT:
    case TV_SCROLL: return 50;
    case TV_BOTTLE:
    case TV_JUNK:
    case TV_POTION:
    case TV_FLASK:
    case TV_FOOD: return 100;
    case TV_SPIKE:
    case TV_SHOT:
    case TV_BOLT:
    case TV_WAND: return 25;
    case TV_ARROW: return 35;
    default: return 10;
    }
}

void py_attack(int y, int x)
{
    (void)y;
    (void)x;
}
