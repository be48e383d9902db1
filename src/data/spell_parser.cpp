// The line parser of the spell descriptions.
#include "data/player_parser.h"

#include "data/info_parse.h"
#include "objects/tval.h"
#include "player/player_info.h"

// The spell being filled; valid while error_idx is not negative.
static spell_type *s_current;

// "I:tval:sval:position": the book and the place in it. The book's class gives the realm,
// and the record's index within its realm must fit a class's spell table.
static errr parse_spell_place(spell_type *spell, const char *text)
{
    int v[3];
    if (!info_scan_ints(text, v, 3)) return PARSE_ERROR_GENERIC;
    int tval = v[0], sval = v[1], slot = v[2];
    if (tval != TV_BOOK && tval != TV_PRAYER_BOOK) return PARSE_ERROR_OUT_OF_BOUNDS;
    if (sval < 0 || sval >= BOOKS_PER_REALM || slot < 0 || slot >= SPELLS_PER_BOOK)
        return PARSE_ERROR_OUT_OF_BOUNDS;

    int realm = tval - TV_BOOK;
    int realm_index = error_idx - PY_MAX_SPELLS * realm;
    if (realm_index < 0 || realm_index >= PY_MAX_SPELLS) return PARSE_ERROR_OUT_OF_BOUNDS;

    spell->tval = static_cast<byte>(tval);
    spell->sval = static_cast<byte>(sval);
    spell->book_slot = static_cast<byte>(slot);
    spell->realm = static_cast<byte>(realm);
    spell->realm_index = static_cast<byte>(realm_index);
    return 0;
}

errr parse_s_info(char *line, info_header *head)
{
    if (line[0] == 'N') {
        void *rec;
        errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &rec);
        if (!err) s_current = static_cast<spell_type *>(rec);
        return err;
    }
    if (line[0] != 'I' && line[0] != 'D') return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
    if (line[0] == 'I') return parse_spell_place(s_current, line + 2);
    return add_text(&s_current->text, head, line + 2);
}
