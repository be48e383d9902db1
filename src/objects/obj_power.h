// The power rating of an object: everything it carries, from damage dice to activation,
// turned into one signed number. Values are priced from it and random artifacts are
// balanced against it, so its weights are in the units both rely on.
#pragma once

#include "core/types.h"

struct object_type;
struct file_handle;

// Added for every property outside what the game's design allows (too many blows, shots,
// might or immunities, too high an armour or ability bonus): a rating of this much or
// more marks an object that should not exist.
inline constexpr s32b INHIBIT_POWER = 20000;

// The rating of a speed bonus by its size, 0-20; larger bonuses rate as 20.
extern const s16b speed_power[21];
// The rating of a combined ability count K, 0-24; a larger count inhibits.
extern const s16b ability_power[25];

// The object's power. With verbose non-zero every step writes its line to log (which may
// be null otherwise).
s32b object_power(const object_type *o, int verbose, file_handle *log);
// The sum over all races of race power times the best multiplier the object's slays and
// brands deal to it; equals tot_mon_power (at least 1) for an object with none. Each
// combination is computed once, logging its breakdown when verbose, then cached.
s32b slay_power(const object_type *o, int verbose, file_handle *log);
// A launcher's multiplier: its sval modulo 10.
int bow_multiplier(int sval);

// Makes the empty slay cache, once the monster races are loaded; true.
bool init_obj_power();
// Releases the slay cache.
void free_obj_power();
