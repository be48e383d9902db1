// The class spells: the two realms of spells, which spell each slot of a book holds, the
// spells' names and information texts, and what casting each one does.
#pragma once

#include <cstddef>

struct object_type;

// The spell number (within the player's realm) in the slot of the book; -1 for a slot or
// a book kind outside 0-8 or an empty slot. The realm is the class's, never the book's.
int get_spell_index(const object_type *book, int slot);

// The name of a spell by its number within the realm of a class's book class: the first
// realm for magic books, the second for any other; empty for a row the spells lack.
const char *get_spell_name(int book_tval, int spell);

// The spell's information text (damage, duration, range or healing, with a leading
// blank) at the player's level, always terminated; empty for a spell without one.
void get_spell_info(int book_tval, int spell, char *buf, std::size_t len);

// Casts the spell of the realm of the book class. False when it was not cast: the player
// cancelled its direction or item prompt, and nothing changed. A number without a spell
// is cast and does nothing.
bool cast_spell(int book_tval, int spell);
bool cast_mage_spell(int spell);
bool cast_priest_spell(int spell);

// Whether the number names a spell of the realm that does something when cast.
bool spell_has_action(int book_tval, int spell);

// The percent chance that a bolt of the first realm becomes a beam: the level for a class
// that beams, half of it otherwise.
int beam_chance();
