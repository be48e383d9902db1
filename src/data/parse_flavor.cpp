// The flavour file: unnamed records opened by "N:index:tval[:sval]".
#include "data/parse_objects.h"

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "objects/object_info.h"

// The record the file's lines fill; only valid while a record of this file is open.
static flavor_type *cur_flavor = nullptr;

static flavor_type *current()
{
    return error_idx >= 0 ? cur_flavor : nullptr;
}

static errr open_flavor(const char *text, info_header *head)
{
    int v[3];
    // Stands in for the sval when the line has only an index and a tval; a third number replaces
    // it.
    v[2] = SV_FLAVOR_ANY;
    if (!info_scan_ints(text, v, 3) && !info_scan_ints(text, v, 2)) return PARSE_ERROR_GENERIC;
    // Indexes may skip but must rise: after 5, another 5 is refused and 9 is accepted.
    if (v[0] <= error_idx) return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
    if (v[0] >= head->record_count) return PARSE_ERROR_TOO_MANY_ENTRIES;
    if (!fits_byte(v[1]) || !fits_byte(v[2])) return PARSE_ERROR_OUT_OF_BOUNDS;
    // Moved only once every test has passed, so a refused line leaves the previous record current.
    // From here on current() hands out the new record.
    error_idx = v[0];
    cur_flavor = static_cast<flavor_type *>(info_record(head, v[0]));
    cur_flavor->tval = static_cast<byte>(v[1]);
    cur_flavor->sval = static_cast<byte>(v[2]);
    return 0;
}

errr parse_flavor_info(char *line, info_header *head)
{
    // Opening bypasses current(), since the first "N:" line comes before any record exists.
    if (line[0] == 'N') return open_flavor(line + 2, head);
    if (!letter_in(line[0], "GD")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    flavor_type *f = current();
    if (!f) return PARSE_ERROR_MISSING_RECORD_HEADER;
    if (!line[2]) return PARSE_ERROR_MISSING_FIELD;
    if (line[0] == 'G') return grab_glyph(line, &f->d_char, &f->d_attr);
    return add_text(&f->text, head, line + 2);
}
