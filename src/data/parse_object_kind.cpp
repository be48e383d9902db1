// The object file: one record per object kind, opened by its "N:" line.
#include "data/parse_objects.h"

#include <cstring>

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "data/parse_objects_local.h"
#include "objects/obj_flags.h"
#include "objects/object_info.h"
#include "objects/tval.h"

// The record the file's lines fill; only valid while a record of this file is open.
static object_kind *cur_kind = nullptr;

// Null while error_idx is negative, which parse_k_info reports as a missing record header.
static object_kind *current()
{
    return error_idx >= 0 ? cur_kind : nullptr;
}

errr grab_one_kind_flag(object_kind *k, const char *keyword)
{
    if (!grab_one_object_flag(&k->flags1, &k->flags2, &k->flags3, &k->flags4, keyword)) return 0;
    info_message("Unknown object flag '%s'.", keyword);
    return PARSE_ERROR_INVALID_FLAG;
}

// Restores the record type that info_grab_flags passes through as a plain pointer, so it may only
// be paired with an object_kind.
static errr grab_kind_flag(void *record, const char *keyword)
{
    return grab_one_kind_flag(static_cast<object_kind *>(record), keyword);
}

// I:tval:sval:pval:p2val
static errr read_kind_class(object_kind *k, const char *text)
{
    int v[4];
    if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
    if (!fits_byte(v[0]) || !fits_byte(v[1]) || !fits_s16(v[2]) || !fits_s16(v[3]))
        return PARSE_ERROR_OUT_OF_BOUNDS;
    // Scroll titles and spell-class names are looked up by sval.
    if ((v[0] == TV_SCROLL || v[0] == TV_SPELL) && v[1] >= SV_SCROLL_TITLES) return PARSE_ERROR_OUT_OF_BOUNDS;
    // Stored after all the tests, so a refused line leaves the four fields as they were.
    k->tval = static_cast<byte>(v[0]);
    k->sval = static_cast<byte>(v[1]);
    k->pval = static_cast<s16b>(v[2]);
    k->p2val = static_cast<s16b>(v[3]);
    return 0;
}

// W:level:unused:weight:cost
static errr read_kind_weight(object_kind *k, const char *text)
{
    int v[4];
    // The second number must be there but is not stored: "5:0:30:100" gives level 5, weight 30 and
    // cost 100.
    if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
    if (!fits_byte(v[0]) || !fits_s16(v[2])) return PARSE_ERROR_OUT_OF_BOUNDS;
    k->level = static_cast<byte>(v[0]);
    k->weight = static_cast<s16b>(v[2]);
    k->cost = v[3];
    return 0;
}

// A:prob:min to max
static errr read_kind_alloc(object_kind *k, const char *text)
{
    int v[3];
    // The blanks around "to" are part of the pattern, so "20:5 to 40" reads as 20, 5 and 40 while
    // "20:5to40" is refused.
    if (!scan_pattern(text, "#:# to #", v)) return PARSE_ERROR_GENERIC;
    for (int value : v)
        if (!fits_byte(value)) return PARSE_ERROR_GENERIC;
    k->alloc_prob = static_cast<byte>(v[0]);
    k->alloc_min = static_cast<byte>(v[1]);
    k->alloc_max = static_cast<byte>(v[2]);
    return 0;
}

