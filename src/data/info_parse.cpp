// The data-file line reader and the helpers every line parser shares.
#include "data/info_parse.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/check.h"
#include "core/fatal.h"
#include "core/file.h"
#include "core/formatter.h"
#include "core/strings.h"
#include "core/term.h"
#include "data/effect_list.h"
#include "ui/message_line.h"

const char *const err_str[PARSE_ERROR_MAX] = {
    nullptr,
    "parse error",
    "invalid flag specification",
    "invalid number of items (0-99)",
    "invalid spell frequency",
    "missing colon",
    "missing field",
    "missing record header",
    "non-sequential records",
    "value not a number",
    "obsolete file",
    "value out of bounds",
    "out of memory",
    "too few entries",
    "too many entries",
    "undefined directive",
    "unrecognised blow",
    "unrecognised tval name",
    "unrecognised sval name",
    "vault too big",
};
static_assert(std::size(err_str) == PARSE_ERROR_MAX);

s32b error_line = 0;
s32b error_idx = -1;
u32b info_file_serial = 0;

// A pool takes a string of n characters only while its used size + n + POOL_SLACK stays
// within its capacity.
static constexpr u32b POOL_SLACK = 8;

errr info_next_line(file_handle *fp, char *line_buf)
{
    // One byte more than the line buffer, so that a line too long for it shows itself
    // instead of being cut and read on as a line of its own.
    char raw[INFO_LINE_SIZE + 1];
    while (file_getl(fp, raw, sizeof(raw))) {
        error_line++;
        my_strcpy(line_buf, raw, INFO_LINE_SIZE);
        if (std::strlen(raw) >= INFO_LINE_SIZE) return PARSE_ERROR_TOO_MANY_ENTRIES;

        if (!line_buf[0] || line_buf[0] == '#') continue;
        if (line_buf[1] != ':') return PARSE_ERROR_MISSING_COLON;
        return 0;
    }
    return -1;
}

errr init_info_txt(file_handle *fp, char *line_buf, info_header *head, parse_info_fn parse)
{
    CRV_CHECK(fp && line_buf && head && parse);

    error_idx = -1;
    error_line = 0;
    info_file_serial++;
    head->name_size = 0;
    head->text_size = 0;
    head->text_owner = nullptr;
    line_buf[0] = '\0';

    bool versioned = false;
    errr err;
    while (!(err = info_next_line(fp, line_buf))) {
        // The version numbers are not compared with anything: the line only marks the
        // file as written for this format.
        if (line_buf[0] == 'V') {
            versioned = true;
            continue;
        }
        if (!versioned) return PARSE_ERROR_OBSOLETE_FILE;

        if ((err = parse(line_buf, head))) return err;
    }
    if (err > 0) return err;

    // Count the NUL that ends each pool's last string.
    if (head->name_size) head->name_size++;
    if (head->text_size) head->text_size++;
    return versioned ? 0 : PARSE_ERROR_OBSOLETE_FILE;
}

void *info_record(info_header *head, int index)
{
    CRV_CHECK(index >= 0 && index < head->record_count);
    return static_cast<byte *>(head->records) + static_cast<std::size_t>(index) * head->record_size;
}

errr info_open_record(char *line, info_header *head, errr empty_name_error, void **record)
{
    char *s = line + 2;
    char *colon = std::strchr(s, ':');
    if (!colon) return PARSE_ERROR_MISSING_COLON;
    *colon = '\0';
    const char *name = colon + 1;
    if (!*name) return empty_name_error;

    long index = info_read_int(s);
    if (index <= error_idx) return PARSE_ERROR_NON_SEQUENTIAL_RECORDS;
    if (index >= head->record_count) return PARSE_ERROR_TOO_MANY_ENTRIES;

    void *rec = info_record(head, static_cast<int>(index));
    u32b offset = add_name(head, name);
    if (!offset) return PARSE_ERROR_OUT_OF_MEMORY;

    // Every record with a name keeps it in its first field.
    std::memcpy(rec, &offset, sizeof(offset));
    error_idx = static_cast<s32b>(index);
    *record = rec;
    return 0;
}

u32b add_name(info_header *head, const char *text)
{
    u32b n = static_cast<u32b>(std::strlen(text));
    if (head->name_capacity < head->name_size + n + POOL_SLACK) return 0;
    CRV_CHECK(head->names);

    head->name_size++;
    u32b offset = head->name_size;
    std::memcpy(head->names + offset, text, n + 1);
    head->name_size += n;
    return offset;
}

