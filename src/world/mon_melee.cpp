// Monster melee.
#include "world/mon_melee.h"

bool make_attack_normal(int m_idx)
{
    (void)m_idx;
    return false;
}
