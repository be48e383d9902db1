// The macro table: key sequences (patterns) that the key reader replaces by actions.
#pragma once

#include "core/types.h"

// Slots in the table; one stays free, so at most MACRO_MAX - 1 macros exist.
inline constexpr int MACRO_MAX = 512;

// Pattern and action of each macro in use, as raw key codes: heap copies owned by the
// table, slots 0 to macro_num - 1 in the order the patterns were first added.
extern char *macro_pat[MACRO_MAX];
extern char *macro_act[MACRO_MAX];
extern s16b macro_num;
// macro_use[k] is set when some pattern begins with key k; other keys skip matching.
extern bool macro_use[256];

// Starts an empty table.
void macro_init();
// Adds a macro, or replaces the action of the macro with exactly this pattern. Returns 0;
// -1 for a null or empty pattern or a null action, and (with the message "Too many
// macros!") for a new pattern when the table is full.
errr macro_add(const char *pattern, const char *action);
// The macro whose pattern equals the sequence, or -1.
int macro_find_exact(const char *seq);
// The first macro whose pattern begins with the sequence, or -1.
int macro_find_check(const char *seq);
// The first macro whose pattern begins with the sequence and is longer than it, or -1.
int macro_find_maybe(const char *seq);
// Of the macros whose pattern is a prefix of the sequence, the longest (the later one of
// equally long ones), or -1.
int macro_find_ready(const char *seq);
// Releases every macro and every keymap action. Used at shut-down.
void macro_free();
