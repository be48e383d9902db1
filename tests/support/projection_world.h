// A projection on the player, one row at a time: the player on a small level with a pack,
// one source monster of a chosen race standing near, the message log, and the derived
// state set by the test.
//
//     class MyTest : public ProjectionWorld {};
//     TEST_F(MyTest, Something) {
//         int who = source(R_KOBOLD);
//         p_ptr->state.res_pois = true;
//         project_p(who, 0, p_ptr->pos_y, p_ptr->pos_x, 30, GF_POIS);
//     }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "objects/object.h"
#include "objects/pack.h"
#include "player/player_info.h"
#include "support/monster_world.h"
#include "support/test_term.h"

class ProjectionWorld : public MonsterWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // A monster of the race three grids east of the player; its index.
    int source(int race_idx);
    // Builds the level from the map, where S is a kobold that casts, k a kobold that
    // stands by, T the target (ty, tx) on floor and W the target on granite; without a
    // target, ty and tx are the source's grid. The monster and object lists are emptied first. Returns
    // the source: the player (-1) unless there is an S.
    int build(std::vector<std::string> map);
    // The logged messages, oldest first.
    std::vector<std::string> messages();

    std::unique_ptr<test_term> tt;
    int ty = -1, tx = -1;
    object_type pack[INVEN_TOTAL] = {};
    player_race race{};
    player_class cls{};
};
