// The player's side of magic: the failure chance, which spells may be chosen, the spell
// list and prompt, browsing, learning and casting. Spells are numbered within the realm
// of the class's books, 0-63.
#pragma once

struct object_type;

// The words of the class's magic: "spell" and "cast" for magic books, "prayer" and
// "recite" for any other.
const char *spell_noun();
const char *spell_verb();

// The chance in 100 that casting the spell fails, 0-95; 100 for a class without books.
int spell_chance(int spell);
// Whether the spell may be chosen for casting (known), learning (not known) or browsing.
bool spell_okay(int spell, bool known, bool browse);
// The list of count spells from (row, col): a title row, one row per spell, then a blank.
void print_spells(const int *spells, int count, int row, int col);

// Asks for a spell of the book with the verb ("cast", "study", "browse"): the spell
// number, -1 when the player escaped, -2 when the book holds none that may be chosen. A
// spell stored for a repeated command is taken unasked only while it is one of the book's
// and still may be chosen.
int get_spell(const object_type *book, const char *verb, bool known, bool browse);

// The full description of a spell, until a key.
void browse_spell(int spell);
// Browses the book's spells one after another until the prompt is escaped.
void do_cmd_browse_aux(const object_type *book);
// The spell to learn from the book: chosen by a class that picks its spells, else drawn
// among the learnable ones; -1 when there is none or the player escaped.
int spell_choose_new(const object_type *book);
// Learns the spell.
void spell_learn(int spell);
// Casts the spell, paying its mana (and, when short, with the player's health); false when
// the player declined or cancelled and nothing was spent.
bool spell_cast(int spell);
