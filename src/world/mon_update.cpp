// Monster perception and the lore it teaches.
//
// A monster is perceived when it is marked by a detection, or within MAX_SIGHT grids and
// either sensed by telepathy or seen: in view, the player not blind, and warm within the
// infravision range or on a seen grid (then visible unless invisible without
// see-invisible). Telepathy misses empty minds and all but one in ten weird minds. What
// the player noticed about invisibility or cold blood is learnt only when the monster is
// perceived.
#include "world/mon_update.h"

#include <algorithm>

#include "game/disturb.h"
#include "player/player.h"
#include "player/timed.h"
#include "world/grid.h"
#include "world/monster.h"
#include "world/monster_flags.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"
#include "world/sight.h"
#include "world/terrain.h"

// The lore counts times_seen up to this.
static constexpr s16b TIMES_SEEN_MAX = 32767;

// What telepathy reveals of the race: whether it is sensed, and the lore it teaches.
static bool sense_mind(int m_idx, const monster_race *race, monster_lore *lore)
{
    u32b mind = race->flags1 & (RF1_SMART | RF1_STUPID);
    if (race->flags1 & RF1_EMPTY_MIND) {
        lore->known_flags[1] |= RF1_EMPTY_MIND;
        return false;
    }
    if (race->flags1 & RF1_WEIRD_MIND) {
        if (m_idx % 10 != 5) return false;
        lore->known_flags[1] |= RF1_WEIRD_MIND | mind;
        return true;
    }
    lore->known_flags[1] |= mind;
    return true;
}

// A change of perception or of direct view disturbs the player when the option asks.
static void disturb_if(int option)
{
    if (op_ptr->opt[option]) disturb(1, 0);
}

// Redraws and counts that follow the monster coming into or out of perception.
static void show_change(int m_idx, monster_type *mon, monster_lore *lore, bool now_visible)
{
    mon->visible = now_visible;
    lite_spot(mon->grid_y, mon->grid_x);
    if (p_ptr->health_who == m_idx) p_ptr->redraw |= PR_HEALTH;
    if (now_visible && lore->times_seen < TIMES_SEEN_MAX) lore->times_seen++;
    disturb_if(OPT_disturb_move);
    p_ptr->redraw |= PR_MONLIST;
}

void update_mon(int m_idx, bool full)
{
    monster_type *mon = &mon_list[m_idx];
    const monster_race *race = &r_info[mon->race_idx];
    monster_lore *lore = &l_list[mon->race_idx];
    int y = mon->grid_y;
    int x = mon->grid_x;

    int d = mon->player_dist;
    if (full) {
        d = std::min(distance(p_ptr->pos_y, p_ptr->pos_x, y, x), 255);
        mon->player_dist = static_cast<byte>(d);
    }

    bool easy = mon->mflag & MFLAG_MARK; // perceived
    bool flag = false;                   // seen directly
    if (d <= MAX_SIGHT) {
        if (p_ptr->state.telepathy && sense_mind(m_idx, race, lore)) easy = true;

        if ((cave_info[y][x] & INFO_VIEW) && !p_ptr->timed[TMD_BLIND]) {
            bool noted_invisible = false;
            bool noted_cold = false;
            if (p_ptr->state.see_infra >= d) {
                if (race->flags1 & RF1_COLD_BLOOD)
                    noted_cold = true;
                else
                    easy = flag = true;
            }
            if (cave_info[y][x] & INFO_SEEN) {
                if (race->flags1 & RF1_INVISIBLE) {
                    noted_invisible = true;
                    if (p_ptr->state.see_invis) easy = flag = true;
                } else {
                    easy = flag = true;
                }
            }
            if (easy) {
                if (noted_invisible) lore->known_flags[1] |= RF1_INVISIBLE;
                if (noted_cold) lore->known_flags[1] |= RF1_COLD_BLOOD;
            }
        }
    }

    if (easy != static_cast<bool>(mon->visible)) show_change(m_idx, mon, lore, easy);

    bool in_view = mon->mflag & MFLAG_VIEW;
    if (flag != in_view) {
        mon->mflag = static_cast<byte>(flag ? mon->mflag | MFLAG_VIEW : mon->mflag & ~MFLAG_VIEW);
        disturb_if(OPT_disturb_near);
    }
}

void update_monsters(bool full)
{
    for (int i = 1; i < mon_max; i++)
        if (mon_list[i].race_idx) update_mon(i, full);
}
