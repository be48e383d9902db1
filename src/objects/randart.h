// Random artifacts: with the birth option adult_randarts, a new character's artifacts are
// a random set in place of the standard ones, built from one seed. The set keeps the
// standard set's indices and rough powers, and every main class of weapon and armour.
#pragma once

#include "core/types.h"

// The seed of the character's set; saved with the character.
extern u32b seed_randart;

// Builds the random set from the seed (full true), replacing the artifact records and
// their names, and writing "randart.log" in the user directory; or (full false) only
// names the saved records again, exactly as the full build named them. Returns 0.
errr do_randart(u32b seed, bool full);

// Reports each base item the generator may choose that names no object kind; the count.
// Start-up calls it once the object kinds are loaded.
int randart_missing_bases();
