// What the player knows of objects and object kinds.
#include "objects/knowledge.h"

#include "objects/obj_flags.h"
#include "objects/object.h"
#include "objects/object_info.h"

bool object_is_known(const object_type *o)
{
    if (o->ident & IDENT_KNOWN) return true;
    const object_kind *k = &k_info[o->k_idx];
    return (k->flags4 & TR4_EASY_KNOW) && k->aware;
}
