// Gamma correction of the colour components. Plain rules, no Win32.
#pragma once

#include "core/types.h"

// Each component's corrected value; filled by build_gamma_table.
extern byte gamma_table[256];
// 256 ln(i / 256) rounded, for i from 1 to 255.
extern const s16b gamma_helper[256];

// The gammas the series holds in 32 bits: 256 is none, below brightens, above darkens.
inline constexpr int GAMMA_LEAST = 26;
inline constexpr int GAMMA_MOST = 486;

// A gamma moved into GAMMA_LEAST..GAMMA_MOST.
int gamma_within_series(int gamma);

// Fills gamma_table for the gamma, first moved into the range the series holds.
void build_gamma_table(int gamma);
