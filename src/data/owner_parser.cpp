// The line parser of the store owners: a fixed number of owners for each store.
#include "data/player_parser.h"

#include <cstring>

#include "data/info_parse.h"
#include "objects/store_owner.h"

// The store whose owners follow and how many of them have been read; both restart with
// every file (owners before any "N:" line belong to store 0).
static long b_store;
static int b_count;
static u32b b_serial;

errr parse_b_info(char *line, info_header *head)
{
    if (b_serial != info_file_serial) {
        b_serial = info_file_serial;
        b_store = 0;
        b_count = 0;
    }

    char *text = line + 2;
    switch (line[0]) {
    case 'N':
        b_store = info_read_int(text);
        b_count = 0;
        return 0;
    case 'S': {
        // "S:max_cost:name": the store's next owner.
        int per_store = head->record_count / MAX_STORES;
        if (b_count >= per_store || b_store < 0 || b_store >= MAX_STORES) return PARSE_ERROR_TOO_MANY_ENTRIES;

        char *colon = std::strchr(text, ':');
        if (!colon) return PARSE_ERROR_GENERIC;
        *colon = '\0';
        const char *name = colon + 1;
        int max_cost;
        if (!info_scan_ints(text, &max_cost, 1) || !*name) return PARSE_ERROR_GENERIC;

        u32b offset = add_name(head, name);
        if (!offset) return PARSE_ERROR_OUT_OF_MEMORY;
        auto *owner =
            static_cast<owner_type *>(info_record(head, static_cast<int>(b_store) * per_store + b_count));
        owner->owner_name = offset;
        owner->max_cost = max_cost;
        b_count++;
        return 0;
    }
    default: return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    }
}
