// The artifact file: one record per fixed artifact, opened by its "N:" line. Its class and
// kind may be given by name as well as by number.
#include "data/parse_objects.h"

#include <cstring>

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "data/parse_objects_local.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "objects/object_info.h"

// The record the file's lines fill; only valid while a record of this file is open.
static artifact_type *cur_artifact = nullptr;

static artifact_type *current()
{
    return error_idx >= 0 ? cur_artifact : nullptr;
}

errr grab_one_artifact_flag(artifact_type *a, const char *keyword)
{
    if (!grab_one_object_flag(&a->flags1, &a->flags2, &a->flags3, &a->flags4, keyword)) return 0;
    info_message("Unknown artifact flag '%s'.", keyword);
    return PARSE_ERROR_INVALID_FLAG;
}

static errr grab_artifact_flag(void *record, const char *keyword)
{
    return grab_one_artifact_flag(static_cast<artifact_type *>(record), keyword);
}

static errr open_artifact(char *line, info_header *head)
{
    void *record = nullptr;
    errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &record);
    if (err) return err;
    cur_artifact = static_cast<artifact_type *>(record);
    // Artifacts are never destroyed by the elements.
    cur_artifact->flags4 |= TR4_IGNORE_ACID | TR4_IGNORE_COLD | TR4_IGNORE_ELEC | TR4_IGNORE_FIRE;
    return 0;
}

// Splits text at its next ':' into *field; false when there is none.
static bool next_field(char **text, char **field)
{
    char *colon = std::strchr(*text, ':');
    if (!colon) return false;
    *colon = '\0';
    *field = *text;
    *text = colon + 1;
    return true;
}

// A whole field that is a number.
static bool field_number(const char *field, int *value)
{
    return scan_pattern(field, "#", value);
}

// I:tval:sval:pval:p2val, tval a number or a class name, sval a number or a kind name.
static errr read_artifact_class(artifact_type *a, char *text)
{
    char *tval_text, *sval_text, *pval_text;
    if (!next_field(&text, &tval_text) || !next_field(&text, &sval_text) || !next_field(&text, &pval_text))
        return PARSE_ERROR_MISSING_COLON;
    char *p2val_text = text;
    if (!*tval_text || !*sval_text || !*pval_text || !*p2val_text) return PARSE_ERROR_MISSING_FIELD;

    int tval, sval, pval, p2val;
    if (!field_number(tval_text, &tval)) {
        tval = tval_find_idx(tval_text);
        if (tval < 0) return PARSE_ERROR_UNRECOGNISED_TVAL;
    }
    if (!field_number(sval_text, &sval)) {
        sval = lookup_sval(tval, sval_text);
        if (sval < 0) return PARSE_ERROR_UNRECOGNISED_SVAL;
    }
    if (!field_number(pval_text, &pval) || !field_number(p2val_text, &p2val)) return PARSE_ERROR_NOT_NUMBER;
    if (!fits_byte(tval) || !fits_byte(sval) || !fits_s16(pval) || !fits_s16(p2val))
        return PARSE_ERROR_OUT_OF_BOUNDS;
    a->tval = static_cast<byte>(tval);
    a->sval = static_cast<byte>(sval);
    a->pval = static_cast<s16b>(pval);
    a->p2val = static_cast<s16b>(p2val);
    return 0;
}

// W:level:rarity:weight:cost
static errr read_artifact_weight(artifact_type *a, const char *text)
{
    int v[4];
    if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
    if (!fits_byte(v[0]) || !fits_byte(v[1]) || !fits_s16(v[2])) return PARSE_ERROR_OUT_OF_BOUNDS;
    a->level = static_cast<byte>(v[0]);
    a->rarity = static_cast<byte>(v[1]);
    a->weight = static_cast<s16b>(v[2]);
    a->cost = v[3];
    return 0;
}

// A:effect:time
static errr read_artifact_activation(artifact_type *a, char *text)
{
    char *effect_text;
    if (!next_field(&text, &effect_text)) return PARSE_ERROR_MISSING_COLON;
    if (!*text) return PARSE_ERROR_GENERIC;
    int effect = grab_one_effect(effect_text);
    if (!effect) return PARSE_ERROR_GENERIC;
    a->effect = static_cast<u16b>(effect);
    if (!grab_one_timeout(text, &a->time_dice, &a->time_sides, &a->time_base)) return PARSE_ERROR_GENERIC;
    return 0;
}

errr parse_a_info(char *line, info_header *head)
{
    if (line[0] == 'N') return open_artifact(line, head);
    if (!letter_in(line[0], "IWPFAMD")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    artifact_type *a = current();
    if (!a) return PARSE_ERROR_MISSING_RECORD_HEADER;

    char *text = line + 2;
    switch (line[0]) {
    case 'I': return read_artifact_class(a, text);
    case 'W': return read_artifact_weight(a, text);
    case 'P': return read_combat_line(a, text);
    case 'F': return info_grab_flags(text, a, grab_artifact_flag);
    case 'A': return read_artifact_activation(a, text);
    case 'M': return add_text(&a->effect_msg, head, text);
    default: return add_text(&a->text, head, text); // 'D'
    }
}
