// The store stock file: "S:number:entries" opens a store's table, "I:quantity:class:kind"
// adds a kind quantity times.
#include "data/store_parser.h"

#include <cstring>

#include "core/memory.h"
#include "data/info_parse.h"
#include "objects/obj_lookup.h"
#include "objects/store.h"

// The stores the file gives tables to, as the file numbers them (store index + 1).
static constexpr int FIRST_STOCKED = 2;
static constexpr int LAST_STOCKED = 6;

// The current store's table must be full before another opens or the file ends.
static errr check_table_full(const store_type *st, int number)
{
    if (st && st->table_num != st->table_size) {
        info_message("Store %d has too few entries (read %d, expected %d).", number, st->table_num,
                     st->table_size);
        return PARSE_ERROR_TOO_FEW_ENTRIES;
    }
    return 0;
}

// "S:number:entries"
static errr open_table(char *text, store_type **current)
{
    int v[2];
    if (!info_scan_ints(text, v, 2)) return PARSE_ERROR_GENERIC;
    if (v[0] < FIRST_STOCKED || v[0] > LAST_STOCKED) return PARSE_ERROR_GENERIC;
    // The stock code draws from the table, so it may not be empty.
    if (v[1] < 1 || v[1] > 0x7FFF) return PARSE_ERROR_OUT_OF_BOUNDS;

    error_idx = v[0];
    store_type *st = &store[v[0] - 1];
    mem_free(st->table);
    st->table_size = static_cast<s16b>(v[1]);
    st->table_num = 0;
    st->table = static_cast<s16b *>(mem_alloc(sizeof(s16b) * st->table_size));
    std::memset(st->table, 0, sizeof(s16b) * st->table_size);
    *current = st;
    return 0;
}

// "I:quantity:class:kind"
static errr add_entries(char *text, store_type *st)
{
    if (!st) return PARSE_ERROR_GENERIC;

    char *class_name = std::strchr(text, ':');
    if (class_name) *class_name++ = '\0';
    int quantity;
    if (!info_scan_ints(text, &quantity, 1)) return PARSE_ERROR_GENERIC;
    if (quantity < 0) return PARSE_ERROR_OUT_OF_BOUNDS;
    // Compared as the room left, so that no quantity overflows the sum.
    if (quantity > st->table_size - st->table_num) return PARSE_ERROR_TOO_MANY_ENTRIES;

    if (!class_name) return PARSE_ERROR_MISSING_COLON;
    char *kind_name = std::strchr(class_name, ':');
    if (!kind_name) return PARSE_ERROR_MISSING_COLON;
    *kind_name++ = '\0';
    if (!*class_name || !*kind_name) return PARSE_ERROR_MISSING_FIELD;

    int tval = tval_find_idx(class_name);
    if (tval < 0) return PARSE_ERROR_UNRECOGNISED_TVAL;
    int k_idx = lookup_name(tval, kind_name);
    if (k_idx < 0) return PARSE_ERROR_UNRECOGNISED_SVAL;

    for (int i = 0; i < quantity; i++)
        st->table[st->table_num++] = static_cast<s16b>(k_idx);
    return 0;
}

// Every store that draws stock from the file must have a table.
static errr check_all_tables()
{
    for (int n = FIRST_STOCKED; n <= LAST_STOCKED; n++) {
        if (!store[n - 1].table) {
            info_message("Store %d has no stock table.", n);
            return PARSE_ERROR_TOO_FEW_ENTRIES;
        }
    }
    return 0;
}

errr init_store_txt(file_handle *fp, char *line_buf)
{
    error_idx = -1;
    error_line = 0;
    line_buf[0] = '\0';
    stores_make();

    store_type *current = nullptr;
    errr err;
    while (!(err = info_next_line(fp, line_buf))) {
        switch (line_buf[0]) {
        case 'S':
            if ((err = check_table_full(current, error_idx))) return err;
            err = open_table(line_buf + 2, &current);
            break;
        case 'I': err = add_entries(line_buf + 2, current); break;
        default: err = PARSE_ERROR_UNDEFINED_DIRECTIVE; break;
        }
        if (err) return err;
    }
    if (err > 0) return err;

    if ((err = check_table_full(current, error_idx))) return err;
    return check_all_tables();
}
