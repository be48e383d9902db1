// The names of the effect numbers: the vocabulary of the data files' effect fields.
#pragma once

// Effect numbers run from 0 ("XXX", no effect) to EF_MAX - 1.
inline constexpr int EF_MAX = 240;

// effect_list[n] is the name of effect n; the effect table keeps the same order.
extern const char *const effect_list[EF_MAX];

// The number of the effect with that name, or -1 when no effect has it.
int effect_index(const char *name);
