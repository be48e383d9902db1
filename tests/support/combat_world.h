// Fights for the tests: the projection tests' world of a player facing monsters of a small
// race table, with weapons, a bow, ammunition and a few things to throw or steal, and a
// class whose skills always hit an unarmoured race but for the flat misses.
//
//     class MyTest : public CombatWorld {};
//     TEST_F(MyTest, Something) {
//         equip(INVEN_WIELD, make(CK_SWORD));
//         int m = put_monster(R_KOBOLD, p_ptr->pos_y, p_ptr->pos_x + 1);
//         py_attack(p_ptr->pos_y, p_ptr->pos_x + 1);
//     }
#pragma once

#include <string>
#include <vector>

#include "objects/object.h"
#include "support/projection_world.h"

// The kinds of the fixture, by index.
enum : int {
    CK_SWORD = 1, // sword, 2d5, 13 lb
    CK_BOW,       // long bow (arrows, x2)
    CK_ARROW,     // 1d4 arrows, glyph '{'
    CK_RING,      // a ring for slays and brands
    CK_STONE,     // a 3 lb stone (junk), 1d2
    CK_FLASK,     // a flask of oil, always breaks
    CK_WAND,      // a wand of charges
    CK_STAFF,     // a staff of charges
    CK_FOOD,      // a ration
    CK_TORCH,     // a light that burns (sval 0)
    CK_COUNT,
};

class CombatWorld : public ProjectionWorld {
protected:
    void SetUp() override;

    // An object of the kind, prepared and known.
    object_type make(int k_idx, int number = 1);
    // Puts the object in the equipment slot and rebuilds the derived state.
    void equip(int slot, const object_type &o);
    // Rebuilds the derived state from the equipment, statistics and class.
    void recalc();

    std::vector<object_kind> combat_kinds;
    std::string kind_names;
};
