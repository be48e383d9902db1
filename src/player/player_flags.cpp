// The player's own flag words.
#include "player/player_flags.h"

#include "objects/obj_flags.h"
#include "player/player.h"

void player_flags(u32b *f1, u32b *f2, u32b *f3, u32b *f4)
{
    *f1 = rp_ptr->flags1;
    *f2 = rp_ptr->flags2;
    *f3 = rp_ptr->flags3;
    *f4 = rp_ptr->flags4;
    // Joined with OR after the four copies, keeping the race's flags; dropping below level 30
    // loses it again.
    if ((cp_ptr->flags & CF_BRAVERY_30) && p_ptr->level >= 30) *f3 |= TR3_RES_FEAR;
}
