// Inscriptions: the player's notes on objects, and the commands they carry.
#pragma once

struct object_type;

// How often text occurs in the object's inscription (0 without one); occurrences may
// overlap, so "!!" occurs twice in "!!!".
int check_for_inscrip(const object_type *o_ptr, const char *text);
