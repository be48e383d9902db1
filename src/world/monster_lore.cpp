// The lore records of the monster races.
#include "world/monster_lore.h"

#include <cstring>

#include "core/memory.h"
#include "data/limits.h"
#include "player/player.h"
#include "world/monster.h"
#include "world/monster_race.h"

// Keeps one block of lore records indexed by race number, as r_info is. The updates that take a
// monster index find its race through mon_list, so monsters of one race share a record, and
// request a PR_MONSTER redraw when that race is the one in p_ptr->monster_race_idx.
monster_lore *l_list = nullptr;

void lore_list_init()
{
    // Releases any earlier block first, so a repeated call does not leak it.
    lore_list_free();
    std::size_t size = sizeof(monster_lore) * z_info->r_max;
    l_list = static_cast<monster_lore *>(mem_alloc(size));
    std::memset(l_list, 0, size);
}

void lore_list_free()
{
    l_list = static_cast<monster_lore *>(mem_free(l_list));
}

void lore_treasure(int m_idx, int item_count, int gold_count)
{
    int race_idx = mon_list[m_idx].race_idx;
    const monster_race *race = &r_info[race_idx];
    monster_lore *lore = &l_list[race_idx];
    auto raise = [](byte *seen, int count) {
        // Clamped before narrowing: a count of 300 is stored as 255, where the bare cast would
        // give 44.
        if (count > *seen) *seen = static_cast<byte>(count > 255 ? 255 : count);
    };
    raise(&lore->max_item_drop, item_count);
    raise(&lore->max_gold_drop, gold_count);
    // Taken from the race, not the drops, so even two zero counts teach these flags.
    lore->known_flags[0] |= race->flags0 & (RF0_DROP_GOOD | RF0_DROP_GREAT);
    if (p_ptr->monster_race_idx == race_idx) p_ptr->redraw |= PR_MONSTER;
}

void lore_learn_flags(monster_lore *lore, const monster_race *race)
{
    lore->known_flags[0] = race->flags0;
    lore->known_flags[1] = race->flags1;
    lore->known_flags[2] = race->flags2;
    lore->known_spell_flags[0] = race->spell_flags0;
    lore->known_spell_flags[1] = race->spell_flags1;
    lore->known_spell_flags[2] = race->spell_flags2;
}

void lore_do_probe(int m_idx)
{
    int race_idx = mon_list[m_idx].race_idx;
    const monster_race *race = &r_info[race_idx];
    monster_lore *lore = &l_list[race_idx];
    lore_learn_flags(lore, race);
    // Fills all four slots, including those past the race's last blow.
    for (byte &seen : lore->blows_seen)
        seen = 255;
    if (p_ptr->monster_race_idx == race_idx) p_ptr->redraw |= PR_MONSTER;
}
