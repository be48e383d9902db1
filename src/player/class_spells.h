// The class spells: the two realms of spells and their names.
#pragma once

// The name of a spell by its number within the realm of a class's book class: the first
// realm for magic books, the second for any other; empty for a row the spells lack.
const char *get_spell_name(int book_tval, int spell);
