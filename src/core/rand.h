// The game's random numbers: one global generator with a seedable quick mode and a
// saved full mode, and the draws built on it.
#pragma once

#include "core/types.h"

// Words of the full mode's state.
inline constexpr int RAND_DEG = 63;
// Entries of the normal distribution table.
inline constexpr int RANDNOR_NUM = 256;

// True while the quick mode is in use (it is at program start).
extern bool Rand_quick;
// The quick mode's state; callers set it to a seed to regenerate something.
extern u32b Rand_value;
// The full mode's state and position (0 to 62); both are saved with the game.
extern u16b Rand_place;
extern u32b Rand_state[RAND_DEG];
// 32768 times the chance that a normal variable lies within (i + 0.5) / 64 deviations.
extern const s16b Rand_normal_table[RANDNOR_NUM];

// The time of day that seeds the generator; tests replace it. Never null.
using rand_clock_fn = u32b (*)();
extern rand_clock_fn rand_clock_hook;
// The value of rand_clock_hook.
u32b rand_clock();

// Fills the full mode's state from the seed and mixes it.
void Rand_state_init(u32b seed);
// The largest bound of Rand_div, and so the widest span of rand_range.
inline constexpr u32b RAND_DIV_MAX = 0x10000000;

// Uniform from 0 to m - 1; 0 for m of 0 or 1 (no draw). m must not exceed RAND_DIV_MAX.
u32b Rand_div(u32b m);
// Around mean with the given standard deviation; mean itself for a spread below 1.
s16b Rand_normal(int mean, int spread);
// The sum of num rolls of 1 to sides; 0 when sides is below 1.
int damroll(int num, int sides);
// Uniform from a to b inclusive (a without a draw when they are equal); a must not exceed
// b, and the span may not exceed RAND_DIV_MAX.
int rand_range(int a, int b);
// Sets the full mode's state and position from outside (a savefile); false, with the
// generator unchanged, for a position of RAND_DEG or more, which would index past the state.
bool Rand_state_restore(u16b place, const u32b state[RAND_DEG]);
// Uniform from 0 to m - 1 from a private sequence; the game's generator is left exactly
// as it was.
u32b Rand_simple(u32b m);

// Puts the generator back to its program-start state (quick mode, value and place 0).
void rand_reset();
