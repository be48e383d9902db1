// The line parsers of the race and class files.
#include "data/player_parser.h"

#include <cstring>

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "objects/obj_flags.h"
#include "objects/obj_lookup.h"
#include "player/player_info.h"

// Four keywords a row; the comment gives the bit of the row's first keyword.
// clang-format off
constexpr const char *c_info_flags[32] = {
    "EXTRA_SHOT",       "BRAVERY_30",       "BLESS_WEAPON",     "CUMBER_GLOVE",     // 0
    "ZERO_FAIL",        "BEAM",             "CHOOSE_SPELLS",    "XXX9",             // 4
    "PSEUDO_ID_IMPROV", "XXX10",            "XXX11",            "XXX12",            // 8
    "XXX13",            "XXX14",            "XXX15",            "XXX16",            // 12
    "XXX17",            "XXX18",            "XXX19",            "XXX20",            // 16
    "XXX21",            "XXX22",            "XXX23",            "XXX24",            // 20
    "XXX25",            "XXX26",            "XXX27",            "XXX28",            // 24
    "XXX29",            "XXX30",            "XXX31",            "XXX32",            // 28
};
// clang-format on
static_assert(c_info_flags[31] != nullptr);

// The race or class being filled; valid while error_idx is not negative.
static player_race *p_current;
static player_class *c_current;
// Titles and starting items of the current class read so far.
static int c_titles;
// Both counters double as the index of the next free slot in the class's tables, so lines fill
// those tables in file order.
static int c_items;

bool parse_skills(s16b *skills, const char *text)
{
    int v[SKILL_MAX];
    if (!info_scan_ints(text, v, SKILL_MAX)) return false;
    // Every value is checked before the first is stored, which is what leaves skills untouched on
    // failure.
    for (int value : v) {
        if (!fits_s16(value)) return false;
    }
    for (int i = 0; i < SKILL_MAX; i++)
        skills[i] = static_cast<s16b>(v[i]);
    return true;
}

// The six statistics of an "S:" line: after each of six colons, the number that follows.
static errr parse_stats(s16b *stats, const char *line)
{
    // Starts on the colon right after the directive letter, so the first search finds the one in
    // front of the first number.
    const char *p = line + 1;
    for (int i = 0; i < A_MAX; i++) {
        p = std::strchr(p, ':');
        if (!p) return PARSE_ERROR_MISSING_COLON;
        // Stepping past the colon makes the next search find the following one: "S:1:-2:0" gives
        // 1, -2 and 0, and then the fourth search fails with a missing colon. Values read before
        // an error stay stored in the record.
        long value = info_read_int(++p);
        if (value < -32768 || value > 32767) return PARSE_ERROR_OUT_OF_BOUNDS;
        stats[i] = static_cast<s16b>(value);
    }
    return 0;
}

errr grab_one_racial_flag(player_race *race, const char *what)
{
    // A zero result means the keyword was found and its bit set in one of the four words.
    if (!grab_one_object_flag(&race->flags1, &race->flags2, &race->flags3, &race->flags4, what)) return 0;
    info_message("Unknown player flag '%s'.", what);
    return PARSE_ERROR_INVALID_FLAG;
}

errr grab_one_class_flag(player_class *pclass, const char *what)
{
    if (!grab_one_flag(&pclass->flags, c_info_flags, what)) return 0;
    info_message("Unknown player class flag '%s'.", what);
    return PARSE_ERROR_INVALID_FLAG;
}

// Adapter with the signature info_grab_flags calls; the cast holds because parse_p_info hands over
// a player_race along with it.
static errr grab_race_keyword(void *record, const char *what)
{
    return grab_one_racial_flag(static_cast<player_race *>(record), what);
}

// The same adapter for classes; it may only be passed together with a player_class.
static errr grab_class_keyword(void *record, const char *what)
{
    return grab_one_class_flag(static_cast<player_class *>(record), what);
}

// One class number of a race's "C:" line; class_choice has a bit for classes 0-7 only.
static errr grab_class_choice(void *record, const char *what)
{
    auto *race = static_cast<player_race *>(record);
    int n;
    if (!info_scan_ints(what, &n, 1)) return PARSE_ERROR_NOT_NUMBER;
    if (n < 0 || n >= PY_MAX_CLASSES) return PARSE_ERROR_OUT_OF_BOUNDS;
    // Choices accumulate, so class 3 adds the value 8 to whatever earlier numbers set, and naming
    // a class twice changes nothing.
    race->class_choice |= static_cast<byte>(1 << n);
    return 0;
}

