// The menu commands of the main window: the resource script and the program share them.
#pragma once

#define IDM_FILE_NEW 100
#define IDM_FILE_OPEN 101
#define IDM_FILE_SAVE 110
#define IDM_FILE_EXIT 130
