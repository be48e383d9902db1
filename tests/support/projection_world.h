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
    // The logged messages, oldest first.
    std::vector<std::string> messages();

    std::unique_ptr<test_term> tt;
    object_type pack[INVEN_TOTAL] = {};
    player_race race{};
    player_class cls{};
};
