// Chests: the trap set of each chest level, and opening, disarming and springing a chest
// that lies on the floor.
//
// A chest's pval is its level: positive while locked (and trapped by its level's set), 0
// once opened and emptied, negative once disarmed, the size of the number still setting
// the quality of what is inside.
#pragma once

#include "core/types.h"

struct object_type;

// Trap bits of a chest's trap set.
enum : byte {
    CHEST_LOSE_STR = 0x01, // strength-draining needle
    CHEST_LOSE_CON = 0x02, // constitution-draining needle
    CHEST_POISON = 0x04,   // poison gas
    CHEST_PARALYZE = 0x08, // paralysis gas
    CHEST_EXPLODE = 0x10,
    CHEST_SUMMON = 0x20,
};

// The chest levels: a chest's pval (or -pval once disarmed) is below this.
inline constexpr int CHEST_LEVELS = 64;
// The trap set of each chest level; 0 none.
extern const byte chest_traps[CHEST_LEVELS];
// The trap set of a chest with a positive level; 0 for any other, a level beyond the
// table included.
byte chest_trap_set(const object_type *o);

// Set while a chest's contents are being made.
extern bool opening_chest;

// The first chest of the grid's pile, or 0.
int chest_check(int y, int x);

// Opens the chest o_idx on the grid, picking its lock first; true when a failed pick may
// be tried again.
bool do_cmd_open_chest(int y, int x, int o_idx);
// Disarms the known, trapped chest; true when a failure may be tried again.
bool do_cmd_disarm_chest(int y, int x, int o_idx);
// Springs every trap of a locked chest's set on the player.
void chest_trap(int y, int x, int o_idx);
// Spills the chest's contents around its grid and leaves it empty and known.
void chest_death(int y, int x, int o_idx);
