// Traps: hidden traps placed by generation, revealed as one of sixteen kinds, and what
// each kind does to the player who sets it off.
#pragma once

// The kinds, in feature order from FEAT_TRAP_FIRST.
enum : int {
    TRAP_DOOR,
    TRAP_PIT,
    TRAP_PIT_SPIKES,
    TRAP_PIT_POISON,
    TRAP_RUNE_SUMMON,
    TRAP_RUNE_TELEPORT,
    TRAP_SPOT_FIRE,
    TRAP_SPOT_ACID,
    TRAP_DART_SLOW,
    TRAP_DART_LOSE_STR,
    TRAP_DART_LOSE_DEX,
    TRAP_DART_LOSE_CON,
    TRAP_GAS_BLIND,
    TRAP_GAS_CONFUSE,
    TRAP_GAS_POISON,
    TRAP_GAS_SLEEP,
    TRAP_KIND_MAX
};

// The shallowest depth of each kind.
extern const int trap_min_level[TRAP_KIND_MAX];

// A hidden trap on an empty floor grid of the level; anywhere else nothing.
void place_trap(int y, int x);
// Reveals the hidden trap on the grid as a kind the depth allows. Where no kind is allowed
// (the town) the trap vanishes into floor.
void pick_trap(int y, int x);
// Sets off the known trap on the grid against the player.
void hit_trap(int y, int x);
// Whether a dart of the power hits the player's armour.
bool trap_check_hit(int power);
