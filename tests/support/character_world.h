// A character for the screen tests: the object fixture's world with a named race and
// class, class titles, and a level 12 character with a statistic at each scale.
//
//     class SheetTest : public CharacterWorld {};
//     TEST_F(SheetTest, ...) { p_ptr->level = 50; display_player(0); expect_screen(*tt, "x"); }
#pragma once

#include <string>

#include "support/object_world.h"

class CharacterWorld : public ObjectWorld {
public:
    void SetUp() override;
    // A new main terminal of that size, made the active one.
    void use_terminal(int width, int height);
    // A row of the active terminal without trailing blanks, and a cell's colour.
    std::string row(int y);
    byte attr_at(int x, int y);
    // The race and class texts.
    u32b add_text(const char *text);
    std::string pool;
};
