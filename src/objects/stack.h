// When two objects become one record, and how charges and recharge time follow the
// objects when a stack is merged or split.
#pragma once

struct object_type;

// The most objects one record holds.
inline constexpr int MAX_STACK_SIZE = 99;

// Whether j can be merged into o.
bool object_similar(const object_type *o, const object_type *j);
// Merges j into o; j itself is left to the caller.
void object_absorb(object_type *o, const object_type *j);
// The merged stack o keeps one origin: the common one, a unique's drop over an ordinary
// monster's, or else "mixed".
void object_merge_origin(object_type *o, const object_type *j);
// q is a copy of o about to take amount of its objects away: gives q their share of the
// charges or recharge time, and takes it from o unless q takes them all.
void distribute_charges(object_type *o, object_type *q, int amount);
// Removes the share of charges or recharge time of amount objects used up from the stack.
void reduce_charges(object_type *o, int amount);
