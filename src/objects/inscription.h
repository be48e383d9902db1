// Inscriptions: the player's notes on objects, the commands they carry, and the
// auto-inscriptions the player attaches to object kinds.
#pragma once

#include "core/types.h"

struct object_type;

// How often text occurs in the object's inscription (0 without one); occurrences may
// overlap, so "!!" occurs twice in "!!!".
int check_for_inscrip(const object_type *o_ptr, const char *text);

// One kind's auto-inscription.
struct autoinscription_type {
    u16b k_idx;
    u16b inscription; // quark of the text
};

// The rows the auto-inscription table holds.
inline constexpr int AUTOINSCRIPTIONS_MAX = 216;

// The table: inscriptions_count rows in use, packed at the front in the order they were
// first added, at most one per kind. Null until autoinscribe_init.
extern autoinscription_type *inscriptions;
extern u16b inscriptions_count;

// Makes the table empty, releasing any earlier one.
void autoinscribe_init();
void autoinscribe_free();
// The row of the kind, or -1.
int get_autoinscription_index(int k_idx);
// The kind's auto-inscription, or null.
const char *get_autoinscription(int k_idx);
// Sets or replaces the kind's text; an empty or null text removes the row. False for kind
// 0 and, with a message, when the table is full.
bool add_autoinscription(int k_idx, const char *text);
// Removes the kind's row; false when it had none.
bool remove_autoinscription(int k_idx);
// Inscribes an object of an aware kind with its kind's text; true when it changed.
bool apply_autoinscription(object_type *o);
// The same for the pile under the player and for the pack.
void autoinscribe_ground();
void autoinscribe_pack();
