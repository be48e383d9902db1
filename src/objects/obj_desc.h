// Object names: the one way to turn an object into the words the player reads.
#pragma once

#include <cstddef>

struct object_type;

// Mode bits of object_desc.
enum : int {
    ODESC_BASE = 0,           // the bare name
    ODESC_COMBAT = 1,         // chest state, light turns, dice and combat bonuses
    ODESC_EXTRA = 2,          // modifiers and charges when known, then inscription and feeling
    ODESC_NO_INSCRIPTION = 4, // with ODESC_EXTRA: no inscription, feeling or squelch mark
    ODESC_PLURAL = 8,         // the plural even for one object
    ODESC_SPOIL = 16,         // as if aware and known
    ODESC_FULL = ODESC_COMBAT | ODESC_EXTRA,
};

// Writes the object's name into buf (always terminated, cut at size) and returns its
// length; prefix asks for the article or count in front. Describing an aware kind marks it
// seen (a worthless one is squelched when the option squelch_worthless is on), and a known
// ego item its ego.
std::size_t object_desc(char *buf, std::size_t size, const object_type *o, bool prefix, int mode);
// A kind's name for menus: its flavour while the player is unaware of it, unless as_aware.
void object_kind_name(char *buf, std::size_t size, int k_idx, bool as_aware);