// C:charges, in one of the dice forms (a plain number is refused).
static errr read_kind_charges(object_kind *k, const char *text)
{
    // These stand for the parts a form leaves out: "d6" becomes base 0, 1 die, 6 sides, and "5+d6"
    // becomes base 5, 1 die, 6 sides.
    int base = 0, dice = 1, sides = 0;
    int v[3];
    // Written before the text is read, so a refused line leaves these plain values and not the
    // charges of an earlier "C:" line.
    k->charge_base = 0;
    k->charge_dice = 1;
    k->charge_sides = 0;
    // Each pattern must match the whole text, so at most one form fits and the order of the tries
    // does not matter. A failed try may leave numbers in v, but the form that fits overwrites each
    // entry it uses.
    if (scan_pattern(text, "d#", v)) {
        sides = v[0];
    } else if (scan_pattern(text, "#+d#", v)) {
        base = v[0];
        sides = v[1];
    } else if (scan_pattern(text, "#d#", v)) {
        dice = v[0];
        sides = v[1];
    } else if (scan_pattern(text, "#+#d#", v)) {
        base = v[0];
        dice = v[1];
        sides = v[2];
    } else {
        return PARSE_ERROR_GENERIC;
    }
    // One test covers all the forms, as the defaults for missing parts fit a byte too.
    if (!fits_byte(base) || !fits_byte(dice) || !fits_byte(sides)) return PARSE_ERROR_OUT_OF_BOUNDS;
    k->charge_base = static_cast<byte>(base);
    k->charge_dice = static_cast<byte>(dice);
    k->charge_sides = static_cast<byte>(sides);
    return 0;
}

// M:prob:dice d sides
static errr read_kind_stack(object_kind *k, const char *text)
{
    int v[3];
    // For example "40:2d6" gives probability 40, 2 dice and 6 sides, while "40:0d6" is stored as
    // three zeros.
    if (!scan_pattern(text, "#:#d#", v)) return PARSE_ERROR_GENERIC;
    // Testing first also keeps the product of dice and sides below small, at most 255 * 255 =
    // 65025.
    for (int value : v)
        if (!fits_byte(value)) return PARSE_ERROR_OUT_OF_BOUNDS;
    // A stack of no objects is no stack at all.
    if (v[1] * v[2] == 0) v[0] = v[1] = v[2] = 0;
    k->stack_prob = static_cast<byte>(v[0]);
    k->stack_dice = static_cast<byte>(v[1]);
    k->stack_sides = static_cast<byte>(v[2]);
    return 0;
}

// E:effect or E:effect:time
static errr read_kind_effect(object_kind *k, char *text)
{
    char *time = std::strchr(text, ':');
    // Cuts the line in place so that grab_one_effect sees the effect name alone; time then points
    // just past the colon. Without a colon it stays null and the record's time fields are left
    // untouched.
    if (time) *time++ = '\0';
    int effect = grab_one_effect(text);
    if (!effect) return PARSE_ERROR_GENERIC;
    // Already stored when the time is read, so a bad time returns an error with the new effect in
    // place.
    k->effect = static_cast<u16b>(effect);
    if (time && !grab_one_timeout(time, &k->time_dice, &k->time_sides, &k->time_base))
        return PARSE_ERROR_GENERIC;
    return 0;
}

errr parse_k_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *record = nullptr;
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &record);
        // On failure the pointer keeps its old value and the error goes back to the caller.
        if (!err) cur_kind = static_cast<object_kind *>(record);
        return err;
    }
    // Keeps the default case below to 'D' alone, so a new line letter has to be added here as well
    // as in the switch.
    if (!letter_in(line[0], "GIWAPCMFED")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    object_kind *k = current();
    if (!k) return PARSE_ERROR_MISSING_RECORD_HEADER;

    char *text = line + 2;
    switch (line[0]) {
    // Takes the whole line and not text, because grab_glyph counts its positions from the line's
    // start.
    case 'G': return grab_glyph(line, &k->d_char, &k->d_attr);
    case 'I': return read_kind_class(k, text);
    case 'W': return read_kind_weight(k, text);
    case 'A': return read_kind_alloc(k, text);
    case 'P': return read_combat_line(k, text);
    case 'C': return read_kind_charges(k, text);
    case 'M': return read_kind_stack(k, text);
    case 'F': return info_grab_flags(text, k, grab_kind_flag);
    case 'E': return read_kind_effect(k, text);
    default: return add_text(&k->text, head, text); // 'D'
    }
}
