// The target state.
#include "world/target.h"

#include "player/player.h"
#include "player/timed.h"
#include "world/monster.h"
#include "world/project_path.h"

bool target_set;
s16b target_who;
s16b target_y;
s16b target_x;

bool target_able(int m_idx)
{
    if (m_idx <= 0) return false;
    const monster_type *mon = &mon_list[m_idx];
    if (!mon->race_idx || !mon->visible) return false;
    if (!projectable(p_ptr->pos_y, p_ptr->pos_x, mon->grid_y, mon->grid_x, 0)) return false;
    return p_ptr->timed[TMD_HALLUC] == 0;
}

void target_set_monster(int m_idx)
{
    if (m_idx > 0 && target_able(m_idx)) {
        const monster_type *mon = &mon_list[m_idx];
        target_set = true;
        target_who = static_cast<s16b>(m_idx);
        target_y = mon->grid_y;
        target_x = mon->grid_x;
    } else {
        target_set = false;
        target_who = 0;
        target_y = 0;
        target_x = 0;
    }
}

s16b target_get_monster()
{
    return target_who;
}
