// Naming a monster in a message: the one way every message refers to a monster.
#pragma once

#include <cstddef>

struct monster_type;

// Mode bits of monster_desc.
enum : int {
    MON_DESC_OBJECTIVE = 0x01,       // him, her, it; with POSSESSIVE the reflexive form
    MON_DESC_POSSESSIVE = 0x02,      // his, her, its; a name takes "'s"
    MON_DESC_INDEF_HIDDEN = 0x04,    // an unseen monster is "something" or "someone"
    MON_DESC_INDEF_VISIBLE = 0x08,   // a seen monster takes "a" or "an", not "the"
    MON_DESC_PRONOUN_HIDDEN = 0x10,  // an unseen monster is named by its pronoun
    MON_DESC_PRONOUN_VISIBLE = 0x20, // a seen monster is named by its pronoun
    MON_DESC_ASSUME_HIDDEN = 0x40,   // treat the monster as unseen
    MON_DESC_ASSUME_VISIBLE = 0x80,  // treat it as seen (wins over ASSUME_HIDDEN)
};

// Common modes: the name as if seen, with "a"/"an" (histories and death texts); and the
// possessive pronoun of a seen monster.
inline constexpr int MON_DESC_SHOW = MON_DESC_ASSUME_VISIBLE | MON_DESC_INDEF_VISIBLE;
inline constexpr int MON_DESC_POSSESSIVE_PRONOUN = MON_DESC_PRONOUN_VISIBLE | MON_DESC_POSSESSIVE;

// Writes the monster's name as the mode asks into desc: "the kobold", "a kobold",
// "Grip's", "it", "something", "herself", with " (offscreen)" after a seen monster's name
// when its grid lies outside the active terminal's map panel. At most max bytes, always
// terminated (nothing for a max of 0).
void monster_desc(char *desc, std::size_t max, const monster_type *mon, int mode);
