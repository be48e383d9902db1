// The vault file: templates opened by "N:", sized by "X:" and drawn row by row by "D:".
#include "data/parse_vault.h"

#include <cstring>

#include "data/info_parse.h"
#include "data/parse_fields.h"
#include "world/vault.h"

// The record the file's lines fill, and what its rows have been so far.
static vault_type *cur_vault = nullptr;
static int rows = 0;          // "D:" lines of the record
static std::size_t row_len;   // length of its first row
static bool rows_even = true; // every row as long as the first

static vault_type *current()
{
    return error_idx >= 0 ? cur_vault : nullptr;
}

// The builder reads height x width characters of the map, so a map of any other shape is
// refused rather than read past its end.
static errr check_map(const vault_type *v)
{
    if (rows != v->height) return PARSE_ERROR_GENERIC;
    if (rows && (!rows_even || row_len != v->width)) return PARSE_ERROR_GENERIC;
    return 0;
}

static errr open_vault(char *line, info_header *head)
{
    if (const vault_type *prev = current()) {
        errr err = check_map(prev);
        if (err) return err;
    }
    void *record = nullptr;
    errr err = info_open_record(line, head, PARSE_ERROR_GENERIC, &record);
    if (err) return err;
    cur_vault = static_cast<vault_type *>(record);
    rows = 0;
    row_len = 0;
    rows_even = true;
    return 0;
}

static errr read_row(vault_type *v, const char *row, info_header *head)
{
    std::size_t len = std::strlen(row);
    if (rows == 0) row_len = len;
    if (len != row_len) rows_even = false;
    // Once the size is known, a row that breaks it is refused at its own line.
    if (v->width && (len != v->width || rows >= v->height)) return PARSE_ERROR_GENERIC;
    rows++;
    return add_text(&v->text, head, row);
}

static errr read_size(vault_type *v, const char *text)
{
    int n[4];
    errr err = read_byte_values(text, 4, n);
    if (err) return err;
    int type = n[0], height = n[2], width = n[3];
    if (type == VAULT_LESSER && (width > VAULT_LESSER_WID || height > VAULT_LESSER_HGT))
        return PARSE_ERROR_VAULT_TOO_BIG;
    if (type == VAULT_GREATER && (width > VAULT_GREATER_WID || height > VAULT_GREATER_HGT))
        return PARSE_ERROR_VAULT_TOO_BIG;
    v->type = static_cast<byte>(type);
    v->rating = static_cast<byte>(n[1]);
    v->height = static_cast<byte>(height);
    v->width = static_cast<byte>(width);
    return 0;
}

errr parse_v_info(char *line, info_header *head)
{
    if (line[0] == 'N') return open_vault(line, head);
    if (!letter_in(line[0], "DX")) return PARSE_ERROR_UNDEFINED_DIRECTIVE;
    vault_type *v = current();
    if (!v) return PARSE_ERROR_MISSING_RECORD_HEADER;
    if (line[0] == 'D') return read_row(v, line + 2, head);
    return read_size(v, line + 2);
}

errr finish_v_info(info_header *)
{
    const vault_type *v = current();
    return v ? check_map(v) : 0;
}
