// The menu commands of the main window: the resource script, the program and the test
// helper's copy of the menu share them.
#pragma once

#define IDM_FILE_NEW 100
#define IDM_FILE_OPEN 101
#define IDM_FILE_SAVE 110
#define IDM_FILE_EXIT 130

// Each of these plus the window's number, 0-7.
#define IDM_WINDOW_VIS_0 200
#define IDM_WINDOW_FONT_0 210
#define IDM_WINDOW_BIZ_0 230
#define IDM_WINDOW_I_WID_0 240
#define IDM_WINDOW_D_WID_0 250
#define IDM_WINDOW_I_HGT_0 260
#define IDM_WINDOW_D_HGT_0 270

// Plus the mode, 0-3.
#define IDM_OPTIONS_GRAPHICS_0 400
#define IDM_OPTIONS_BIGTILE 409
#define IDM_OPTIONS_LOW_PRIORITY 420
#define IDM_OPTIONS_SAVER 430
#define IDM_OPTIONS_MAP 440

#define IDM_HELP_CONTENTS 901