errr add_text(u32b *field, info_header *head, const char *text)
{
    // Only the text started last can take more lines: its end is the end of the pool.
    if (*field && field != head->text_owner) return PARSE_ERROR_GENERIC;

    u32b n = static_cast<u32b>(std::strlen(text));
    if (head->text_capacity < head->text_size + n + POOL_SLACK) return PARSE_ERROR_OUT_OF_MEMORY;
    CRV_CHECK(head->texts);

    if (!*field) {
        head->text_size++;
        *field = head->text_size;
        head->text_owner = field;
    }
    std::memcpy(head->texts + head->text_size, text, n + 1);
    head->text_size += n;
    return 0;
}

int grab_one_flag(u32b *flags, const char *const *names, const char *what)
{
    for (int i = 0; i < 32 && names[i]; i++) {
        if (streq(what, names[i])) {
            *flags |= u32b{1} << i;
            return 0;
        }
    }
    return -1;
}

errr info_grab_flags(char *text, void *record, grab_keyword_fn grab)
{
    char *s = text;
    while (*s) {
        char *t = s;
        while (*t && *t != ' ' && *t != '|')
            t++;
        if (*t) {
            *t++ = '\0';
            while (*t == ' ' || *t == '|')
                t++;
        }
        errr err = grab(record, s);
        if (err) return err;
        s = t;
    }
    return 0;
}

int grab_one_effect(const char *what)
{
    int effect = effect_index(what);
    if (effect >= 0) return effect;
    info_message("Unknown effect '%s'.", what);
    return 0;
}

// Reads the digits at *p as a number that fits a signed 16-bit field; false when there are
// no digits or the number is too large.
static bool read_s16(const char **p, int *value)
{
    const char *s = *p;
    if (*s < '0' || *s > '9') return false;
    int v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s++ - '0');
        if (v > SHRT_MAX) return false;
    }
    *value = v;
    *p = s;
    return true;
}

bool grab_one_timeout(const char *text, s16b *dice, s16b *sides, s16b *base)
{
    const char *p = text;
    int b = 0, d = 1, s = 0;

    if (*p == 'd') {
        // "dS"
        p++;
        if (!read_s16(&p, &s) || *p) return false;
    } else {
        int first;
        if (!read_s16(&p, &first)) return false;
        if (!*p) {
            // "B": no dice at all.
            b = first;
            d = 0;
        } else if (*p == '+') {
            // "B+dS" or "B+DdS"
            b = first;
            p++;
            if (*p != 'd' && !read_s16(&p, &d)) return false;
            if (*p++ != 'd' || !read_s16(&p, &s) || *p) return false;
        } else if (*p == 'd') {
            // "DdS"
            d = first;
            p++;
            if (!read_s16(&p, &s) || *p) return false;
        } else {
            return false;
        }
    }

    *base = static_cast<s16b>(b);
    *dice = static_cast<s16b>(d);
    *sides = static_cast<s16b>(s);
    return true;
}

// Reads one signed number after optional blanks; false without digits or beyond int.
static bool scan_int(const char **p, int *value)
{
    const char *s = *p;
    while (*s == ' ')
        s++;
    if (!(*s >= '0' && *s <= '9') && !((*s == '-' || *s == '+') && s[1] >= '0' && s[1] <= '9')) return false;
    char *end;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    *p = end;
    return true;
}

bool info_scan_ints(const char *text, int *values, int count)
{
    const char *p = text;
    for (int i = 0; i < count; i++) {
        if (i > 0 && *p++ != ':') return false;
        if (!scan_int(&p, &values[i])) return false;
    }
    while (*p == ' ')
        p++;
    return *p == '\0';
}

long info_read_int(const char *text)
{
    const char *s = text;
    while (*s == ' ')
        s++;
    bool negative = false;
    if (*s == '-' || *s == '+') negative = (*s++ == '-');
    long v = 0;
    while (*s >= '0' && *s <= '9') {
        int digit = *s++ - '0';
        if (v > (LONG_MAX - digit) / 10) {
            v = LONG_MAX;
            while (*s >= '0' && *s <= '9')
                s++;
            break;
        }
        v = v * 10 + digit;
    }
    return negative ? -v : v;
}

void info_message(const char *fmt, ...)
{
    char text[INFO_LINE_SIZE + 100];
    va_list vp;
    va_start(vp, fmt);
    vstrnfmt(text, sizeof(text), fmt, vp);
    va_end(vp);

    // Before the front end has made a terminal there is no message line to show it on.
    if (Term)
        msg_print(text);
    else
        plog(text);
}

void display_parse_error(const char *filename, errr code, const char *line)
{
    const char *reason = (code > 0 && code < PARSE_ERROR_MAX) ? err_str[code] : "unknown";

    info_message("Error at line %d of '%s.txt'.", error_line, filename);
    info_message("Record %d contains a '%s' error.", error_idx, reason);
    info_message("Parsing '%s'.", line);
    if (Term) message_flush();
    quit_fmt("Error in '%s.txt' file.", filename);
}
