// A small world of objects for the tests: a handful of kinds, artifacts and egos of their
// own, a level drawn as text, an object list of a given capacity and a few monsters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/limits.h"
#include "objects/object.h"
#include "objects/object_info.h"
#include "player/player_info.h"
#include "support/test_term.h"
#include "world/monster.h"
#include "world/monster_race.h"

// The kinds of the fixture, by index.
enum : int {
    K_DAGGER = 1,  // sword 1, 1d4, easy to know
    K_SWORD = 2,   // sword 5, 2d5, not easy to know
    K_POTION = 3,  // potion 4, flavoured
    K_WAND = 4,    // wand 1, 5 + 1d5 charges
    K_ROD = 5,     // rod 1, time_base 10
    K_ARROW = 6,   // arrow 1, easy to know
    K_TORCH = 7,   // light 0
    K_RING = 8,    // ring 23 (a modifier ring)
    K_GOLD = 9,    // gold 0
    K_CHEST = 10,  // chest 1
    K_HAMMER = 11, // hafted 50, artifact only
    K_COUNT = 12,
};

class ObjectWorld : public ::testing::Test {
public:
    void SetUp() override;

    // Puts a new object of the kind on the grid through floor_carry; its index.
    int place(int k_idx, int y, int x);
    // An object of the kind, prepared.
    object_type make(int k_idx);

    // The text pools: each name is added once and its offset kept.
    u32b add_name(const char *name);
    // Adds a kind of that name after the fixture's own, aware; its index. The arrays and
    // pools move, so the globals are pointed at them again.
    int add_kind(object_kind k, const char *name);

    // Logs messages, shown on a headless terminal without waiting for keys (SetUp does).
    void log_messages();
    // The message logged age messages ago; "" when there is none.
    std::string message(int age = 0);
    std::unique_ptr<test_term> tt;

    maxima limits{};
    std::vector<object_kind> kinds;
    std::vector<artifact_type> artifacts;
    std::vector<ego_item_type> egos;
    std::vector<monster_race> races;
    std::vector<object_type> objects;
    std::vector<monster_type> monsters;
    std::vector<object_type> pack;
    std::string names;
    std::string texts;
    // A plain character of level 1 with every statistic 10, so the derived state can be
    // computed.
    player_race race{};
    player_class cls{};
};

// Walks every pile and monster chain: the live records each reaches, each once, and true
// when every link points at a live record that names the pile's grid or monster.
bool object_chains_intact(int *reached);
