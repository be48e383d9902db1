// A small world for the commands on an adjacent grid: the object world's level drawn as
// text with every grid lit and remembered, named traps, a character who survives what
// doors, traps and chests do to him, the command table, spikes, and the sounds the
// commands play.
//
//     class MyTest : public DoorWorld {};
//     TEST_F(MyTest, Something) {
//         level({"#####", "#.@+#", "#####"});
//         command("o6");
//         EXPECT_EQ(heard, std::vector<int>{22});
//     }
#pragma once

#include <string>
#include <vector>

#include "support/object_world.h"
#include "world/feature.h"

class DoorWorld : public ObjectWorld {
protected:
    void SetUp() override;

    // The map (see support/ascii_map.h), every grid remembered and seen.
    void level(const std::vector<std::string> &map);
    // A grid of the map by its row and column in the map, made that feature and remembered.
    void set_feat(int row, int col, int feat);
    int feat_at(int row, int col) const;
    // The full generator, seeded.
    static void seed(u32b value);

    // Types the keys and runs one command, from a turn without energy spent.
    void command(const char *keys);
    // Runs the repeat of the last command the way the turn loop does, while it lasts and at
    // most that many times; the times it ran.
    int repeat(int most = 200);

    // The kind of the fixture's spikes, and the pack slot filled with that many.
    int k_spike = 0;
    int give_spikes(int number);

    // Makes daggers the kind drawn at every level and adds coins of every sval, so that
    // objects and gold can be made.
    void allow_objects();
    // The objects on the floor other than chests.
    static std::vector<const object_type *> floor_objects();

    // Every sound played since SetUp, or since the test cleared it.
    static std::vector<int> heard;

    // Every feature, named only where the game words a message by the name: the traps.
    std::vector<feature_type> features;
    std::string feature_names;
};
