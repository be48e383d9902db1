// Monster spells.
#include "world/mon_spell.h"

bool make_attack_spell(int m_idx)
{
    (void)m_idx;
    // False tells the caller that no turn went on a spell.
    return false;
}
