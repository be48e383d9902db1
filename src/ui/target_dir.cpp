// The direction a key stands for.
#include "ui/target_dir.h"

#include "data/option_numbers.h"
#include "player/player.h"
#include "ui/inkey.h"
#include "ui/keymap.h"

// Turns a key into a keypad direction, trying digits, then arrow keys, then the keymap.
u16b lazymove_delay = 0;

static bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

int target_dir(byte key)
{
    int dir = 0;
    if (is_digit(static_cast<char>(key))) {
        dir = key - '0';
    } else if (key == KEY_ARROW_DOWN) {
        dir = 2;
    } else if (key == KEY_ARROW_LEFT) {
        dir = 4;
    } else if (key == KEY_ARROW_RIGHT) {
        dir = 6;
    } else if (key == KEY_ARROW_UP) {
        dir = 8;
    } else {
        const int mode = op_ptr->opt[OPT_rogue_like_commands] ? KEYMAP_MODE_ROGUE : KEYMAP_MODE_STANDARD;
        // Each digit overwrites the one before, so an action holding 1 and then 6 gives 6. A
        // missing or empty action leaves 0.
        for (const char *act = keymap_act[mode][key]; act && *act; ++act)
            if (is_digit(*act)) dir = *act - '0';
    }
    return dir == 5 ? 0 : dir;
}
