// Commands the interface hands the core before play: the first choice (new game, load,
// quit) and every decision of the birth process.
#pragma once

#include "core/types.h"

// 10 is not used.
enum game_command_code : s32b {
    CMD_NULL = 0, // no command yet: the asker asks again
    CMD_QUIT = 1,
    CMD_OPTIONS = 2, // the options menu, then ask again
    CMD_LOAD_GAME = 3,
    CMD_NEW_GAME = 4,
    CMD_STEP_BACK = 5,
    CMD_START_OVER = 6,
    CMD_CHOOSE = 7,   // argument: the index of the choice
    CMD_BUY_STAT = 8, // argument: the statistic
    CMD_SELL_STAT = 9,
    CMD_REROLL = 11,
    CMD_PREVIOUS_ROLL = 12,
    CMD_ACCEPT_STATS = 13,
    CMD_SET_NAME = 14, // argument: the name, a string_make copy the receiver frees
    CMD_ACCEPT_CHARACTER = 15,
    CMD_HELP = 16,
};

// One command, copied by value. Only the field that belongs to the code is set.
struct game_command {
    game_command_code command;
    union {
        s32b choice;
        char *string;
    } argument;
};

// Gives the next command: the front end's File menu before play, the birth screens
// during birth. Null until one is installed.
extern game_command (*get_game_command)();
