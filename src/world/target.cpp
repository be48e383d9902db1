// Target state.
#include "world/target.h"

#include "core/check.h"
#include "player/player.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/project_path.h"

// Keeps one target in four globals: with target_set true, a positive target_who means a monster
// and 0 a fixed grid. target_okay tests a monster again and refreshes its grid, whereas target_get
// only hands out the stored grid, so call target_okay first.
bool target_set;
s16b target_who;
s16b target_y;
s16b target_x;

static void target_clear()
{
    target_set = false;
    target_who = 0;
    target_y = 0;
    target_x = 0;
}

bool target_able(int m_idx)
{
    if (m_idx <= 0) return false;
    const monster_type *mon = &mon_list[m_idx];
    if (!mon->race_idx || !mon->visible) return false;
    // With flags 0 the path passes over other monsters and ends at the first wall, the target or
    // the range.
    if (!projectable(p_ptr->pos_y, p_ptr->pos_x, mon->grid_y, mon->grid_x, 0)) return false;
    return p_ptr->timed[TMD_HALLUC] == 0;
}

bool target_okay()
{
    if (!target_set) return false;
    if (!target_who) return true;
    if (!target_able(target_who)) return false;
    // Kept while the monster is out of reach: it may become targetable again.
    target_y = mon_list[target_who].grid_y;
    target_x = mon_list[target_who].grid_x;
    return true;
}

void target_set_monster(int m_idx)
{
    if (m_idx > 0 && target_able(m_idx)) {
        target_set = true;
        target_who = static_cast<s16b>(m_idx);
        target_y = mon_list[m_idx].grid_y;
        target_x = mon_list[m_idx].grid_x;
    } else {
        target_clear();
    }
}

void target_set_location(int y, int x)
{
    if (in_bounds_fully(y, x)) {
        target_set = true;
        target_who = 0;
        target_y = static_cast<s16b>(y);
        target_x = static_cast<s16b>(x);
    } else {
        target_clear();
    }
}

void target_get(s16b *col, s16b *row)
{
    CRV_CHECK(col);
    CRV_CHECK(row);
    *col = target_x;
    *row = target_y;
}

s16b target_get_monster()
{
    // The index stays set even while target_okay refuses the monster.
    return target_who;
}
