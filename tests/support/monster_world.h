// Monsters for the tests: a small table of races made in code in place of the monster file,
// the lists they live in, monsters put on a level drawn as text, and a check of everything
// the monster list promises.
//
//     class MyTest : public MonsterWorld {};
//     TEST_F(MyTest, Something) {
//         build_ascii_level({"#####", "#.@.#", "#####"});
//         s16b m = put_monster(R_KOBOLD, 2, 3);
//         EXPECT_EQ(check_monster_invariants(), "");
//     }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/limits.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "world/monster.h"
#include "world/monster_lore.h"
#include "world/monster_race.h"

// The races of the fixture, by index; R_COUNT - 1 is the reserved last slot.
enum : int {
    R_KOBOLD = 1, // 'k', level 2, male
    R_ORC,        // 'o', level 8, an escort race
    R_CAPTAIN,    // 'o', level 20, male, escorted
    R_GRIP,       // 'C', level 5, unique, male: "Grip, Farmer's Dog"
    R_WITCH,      // 'p', level 12, female, smart
    R_GHOST,      // 'G', level 15, invisible
    R_EYE,        // 'e', level 1, weird mind, stupid
    R_GOLEM,      // 'g', level 10, empty mind, cold-blooded
    R_MOUSE,      // 'r', level 1, breeds
    R_HOUND,      // 'Z', level 6, animal, in packs, colour shimmers
    R_KEEPER,     // 'q', level 30, unique quest monster
    R_WARDEN,     // 'q', level 30, quest monster
    R_URCHIN,     // 't', level 0, of the town
    R_BOLDOR,     // 'o', level 15, unique
    R_WARLORD,    // 'o', level 25
    R_DRAKE,      // 'd', level 30, never above its depth, made nice
    R_LAST,       // reserved
    R_COUNT,
};

// Object kinds the fixture's monsters can carry.
enum : int { MW_K_DAGGER = 1, MW_K_POTION = 2, MW_K_COUNT = 3 };

class MonsterWorld : public ::testing::Test {
protected:
    void SetUp() override;

    // Sizes of the fixture's lists (SetUp uses 32 and 32).
    void resize_lists(int monsters_max, int objects_max);

    std::string names;
    maxima limits{};
    std::vector<monster_race> races;
    std::vector<monster_lore> lore;
    std::vector<monster_type> monsters;
    std::vector<object_kind> kinds;
    std::vector<object_type> objects;
};

// Puts a monster of the race on the grid through monster_place, with the race's hit points
// and speed and nothing else rolled; its index, or 0.
s16b put_monster(int race_idx, int y, int x);
// An object of the fixture's kind given to the monster through monster_carry.
s16b give_object(int m_idx, int k_idx);

// Everything the monster list keeps true: one live record per occupied grid and the grid
// pointing back, the player's grid -1 and no stray index, the race, breeder and live counts,
// every live record below mon_max, and every carried chain held by its monster with no
// grid, each object once. "" when all hold, else the first problems found.
std::string check_monster_invariants();

// A plain character for tests whose kills give experience: a race and class of no note,
// every statistic 10, an empty pack and the view tables built, so that the derived state
// and the view can be recomputed when a level is gained.
void plain_character();