// An "N:" line selects the race, and the other directives write into that race until the next
// header. They may come in any order, and a repeated numeric line overwrites the earlier values.
errr parse_p_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        errr err = info_open_record(line, head, PARSE_ERROR_MISSING_FIELD, &rec);
        // p_current moves only when the header is accepted.
        if (!err) p_current = static_cast<player_race *>(rec);
        return err;
    }
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;

    player_race *race = p_current;
    // Skips the directive letter and its colon. The "S" case passes the whole line instead, since
    // parse_stats looks for the colon before each number.
    char *text = line + 2;
    int v[4];
    errr err;
    switch (line[0]) {
    case 'S': return parse_stats(race->stat_adj, line);
    case 'R':
        if (!*text) return PARSE_ERROR_MISSING_FIELD;
        return parse_skills(race->skills, text) ? 0 : PARSE_ERROR_GENERIC;
    case 'X':
        if ((err = read_ranged_values(text, 3, v, 0, 255))) return err;
        race->hit_die = static_cast<byte>(v[0]);
        race->exp_factor = static_cast<byte>(v[1]);
        race->infravision = static_cast<byte>(v[2]);
        return 0;
    case 'I':
        // The shared range is that of the widest field, the 16-bit history chart; the two age
        // values are then held to a byte. So "I:300:14:6" is accepted, while "I:3:300:6" passes
        // the first check and fails the second.
        if ((err = read_ranged_values(text, 3, v, 0, 65535))) return err;
        if (!fits_byte(v[1]) || !fits_byte(v[2])) return PARSE_ERROR_OUT_OF_BOUNDS;
        race->history_chart = static_cast<u16b>(v[0]);
        race->base_age = static_cast<byte>(v[1]);
        race->age_range = static_cast<byte>(v[2]);
        return 0;
    case 'H':
        if ((err = read_ranged_values(text, 4, v, 0, 255))) return err;
        race->male_height = static_cast<byte>(v[0]);
        race->male_height_range = static_cast<byte>(v[1]);
        race->female_height = static_cast<byte>(v[2]);
        race->female_height_range = static_cast<byte>(v[3]);
        return 0;
    case 'W':
        if ((err = read_ranged_values(text, 4, v, 0, 255))) return err;
        race->male_weight = static_cast<byte>(v[0]);
        race->male_weight_range = static_cast<byte>(v[1]);
        race->female_weight = static_cast<byte>(v[2]);
        race->female_weight_range = static_cast<byte>(v[3]);
        return 0;
    // info_grab_flags splits the text and hands the pieces to the callback, which is why a list of
    // class numbers can be read the same way as a list of flags.
    case 'F': return info_grab_flags(text, race, grab_race_keyword);
    case 'C': return info_grab_flags(text, race, grab_class_choice);
    default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    }
}

// A class or kind given as a number: digits only, within a byte.
static bool read_number_field(const char *text, int *value)
{
    // False tells the caller to try the text as a name instead.
    if (!*text) return false;
    // A sign counts as a non-digit, so "-1" is looked up as a name and never comes back as a
    // negative number.
    for (const char *s = text; *s; s++) {
        if (*s < '0' || *s > '9') return false;
    }
    // Anything above 255 is reported as 256, which keeps the long from being cut to a
    // valid-looking int and still fails the caller's upper bound.
    long v = info_read_int(text);
    *value = v > 255 ? 256 : static_cast<int>(v);
    return true;
}

// "E:tval:sval:min:max": the class's next starting item.
static errr parse_start_item(player_class *pclass, char *text)
{
    // Tested before the line is split, so a full table is reported whatever the line holds.
    if (c_items >= MAX_START_ITEMS) return PARSE_ERROR_TOO_MANY_ENTRIES;

    // The fields are cut in place by overwriting three colons with terminators, so the caller's
    // line is changed. For "E:5:2:1:3" the pieces are "5", "2", "1" and "3".
    char *field[4];
    field[0] = text;
    for (int i = 1; i < 4; i++) {
        char *colon = std::strchr(field[i - 1], ':');
        if (!colon) return PARSE_ERROR_MISSING_COLON;
        *colon = '\0';
        field[i] = colon + 1;
    }
    for (char *f : field) {
        if (!*f) return PARSE_ERROR_MISSING_FIELD;
    }

    int tval, sval;
    // The tval has to be settled and range-checked first, because a kind given by name is looked
    // up within it. Zero is refused as a tval but accepted as an sval.
    if (!read_number_field(field[0], &tval)) tval = tval_find_idx(field[0]);
    if (tval <= 0 || tval > 255) return PARSE_ERROR_UNRECOGNISED_TVAL;
    if (!read_number_field(field[1], &sval)) sval = lookup_sval(tval, field[1]);
    if (sval < 0 || sval > 255) return PARSE_ERROR_UNRECOGNISED_SVAL;

    int min, max;
    if (!info_scan_ints(field[2], &min, 1) || !info_scan_ints(field[3], &max, 1)) return PARSE_ERROR_GENERIC;
    // A minimum above the maximum could never be rolled.
    if (min < 0 || min > 99 || max < 0 || max > 99 || min > max) return PARSE_ERROR_INVALID_ITEM_NUMBER;

    // The slot is claimed only after all checks have passed, so a refused line does not use one
    // up.
    start_item &item = pclass->start_items[c_items++];
    item.tval = static_cast<byte>(tval);
    item.sval = static_cast<byte>(sval);
    item.min = static_cast<byte>(min);
    item.max = static_cast<byte>(max);
    return 0;
}

