// The machinery every data-file parser shares: the line reader, record opening, the name
// and text pools, keyword lists, effect names, recharge times and the error report.
//
// A data file is read line by line by init_info_txt and each data line is handed to the
// file's own line parser (a parse_fn). Blank lines and lines starting with '#' are skipped;
// every other line has a letter and a ':' in its first two characters; the "V:" version
// line must come before the first data line. A parser fills the records of an info_header:
// a zeroed array of record_count records of record_size bytes, plus a name pool and a text
// pool. Records hold their strings as 32-bit offsets into the pools (0 = no string).
//
// How a parser is written:
//   - An "N:index:name" line opens a record through info_open_record, which checks that the
//     indices rise, stores the name in the record's first field and sets error_idx.
//   - Text lines ("D:" and the like) go through add_text with the record's offset field; a
//     text's lines must follow one another (a continuation of any text but the last one
//     started is refused).
//   - Flag lines go through info_grab_flags with a keyword lookup such as grab_one_flag.
//   - Numbers go through info_scan_ints / info_read_int.
//   - Messages that explain a refusal go through info_message.
//   - The parser returns 0 or one of the PARSE_ERROR_* codes; the first non-zero code ends
//     the file.
//   - State beyond the current record (counts, a current store) restarts when
//     info_file_serial changes; checks of the whole file go in the header's finish_fn.
// Lines of 1024 characters or more are refused with PARSE_ERROR_TOO_MANY_ENTRIES.
#pragma once

#include <cstddef>

#include "core/types.h"

struct file_handle;
struct info_header;

// The codes of every parser and of the line reader; err_str holds their texts.
enum : errr {
    PARSE_ERROR_GENERIC = 1,               // "parse error"
    PARSE_ERROR_INVALID_FLAG = 2,          // "invalid flag specification"
    PARSE_ERROR_INVALID_ITEM_NUMBER = 3,   // "invalid number of items (0-99)"
    PARSE_ERROR_INVALID_SPELL_FREQ = 4,    // "invalid spell frequency"
    PARSE_ERROR_MISSING_COLON = 5,         // "missing colon"
    PARSE_ERROR_MISSING_FIELD = 6,         // "missing field"
    PARSE_ERROR_MISSING_RECORD_HEADER = 7, // "missing record header"
    PARSE_ERROR_NON_SEQUENTIAL_RECORDS = 8,
    PARSE_ERROR_NOT_NUMBER = 9,
    PARSE_ERROR_OBSOLETE_FILE = 10, // no version line before the data
    PARSE_ERROR_OUT_OF_BOUNDS = 11,
    PARSE_ERROR_OUT_OF_MEMORY = 12, // a pool is full
    PARSE_ERROR_TOO_FEW_ENTRIES = 13,
    PARSE_ERROR_TOO_MANY_ENTRIES = 14, // also a line too long for the line buffer
    PARSE_ERROR_UNDEFINED_DIRECTIVE = 15,
    PARSE_ERROR_UNRECOGNISED_BLOW = 16,
    PARSE_ERROR_UNRECOGNISED_TVAL = 17,
    PARSE_ERROR_UNRECOGNISED_SVAL = 18,
    PARSE_ERROR_VAULT_TOO_BIG = 19,
    PARSE_ERROR_MAX = 20,
};

// The texts of the codes, indexed by code; entry 0 is null.
extern const char *const err_str[PARSE_ERROR_MAX];

// The size of the line buffer every reader uses; lines of 1024 characters or more are refused.
inline constexpr std::size_t INFO_LINE_SIZE = 1024;

// A file's line parser: takes the whole line (letter and colon included), which it may cut
// by writing NULs into it, and returns 0 or an error code.
using parse_info_fn = errr (*)(char *line, info_header *head);
// The hook run over a freshly parsed array before its cache is written; result ignored.
using eval_info_fn = errr (*)(info_header *head);
// The check of a cache's records once read back (info_check.h): true when they are sound.
using check_info_fn = bool (*)(const info_header *head);

// One info array: its records, its pools and how it is read.
struct info_header {
    byte version[4];   // always 0, 0, 1, 0
    u16b record_count; // records in the array
    u16b record_size;  // bytes per record as this build lays it out
    u32b header_size;  // the size of the header as stored in a cache file (52)
    u32b array_size;   // record_count * record_size
    u32b name_size;    // bytes of the name pool in use, with the NUL ending its last string
    u32b text_size;    // likewise for the text pool

    void *records; // the record array
    char *names;   // the name pool, null when its size is 0
    char *texts;   // the text pool, null when its size is 0

