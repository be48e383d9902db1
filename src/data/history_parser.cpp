// The line parser of the history charts: records in file order, each with its text.
#include "data/player_parser.h"

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "player/player_info.h"

// The chart line being filled; valid while error_idx is not negative.
static hist_type *h_current;

errr parse_h_info(char *line, info_header *head)
{
    char *text = line + 2;
    switch (line[0]) {
    case 'N': {
        // "N:chart:next_chart:roll:bonus" opens the next record in file order.
        if (error_idx + 1 >= head->record_count) return PARSE_ERROR_TOO_MANY_ENTRIES;
        int v[4];
        if (!info_scan_ints(text, v, 4)) return PARSE_ERROR_GENERIC;
        for (int value : v) {
            if (!fits_byte(value)) return PARSE_ERROR_OUT_OF_BOUNDS;
        }
        error_idx++;
        h_current = static_cast<hist_type *>(info_record(head, error_idx));
        h_current->chart = static_cast<byte>(v[0]);
        h_current->next_chart = static_cast<byte>(v[1]);
        h_current->roll = static_cast<byte>(v[2]);
        h_current->bonus = static_cast<byte>(v[3]);
        return 0;
    }
    case 'D':
        if (error_idx < 0) return PARSE_ERROR_MISSING_RECORD_HEADER;
        return add_text(&h_current->text, head, text);
    default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    }
}