// "B:index:level:mana:fail:exp": the class's cost of one spell of its realm.
static errr parse_spell_cost(player_class *pclass, const char *text)
{
    // The first number picks the slot in the class's spell table and the other four fill it. A
    // second line with the same index replaces the first, and a refused line leaves the slot as it
    // was.
    int v[5];
    if (!info_scan_ints(text, v, 5)) return PARSE_ERROR_GENERIC;
    if (v[0] < 0 || v[0] >= PY_MAX_SPELLS) return PARSE_ERROR_OUT_OF_BOUNDS;
    for (int i = 1; i < 5; i++) {
        if (!fits_byte(v[i])) return PARSE_ERROR_OUT_OF_BOUNDS;
    }
    spell_info &spell = pclass->magic.spells[v[0]];
    spell.level = static_cast<byte>(v[1]);
    spell.mana = static_cast<byte>(v[2]);
    spell.fail = static_cast<byte>(v[3]);
    spell.exp = static_cast<byte>(v[4]);
    return 0;
}

// Works as parse_p_info does, but titles and starting items are appended across several lines, so
// their order in the file matters.
errr parse_c_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        errr err = info_open_record(line, head, PARSE_ERROR_MISSING_FIELD, &rec);
        if (err) return err;
        c_current = static_cast<player_class *>(rec);
        // Without these resets a new class would continue at the previous class's slots and soon
        // run into the table limits.
        c_titles = 0;
        c_items = 0;
        return 0;
    }
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;

    player_class *pclass = c_current;
    char *text = line + 2;
    int v[4];
    errr err;
    switch (line[0]) {
    case 'S': return parse_stats(pclass->stat_adj, line);
    case 'C':
        // An empty line body is reported as a missing field, apart from the generic error for
        // malformed numbers.
        if (!*text) return PARSE_ERROR_MISSING_FIELD;
        return parse_skills(pclass->skills, text) ? 0 : PARSE_ERROR_GENERIC;
    case 'X':
        if (!*text) return PARSE_ERROR_MISSING_FIELD;
        return parse_skills(pclass->skill_gain, text) ? 0 : PARSE_ERROR_GENERIC;
    case 'I':
        if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
        // The pseudo-identification rate divides the base by the level plus the divisor.
        if (!fits_s16(v[0]) || !fits_s16(v[1]) || v[2] < 0 || v[3] < 0 || v[3] > 32767)
            return PARSE_ERROR_OUT_OF_BOUNDS;
        pclass->hit_die = static_cast<s16b>(v[0]);
        pclass->exp_factor = static_cast<s16b>(v[1]);
        // Stored without narrowing, so above only its sign is checked.
        pclass->sense_base = v[2];
        pclass->sense_divisor = static_cast<s16b>(v[3]);
        return 0;
    case 'A':
        if ((err = read_ranged_values(text, 3, v, -32768, 32767))) return err;
        pclass->max_blows = static_cast<s16b>(v[0]);
        pclass->blow_min_weight = static_cast<s16b>(v[1]);
        pclass->blow_multiplier = static_cast<s16b>(v[2]);
        return 0;
    case 'M':
        // All four must fit 16 bits; the book's tval and the casting statistic are then held to
        // tighter limits.
        if ((err = read_ranged_values(text, 4, v, -32768, 32767))) return err;
        // The casting statistic indexes the statistic tables.
        if (!fits_byte(v[0]) || v[1] < 0 || v[1] >= A_MAX) return PARSE_ERROR_OUT_OF_BOUNDS;
        pclass->book_tval = static_cast<byte>(v[0]);
        pclass->spell_stat = static_cast<s16b>(v[1]);
        pclass->spell_first_level = static_cast<s16b>(v[2]);
        pclass->spell_weight_limit = static_cast<s16b>(v[3]);
        return 0;
    case 'B': return parse_spell_cost(pclass, text);
    case 'T':
        // The bound is tested before the index is used and advanced, so the title after the last
        // free slot is refused instead of being written past the array.
        if (c_titles >= PY_MAX_TITLES) return PARSE_ERROR_TOO_MANY_ENTRIES;
        return add_text(&pclass->titles[c_titles++], head, text);
    case 'E': return parse_start_item(pclass, text);
    case 'F': return info_grab_flags(text, pclass, grab_class_keyword);
    default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    }
}
