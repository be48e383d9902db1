// Naming objects both ways: class names and numbers, (class, subclass) and kind indices,
// kind names and artifact names.
#pragma once

// The class number of a class name (any case), or -1.
int tval_find_idx(const char *name);
// The name of a class number, or "unknown".
const char *tval_find_name(int tval);
// The first kind with that class and subclass; 0 (after a message) when there is none.
int lookup_kind(int tval, int sval);
// The class and subclass of a kind from 1 to k_max - 1; false for any other index.
bool lookup_reverse(int k_idx, int *tval, int *sval);
// The first kind of the class whose name (without a leading "& ") is exactly the given
// one, markup included; -1 (after a message) when there is none.
int lookup_name(int tval, const char *name);
// The subclass of that kind, or -1 (after a message).
int lookup_sval(int tval, const char *name);
// The first artifact from 1 to a_max - 1 whose name is exactly the given one, or -1.
int lookup_artifact_name(const char *name);
