// The level's object list and the walk along its piles.
#include "objects/object.h"

#include "world/grid.h"

object_type *o_list = nullptr;
s16b o_max = 1;

object_type *get_first_object(int y, int x)
{
    s16b o_idx = cave_o_idx[y][x];
    return o_idx ? &o_list[o_idx] : nullptr;
}

object_type *get_next_object(const object_type *o)
{
    return o->next_object ? &o_list[o->next_object] : nullptr;
}
