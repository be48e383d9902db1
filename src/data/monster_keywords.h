// The keywords of the monster file: blow methods and effects, property flags and spells.
#pragma once

// Blow methods and effects: a blow's method and effect are indices into these tables;
// entry 0 is the empty name (no method ends a race's blows; no effect does no more harm).
inline constexpr int RBM_MAX = 25;
inline constexpr int RBE_MAX = 30;
extern const char *const r_info_blow_method[RBM_MAX];
extern const char *const r_info_blow_effect[RBE_MAX];

// Bit i of a race's flag word n is keyword i of r_info_flags<n>; likewise for the spell
// words. The spell number of bit i is i + 1 in word 0, i + 33 in word 1, i + 65 in word 2.
extern const char *const r_info_flags0[32];
extern const char *const r_info_flags1[32];
extern const char *const r_info_flags2[32];
extern const char *const r_info_spell_flags0[32];
extern const char *const r_info_spell_flags1[32];
extern const char *const r_info_spell_flags2[32];
