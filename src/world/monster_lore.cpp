// The lore records of the monster races.
#include "world/monster_lore.h"

#include <cstring>

#include "core/memory.h"
#include "data/limits.h"

monster_lore *l_list = nullptr;

void lore_list_init()
{
    lore_list_free();
    std::size_t size = sizeof(monster_lore) * z_info->r_max;
    l_list = static_cast<monster_lore *>(mem_alloc(size));
    std::memset(l_list, 0, size);
}

void lore_list_free()
{
    l_list = static_cast<monster_lore *>(mem_free(l_list));
}
