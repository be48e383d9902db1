// Commands that read the map: scrolling it sector by sector, and naming a symbol with the
// monster races drawn with it.
#pragma once

#include "core/types.h"

// How many symbols ident_info explains; the list ends with a null entry after them.
inline constexpr int IDENT_INFO_MAX = 89;
// "#:A wall (or secret door)": a symbol, a colon and what the symbol shows.
extern const char *const ident_info[IDENT_INFO_MAX + 1];
// The text after the colon of the symbol's entry, or null when it has none.
const char *ident_info_text(char symbol);

// Orders of the race lists: the comparison looks at every key of its order and below.
enum : u16b {
    RACE_SORT_EXP = 1,   // experience value
    RACE_SORT_LEVEL = 2, // then native depth above it
    RACE_SORT_KILLS = 3, // then all kills
    RACE_SORT_SLAIN = 4, // then this character's kills
};
// The sort hooks over an array of race indices (u, u16b) in the order *v (a u16b): the
// race with the smaller value first, equal races by index; true for equal elements.
bool crv_sort_comp_hook(void *u, void *v, int a, int b);
void crv_sort_swap_hook(void *u, void *v, int a, int b);

// Scrolls the map a half panel at a time in the directions given, naming the sector,
// until Escape brings the view back to the player. Costs no time.
void do_cmd_locate();
// Names a symbol typed (or every race, the uniques or the others for ^A, ^U and ^N) and
// browses the recall of the races seen that it stands for. Costs no time.
void do_cmd_query_symbol();
