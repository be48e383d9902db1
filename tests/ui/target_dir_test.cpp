// The direction a key stands for.
#include "ui/target_dir.h"

#include "data/option_numbers.h"
#include "player/player.h"
#include "ui/keymap.h"

#include <gtest/gtest.h>

namespace {

// Turns keys into directions: digits and arrow codes directly, other keys through the keymap of
// the active mode. Zero means no direction, which is also the result for 5, typed or mapped.
TEST(TargetDir, DigitsArrowsAndKeymaps)
{
    char standard[] = "3";
    char rogue[] = "w8;1x";
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('k')] = standard;
    keymap_act[KEYMAP_MODE_ROGUE][static_cast<int>('k')] = rogue;
    char five[] = "5";
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('f')] = five;

    EXPECT_EQ(target_dir('7'), 7);
    EXPECT_EQ(target_dir('5'), 0);
    EXPECT_EQ(target_dir(0x8A), 2);
    EXPECT_EQ(target_dir(0x8B), 4);
    EXPECT_EQ(target_dir(0x8C), 6);
    EXPECT_EQ(target_dir(0x8D), 8);
    EXPECT_EQ(target_dir('k'), 3);
    EXPECT_EQ(target_dir('f'), 0);
    EXPECT_EQ(target_dir('z'), 0) << "no keymap";
    op_ptr->opt[OPT_rogue_like_commands] = true;
    // The action is "w8;1x": it holds 8 and then 1, and the later digit wins.
    EXPECT_EQ(target_dir('k'), 1) << "the last digit of the rogue-like action";

    // The keymap table is global and points into this test's local arrays, so the entries are
    // cleared before those arrays disappear.
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('k')] = nullptr;
    keymap_act[KEYMAP_MODE_ROGUE][static_cast<int>('k')] = nullptr;
    keymap_act[KEYMAP_MODE_STANDARD][static_cast<int>('f')] = nullptr;
}

} // namespace
