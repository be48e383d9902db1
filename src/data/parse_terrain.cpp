// The terrain file: one record per feature, opened by its "N:" line.
#include "data/parse_terrain.h"

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "world/feature.h"

const char *const f_info_flags[32] = {
    "PWALK",     "PPASS", "MWALK", "MPASS", "LOOK",   "DIG",    "DOOR",  "EXIT_UP",
    "EXIT_DOWN", "PERM",  "TRAP",  "SHOP",  "HIDDEN", "BORING", nullptr,
};

// The record the file's lines fill; only valid while a record of this file is open.
static feature_type *cur_feature = nullptr;

static feature_type *current()
{
    return error_idx >= 0 ? cur_feature : nullptr;
}

static errr grab_terrain_flag(void *record, const char *keyword)
{
    auto *f = static_cast<feature_type *>(record);
    return grab_one_flag(&f->flags, f_info_flags, keyword) ? PARSE_ERROR_INVALID_FLAG : 0;
}

static errr open_feature(char *line, info_header *head)
{
    void *record = nullptr;
    errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &record);
    if (err) return err;
    // A feature's number is kept in one byte wherever the grid stores it.
    if (error_idx > 255) return PARSE_ERROR_OUT_OF_BOUNDS;
    cur_feature = static_cast<feature_type *>(record);
    cur_feature->mimic = static_cast<byte>(error_idx);
    return 0;
}

// A single number into a byte field (9 when it is not a number, 11 when it does not fit).
static errr read_byte(const char *text, int limit, byte *field)
{
    int v = 0;
    if (!scan_pattern(text, "#", &v)) return PARSE_ERROR_NOT_NUMBER;
    if (v < 0 || v >= limit) return PARSE_ERROR_OUT_OF_BOUNDS;
    *field = static_cast<byte>(v);
    return 0;
}

errr parse_f_info(char *line, info_header *head)
{
    if (line[0] == 'N') return open_feature(line, head);
    if (!letter_in(line[0], "MPGFEX")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    feature_type *f = current();
    if (!f) return PARSE_ERROR_MISSING_RECORD_HEADER;

    switch (line[0]) {
    case 'M': return read_byte(line + 2, head->record_count < 256 ? head->record_count : 256, &f->mimic);
    case 'P': return read_byte(line + 2, 256, &f->priority);
    case 'G': return grab_glyph(line, &f->d_char, &f->d_attr);
    case 'F': return info_grab_flags(line + 2, f, grab_terrain_flag);
    case 'E': {
        int effect = grab_one_effect(line + 2);
        if (!effect) return PARSE_ERROR_GENERIC;
        f->effect = static_cast<u32b>(effect);
        return 0;
    }
    default: { // 'X'
        int v[4];
        if (!info_scan_ints(line + 2, v, 4)) return PARSE_ERROR_NOT_NUMBER;
        for (int i = 0; i < 4; i++) {
            if (!fits_byte(v[i])) return PARSE_ERROR_OUT_OF_BOUNDS;
            f->extra[i] = static_cast<byte>(v[i]);
        }
        return 0;
    }
    }
}
