// What the main window's menu offers in each state of the game: which commands are
// enabled and which carry a check mark. Plain rules, no Win32.
#pragma once

#include "platform/win/menu_ids.h"

// The menu's commands.
enum menu_command : int {
    MENU_NEW = IDM_FILE_NEW,
    MENU_OPEN = IDM_FILE_OPEN,
    MENU_SAVE = IDM_FILE_SAVE,
    MENU_EXIT = IDM_FILE_EXIT,
    MENU_VISIBLE = IDM_WINDOW_VIS_0, // + window, 0-7
    MENU_FONT = IDM_WINDOW_FONT_0,
    MENU_BIZARRE = IDM_WINDOW_BIZ_0,
    MENU_WIDER = IDM_WINDOW_I_WID_0,
    MENU_NARROWER = IDM_WINDOW_D_WID_0,
    MENU_TALLER = IDM_WINDOW_I_HGT_0,
    MENU_SHORTER = IDM_WINDOW_D_HGT_0,
    MENU_GRAPHICS = IDM_OPTIONS_GRAPHICS_0, // + mode, 0-3
    MENU_BIGTILE = IDM_OPTIONS_BIGTILE,
    MENU_LOW_PRIORITY = IDM_OPTIONS_LOW_PRIORITY,
    MENU_SCREENSAVER = IDM_OPTIONS_SAVER,
    MENU_MAP = IDM_OPTIONS_MAP,
    MENU_HELP = IDM_HELP_CONTENTS,
};

inline constexpr int MENU_WINDOWS = 8;

// What the menu depends on.
struct menu_context {
    bool character_generated;
    bool game_in_progress;
    bool inkey_flag;  // the game waits for a command
    bool initialized; // play has started
    int use_graphics;
    int arg_graphics;
    bool use_bigtile;
    bool low_priority;
    bool visible[MENU_WINDOWS];
    bool bizarre[MENU_WINDOWS];
};

struct menu_item_state {
    int command;
    bool enabled;
    bool checked;
};

// Every command of the menu.
inline constexpr int MENU_ITEMS = 4 + 7 * MENU_WINDOWS + 4 + 5;

// The state of every command in the context, in menu order; returns MENU_ITEMS.
int menu_states(const menu_context &ctx, menu_item_state out[MENU_ITEMS]);
