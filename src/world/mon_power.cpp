// The start-up rating of the monster races.
#include "world/mon_power.h"

#include "core/check.h"
#include "world/monster_race.h"

bool arg_rebalance = false;
s32b tot_mon_power = 0;

errr eval_info(eval_info_fn hook, info_header *head)
{
    CRV_CHECK(hook);
    return hook(head);
}

errr eval_r_power(info_header *head)
{
    CRV_CHECK(head->record_size == sizeof(monster_race));
    auto *races = static_cast<monster_race *>(head->records);

    // TODO: the full rating (damage per turn against effective hit points, measured
    // against the races of the same depth) needs the game loop's energy table; until it
    // is built, each race keeps the power its file gives, raised to at least 1 as every
    // rating is.
    for (int i = 0; i < head->record_count; i++) {
        if (races[i].power < 1) races[i].power = 1;
    }
    return 0;
}
