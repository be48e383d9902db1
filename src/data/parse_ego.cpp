// The ego-item file: one record per ego kind, opened by its "N:" line.
#include "data/parse_objects.h"

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"

// The record the file's lines fill, and how many of its "T:" lines have been read.
static ego_item_type *cur_ego = nullptr;
// Doubles as the index of the next free entry in the record's tval, min_sval and max_sval arrays,
// so it has to restart with each record.
static int tval_lines = 0;

// Gives null while error_idx is negative, so a pointer left from an earlier read is not used
// before an "N:" line has opened a record.
static ego_item_type *current()
{
    return error_idx >= 0 ? cur_ego : nullptr;
}

errr grab_one_ego_item_flag(ego_item_type *e, const char *keyword)
{
    if (!grab_one_object_flag(&e->flags1, &e->flags2, &e->flags3, &e->flags4, keyword)) return 0;
    info_message("Unknown ego-item flag '%s'.", keyword);
    return PARSE_ERROR_INVALID_FLAG;
}

// Adapts the typed function to the callback form info_grab_flags takes; the record passed along
// must be an ego_item_type.
static errr grab_ego_flag(void *record, const char *keyword)
{
    return grab_one_ego_item_flag(static_cast<ego_item_type *>(record), keyword);
}

// W:level:rarity:unused:cost
static errr read_ego_weight(ego_item_type *e, const char *text)
{
    int v[4];
    // All four numbers must be present although the third is not stored: "10:2:0:500" gives level
    // 10, rarity 2 and cost 500.
    if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
    if (v[0] < 0 || v[0] > EGO_LEVEL_MAX || !fits_byte(v[1])) return PARSE_ERROR_OUT_OF_BOUNDS;
    e->level = static_cast<byte>(v[0]);
    e->rarity = static_cast<byte>(v[1]);
    e->cost = v[3];
    return 0;
}

// X:rating:xtra
static errr read_ego_extra(ego_item_type *e, const char *text)
{
    int v[2];
    errr err = read_byte_values(text, 2, v);
    if (err) return err;
    // Only the upper limit is tested, as read_byte_values has already refused negative numbers.
    if (v[1] > EGO_XTRA_POWER) return PARSE_ERROR_OUT_OF_BOUNDS;
    e->rating = static_cast<byte>(v[0]);
    e->xtra = static_cast<byte>(v[1]);
    return 0;
}

// T:tval:min:max, at most EGO_TVALS_MAX of them per record.
static errr read_ego_tval(ego_item_type *e, const char *text)
{
    // Tested before anything is stored, so the index used below stays inside the arrays.
    if (tval_lines >= EGO_TVALS_MAX) return PARSE_ERROR_GENERIC;
    int v[3];
    errr err = read_byte_values(text, 3, v);
    if (err) return err;
    e->tval[tval_lines] = static_cast<byte>(v[0]);
    e->min_sval[tval_lines] = static_cast<byte>(v[1]);
    e->max_sval[tval_lines] = static_cast<byte>(v[2]);
    // Counted only after a good line, so a refused one takes up no entry.
    tval_lines++;
    return 0;
}

// C:to_h:to_d:to_a:pval:fifth
static errr read_ego_bonuses(ego_item_type *e, const char *text)
{
    int v[5];
    errr err = read_byte_values(text, 5, v);
    if (err) return err;
    e->max_to_h = static_cast<byte>(v[0]);
    e->max_to_d = static_cast<byte>(v[1]);
    e->max_to_a = static_cast<byte>(v[2]);
    e->max_pval = static_cast<byte>(v[3]);
    e->c_fifth = static_cast<byte>(v[4]);
    return 0;
}

errr parse_e_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *record = nullptr;
        // A failed open returns before cur_ego and tval_lines are touched.
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &record);
        if (err) return err;
        cur_ego = static_cast<ego_item_type *>(record);
        tval_lines = 0;
        return 0;
    }
    // The letter is tested before the record, so an unknown letter is reported as such even with
    // no record open. It also leaves 'D' as the one letter reaching the default case below; a new
    // letter needs both an entry here and a case.
    if (!letter_in(line[0], "WXTCFD")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    ego_item_type *e = current();
    if (!e) return PARSE_ERROR_MISSING_RECORD_HEADER;

    char *text = line + 2;
    switch (line[0]) {
    case 'W': return read_ego_weight(e, text);
    case 'X': return read_ego_extra(e, text);
    case 'T': return read_ego_tval(e, text);
    case 'C': return read_ego_bonuses(e, text);
    case 'F': return info_grab_flags(text, e, grab_ego_flag);
    default: return add_text(&e->text, head, text); // 'D'
    }
}
