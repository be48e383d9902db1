// The direction a key stands for, as the direction prompts and the menus read it.
#pragma once

#include "core/types.h"

// 1-9 around 5 on the keypad (8 north, 2 south, 4 west, 6 east), or 0 for none: a digit
// gives itself, the arrow keys 0x8A-0x8D give 2, 4, 6 and 8, and any other key the last
// digit of its keymap action in the current key set. 5 is never a direction here.
int target_dir(byte key);

// How long the direction prompts wait for a second direction key to combine with the
// first, in the units of inkey_scan; 0 combines nothing. Saved with the options.
extern u16b lazymove_delay;
