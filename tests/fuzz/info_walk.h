// What the game reads from a loaded info array: every string offset and every number used
// as an index, each checked against what it points into. A value out of range stops the
// program with a message, so the fuzzer reports the input that produced it.
#pragma once

// Walks the loaded array of a data file ("limits", "object", ...), from its globals and
// header; an unknown name stops the program.
void info_walk(const char *name);

// Walks the stores' kind tables against the loaded object kinds.
void store_walk();
