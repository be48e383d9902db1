// The monster allocation table and the weighted choice of a race for a level.
//
// The table lists every race that depth generation may pick, sorted by level, so a draw
// for level L only ever walks the rows up to the first row deeper than L. A draw first
// marks the eligible rows (draw_prob), then picks by weight; a second or third pick can
// replace the first when it is at least as deep, which biases the result downward.
#include "world/mon_alloc.h"

#include <algorithm>
#include <cstring>

#include "core/fatal.h"
#include "core/memory.h"
#include "core/rand.h"
#include "data/limits.h"
#include "player/player.h"
#include "world/monster_race.h"

alloc_entry *alloc_race_table = nullptr;
u16b alloc_race_size = 0;
mon_num_hook_fn get_mon_num_hook = nullptr;

errr init_race_alloc()
{
    free_race_alloc();
    // Rows per level, then the running totals that give each level's first row.
    int count[MONSTER_LEVEL_MAX + 1] = {};
    int size = 0;
    for (int i = 1; i < z_info->r_max - 1; i++) {
        const monster_race *race = &r_info[i];
        if (!race->rarity) continue;
        // The parser keeps levels within 0-127; a record that is not is a broken cache.
        if (race->level > MONSTER_LEVEL_MAX) quit("Monster level out of range!");
        count[race->level]++;
        size++;
    }
    if (!count[0]) quit("No town monsters!");
    int first[MONSTER_LEVEL_MAX + 1];
    int total = 0;
    for (int level = 0; level <= MONSTER_LEVEL_MAX; level++) {
        first[level] = total;
        total += count[level];
    }

    alloc_race_size = static_cast<u16b>(size);
    alloc_race_table = static_cast<alloc_entry *>(mem_alloc(sizeof(alloc_entry) * size));
    std::memset(alloc_race_table, 0, sizeof(alloc_entry) * size);
    for (int i = 1; i < z_info->r_max - 1; i++) {
        const monster_race *race = &r_info[i];
        if (!race->rarity) continue;
        alloc_entry *row = &alloc_race_table[first[race->level]++];
        byte prob = static_cast<byte>(100 / race->rarity);
        row->race_idx = static_cast<u16b>(i);
        row->level = race->level;
        row->base_prob = row->hook_prob = row->draw_prob = prob;
    }
    return 0;
}

void free_race_alloc()
{
    mem_free(alloc_race_table);
    alloc_race_table = nullptr;
    alloc_race_size = 0;
}

void get_mon_num_prep()
{
    for (int i = 0; i < alloc_race_size; i++) {
        alloc_entry *row = &alloc_race_table[i];
        bool allowed = !get_mon_num_hook || get_mon_num_hook(row->race_idx);
        row->hook_prob = allowed ? row->base_prob : 0;
    }
}

// One weighted pick among the rows before `end`.
static int mon_num_pick(int end, long total)
{
    long value = Rand_div(static_cast<u32b>(total));
    int i = 0;
    for (; i < end - 1; i++) {
        if (value < alloc_race_table[i].draw_prob) break;
        value -= alloc_race_table[i].draw_prob;
    }
    return i;
}

s16b get_mon_num(int level)
{
    if (level > 0) {
        for (int boost = 0; boost < 2; boost++) {
            if (Rand_div(50) == 0) level += std::min(level / 4 + 2, 5);
        }
    }

    // Mark the eligible rows among those not deeper than the level.
    long total = 0;
    int end = 0;
    for (; end < alloc_race_size; end++) {
        alloc_entry *row = &alloc_race_table[end];
        if (row->level > level) break;
        row->draw_prob = 0;
        if (level > 0 && row->level == 0) continue;
        const monster_race *race = &r_info[row->race_idx];
        if ((race->flags0 & RF0_UNIQUE) && race->cur_num >= race->max_num) continue;
        if ((race->flags0 & RF0_FORCE_DEPTH) && race->level > p_ptr->depth) continue;
        row->draw_prob = row->hook_prob;
        total += row->draw_prob;
    }
    if (total <= 0) return 0;

    int chosen = mon_num_pick(end, total);
    u32b p = Rand_div(100);
    if (p < 60) {
        int other = mon_num_pick(end, total);
        if (alloc_race_table[other].level >= alloc_race_table[chosen].level) chosen = other;
    }
    if (p < 10) {
        int other = mon_num_pick(end, total);
        if (alloc_race_table[other].level >= alloc_race_table[chosen].level) chosen = other;
    }
    return static_cast<s16b>(alloc_race_table[chosen].race_idx);
}
