// Pattern reading for numeric data-file fields, and the glyph and colour rule.
#include "data/parse_fields.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "data/info_parse.h"
#include "ui/color_names.h"

// Reads a signed decimal number at *p (no blanks); false without digits or beyond int.
static bool read_number(const char **p, int *value)
{
    const char *s = *p;
    // strtol would skip leading blanks, so a digit must come first or right after the sign; " 7"
    // and "+ 7" are both refused.
    const char *digits = (*s == '-' || *s == '+') ? s + 1 : s;
    if (*digits < '0' || *digits > '9') return false;
    char *end;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    *p = end;
    return true;
}

bool scan_pattern(const char *text, const char *pattern, int *values)
{
    const char *s = text;
    for (const char *p = pattern; *p; p++) {
        if (*p == '#') {
            // Numbers read before a mismatch stay in values, so callers should use them only on
            // success.
            if (!read_number(&s, values++)) return false;
        } else if (*s++ != *p) {
            return false;
        }
    }
    // Left-over text is a mismatch: "2d6x" does not fit "#d#".
    return *s == '\0';
}

errr grab_glyph(const char *line, byte *glyph, byte *attr)
{
    // Tested left to right, which stops at the terminator of a short line.
    if (!line[2] || !line[3] || !line[4]) return PARSE_ERROR_GENERIC;
    const char *colour = line + 4;
    int a = colour[1] ? color_text_to_attr(colour) : color_char_to_attr(colour[0]);
    if (a < 0) return PARSE_ERROR_GENERIC;
    *glyph = static_cast<byte>(line[2]);
    *attr = static_cast<byte>(a);
    return 0;
}

errr read_ranged_values(const char *text, int count, int *values, int low, int high)
{
    if (!info_scan_ints(text, values, count)) return PARSE_ERROR_GENERIC;
    for (int i = 0; i < count; i++)
        if (values[i] < low || values[i] > high) return PARSE_ERROR_OUT_OF_BOUNDS;
    return 0;
}

errr read_byte_values(const char *text, int count, int *values)
{
    return read_ranged_values(text, count, values, 0, 255);
}

bool letter_in(char letter, const char *letters)
{
    // strchr also finds the terminating zero, so without the first test an empty line's letter
    // would count as a match.
    return letter && std::strchr(letters, letter);
}
