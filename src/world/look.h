// Looking and interactive targeting on the main map. The list mode steps a cursor through
// the interesting grids of the panel, nearest first; the free mode moves it grid by grid
// anywhere on the level. Each grid is described on the top line.
#pragma once

#include <cstddef>

#include "core/types.h"
#include "core/ui_event.h"

// Mode bits of target_set_interactive.
enum : int {
    TARGET_MODE_MONSTERS = 0x01, // list only the monsters that may be targeted
    TARGET_MODE_LOOK = 0x02,     // looking: space steps on through a grid's description
};

// The most grids the list mode holds; a panel with more keeps the first it finds.
inline constexpr int TARGET_LIST_MAX = 1536;

// Runs the mode: in the list mode at the nearest interesting grid when x or y is -1, else
// in the free mode at grid (y, x). True when a target is set at the end.
bool target_set_interactive(int mode, int x, int y);

// Describes grid (y, x) with the key hint info; the event that ended the description.
ui_event_data target_set_interactive_aux(int y, int x, int mode, const char *info);
// The grid is worth a place in the list: the player, a seen monster, a noticed object or
// remembered terrain of note.
bool target_set_interactive_accept(int y, int x);
// Rebuilds the list from the main map's panel, nearest grid first.
void target_set_interactive_prepare(int mode);
// The listed grid nearest to (y1, x1) in direction (dy, dx), within 45 degrees; -1 none.
s16b target_pick(int y1, int x1, int dy, int dx);
// The listed grids and how many there are, for the tests and the commands.
int target_list_count();
void target_list_grid(int i, int *y, int *x);

// The sort hooks of the list: by distance from the player, and the exchange of two grids.
bool crv_sort_comp_distance(void *u, void *v, int a, int b);
void crv_sort_swap_distance(void *u, void *v, int a, int b);

// The monster's state as the look line shows it: "wounded, asleep, afraid".
void look_mon_desc(char *buf, std::size_t max, int m_idx);

// The look command: "Target Selected." when looking ends on a target.
void do_cmd_look();
// The target command: "Target Selected." or "Target Aborted.".
void do_cmd_target();
