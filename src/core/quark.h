// Quarks: texts stored once for the whole run and referred to by a small number.
#pragma once

#include "core/types.h"

// A quark's number; 0 means no quark (an object without inscription has quark 0).
using quark_t = u16b;

// The stored texts; slot 0 stays empty.
extern char **quarks;
// Slots in use, counting slot 0 (1 when empty).
extern unsigned nr_quarks;
// The table's capacity: 16 after quarks_init, doubled whenever it is full.
extern unsigned alloc_quarks;

// Creates the empty table.
void quarks_init();
// The number of a stored text equal to the given one (case-sensitive), or of a new copy.
quark_t quark_add(const char *text);
// The stored text, or null for quark 0 and for a number never given.
const char *quark_str(quark_t q);
// Releases every stored text and the table.
void quarks_free();