    parse_info_fn parse_fn;
    eval_info_fn eval_fn;   // null except for the monster races
    eval_info_fn finish_fn; // checks made once the last line is read (may be null): a
                            // non-zero result is a parse error of the file's last line
    check_info_fn check_fn; // a cache is used only when this accepts its records (may be null)

    // Stored in the two reserved words of the cache header: the cache format stamp and a
    // per-file key (the monster file's rebalance setting). A cache is used only when both match.
    u32b reserved[2];

    // Working state of a parse, never stored in a cache.
    u32b name_capacity; // bytes the name pool may hold (0: no pool)
    u32b text_capacity;
    u32b *text_owner; // the offset field of the text started last; only it may continue
};

// The number of the line being read, from 1, counting blank and comment lines.
extern s32b error_line;
// The index of the record being filled, -1 before the first record.
extern s32b error_idx;
// Changes at the start of every file: a parser that keeps state across lines beyond its
// current record (a count, a current store) restarts it when this differs from the value
// it saw last.
extern u32b info_file_serial;

// Reads an open data file to its end or to the first error, giving each data line to the
// parser. line_buf (INFO_LINE_SIZE bytes) keeps the last line, as the parser left it, for
// the error report. Resets error_line, error_idx, the pool sizes and the text owner, and
// advances info_file_serial.
// Returns 0 or an error code; PARSE_ERROR_OBSOLETE_FILE when no version line came first.
errr init_info_txt(file_handle *fp, char *line_buf, info_header *head, parse_info_fn parse);

// Reads the file on to its next data line (neither empty nor a comment) into line_buf
// (INFO_LINE_SIZE bytes), adding every line read to error_line. Returns 0 with the line in
// line_buf, -1 at the end of the file, PARSE_ERROR_TOO_MANY_ENTRIES for a line too long for
// the buffer and PARSE_ERROR_MISSING_COLON for one without ':' after its letter.
errr info_next_line(file_handle *fp, char *line_buf);

// Opens the record named by an "N:index:name" line: the index must be above error_idx (8)
// and below record_count (14); the name is stored with add_name in the record's first
// field (12 when the pool is full). A missing ':' after the index gives 5, an empty name
// empty_name_error. On success *record points at the record and error_idx is its index.
errr info_open_record(char *line, info_header *head, errr empty_name_error, void **record);

// The record at an index (checked against record_count).
void *info_record(info_header *head, int index);

// Stores a name in the name pool; its offset, or 0 when the pool is full.
u32b add_name(info_header *head, const char *text);
// Appends one line to the text whose offset lives in *field (a field of the current
// record), starting a new text when *field is 0. Returns 0, PARSE_ERROR_OUT_OF_MEMORY when
// the pool is full, or PARSE_ERROR_GENERIC when *field's text is not the last one started
// (its lines would run into another text).
errr add_text(u32b *field, info_header *head, const char *text);

// Sets the bit of *flags whose keyword in names (up to 32 entries, ending early at a null)
// equals the keyword exactly. 0, or -1 when the table does not hold it.
int grab_one_flag(u32b *flags, const char *const *names, const char *what);

// A keyword lookup for info_grab_flags: 0, or the parser's error code.
using grab_keyword_fn = errr (*)(void *record, const char *keyword);
// Walks the keywords of a flag line's text (the part after "X:"), separated by any mix of
// spaces and '|', and looks each one up on the record; stops at the first failure and
// returns its code. A separator at the start makes an empty first keyword, which fails.
errr info_grab_flags(char *text, void *record, grab_keyword_fn grab);

// The effect number of an effect name, or 0 (after "Unknown effect '%s'." unless the name
// is "XXX", which is number 0 itself). Callers treat 0 as a failure.
int grab_one_effect(const char *what);

// Reads a recharge time ("dS", "B+dS", "DdS", "B+DdS" or "B"); false, with the outputs
// untouched, when the text has none of the forms or a number does not fit 16 bits.
bool grab_one_timeout(const char *text, s16b *dice, s16b *sides, s16b *base);

// Reads a whole text of count integers separated by ':' (each with an optional sign);
// true only when the text holds exactly that. Values outside the int range are refused.
bool info_scan_ints(const char *text, int *values, int count);
// Reads the decimal integer at the start of text, as the N: and owner lines do: an optional
// sign, then digits; no digits give 0. Saturates instead of overflowing.
long info_read_int(const char *text);

// Shows a message of a parser or loader (warnings ahead of an error code) on the message
// line, or through plog while no terminal is active.
void info_message(const char *fmt, ...);

// Reports a parse failure and ends the program: the file (named without ".txt"), the line,
// the record and the reason, then the line as the parser left it; the messages are held
// behind "-more-" before the program ends.
[[noreturn]] void display_parse_error(const char *filename, errr code, const char *line);
