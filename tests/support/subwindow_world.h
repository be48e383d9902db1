// The character fixture with subwindows to show it in: a walled level of floor with the
// player in the middle, named monster races to meet there, and terminals for slots 1-7.
//
//     class MyTest : public SubwindowWorld {};
//     TEST_F(MyTest, ...) {
//         test_term &w = window(3, 40, 12);
//         subwindow_set_flags(3, PW_MESSAGE);
//         ...
//     }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/term.h"
#include "support/character_world.h"
#include "support/test_term.h"
#include "world/monster_lore.h"

// The races of the fixture, by index.
enum : int { SW_R_RAT = 1, SW_R_GOBLIN = 2, SW_R_TROLL = 3, SW_R_COUNT = 4 };

// The level's size in grids, inside its border, and the player's grid.
inline constexpr int SW_LEVEL_HGT = 20;
inline constexpr int SW_LEVEL_WID = 60;
inline constexpr int SW_PLAYER_Y = 11;
inline constexpr int SW_PLAYER_X = 31;

// A terminal whose hooks do nothing, for a subwindow that must not cost a thing to show
// (the test terminals log every call).
class quiet_term {
public:
    quiet_term(int slot, int width, int height);
    ~quiet_term();
    quiet_term(const quiet_term &) = delete;
    quiet_term &operator=(const quiet_term &) = delete;
    term *get() { return &t_; }

private:
    term t_{};
    int slot_;
};

class SubwindowWorld : public CharacterWorld {
public:
    void SetUp() override;

    // A test terminal in the slot, not made the active one; it lives until the test ends.
    test_term &window(int slot, int width, int height);
    // A monster of the race on the grid, seen by the player; its index.
    int show_monster(int race_idx, int y, int x);
    // Room for that many monsters in the list.
    void make_room_for_monsters(int count);

    std::unique_ptr<test_term> windows[8];
    std::vector<monster_lore> lore;
};
