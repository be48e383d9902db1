// What the commands on an adjacent grid share: the door and trap features they act on,
// the candidates counted around the player, the skill of fingers, and the one skeleton
// that open, close, tunnel, disarm and bash follow.
#pragma once

#include "core/types.h"

// Message types (each plays its sound) of these commands.
inline constexpr u16b MSG_DIG = 21;
inline constexpr u16b MSG_OPENDOOR = 22;
inline constexpr u16b MSG_SHUTDOOR = 23;
inline constexpr u16b MSG_NOTHING_TO_OPEN = 26;
inline constexpr u16b MSG_LOCKPICK_FAIL = 27;
inline constexpr u16b MSG_LOCKPICK = 85;
inline constexpr u16b MSG_DISARM = 86;

// The feature classes: an open door (a broken one is not), a closed door of any lock or
// jam, a known trap.
bool is_open(int feat);
bool is_closed(int feat);
bool is_trap(int feat);

// The remembered grids around the player whose feature passes the test, the player's own
// grid too when under is set; the last one found goes into (*y, *x).
int count_feats(int *y, int *x, bool (*test)(int feat), bool under);
// The chests that are not empty on the nine grids around and under the player; with
// trapped, only those known to be trapped. The last one's grid goes into (*y, *x).
int count_chests(int *y, int *x, bool trapped);
// The direction from the player to an adjacent grid (5 for the player's own).
int coords_to_dir(int y, int x);
// The first pack slot holding a spike, or -1.
int get_spike();

// Picking locks and disarming: the disarming skill, a tenth of it blind or in the dark,
// and a tenth of that again confused or hallucinating.
int disarm_skill();

// One try at a lock, at the chance in 100 but never below 2: "You have picked the lock."
// and 1 experience, or "You failed to pick the lock."; true when it opened.
bool pick_lock(int chance);

// How a try at disarming went: at the chance in 100 (never below 2) the trap is disarmed;
// else a skill above 5 usually fails harmlessly, and otherwise the trap is set off.
enum disarm_outcome { DISARMED, DISARM_FAILED, TRAP_SET_OFF };
disarm_outcome disarm_roll(int chance, int skill);

// True when the grid is on the player's map; else "You see nothing there.".
bool grid_remembered(int y, int x);

// One command of the skeleton. Members may be null where said.
struct adjacent_command {
    // With option easy_open: the count of candidates around the player, the last one's
    // grid in (*y, *x); a single one is taken as the direction. Null: always asked.
    int (*candidates)(int *y, int *x);
    // Whether the aimed grid is worth the turn, saying why not.
    bool (*test)(int y, int x);
    // One attempt on the grid; true when it may be repeated.
    bool (*worker)(int y, int x);
    // Null, or the attempt on a chest of the grid, which then needs no test.
    bool (*chest_worker)(int y, int x, int o_idx);
};

// Direction, test, the turn, confusion, the count made the repeat, a monster attacked or
// the worker run; any repeat ends unless the attempt may go on.
void run_adjacent_command(const adjacent_command &command);
