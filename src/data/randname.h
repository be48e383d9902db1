// Random words that sound like the words of one of the built-in lists.
#pragma once

#include "core/types.h"

#include <cstddef>

// The word lists randname_make draws on.
inline constexpr int RANDNAME_VANDRELL = 1; // names of people and places
inline constexpr int RANDNAME_SCROLL = 2;   // the syllables of scroll titles

// Letter codes of the counts: a-z are 0-25.
inline constexpr int RANDNAME_START = 26; // before the first letter of a word
inline constexpr int RANDNAME_END = 26;   // after the last letter of a word
inline constexpr int RANDNAME_TOTAL = 27; // the sum of a row

// How often each letter (or the end) follows each pair of letters, the pair coded 0-26.
using name_probs = u16b[27][27][28];

// Adds the letter counts of a list of words, ended by an empty entry, to probs.
void build_prob(name_probs probs, const char *const *learn);

// The longest word whose length randname_make can vouch for.
inline constexpr std::size_t RANDNAME_LONGEST = 63;

// Writes into buf a new word of min_len to max_len letters with at least one vowel, made
// from the letter patterns of list type; returns its length. buflen must exceed max_len,
// and the list's letter patterns must allow some word of a length from min_len to
// max_len (and at most RANDNAME_LONGEST): bounds no word can meet fail the check.
std::size_t randname_make(int type, std::size_t min_len, std::size_t max_len, char *buf, std::size_t buflen);
