// A game ready for level generation: the real limits and monster races loaded, the race
// allocation table and the monster list built, a new character's quests and the player at
// a depth.
#pragma once

#include <vector>

#include "core/types.h"
#include "support/content.h"

// Loads and builds everything generation needs; the player stands nowhere yet, at depth.
content_load level_setup(int depth);

// Every grid of the level becomes the feature inside a permanent border, with no marks,
// objects or monsters; the player stands nowhere.
void level_fill(int feat);
// Marks the rectangle as floor.
void level_floor(int y1, int x1, int y2, int x2);
// Takes the group and escort flags from every race, so each placement makes one monster,
// for tests that count or locate the monsters a level gets.
void level_races_alone();
// The features of the top-left rows x cols grids, row by row, for comparing levels.
std::vector<byte> level_features(int rows, int cols);

#include <gtest/gtest.h>

#include "world/generate.h"

// A test on a granite level at a depth: the data loaded, the full generator in use, and a
// fresh plan for the room and tunnel builders.
class LevelTest : public ::testing::Test {
protected:
    explicit LevelTest(int depth) : level_depth(depth) {}
    void SetUp() override;
    // Seeds the generator and starts over: a granite level inside its border, no marks,
    // objects or monsters, and an empty plan that dun points at.
    void fresh(u32b seed);

    dungeon_plan plan{};

private:
    int level_depth;
};
