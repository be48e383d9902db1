// What the object kind and artifact parsers share: the reader of their combat line.
#pragma once

#include "core/types.h"
#include "data/info_parse.h"
#include "data/parse_fields.h"

// P:ac:dd d ds:to_h:to_d:to_a, into a kind or an artifact (records with those fields).
// PARSE_ERROR_GENERIC unless the text has that form, PARSE_ERROR_OUT_OF_BOUNDS when a
// value does not fit its field.
template <class Record> errr read_combat_line(Record *r, const char *text)
{
    int v[6];
    if (!scan_pattern(text, "#:#d#:#:#:#", v)) return PARSE_ERROR_GENERIC;
    if (!fits_s16(v[0]) || !fits_byte(v[1]) || !fits_byte(v[2]) || !fits_s16(v[3]) || !fits_s16(v[4]) ||
        !fits_s16(v[5]))
        return PARSE_ERROR_OUT_OF_BOUNDS;
    r->ac = static_cast<s16b>(v[0]);
    r->dd = static_cast<byte>(v[1]);
    r->ds = static_cast<byte>(v[2]);
    r->to_h = static_cast<s16b>(v[3]);
    r->to_d = static_cast<s16b>(v[4]);
    r->to_a = static_cast<s16b>(v[5]);
    return 0;
}
