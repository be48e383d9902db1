// Small readers shared by the data-file line parsers: numbers laid out by a pattern, the
// glyph and colour of "G:" lines, and the range tests of narrow record fields.
#pragma once

#include "core/types.h"

// Reads a whole text laid out as the pattern: each '#' in the pattern is a decimal
// number (optional sign) stored in the next entry of values, every other character must
// appear as it is. False when the text has another form or a number exceeds the int range.
// For example "#:#d#" reads "40:2d6".
bool scan_pattern(const char *text, const char *pattern, int *values);

// The glyph and colour of a "G:" line (the whole line): the glyph at position 2, the
// colour from position 4 on, a colour letter when it is one character, else a colour name.
// PARSE_ERROR_GENERIC when a position is missing or the colour is unknown.
errr grab_glyph(const char *line, byte *glyph, byte *attr);

// Reads count numbers separated by ':', each within [low, high]: PARSE_ERROR_GENERIC unless
// the text is exactly count numbers, PARSE_ERROR_OUT_OF_BOUNDS when one is outside.
errr read_ranged_values(const char *text, int count, int *values, int low, int high);
// read_ranged_values for numbers that must each fit a byte.
errr read_byte_values(const char *text, int count, int *values);

// Whether the line letter is one of the letters.
bool letter_in(char letter, const char *letters);

// Whether a value fits an unsigned 8-bit or a signed 16-bit record field.
inline bool fits_byte(int value)
{
    return value >= 0 && value <= 255;
}
inline bool fits_s16(int value)
{
    return value >= -32768 && value <= 32767;
}
